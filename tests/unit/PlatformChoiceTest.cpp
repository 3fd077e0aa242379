// The platform decision made before the QApplication exists, with the probes answered by the table: which window
// system the clock runs on, which probes that costs, and, where no display can be reached, what the user is told.
// And where the X probe looks for the server of a DISPLAY value, and how long it may wait there.
#include "app/StartUp.h"
#include "platform/DisplayProbe.h"

#include <QStringList>
#include <QTest>

#include <string>

// Runs the platform decision, the no-display message and the X address parser through tables of
// cases. A slot ending in _data fills a table, and Qt Test then calls the slot of the same name
// without that ending once per row, where QFETCH reads the row's columns. The decision gets its
// probes as lambdas that return the row's booleans and record each call, so both its answer and
// its cost are compared and no display server is needed. PlatformChoice is registered as a
// metatype here, ahead of its use as a column type.
Q_DECLARE_METATYPE(app::PlatformChoice)

class PlatformChoiceTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test finds a table by its name, the test slot's name plus "_data", so the two must be
    // renamed together. A test slot left without its table has no columns for QFETCH to read.
    void decision_data();
    void decision();
    void message_data();
    void message();
    void xServerAddress_data();
    void xServerAddress();
};

void PlatformChoiceTest::decision_data()
{
    QTest::addColumn<QString>("chosen");  // QT_QPA_PLATFORM
    QTest::addColumn<QString>("wayland"); // WAYLAND_DISPLAY
    QTest::addColumn<QString>("x11");     // DISPLAY
    QTest::addColumn<bool>("xReachable");
    QTest::addColumn<bool>("compositorReachable");
    QTest::addColumn<bool>("pluginInstalled");
    QTest::addColumn<app::PlatformChoice>("expected");
    QTest::addColumn<QStringList>("asked"); // the probes the decision may ask, in any order

    using C = app::PlatformChoice;
    // These lists use the spelling that the recording lambdas in decision() produce: a prefix, a
    // space and the value passed to the probe, or the bare word "plugin". A change on either side
    // has to be made on the other.
    const QStringList none;
    const QStringList x0{"x :0"};
    const QStringList x5{"x :5"};
    const QStringList all5{"x :5", "wayland wayland-0", "plugin"};
    // The plug-in is asked about only once the compositor has answered, so "plugin" appears in no
    // list without a "wayland" entry.
    const QStringList waylandOnly{"wayland wayland-0", "plugin"};
    // chosen, WAYLAND_DISPLAY, DISPLAY, X answers, compositor answers, plug-in installed, expected, probes asked
    QTest::newRow("X11 session") << ""
                                 << ""
                                 << ":0" << true << false << false << C::QtDefault << x0;
    // The whole DISPLAY value reaches the probe, host and screen included; the decision does not
    // take it apart.
    QTest::newRow("X11 over TCP, as ssh -X gives it")
        << ""
        << ""
        << "localhost:10.0" << true << false << false << C::QtDefault << QStringList{"x localhost:10.0"};
    QTest::newRow("X11 over TCP after ssh -X has ended")
        << ""
        << ""
        << "localhost:57" << false << false << false << C::XServerUnreachable << QStringList{"x localhost:57"};
    QTest::newRow("no variables") << ""
                                  << ""
                                  << "" << false << false << false << C::NoDisplay << none;
    // An empty variable rules its window system out before a probe is asked. Here all three probes
    // would say yes, and still the answer is NoDisplay with an empty list of calls.
    QTest::newRow("no variables, though a server would answer") << ""
                                                                << ""
                                                                << "" << true << true << true << C::NoDisplay << none;
    QTest::newRow("unreachable DISPLAY") << ""
                                         << ""
                                         << ":5" << false << false << false << C::XServerUnreachable << x5;
    // An installed plug-in does not help while WAYLAND_DISPLAY is empty, so the answer stays
    // XServerUnreachable and only the X probe is asked.
    QTest::newRow("unreachable DISPLAY, plug-in installed")
        << ""
        << ""
        << ":5" << false << false << true << C::XServerUnreachable << x5;
    // X comes first: once ":0" answers, neither the compositor nor the plug-in is asked about. The
    // answer is Xcb and not QtDefault because WAYLAND_DISPLAY is set as well; the same reachable X
    // server without it gives QtDefault, as in the first row.
    QTest::newRow("Wayland with XWayland") << ""
                                           << "wayland-0"
                                           << ":0" << true << true << true << C::Xcb << x0;
    QTest::newRow("Wayland with XWayland, no plug-in")
        << ""
        << "wayland-0"
        << ":1" << true << true << false << C::Xcb << QStringList{"x :1"};
    // The one path to C::Wayland with a DISPLAY set costs all three probes: X fails, the
    // compositor answers, and the plug-in is there.
    QTest::newRow("Wayland, DISPLAY set but dead") << ""
                                                   << "wayland-0"
                                                   << ":5" << false << true << true << C::Wayland << all5;
    QTest::newRow("Wayland only") << ""
                                  << "wayland-0"
                                  << "" << false << true << true << C::Wayland << waylandOnly;
    QTest::newRow("unusable WAYLAND_DISPLAY: no plug-in")
        << ""
        << "wayland-0"
        << "" << false << true << false << C::WaylandPluginMissing << waylandOnly;
    // With no compositor the plug-in cannot change the outcome, so it is not asked about, although
    // here it is installed.
    QTest::newRow("unusable WAYLAND_DISPLAY: no compositor")
        << ""
        << "wayland-0"
        << "" << false << false << true << C::CompositorUnreachable << QStringList{"wayland wayland-0"};
    // When both variables are set and both fail, the choice names the Wayland failure, not
    // XServerUnreachable. The dead DISPLAY is left for the message to mention.
    QTest::newRow("both unusable: dead DISPLAY, no compositor")
        << ""
        << "wayland-0"
        << ":5" << false << false << true << C::CompositorUnreachable << QStringList{"x :5", "wayland wayland-0"};
    QTest::newRow("both unusable: dead DISPLAY, no plug-in")
        << ""
        << "wayland-0"
        << ":5" << false << true << false << C::WaylandPluginMissing << all5;
    // A platform named in QT_QPA_PLATFORM is left to Qt without asking a probe, even where the X
    // probe would have led to Xcb.
    QTest::newRow("user chose wayland") << "wayland"
                                        << "wayland-0"
                                        << ":0" << true << true << true << C::QtDefault << none;
    QTest::newRow("user chose xcb") << "xcb"
                                    << ""
                                    << ":0" << true << false << false << C::QtDefault << none;
    QTest::newRow("user chose offscreen, no variables") << "offscreen"
                                                        << ""
                                                        << "" << false << false << false << C::QtDefault << none;
    // The user's choice also stands when both variables are set and nothing answers, so offscreen
    // runs do not end in a no-display message.
    QTest::newRow("user chose offscreen, nothing reachable") << "offscreen"
                                                             << "wayland-0"
                                                             << ":5" << false << false << false << C::QtDefault << none;
}

