#include "platform/FlacDecoding.h"

#include "platform/SingleInstance.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <memory>
#include <vector>

#include <sndfile.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

struct SndfileCloser {
    void operator()(SNDFILE* f) const { sf_close(f); }
};
using Sndfile = std::unique_ptr<SNDFILE, SndfileCloser>;

// Copies every frame of in into a new WAV file at path; false where a frame cannot be read or written.
bool writeWav(SNDFILE* in, const SF_INFO& info, const QString& path)
{
    SF_INFO outInfo{};
    outInfo.samplerate = info.samplerate;
    outInfo.channels = info.channels;
    outInfo.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    Sndfile out(sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &outInfo));
    if (!out)
        return false;
    constexpr sf_count_t kFrames = 4096;
    std::vector<short> buffer(std::size_t(kFrames) * std::size_t(info.channels));
    sf_count_t copied = 0;
    while (copied < info.frames) {
        const sf_count_t read = sf_readf_short(in, buffer.data(), kFrames);
        if (read <= 0)
            break;
        if (sf_writef_short(out.get(), buffer.data(), read) != read)
            return false;
        copied += read;
    }
    // A file cut short or damaged inside reads fewer frames than its header promises.
    return copied == info.frames && sf_error(in) == SF_ERR_NO_ERROR;
}

} // namespace

bool isFlacFile(const QString& soundFile)
{
    return soundFile.endsWith(QLatin1String(".flac"), Qt::CaseInsensitive);
}

QString decodedFlac(const QString& source, const QString& folder)
{
    const QFileInfo sourceInfo(source);
    if (!sourceInfo.isFile())
        return {};
    // A folder somebody else may write in could hand a copy of theirs to the player.
    ::mkdir(QFile::encodeName(folder).constData(), S_IRWXU);
    if (!InstanceChannel::isPrivateFolder(folder))
        return {};
    // The copy is named by the source's path, size and modification time: a changed source gets a new name.
    const QString canonical = sourceInfo.canonicalFilePath();
    const QString key =
        QString::fromLatin1(QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha256).toHex().left(16));
    const QString name = QStringLiteral("%1-%2-%3.wav")
                             .arg(key)
                             .arg(sourceInfo.size())
                             .arg(sourceInfo.lastModified().toMSecsSinceEpoch());
    const QDir dir(folder);
    const QString path = dir.filePath(name);
    if (QFileInfo(path).isFile())
        return path;

    SF_INFO info{};
    Sndfile in(sf_open(QFile::encodeName(source).constData(), SFM_READ, &info));
    if (!in || (info.format & SF_FORMAT_TYPEMASK) != SF_FORMAT_FLAC || info.channels <= 0)
        return {};
    // Written under a name of its own and renamed when whole: a player never sees half a file.
    const QString partial = path + QStringLiteral(".part%1").arg(qint64(::getpid()));
    if (!writeWav(in.get(), info, partial) ||
        std::rename(QFile::encodeName(partial).constData(), QFile::encodeName(path).constData()) != 0) {
        QFile::remove(partial);
        return {};
    }
    // The copies of earlier versions of the source are of no more use.
    const QStringList earlier = dir.entryList({key + QStringLiteral("-*.wav")}, QDir::Files);
    for (const QString& old : earlier) {
        if (old != name)
            QFile::remove(dir.filePath(old));
    }
    return path;
}

QString decodedSoundFolder()
{
    const QString runtime = InstanceChannel::runtimeFolder();
    return runtime.isEmpty() ? QString() : QDir(runtime).filePath(QStringLiteral("sekaidokei-sounds"));
}

} // namespace platform
