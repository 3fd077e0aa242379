// A sound of one's own with the real program: `--timer 2s --sound tone.wav` rings with that file, and what ALSA
// receives is its tone (1234 Hz, a frequency no sound of the theme is made of), found by its power against the
// frequencies beside it, and so is a FLAC file's (1789 Hz), which the sound library is handed decoded; a file that
// cannot be played rings with the theme's sound instead, and the program says so once however often the sound repeats;
// a sound file named relative to a start's folder reaches the running clock by its whole path. ALSA's default device
// writes into a file (SoundCapture), with no sound server.
#include "ClockProcess.h"
#include "E2eTest.h"
#include "XSession.h"

#include <QDataStream>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <numbers>
#include <vector>

#include <sndfile.h>

using namespace e2e;

class AlarmSoundTest : public E2eTest {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void ownSoundFileIsPlayed_data();
    void ownSoundFileIsPlayed();
    void unplayableFileFallsBackToTheTheme_data();
    void unplayableFileFallsBackToTheTheme();
    void relativeSoundFileHandedOverByItsPath();

private:
    // Starts the program with a timer of two seconds labelled 音 that rings with sound; false and *why when it could
    // not start.
    bool startTimerWith(const QString& sound, QString* why);

    QTemporaryDir files_;
    std::unique_ptr<SoundCapture> sound_;
};

namespace {

constexpr int kToneRate = 16000;       // samples a second of the tone's file, mono, 16 bits
constexpr double kToneHz = 1234.0;     // its one frequency
constexpr double kFlacToneHz = 1789.0; // the one of the FLAC file's tone
constexpr int kToneMs = 1500;

// A sine of frequency hz, mono, 16 bits.
std::vector<qint16> tone(double hz, int rate, int ms)
{
    std::vector<qint16> samples(std::size_t(rate) * std::size_t(ms) / 1000);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = qint16(std::lround(12000.0 * std::sin(2 * std::numbers::pi * hz * double(i) / rate)));
    return samples;
}

// A WAV file (PCM, mono, 16 bits) holding a sine of frequency hz.
QByteArray toneWav(double hz, int rate, int ms)
{
    const std::vector<qint16> sine = tone(hz, rate, ms);
    const int samples = int(sine.size());
    QByteArray wav;
    QDataStream out(&wav, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    const auto tag = [&out](const char* four) { out.writeRawData(four, 4); };
    tag("RIFF");
    out << quint32(36 + samples * 2);
    tag("WAVE");
    tag("fmt ");
    out << quint32(16) << quint16(1) << quint16(1) << quint32(rate) << quint32(rate * 2) << quint16(2) << quint16(16);
    tag("data");
    out << quint32(samples * 2);
    for (const qint16 sample : sine)
        out << sample;
    return wav;
}

// Writes a FLAC file (PCM, mono, 16 bits) holding a sine of frequency hz at path, through libsndfile.
bool writeToneFlac(const QString& path, double hz, int rate, int ms)
{
    const std::vector<qint16> sine = tone(hz, rate, ms);
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = 1;
    info.format = SF_FORMAT_FLAC | SF_FORMAT_PCM_16;
    SNDFILE* f = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    if (!f)
        return false;
    const bool written = sf_writef_short(f, sine.data(), sf_count_t(sine.size())) == sf_count_t(sine.size());
    return sf_close(f) == 0 && written;
}

// The power of frequency hz in 16-bit little-endian mono samples at rate (Goertzel), for the whole of them.
double powerAt(const QByteArray& raw, double hz, int rate)
{
    const double coefficient = 2 * std::cos(2 * std::numbers::pi * hz / rate);
    double s1 = 0;
    double s2 = 0;
    const qsizetype n = raw.size() / 2;
    for (qsizetype i = 0; i < n; ++i) {
        const auto sample = qint16(quint16(quint8(raw[2 * i])) | quint16(quint8(raw[2 * i + 1])) << 8);
        const double s = sample + coefficient * s1 - s2;
        s2 = s1;
        s1 = s;
    }
    return s1 * s1 + s2 * s2 - coefficient * s1 * s2;
}

} // namespace

void AlarmSoundTest::initTestCase()
{
    QVERIFY(files_.isValid());
    QString why;
    QVERIFY2(startSession(&why), qPrintable(why));
}

void AlarmSoundTest::cleanupTestCase()
{
    clock_.reset();
    sound_.reset();
    endSession();
}

void AlarmSoundTest::init()
{
    QVERIFY(newSettingsFolder());
    sound_ = std::make_unique<SoundCapture>();
    QVERIFY(sound_->isValid());
}

void AlarmSoundTest::cleanup()
{
    QVERIFY(endClock());
    sound_.reset();
    dropSettingsFolder();
}

bool AlarmSoundTest::startTimerWith(const QString& sound, QString* why)
{
    ClockProcess::Options options = movableClockOptions();
    options.arguments = QStringList{QStringLiteral("--timer"), QStringLiteral("2s"),      QStringLiteral("--label"),
                                    QStringLiteral("音"),      QStringLiteral("--sound"), sound};
    sound_->applyTo(options);
    return startClock(options, why) != 0;
}

void AlarmSoundTest::ownSoundFileIsPlayed_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("hz");
    QTest::newRow("WAV") << "tone.wav" << kToneHz;
    QTest::newRow("FLAC") << "tone.flac" << kFlacToneHz;
}

