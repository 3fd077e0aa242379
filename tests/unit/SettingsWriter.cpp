// A program that changes one setting again and again through the settings store, as a user of one running clock
// would, for the test of two programs writing at once.
//   settings_writer zone|message COUNT START PHASE
// The n-th change (1..COUNT) is made at START + (2n + PHASE) x 25 ms on the steady clock (milliseconds), so that two
// writers with phases 0 and 1 take turns. The last change sets the zone to 1 + COUNT % 9, or the message to "message
// COUNT".
#include "platform/SettingsStore.h"

#include <QCoreApplication>

#include <chrono>
#include <cstdio>
#include <thread>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5) {
        std::fputs("usage: settings_writer zone|message COUNT START PHASE\n", stderr);
        return 2;
    }
    const bool zone = args[1] == QLatin1String("zone");
    const int count = args[2].toInt();
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start{std::chrono::milliseconds(args[3].toLongLong())};
    const int phase = args[4].toInt();

    platform::SettingsStore store;
    model::Settings settings = store.load().settings;
    for (int n = 1; n <= count; ++n) {
        std::this_thread::sleep_until(start + std::chrono::milliseconds((2 * n + phase) * 25));
        if (zone)
            settings.faces[0].zone = 1 + n % 9;
        else
            settings.messageText = QStringLiteral("message %1").arg(n);
        if (!store.save(settings))
            return 1;
    }
    return 0;
}
