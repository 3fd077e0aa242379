// The platform decision made before the QApplication exists, with the probes answered by the table: which window
// system the clock runs on, which probes that costs, and, where no display can be reached, what the user is told.
#include "app/StartUp.h"

#include <QStringList>
#include <QTest>

#include <string>

Q_DECLARE_METATYPE(app::PlatformChoice)

class PlatformChoiceTest : public QObject {
    Q_OBJECT

private slots:
    void decision_data();
    void decision();
    void message_data();
    void message();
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
    const QStringList none;
    const QStringList x0{"x :0"};
    const QStringList x5{"x :5"};
    const QStringList all5{"x :5", "wayland wayland-0", "plugin"};
    const QStringList waylandOnly{"wayland wayland-0", "plugin"};
    // chosen, WAYLAND_DISPLAY, DISPLAY, X answers, compositor answers, plug-in installed, expected, probes asked
    QTest::newRow("X11 session") << "" << "" << ":0" << true << false << false << C::QtDefault << x0;
    QTest::newRow("no variables") << "" << "" << "" << false << false << false << C::NoDisplay << none;
    QTest::newRow("no variables, though a server would answer")
        << "" << "" << "" << true << true << true << C::NoDisplay << none;
    QTest::newRow("unreachable DISPLAY") << "" << "" << ":5" << false << false << false << C::XServerUnreachable
                                         << x5;
    QTest::newRow("unreachable DISPLAY, plug-in installed")
        << "" << "" << ":5" << false << false << true << C::XServerUnreachable << x5;
    QTest::newRow("Wayland with XWayland") << "" << "wayland-0" << ":0" << true << true << true << C::Xcb << x0;
    QTest::newRow("Wayland with XWayland, no plug-in")
        << "" << "wayland-0" << ":1" << true << true << false << C::Xcb << QStringList{"x :1"};
    QTest::newRow("Wayland, DISPLAY set but dead")
        << "" << "wayland-0" << ":5" << false << true << true << C::Wayland << all5;
    QTest::newRow("Wayland only") << "" << "wayland-0" << "" << false << true << true << C::Wayland << waylandOnly;
    QTest::newRow("unusable WAYLAND_DISPLAY: no plug-in")
        << "" << "wayland-0" << "" << false << true << false << C::WaylandPluginMissing << waylandOnly;
    QTest::newRow("unusable WAYLAND_DISPLAY: no compositor")
        << "" << "wayland-0" << "" << false << false << true << C::CompositorUnreachable
        << QStringList{"wayland wayland-0"};
    QTest::newRow("both unusable: dead DISPLAY, no compositor")
        << "" << "wayland-0" << ":5" << false << false << true << C::CompositorUnreachable
        << QStringList{"x :5", "wayland wayland-0"};
    QTest::newRow("both unusable: dead DISPLAY, no plug-in")
        << "" << "wayland-0" << ":5" << false << true << false << C::WaylandPluginMissing << all5;
    QTest::newRow("user chose wayland") << "wayland" << "wayland-0" << ":0" << true << true << true << C::QtDefault
                                        << none;
    QTest::newRow("user chose xcb") << "xcb" << "" << ":0" << true << false << false << C::QtDefault << none;
    QTest::newRow("user chose offscreen, no variables")
        << "offscreen" << "" << "" << false << false << false << C::QtDefault << none;
    QTest::newRow("user chose offscreen, nothing reachable")
        << "offscreen" << "wayland-0" << ":5" << false << false << false << C::QtDefault << none;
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
    const app::PlatformChoice choice =
        app::decidePlatform(chosen.toStdString(), wayland.toStdString(), x11.toStdString(), probes);
    QCOMPARE(int(choice), int(expected));
    // Every probe asked at most once, and none that cannot change the answer.
    got.sort();
    asked.sort();
    QCOMPARE(got, asked);
}

