// FLAC sound files decoded into WAV: the samples kept, the copy reused while the FLAC is unchanged and made again
// when it changes (in its sound, or in its modification time alone), and what is no readable FLAC refused. The FLAC
// files are written by the test itself through libsndfile.
#include "platform/FlacDecoding.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <numbers>
#include <vector>

#include <sndfile.h>

namespace {

constexpr int kRate = 8000;

// count samples of a sine of frequency hz, 16 bits.
std::vector<short> sine(double hz, int count)
{
    std::vector<short> samples(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        samples[std::size_t(i)] = short(std::lround(9000.0 * std::sin(2 * std::numbers::pi * hz * i / kRate)));
    return samples;
}

// Writes samples (interleaved, of channels) as a FLAC file (PCM, 16 bits) at path.
bool writeFlac(const QString& path, const std::vector<short>& samples, int channels = 1)
{
    SF_INFO info{};
    info.samplerate = kRate;
    info.channels = channels;
    info.format = SF_FORMAT_FLAC | SF_FORMAT_PCM_16;
    SNDFILE* f = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    if (!f)
        return false;
    const sf_count_t frames = sf_count_t(samples.size()) / channels;
    const bool written = sf_writef_short(f, samples.data(), frames) == frames;
    return sf_close(f) == 0 && written;
}

struct Read {
    int format = 0;
    int rate = 0;
    int channels = 0;
    std::vector<short> samples;
};

// The sound file at path as libsndfile reads it; format 0 where it cannot.
Read readSound(const QString& path)
{
    Read r;
    SF_INFO info{};
    SNDFILE* f = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (!f)
        return r;
    r.format = info.format;
    r.rate = info.samplerate;
    r.channels = info.channels;
    r.samples.resize(std::size_t(info.frames * info.channels));
    r.samples.resize(std::size_t(sf_readf_short(f, r.samples.data(), info.frames) * info.channels));
    sf_close(f);
    return r;
}

QStringList wavFiles(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral("*")}, QDir::Files);
}

} // namespace

class FlacDecodingTest : public QObject {
    Q_OBJECT

private slots:
    void init();

    void decodesToTheSameSamples_data();
    void decodesToTheSameSamples();
    void reusedWhileUnchangedAndMadeAgainWhenChanged();
    void refusesWhatIsNoReadableFlac_data();
    void refusesWhatIsNoReadableFlac();
    void refusesAFolderOthersMayEnter();
    void flacFilesByName();

private:
    std::unique_ptr<QTemporaryDir> dir_;
    QString folder_; // where the copies go: missing until the first is made
};

void FlacDecodingTest::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    folder_ = dir_->filePath(QStringLiteral("decoded"));
}

void FlacDecodingTest::decodesToTheSameSamples_data()
{
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("frames");
    QTest::newRow("mono") << 1 << 5000;
    QTest::newRow("stereo") << 2 << 3000;
    // More than one block of the copying, and not a whole number of them.
    QTest::newRow("long, mono") << 1 << 4096 * 3 + 17;
}