void PlatformChoiceTest::decision()
{
    QFETCH(QString, chosen);
    QFETCH(QString, wayland);
    QFETCH(QString, x11);
    QFETCH(bool, xReachable);
    QFETCH(bool, compositorReachable);
    QFETCH(bool, pluginInstalled);
    QFETCH(app::PlatformChoice, expected);
    QFETCH(QStringList, asked);

    // Filled by the lambdas through their reference captures, so it must be declared before the
    // probes and outlive the call to decidePlatform.
    QStringList got;
    const app::PlatformProbes probes{
        [&](const std::string& d) {
            got << QStringLiteral("x ") + QString::fromStdString(d);
            return xReachable;
        },
        [&](const std::string& w) {
            got << QStringLiteral("wayland ") + QString::fromStdString(w);
            return compositorReachable;
        },
        [&] {
            got << QStringLiteral("plugin");
            return pluginInstalled;
        },
    };
    // The three strings go in the order QT_QPA_PLATFORM, WAYLAND_DISPLAY, DISPLAY. All have the
    // same type, so the compiler would not notice two of them exchanged.
    const app::PlatformChoice choice =
        app::decidePlatform(chosen.toStdString(), wayland.toStdString(), x11.toStdString(), probes);
    // Compared as int, so a failure shows the enumerators' numbers.
    QCOMPARE(int(choice), int(expected));
    // Every probe asked at most once, and none that cannot change the answer.
    got.sort();
    // Sorting makes the order of calls irrelevant but keeps duplicates, so a probe asked twice
    // makes the lists differ in length. The comparison is exact in the other direction too: a
    // listed probe that was not asked also fails the row.
    asked.sort();
    QCOMPARE(got, asked);
}

