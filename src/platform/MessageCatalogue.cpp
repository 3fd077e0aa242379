/*
 * Reads a compiled gettext catalogue into a hash and works out where on disk it lies. Reader holds
 * the file's bytes, settles the byte order from the first word and checks each access against the
 * length; readMessageCatalogue walks the parallel tables of originals and translations through it,
 * and one bad entry makes the whole result empty. messageCataloguePath needs no Reader: it tries
 * ever shorter language names until a file exists.
 */
#include "platform/MessageCatalogue.h"

#include <QFile>
#include <QFileInfo>

#include <libintl.h>

#include <cstdint>
#include <cstring>

namespace platform {

namespace {

constexpr std::uint32_t kMagic = 0x950412de;
constexpr std::uint32_t kMagicSwapped = 0xde120495;

class Reader {
public:
    explicit Reader(const QByteArray& data) : data_(data)
    {
        const std::uint32_t magic = word(0, false);
        swapped_ = magic == kMagicSwapped;
        // Twenty bytes reach to the end of the last header word used, the one at 16. A magic
        // number that reads backwards means that every other word needs its bytes swapped.
        valid_ = data_.size() >= 20 && (magic == kMagic || swapped_);
    }

    bool valid() const { return valid_; }
    std::uint32_t word(qsizetype at) const { return word(at, swapped_); }

    // The string whose length and offset stand at table entry at; nothing where it lies outside the file.
    bool string(qsizetype at, QByteArray& out) const
    {
        const std::uint32_t length = word(at);
        const std::uint32_t offset = word(at + 4);
        if (!inside(at, 8) || !inside(offset, qsizetype(length)))
            return false;
        out = QByteArray(data_.constData() + offset, length);
        return true;
    }

    // Subtracting avoids an overflow in at + size: a size larger than the file makes the right
    // side negative, which no at >= 0 passes.
    bool inside(qsizetype at, qsizetype size) const { return at >= 0 && size >= 0 && at <= data_.size() - size; }

private:
    std::uint32_t word(qsizetype at, bool swapped) const
    {
        if (!inside(at, 4))
            return 0;
        std::uint32_t value = 0;
        std::memcpy(&value, data_.constData() + at, 4);
        return swapped ? __builtin_bswap32(value) : value;
    }

    // Held by reference, so the bytes must outlive the Reader.
    const QByteArray& data_;
    bool swapped_ = false;
    bool valid_ = false;
};

} // namespace

QHash<QByteArray, QString> readMessageCatalogue(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = file.readAll();
    const Reader reader(data);
    if (!reader.valid())
        return {};
    const std::uint32_t count = reader.word(8);
    const std::uint32_t originals = reader.word(12);
    const std::uint32_t translations = reader.word(16);
    // An entry is 8 bytes, a length and an offset: 3 messages with a table at 28 need bytes 28 to
    // 51. Checked before reserve, so that a count the file cannot hold claims no memory.
    if (!reader.inside(originals, qsizetype(count) * 8) || !reader.inside(translations, qsizetype(count) * 8))
        return {};
    QHash<QByteArray, QString> messages;
    messages.reserve(qsizetype(count));
    for (std::uint32_t i = 0; i < count; ++i) {
        QByteArray original;
        QByteArray translation;
        if (!reader.string(originals + qsizetype(i) * 8, original) ||
            !reader.string(translations + qsizetype(i) * 8, translation))
            return {};
        // The header (the empty message) is no message; plural forms are separated by NUL.
        if (original.isEmpty())
            continue;
        const qsizetype end = translation.indexOf('\0');
        messages.insert(original.left(original.indexOf('\0') < 0 ? original.size() : original.indexOf('\0')),
                        QString::fromUtf8(end < 0 ? translation : translation.left(end)));
    }
    return messages;
}

QString messageCataloguePath(const char* domain, const QString& language)
{
    // bindtextdomain with no folder answers the folder gettext uses for domain, changing nothing.
    const char* folder = bindtextdomain(domain, nullptr);
    if (folder == nullptr || language.isEmpty())
        return {};
    QString name = language;
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    while (!name.isEmpty()) {
        const QString path = QStringLiteral("%1/%2/LC_MESSAGES/%3.mo")
                                 .arg(QString::fromLocal8Bit(folder), name, QString::fromLatin1(domain));
        if (QFileInfo(path).isFile())
            return path;
        // pt_BR is tried first, then pt; with no underscore left the name becomes empty and the
        // loop ends.
        const qsizetype cut = name.lastIndexOf(QLatin1Char('_'));
        name = cut < 0 ? QString() : name.left(cut);
    }
    return {};
}

} // namespace platform
