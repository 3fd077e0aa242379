#include "platform/AlarmSound.h"

#include "model/Alarm.h"
#include "platform/FlacDecoding.h"

#include <QCoreApplication>
#include <QFile>
#include <QSet>

#include <cstdint>
#include <cstdio>
#include <utility>

#include <canberra.h>
#include <dlfcn.h>

namespace platform {

namespace {

// What the sound server and the user are told, in the language the program speaks.
struct AlarmText {
    Q_DECLARE_TR_FUNCTIONS(platform::AlarmSound)
};

AlarmSoundPlayer& override()
{
    static AlarmSoundPlayer f;
    return f;
}

RingSoundPlayer& ringOverride()
{
    static RingSoundPlayer f;
    return f;
}

AlarmSoundCanceller& cancelOverride()
{
    static AlarmSoundCanceller f;
    return f;
}

// The id each sound is played with, so that the one of an alarm or timer can be cancelled alone.
constexpr std::uint32_t kAlarmClockSoundId = 3;

// alsa-lib reports each failure to open a device on stderr itself ("ALSA lib ..." lines, several for every sound on
// a machine without one), through a reporting function that it lets a program replace. canberra's ALSA driver
// loads the same copy of the library, so replacing the function here before the first sound silences it there.
// The signature is alsa-lib's snd_lib_error_handler_t.
void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

void silenceAlsaErrors()
{
    void* handle = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL); // kept open for the program's life
    if (!handle)
        return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    const auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(handle, "snd_lib_error_set_handler"));
    if (setHandler)
        setHandler(ignoreAlsaError);
}

// libcanberra, loaded with the first sound: a clock whose alarm never sounds never maps the library, nor the sound
// server client and codecs that come with it. Null functions where it cannot be loaded.
struct Canberra {
    decltype(&ca_context_create) create = nullptr;
    decltype(&ca_context_set_driver) setDriver = nullptr;
    decltype(&ca_context_change_props) changeProps = nullptr;
    decltype(&ca_context_play) play = nullptr;
    decltype(&ca_context_destroy) destroy = nullptr;
    decltype(&ca_context_cancel) cancel = nullptr;

    bool loaded() const { return create && setDriver && changeProps && play && destroy; }
};

const Canberra& canberra()
{
    static const Canberra library = [] {
        silenceAlsaErrors();
        Canberra c;
        void* handle = dlopen("libcanberra.so.0", RTLD_NOW | RTLD_LOCAL); // kept open for the program's life
        if (!handle)
            return c;
        c.create = reinterpret_cast<decltype(c.create)>(dlsym(handle, "ca_context_create"));
        c.setDriver = reinterpret_cast<decltype(c.setDriver)>(dlsym(handle, "ca_context_set_driver"));
        c.changeProps = reinterpret_cast<decltype(c.changeProps)>(dlsym(handle, "ca_context_change_props"));
        c.play = reinterpret_cast<decltype(c.play)>(dlsym(handle, "ca_context_play"));
        c.destroy = reinterpret_cast<decltype(c.destroy)>(dlsym(handle, "ca_context_destroy"));
        c.cancel = reinterpret_cast<decltype(c.cancel)>(dlsym(handle, "ca_context_cancel"));
        return c;
    }();
    return library;
}

// A canberra context, opened on the first sound and kept for the program's life. It plays the freedesktop sound
// theme's events on canberra's own threads. The first goes through the desktop's sound server; the second, tried
// only where that one cannot play, straight to ALSA (a desktop without a sound server), since canberra does not
// fall back by itself.
ca_context* openSoundContext(const char* driver)
{
    const Canberra& ca = canberra();
    if (!ca.loaded())
        return nullptr;
    ca_context* c = nullptr;
    if (ca.create(&c) != CA_SUCCESS)
        return nullptr;
    if (driver && ca.setDriver(c, driver) != CA_SUCCESS) {
        ca.destroy(c);
        return nullptr;
    }
    // The names a sound server shows beside the program's sounds (in a mixer's list of what plays).
    const QByteArray name = AlarmText::tr("世界時計").toUtf8();
    ca.changeProps(c, CA_PROP_APPLICATION_NAME, name.constData(), CA_PROP_APPLICATION_ID, "sekaidokei", nullptr);
    return c;
}

int play(ca_context* c, AlarmSound sound)
{
    if (!c)
        return CA_ERROR_NOTAVAILABLE;
    if (sound == AlarmSound::AlarmClock) {
        const QByteArray description = AlarmText::tr("アラームとタイマー").toUtf8();
        return canberra().play(c, kAlarmClockSoundId, CA_PROP_EVENT_ID, "alarm-clock-elapsed",
                               CA_PROP_EVENT_DESCRIPTION, description.constData(), nullptr);
    }
    const bool warning = sound == AlarmSound::Warning;
    const QByteArray description = AlarmText::tr("簡易タイマー").toUtf8();
    return canberra().play(c, warning ? 2 : 1, CA_PROP_EVENT_ID, warning ? "dialog-warning" : "bell",
                           CA_PROP_EVENT_DESCRIPTION, description.constData(), nullptr);
}