// Each way of having no display gives one line in Japanese and one in English, both naming the variables and the
// values that failed and saying what to do; a choice with a display gives nothing to print.
void PlatformChoiceTest::message_data()
{
    QTest::addColumn<app::PlatformChoice>("choice");
    QTest::addColumn<QString>("wayland");   // WAYLAND_DISPLAY
    QTest::addColumn<QString>("x11");       // DISPLAY
    QTest::addColumn<QStringList>("named"); // in both lines
    QTest::addColumn<QStringList>("namedInEnglish");
    QTest::addColumn<QStringList>("notNamed"); // in neither line

    using C = app::PlatformChoice;
    // With nothing set there is no value to quote, which is why "=" is forbidden in both lines.
    QTest::newRow("no variables") << C::NoDisplay << ""
                                  << "" << QStringList{"DISPLAY", "WAYLAND_DISPLAY"}
                                  << QStringList{"neither", "is set", "desktop session"}
                                  << QStringList{"qt6-wayland", "="};
    QTest::newRow("unreachable DISPLAY") << C::XServerUnreachable << ""
                                         << ":5" << QStringList{"DISPLAY=:5", "X"}
                                         << QStringList{"no X server answers", "set DISPLAY"}
                                         << QStringList{"WAYLAND", "qt6-wayland"};
    // The value is quoted as the user set it: the screen ".0" and the "unix" host must survive
    // into the message.
    QTest::newRow("unreachable DISPLAY with a screen") << C::XServerUnreachable << ""
                                                       << "unix:12.0" << QStringList{"DISPLAY=unix:12.0"}
                                                       << QStringList{"no X server answers"} << QStringList{"WAYLAND"};
    // The leading space in " DISPLAY=" matters: without it the fragment would also match inside
    // "WAYLAND_DISPLAY=wayland-0", which this row requires.
    QTest::newRow("no compositor, no DISPLAY")
        << C::CompositorUnreachable << "wayland-0"
        << "" << QStringList{"WAYLAND_DISPLAY=wayland-0", "Wayland"}
        << QStringList{"no Wayland compositor answers", "DISPLAY is not set", "desktop session"}
        << QStringList{"qt6-wayland", " DISPLAY="};
    QTest::newRow("both unusable: no compositor, dead DISPLAY")
        << C::CompositorUnreachable << "/run/user/1000/wayland-1"
        << ":5" << QStringList{"WAYLAND_DISPLAY=/run/user/1000/wayland-1", "DISPLAY=:5"}
        << QStringList{"no Wayland compositor answers", "no X server answers"} << QStringList{"qt6-wayland"};
    // The compositor did answer in this case, so the word must not appear; blaming it would send
    // the user after the wrong cause.
    QTest::newRow("no plug-in, no DISPLAY") << C::WaylandPluginMissing << "wayland-0"
                                            << "" << QStringList{"qt6-wayland", "Wayland"}
                                            << QStringList{"not installed", "DISPLAY is not set", "install qt6-wayland"}
                                            << QStringList{"compositor", " DISPLAY="};
    QTest::newRow("both unusable: no plug-in, dead DISPLAY")
        << C::WaylandPluginMissing << "wayland-0"
        << ":5" << QStringList{"qt6-wayland", "DISPLAY=:5"}
        << QStringList{"not installed", "no X server answers", "install qt6-wayland"} << QStringList{"compositor"};
    // Both variables are set in these rows, to show that the empty text follows from the choice
    // and not from missing values. The number in the tag keeps the three rows apart.
    for (const C display : {C::QtDefault, C::Xcb, C::Wayland})
        QTest::addRow("a display: choice %d", int(display)) << display << "wayland-0"
                                                            << ":0" << QStringList() << QStringList() << QStringList();
}

