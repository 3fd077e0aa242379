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
// A canberra context, opened on the first sound and kept for the program's life. It plays the freedesktop sound
// theme's events on canberra's own threads. The first goes through the desktop's sound server; the second, tried
// only where that one cannot play, straight to ALSA (a desktop without a sound server), since canberra does not
// fall back by itself.
ca_context* openSoundContext(const char* driver)
{
    ca_context* c = nullptr;
    if (ca_context_create(&c) != CA_SUCCESS)
        return nullptr;
    if (driver && ca_context_set_driver(c, driver) != CA_SUCCESS) {
        ca_context_destroy(c);
        return nullptr;
    }
    ca_context_change_props(c, CA_PROP_APPLICATION_NAME, "世界時計", CA_PROP_APPLICATION_ID, "sekaidokei", nullptr);
    return c;
}

int play(ca_context* c, unsigned type)
{
    if (!c)
        return CA_ERROR_NOTAVAILABLE;
    const char* event = type == kBeepExclamation ? "dialog-warning" : "bell";
    return ca_context_play(c, type == kBeepExclamation ? 2 : 1, CA_PROP_EVENT_ID, event, CA_PROP_EVENT_DESCRIPTION,
                           "簡易タイマー", nullptr);
}

void playSystemSound(unsigned type)
{
    static ca_context* desktop = openSoundContext(nullptr);
    if (play(desktop, type) == CA_SUCCESS)
        return;
    static ca_context* alsa = openSoundContext("alsa");
    if (play(alsa, type) == CA_SUCCESS)
        return;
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