void FlacDecodingTest::decodesToTheSameSamples()
{
    QFETCH(int, channels);
    QFETCH(int, frames);
    const QString flac = dir_->filePath(QStringLiteral("tone.FLAC"));
    const std::vector<short> samples = sine(440, frames * channels);
    QVERIFY(writeFlac(flac, samples, channels));

    const QString wav = platform::decodedFlac(flac, folder_);
    QVERIFY(!wav.isEmpty());
    QCOMPARE(QFileInfo(wav).absolutePath(), folder_);
    QVERIFY(wav.endsWith(QLatin1String(".wav")));
    const Read read = readSound(wav);
    QCOMPARE(read.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    QCOMPARE(read.rate, kRate);
    QCOMPARE(read.channels, channels);
    QVERIFY(read.samples == samples);
    // The folder made for the user alone, and no half-written file left in it.
    QCOMPARE(QFileInfo(folder_).permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
             QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(wavFiles(folder_), QStringList{QFileInfo(wav).fileName()});
}

void FlacDecodingTest::reusedWhileUnchangedAndMadeAgainWhenChanged()
{
    const QString flac = dir_->filePath(QStringLiteral("gong.flac"));
    QVERIFY(writeFlac(flac, sine(440, 2000)));
    const QString first = platform::decodedFlac(flac, folder_);
    QVERIFY(!first.isEmpty());

    // Unchanged: the copy as it is, not decoded again (a mark put into it stays).
    {
        QFile copy(first);
        QVERIFY(copy.open(QIODevice::Append));
        QVERIFY(copy.write("mark") == 4);
    }
    const qint64 markedSize = QFileInfo(first).size();
    QCOMPARE(platform::decodedFlac(flac, folder_), first);
    QCOMPARE(QFileInfo(first).size(), markedSize);

    // Another sound of another length: decoded anew, and the copy of the old one gone.
    const std::vector<short> longer = sine(880, 3000);
    QVERIFY(writeFlac(flac, longer));
    const QString second = platform::decodedFlac(flac, folder_);
    QVERIFY(!second.isEmpty());
    QVERIFY(second != first);
    QVERIFY(readSound(second).samples == longer);
    QCOMPARE(wavFiles(folder_), QStringList{QFileInfo(second).fileName()});

    // The same sound with another modification time alone: decoded anew too.
    QFile file(flac);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
    file.close();
    const QString third = platform::decodedFlac(flac, folder_);
    QVERIFY(!third.isEmpty());
    QVERIFY(third != second);
    QVERIFY(readSound(third).samples == longer);
    QCOMPARE(wavFiles(folder_), QStringList{QFileInfo(third).fileName()});

    // Another FLAC keeps a copy of its own beside it.
    const QString another = dir_->filePath(QStringLiteral("bell.flac"));
    QVERIFY(writeFlac(another, sine(440, 2000)));
    const QString fourth = platform::decodedFlac(another, folder_);
    QVERIFY(!fourth.isEmpty());
    QVERIFY(fourth != third);
    QVERIFY(QFileInfo::exists(third));
}

void FlacDecodingTest::refusesWhatIsNoReadableFlac_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("not sound") << "broken.flac" << QByteArray(4096, 'x');
    QTest::newRow("empty") << "empty.flac" << QByteArray();
    QTest::newRow("only the start of a FLAC header") << "cut.flac" << QByteArray("fLaC\0\0\0\x22", 8);
    QTest::newRow("missing") << "gone.flac" << QByteArray();
}

void FlacDecodingTest::refusesWhatIsNoReadableFlac()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    const QString path = dir_->filePath(name);
    if (name != QLatin1String("gone.flac")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), content.size());
    }
    QCOMPARE(platform::decodedFlac(path, folder_), QString());
    QCOMPARE(wavFiles(folder_), QStringList());
}

void FlacDecodingTest::refusesAFolderOthersMayEnter()
{
    const QString flac = dir_->filePath(QStringLiteral("tone.flac"));
    QVERIFY(writeFlac(flac, sine(440, 1000)));
    QVERIFY(QDir().mkpath(folder_));
    QVERIFY(QFile::setPermissions(folder_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
                                               QFile::WriteOther | QFile::ExeOther));
    QCOMPARE(platform::decodedFlac(flac, folder_), QString());
    QCOMPARE(wavFiles(folder_), QStringList());
}

void FlacDecodingTest::flacFilesByName()
{
    QVERIFY(platform::isFlacFile(QStringLiteral("/srv/tones/gong.flac")));
    QVERIFY(platform::isFlacFile(QStringLiteral("./GONG.Flac")));
    QVERIFY(!platform::isFlacFile(QStringLiteral("/srv/tones/gong.ogg")));
    QVERIFY(!platform::isFlacFile(QStringLiteral("/srv/flac/gong.wav")));
}

QTEST_GUILESS_MAIN(FlacDecodingTest)
#include "FlacDecodingTest.moc"