void PlatformChoiceTest::message()
{
    QFETCH(app::PlatformChoice, choice);
    QFETCH(QString, wayland);
    QFETCH(QString, x11);
    QFETCH(QStringList, named);
    QFETCH(QStringList, namedInEnglish);
    QFETCH(QStringList, notNamed);

    const QString text =
        QString::fromStdString(app::noDisplayMessage(choice, wayland.toStdString(), x11.toStdString()));
    const bool hasDisplay = choice == app::PlatformChoice::QtDefault || choice == app::PlatformChoice::Xcb ||
                            choice == app::PlatformChoice::Wayland;
    if (hasDisplay) {
        // Qt treats a null and an empty QString as equal, so either form of "nothing to print"
        // passes.
        QCOMPARE(text, QString());
        return;
    }
    // Checked first because chopped(1) below removes the last character unseen and needs at least
    // one to remove.
    QVERIFY2(text.endsWith(QLatin1Char('\n')), qPrintable(text));
    // The final line break is cut off before splitting; left in, it would add an empty third
    // element and the count of 2 would fail.
    const QStringList lines = text.chopped(1).split(QLatin1Char('\n'));
    // A failed QCOMPARE returns from the slot, so the two index accesses below are reached only
    // with exactly two lines.
    QCOMPARE(lines.size(), 2);
    const QString& japanese = lines[0];
    const QString& english = lines[1];
    QVERIFY2(japanese.startsWith(QStringLiteral("世界時計: ")) && japanese.endsWith(QStringLiteral("。")),
             qPrintable(japanese));
    QVERIFY2(english.startsWith(QStringLiteral("sekaidokei: ")) && english.endsWith(QLatin1Char('.')),
             qPrintable(english));
    // What is missing, then what to do.
    QVERIFY2(english.count(QLatin1Char(';')) == 1, qPrintable(english));
    // One full stop closes the statement and one the advice; the check above has already fixed the
    // second at the end of the line.
    QVERIFY2(japanese.count(QStringLiteral("。")) == 2, qPrintable(japanese));
    for (const QString& line : lines) {
        // These fragments must stand in both languages, so the tables list only variable names,
        // values and words that are not translated.
        for (const QString& fragment : named)
            QVERIFY2(line.contains(fragment), qPrintable(fragment + QStringLiteral(" not in: ") + line));
        for (const QString& fragment : notNamed)
            QVERIFY2(!line.contains(fragment), qPrintable(fragment + QStringLiteral(" in: ") + line));
    }
    for (const QString& fragment : namedInEnglish)
        QVERIFY2(english.contains(fragment), qPrintable(fragment + QStringLiteral(" not in: ") + english));
}

