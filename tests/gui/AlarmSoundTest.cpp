// The alarm played where a sound device answers and where none does, by a program of its own (play_alarm) given a
// HOME whose .asoundrc chooses ALSA's default device, and no sound server to reach. Nothing of ALSA's own error
// reporting reaches stderr; where no sound could be played the program says so once, in one line of its own, in the
// language of its environment.
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

class AlarmSoundTest : public QObject {
    Q_OBJECT

private slots:
    void stderrOnPlaying_data();
    void stderrOnPlaying();
};

void AlarmSoundTest::stderrOnPlaying_data()
{
    QTest::addColumn<QString>("asoundrc"); // %1: a file a working device writes the sound into
    QTest::addColumn<bool>("plays");
    QTest::addColumn<QString>("lang");   // LANG of the program (LANGUAGE, LC_ALL and LC_MESSAGES unset)
    QTest::addColumn<QString>("saying"); // in the line that says no sound could be played

    const QString english = QStringLiteral("en_US.UTF-8");
    const QString alarmInEnglish = QStringLiteral("alarm");
    QTest::newRow("a device that writes into a file")
        << QStringLiteral("pcm.!default { type file; slave.pcm \"null\"; file \"%1\"; format \"raw\" }\n") << true
        << english << alarmInEnglish;
    QTest::newRow("a card that does not exist")
        << QStringLiteral("pcm.!default { type hw; card \"sekaidokei_none\" }\n"
                          "ctl.!default { type hw; card \"sekaidokei_none\" }\n")
        << false << english << alarmInEnglish;
    // The sound server's ALSA plug-in, with no server behind it.
    QTest::newRow("the sound server's plug-in, no server")
        << QStringLiteral("pcm.!default { type pulse }\nctl.!default { type pulse }\n") << false << english
        << alarmInEnglish;
    // The same line in Japanese, the program's own language, and in the C locale's.
    for (const char* lang : {"ja_JP.UTF-8", "C.UTF-8"}) {
        QTest::addRow("a card that does not exist, LANG=%s", lang)
            << QStringLiteral("pcm.!default { type hw; card \"sekaidokei_none\" }\n") << false
            << QString::fromLatin1(lang) << QStringLiteral("アラームを鳴らせませんでした");
    }
}

void AlarmSoundTest::stderrOnPlaying()
{
    QFETCH(QString, asoundrc);
    QFETCH(bool, plays);
    QFETCH(QString, lang);
    QFETCH(QString, saying);

    QTemporaryDir home;
    QTemporaryDir runtime; // empty: no sound server's socket in it
    QVERIFY(home.isValid() && runtime.isValid());
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString soundFile = home.filePath(QStringLiteral("alarm.raw"));
    QFile config(home.filePath(QStringLiteral(".asoundrc")));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write(QString(asoundrc).replace(QLatin1String("%1"), soundFile).toUtf8());
    config.close();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name :
         {"ALSA_CONFIG_PATH", "CANBERRA_DRIVER", "PULSE_RUNTIME_PATH", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("LANG"), lang);
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    environment.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:/nonexistent"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess player;
    player.setProcessEnvironment(environment);
    player.start(QStringLiteral(SEKAIDOKEI_PLAY_ALARM), {QStringLiteral("3")});
    QVERIFY2(player.waitForFinished(60000), qPrintable(player.errorString()));
    const QString err = QString::fromUtf8(player.readAllStandardError());
    QVERIFY2(player.exitStatus() == QProcess::NormalExit && player.exitCode() == 0, qPrintable(err));

    const QStringList lines = err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY2(!err.contains(QLatin1String("ALSA lib")), qPrintable(err));
    // Where the sound plays, the program says nothing at all.
    const qsizetype ours = std::count_if(lines.begin(), lines.end(), [&](const QString& line) {
        return line.startsWith(QLatin1String("sekaidokei: ")) && (plays || line.contains(saying));
    });
    QVERIFY2(ours == (plays ? 0 : 1), qPrintable(err));
    QCOMPARE(QFileInfo::exists(soundFile), plays);
}

QTEST_GUILESS_MAIN(AlarmSoundTest)
#include "AlarmSoundTest.moc"