void AlarmSoundTest::ownSoundFileIsPlayed()
{
    QFETCH(QString, name);
    QFETCH(double, hz);
    const QString tone = files_.filePath(name);
    if (name.endsWith(QLatin1String(".flac"))) {
        QVERIFY(writeToneFlac(tone, hz, kToneRate, kToneMs));
    } else {
        QFile file(tone);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(toneWav(hz, kToneRate, kToneMs)) > 0);
    }
    QString why;
    QVERIFY2(startTimerWith(tone, &why), qPrintable(why));
    QVERIFY2(session_->waitForWindow(QStringLiteral("^音$"), kPatienceMs), qPrintable(clock_->report()));
    // At least the half of the tone: ALSA's file device writes it as fast as it is handed over.
    const qsizetype half = qsizetype(kToneRate) * kToneMs / 1000;
    QVERIFY2(waitUntil([&] { return sound_->recorded().size() >= half; }, kPatienceMs), qPrintable(clock_->report()));
    const QByteArray heard = sound_->recorded();
    const double tonePower = powerAt(heard, hz, kToneRate);
    // The frequencies beside it, and its double.
    for (const double factor : {0.81, 0.89, 1.13, 1.22, 2.0}) {
        const double beside = factor * hz;
        const double power = powerAt(heard, beside, kToneRate);
        QVERIFY2(
            tonePower > 100 * power,
            qPrintable(QStringLiteral("%1 Hz: %2 against %3 Hz: %4").arg(hz).arg(tonePower).arg(beside).arg(power)));
    }
    QVERIFY2(!clock_->output().contains(tone), qPrintable(clock_->output()));
}

void AlarmSoundTest::unplayableFileFallsBackToTheTheme_data()
{
    // Named as a sound file, and nothing of one in it.
    QTest::addColumn<QString>("name");
    QTest::newRow("WAV") << "broken.wav";
    QTest::newRow("FLAC") << "broken.flac";
}

void AlarmSoundTest::unplayableFileFallsBackToTheTheme()
{
    QFETCH(QString, name);
    const QString broken = files_.filePath(name);
    QFile file(broken);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write(QByteArray(4096, 'x')) > 0);
    file.close();
    QString why;
    QVERIFY2(startTimerWith(broken, &why), qPrintable(why));
    QVERIFY2(session_->waitForWindow(QStringLiteral("^音$"), kPatienceMs), qPrintable(clock_->report()));
    QVERIFY2(waitUntil([&] { return sound_->played(); }, kPatienceMs), qPrintable(clock_->report()));
    // The sound repeats every three seconds: a repeat has played once the file is written again.
    const QDateTime first = sound_->lastWritten();
    QVERIFY2(waitUntil([&] { return sound_->lastWritten() > first; }, kPatienceMs), qPrintable(clock_->report()));
    const QString said = clock_->output();
    QCOMPARE(said.count(broken), 1);
    QVERIFY2(said.contains(QLatin1String("alarm-clock-elapsed")), qPrintable(said));
}

void AlarmSoundTest::relativeSoundFileHandedOverByItsPath()
{
    QFile file(files_.filePath(QStringLiteral("chime.wav")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write(toneWav(kToneHz, kToneRate, 100)) > 0);
    file.close();
    // Both starts find each other in one runtime folder (0700, as QTemporaryDir makes it).
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    ClockProcess::Options first = clockOptions();
    first.extraEnvironment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    QString why;
    QVERIFY2(startClock(first, &why), qPrintable(why));
    // A second start in the sound's folder, the running clock in the skin's.
    ClockProcess::Options options = first;
    options.workingDirectory = files_.path();
    options.arguments = QStringList{QStringLiteral("--timer"), QStringLiteral("1h"), QStringLiteral("--sound"),
                                    QStringLiteral("chime.wav")};
    ClockProcess start(*session_, options);
    QVERIFY2(start.start(), qPrintable(start.error()));
    const std::optional<int> exitCode = start.waitForExit(kPatienceMs);
    QVERIFY2(exitCode == 0, qPrintable(start.report()));
    const QString whole = files_.filePath(QStringLiteral("chime.wav"));
    QCOMPARE(waitForRemembered(QStringLiteral("Timer0/Tone"), whole), QString());
}

QTEST_GUILESS_MAIN(AlarmSoundTest)
#include "tst_e2e_alarm_sound.moc"