// Each way of having no display gives one line in Japanese and one in English, both naming the variables and the
// values that failed and saying what to do; a choice with a display gives nothing to print.
void PlatformChoiceTest::message_data()
{
    QTest::addColumn<app::PlatformChoice>("choice");
    QTest::addColumn<QString>("wayland"); // WAYLAND_DISPLAY
    QTest::addColumn<QString>("x11");     // DISPLAY
    QTest::addColumn<QStringList>("named"); // in both lines
    QTest::addColumn<QStringList>("namedInEnglish");
    QTest::addColumn<QStringList>("notNamed"); // in neither line

    using C = app::PlatformChoice;
    QTest::newRow("no variables")
        << C::NoDisplay << "" << "" << QStringList{"DISPLAY", "WAYLAND_DISPLAY"}
        << QStringList{"neither", "is set", "desktop session"} << QStringList{"qt6-wayland", "="};
    QTest::newRow("unreachable DISPLAY")
        << C::XServerUnreachable << "" << ":5" << QStringList{"DISPLAY=:5", "X"}
        << QStringList{"no X server answers", "set DISPLAY"} << QStringList{"WAYLAND", "qt6-wayland"};
    QTest::newRow("unreachable DISPLAY with a screen")
        << C::XServerUnreachable << "" << "unix:12.0" << QStringList{"DISPLAY=unix:12.0"}
        << QStringList{"no X server answers"} << QStringList{"WAYLAND"};
    QTest::newRow("no compositor, no DISPLAY")
        << C::CompositorUnreachable << "wayland-0" << "" << QStringList{"WAYLAND_DISPLAY=wayland-0", "Wayland"}
        << QStringList{"no Wayland compositor answers", "DISPLAY is not set", "desktop session"}
        << QStringList{"qt6-wayland", " DISPLAY="};
    QTest::newRow("both unusable: no compositor, dead DISPLAY")
        << C::CompositorUnreachable << "/run/user/1000/wayland-1" << ":5"
        << QStringList{"WAYLAND_DISPLAY=/run/user/1000/wayland-1", "DISPLAY=:5"}
        << QStringList{"no Wayland compositor answers", "no X server answers"} << QStringList{"qt6-wayland"};
    QTest::newRow("no plug-in, no DISPLAY")
        << C::WaylandPluginMissing << "wayland-0" << "" << QStringList{"qt6-wayland", "Wayland"}
        << QStringList{"not installed", "DISPLAY is not set", "install qt6-wayland"}
        << QStringList{"compositor", " DISPLAY="};
    QTest::newRow("both unusable: no plug-in, dead DISPLAY")
        << C::WaylandPluginMissing << "wayland-0" << ":5" << QStringList{"qt6-wayland", "DISPLAY=:5"}
        << QStringList{"not installed", "no X server answers", "install qt6-wayland"} << QStringList{"compositor"};
    for (const C display : {C::QtDefault, C::Xcb, C::Wayland})
        QTest::addRow("a display: choice %d", int(display))
            << display << "wayland-0" << ":0" << QStringList() << QStringList() << QStringList();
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
        QCOMPARE(text, QString());
        return;
    }
    QVERIFY2(text.endsWith(QLatin1Char('\n')), qPrintable(text));
    const QStringList lines = text.chopped(1).split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 2);
    const QString& japanese = lines[0];
    const QString& english = lines[1];
    QVERIFY2(japanese.startsWith(QStringLiteral("世界時計: ")) && japanese.endsWith(QStringLiteral("。")),
             qPrintable(japanese));
    QVERIFY2(english.startsWith(QStringLiteral("sekaidokei: ")) && english.endsWith(QLatin1Char('.')),
             qPrintable(english));
    // What is missing, then what to do.
    QVERIFY2(english.count(QLatin1Char(';')) == 1, qPrintable(english));
    QVERIFY2(japanese.count(QStringLiteral("。")) == 2, qPrintable(japanese));
    for (const QString& line : lines) {
        for (const QString& fragment : named)
            QVERIFY2(line.contains(fragment), qPrintable(fragment + QStringLiteral(" not in: ") + line));
        for (const QString& fragment : notNamed)
            QVERIFY2(!line.contains(fragment), qPrintable(fragment + QStringLiteral(" in: ") + line));
    }
    for (const QString& fragment : namedInEnglish)
        QVERIFY2(english.contains(fragment), qPrintable(fragment + QStringLiteral(" not in: ") + english));
}

QTEST_GUILESS_MAIN(PlatformChoiceTest)
#include "PlatformChoiceTest.moc"
