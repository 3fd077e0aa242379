#include "Beep.h"

#include <QApplication>

#include <utility>

#ifdef _WIN32
#include <windows.h>
#else
#include <canberra.h>
#endif

namespace platform {

namespace {

BeepFunction& override()
{
    static BeepFunction f;
    return f;
}

#ifndef _WIN32
// One canberra context for the program's life, opened on the first sound. It plays the freedesktop sound theme's
// events through the desktop's sound server (or ALSA where there is none), on canberra's own threads.
ca_context* soundContext()
{
    static ca_context* context = [] {
        ca_context* c = nullptr;
        if (ca_context_create(&c) != CA_SUCCESS)
            return static_cast<ca_context*>(nullptr);
        ca_context_change_props(c, CA_PROP_APPLICATION_NAME, "世界時計", CA_PROP_APPLICATION_ID,
                                "sekaidokei", nullptr);
        return c;
    }();
    return context;
}

void playSystemSound(unsigned type)
{
    const char* event = type == kBeepExclamation ? "dialog-warning" : "bell";
    ca_context* c = soundContext();
    const int result = c ? ca_context_play(c, type == kBeepExclamation ? 2 : 1, CA_PROP_EVENT_ID, event,
                                           CA_PROP_EVENT_DESCRIPTION, "簡易タイマー", nullptr)
                         : CA_ERROR_NOTAVAILABLE;
    if (result != CA_SUCCESS)
        QApplication::beep(); // the X bell, where no sound can be played
}
#endif

} // namespace

void MessageBeep(unsigned type)
{
    if (override()) {
        override()(type);
        return;
    }
#ifdef _WIN32
    ::MessageBeep(type);
#else
    playSystemSound(type);
#endif
}

BeepFunction setBeepFunction(BeepFunction f)
{
    return std::exchange(override(), std::move(f));
}

} // namespace platform