// Where the probe looks: the local socket (and TCP on localhost, where the X library falls back to it), or TCP on
// the display's host; only another machine may be slow to answer.
void PlatformChoiceTest::xServerAddress_data()
{
    // For a valid display, an empty socketPath means no local socket is tried, and an empty
    // tcpHost with port 0 means no TCP. An invalid row leaves the rest of its columns unread.
    QTest::addColumn<QString>("display");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("socketPath");
    QTest::addColumn<QString>("tcpHost");
    QTest::addColumn<int>("tcpPort");
    QTest::addColumn<bool>("remote");

    // This machine's name is "clockhost" throughout.
    QTest::newRow("local") << ":0" << true << "/tmp/.X11-unix/X0"
                           << "localhost" << 6000 << false;
    // The screen after the dot is accepted and dropped; only display number 12 counts, giving
    // socket X12 and port 6000 + 12 = 6012.
    QTest::newRow("local, screen 1") << ":12.1" << true << "/tmp/.X11-unix/X12"
                                     << "localhost" << 6012 << false;
    // The socket is named by the number, not by its text.
    QTest::newRow("local, leading zeros") << ":007" << true << "/tmp/.X11-unix/X7"
                                          << "localhost" << 6007 << false;
    // Naming unix, as host or as protocol, asks for the socket alone, so the localhost fallback of
    // a bare ":3" is gone.
    QTest::newRow("unix host") << "unix:3" << true << "/tmp/.X11-unix/X3"
                               << "" << 0 << false;
    QTest::newRow("unix protocol") << "unix/:3.0" << true << "/tmp/.X11-unix/X3"
                                   << "" << 0 << false;
    QTest::newRow("unix protocol, a host") << "unix/clockhost:3" << true << "/tmp/.X11-unix/X3"
                                           << "" << 0 << false;
    // An explicit localhost means TCP only: the socket path is empty and the port is 6000 + 57 =
    // 6057.
    QTest::newRow("localhost") << "localhost:57" << true << ""
                               << "localhost" << 6057 << false;
    QTest::newRow("localhost, screen 0") << "localhost:10.0" << true << ""
                                         << "localhost" << 6010 << false;
    // Case is ignored when deciding whether the host is this machine, but tcpHost keeps the
    // spelling it was given.
    QTest::newRow("localhost in capitals") << "LocalHost:1" << true << ""
                                           << "LocalHost" << 6001 << false;
    QTest::newRow("tcp protocol") << "tcp/localhost:2" << true << ""
                                  << "localhost" << 6002 << false;
    QTest::newRow("127.0.0.1") << "127.0.0.1:5" << true << ""
                               << "127.0.0.1" << 6005 << false;
    QTest::newRow("elsewhere in 127/8") << "127.4.5.6:5" << true << ""
                                        << "127.4.5.6" << 6005 << false;
    // The last colon separates host and number, so "::1:2" is host "::1" with display 2 and port
    // 6002. Brackets, where given, are removed from the host.
    QTest::newRow("::1") << "::1:2" << true << ""
                         << "::1" << 6002 << false;
    QTest::newRow("[::1]") << "[::1]:2.0" << true << ""
                           << "::1" << 6002 << false;
    QTest::newRow("inet6 protocol, [::1]") << "inet6/[::1]:0" << true << ""
                                           << "::1" << 6000 << false;
    QTest::newRow("this machine's name") << "clockhost:1" << true << ""
                                         << "clockhost" << 6001 << false;
    QTest::newRow("this machine's name in capitals") << "ClockHost:1" << true << ""
                                                     << "ClockHost" << 6001 << false;
    QTest::newRow("another host") << "otherhost:10.0" << true << ""
                                  << "otherhost" << 6010 << true;
    // The machine's name has to match as a whole; a mere prefix match would take clockhost2 for
    // this machine and mark it as not remote.
    QTest::newRow("a name that starts like this one's") << "clockhost2:0" << true << ""
                                                        << "clockhost2" << 6000 << true;
    QTest::newRow("next to 127/8") << "128.0.0.1:0" << true << ""
                                   << "128.0.0.1" << 6000 << true;
    QTest::newRow("an IPv6 address of another host") << "fd00::7:0" << true << ""
                                                     << "fd00::7" << 6000 << true;
    // Ports end at 65535 = 6000 + 59535, so this is the highest number accepted. One more, 59536
    // in the list below, would need port 65536 and is refused.
    QTest::newRow("the last display on TCP") << "otherhost:59535" << true << ""
                                             << "otherhost" << 65535 << true;
    // The refused forms include a missing colon or number, a dot without a screen number, text
    // after the number, a negative number, an unknown protocol, and tcp without a host.
    for (const char* invalid : {"", ":", ":x", ":1.", ":1.x", ":1x", "wayland-0", "localhost:", "otherhost:-1",
                                "otherhost:59536", "ftp/otherhost:0", "tcp/:0"})
        QTest::addRow("not a display: \"%s\"", invalid) << invalid << false << ""
                                                        << "" << 0 << false;
}

void PlatformChoiceTest::xServerAddress()
{
    QFETCH(QString, display);
    QFETCH(bool, valid);
    QFETCH(QString, socketPath);
    QFETCH(QString, tcpHost);
    QFETCH(int, tcpPort);
    QFETCH(bool, remote);

    // The host name is passed in, so the rows for this machine's name give the same result
    // wherever the test runs.
    const std::optional<platform::XServerAddress> address =
        platform::xServerAddress(display.toStdString(), "clockhost");
    QCOMPARE(address.has_value(), valid);
    // An invalid row ends here, since reading through an empty optional below would be undefined.
    if (!valid)
        return;
    QCOMPARE(QString::fromStdString(address->socketPath), socketPath);
    QCOMPARE(QString::fromStdString(address->tcpHost), tcpHost);
    QCOMPARE(address->tcpPort, tcpPort);
    QCOMPARE(address->remote, remote);
}

// Creates a QCoreApplication and no GUI application, so the test itself runs where there is no
// display.
QTEST_GUILESS_MAIN(PlatformChoiceTest)
#include "PlatformChoiceTest.moc"