// An alarm's or a timer's sound, with the id cancelAlarmClockSound cuts short.
int playRing(ca_context* c, const QString& sound)
{
    if (!c)
        return CA_ERROR_NOTAVAILABLE;
    const QByteArray description = AlarmText::tr("アラームとタイマー").toUtf8();
    if (model::isSoundFile(sound)) {
        const QByteArray path = QFile::encodeName(sound);
        return canberra().play(c, kAlarmClockSoundId, CA_PROP_MEDIA_FILENAME, path.constData(),
                               CA_PROP_EVENT_DESCRIPTION, description.constData(), nullptr);
    }
    const QByteArray event = sound.toUtf8();
    return canberra().play(c, kAlarmClockSoundId, CA_PROP_EVENT_ID, event.constData(), CA_PROP_EVENT_DESCRIPTION,
                           description.constData(), nullptr);
}

// The two contexts, each opened when first needed.
ca_context* desktopContext = nullptr;
ca_context* alsaContext = nullptr;
bool desktopOpened = false;
bool alsaOpened = false;

// Plays through the desktop's sound server, else straight to ALSA; whether either took it.
template <typename Play>
bool playOnEither(const Play& play)
{
    if (!std::exchange(desktopOpened, true))
        desktopContext = openSoundContext(nullptr);
    if (play(desktopContext) == CA_SUCCESS)
        return true;
    if (!std::exchange(alsaOpened, true))
        alsaContext = openSoundContext("alsa");
    return play(alsaContext) == CA_SUCCESS;
}

void tellNothingPlays()
{
    // Once, in our own words: every alarm after the first would say the same.
    static bool told = false;
    if (!std::exchange(told, true)) {
        const QString line =
            AlarmText::tr("sekaidokei: アラームを鳴らせませんでした。サウンドサーバーもサウンドデバイスも応答しません");
        std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    }
}

bool playSystemSound(AlarmSound sound)
{
    if (playOnEither([sound](ca_context* c) { return play(c, sound); }))
        return true;
    tellNothingPlays();
    return false;
}

// What the sound library is handed for a ring's sound: a FLAC file's decoded copy, since the library decodes none
// itself; the sound as chosen where it is no FLAC file or cannot be decoded (the library refuses it then, as any
// file it cannot play).
QString playableSound(const QString& sound)
{
    if (!model::isSoundFile(sound) || !isFlacFile(sound))
        return sound;
    const QString decoded = decodedFlac(sound, decodedSoundFolder());
    return decoded.isEmpty() ? sound : decoded;
}

RingSoundPlayed playSystemRingSound(const QString& sound)
{
    const QString playable = playableSound(sound);
    if (playOnEither([&playable](ca_context* c) { return playRing(c, playable); }))
        return RingSoundPlayed::Chosen;
    if (sound != model::kDefaultAlarmSound &&
        playOnEither([](ca_context* c) { return playRing(c, model::kDefaultAlarmSound); })) {
        // Once for each choice: a ring repeats its sound every few seconds.
        static QSet<QString> told;
        if (!told.contains(sound)) {
            told.insert(sound);
            const QString line = AlarmText::tr("sekaidokei: %1 を鳴らせないため、サウンドテーマの %2 を鳴らします")
                                     .arg(sound, model::kDefaultAlarmSound);
            std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
        }
        return RingSoundPlayed::Fallback;
    }
    tellNothingPlays();
    return RingSoundPlayed::NotPlayed;
}

} // namespace

RingSoundPlayed playRingSound(const QString& sound)
{
    if (ringOverride())
        return ringOverride()(sound);
    if (override()) {
        override()(AlarmSound::AlarmClock);
        return RingSoundPlayed::Chosen;
    }
    return playSystemRingSound(sound);
}

RingSoundPlayer setRingSoundPlayer(RingSoundPlayer f)
{
    return std::exchange(ringOverride(), std::move(f));
}

bool playAlarmSound(AlarmSound sound)
{
    if (!override())
        return playSystemSound(sound);
    override()(sound);
    return true;
}

AlarmSoundPlayer setAlarmSoundPlayer(AlarmSoundPlayer f)
{
    return std::exchange(override(), std::move(f));
}

void cancelAlarmClockSound()
{
    if (cancelOverride()) {
        cancelOverride()();
        return;
    }
    const Canberra& ca = canberra();
    if (!ca.cancel)
        return;
    // Only the contexts that played: cancelling opens nothing.
    for (ca_context* c : {desktopContext, alsaContext}) {
        if (c)
            ca.cancel(c, kAlarmClockSoundId);
    }
}

AlarmSoundCanceller setAlarmSoundCanceller(AlarmSoundCanceller f)
{
    return std::exchange(cancelOverride(), std::move(f));
}

} // namespace platform
