// A library's gettext catalogue read in the clock's language: the messages of a compiled catalogue in either byte
// order, a plural message by its first form, and files that are no catalogue or whose tables point outside them
// read as none, without reading past their end; where a language's catalogue is found.
#include "platform/MessageCatalogue.h"

#include <QTemporaryDir>
#include <QTest>

#include <cstdint>
#include <utility>
#include <vector>

class MessageCatalogueTest : public QObject {
    Q_OBJECT

private slots:
    void readsMessages_data();
    void readsMessages();
    void findsTheLanguagesCatalogue_data();
    void findsTheLanguagesCatalogue();
};

namespace {

void putWord(QByteArray& data, std::uint32_t value, bool bigEndian)
{
    for (int i = 0; i < 4; ++i)
        data.append(char(bigEndian ? (value >> (24 - 8 * i)) & 0xff : (value >> (8 * i)) & 0xff));
}

// A compiled catalogue of messages (untranslated, translated), the header first as msgfmt writes it.
QByteArray catalogue(const std::vector<std::pair<QByteArray, QByteArray>>& messages, bool bigEndian)
{
    const std::uint32_t count = std::uint32_t(messages.size());
    const std::uint32_t originals = 28;
    const std::uint32_t translations = originals + count * 8;
    std::uint32_t strings = translations + count * 8;
    QByteArray tables;
    QByteArray texts;
    QByteArray translated;
    for (const auto& [original, translation] : messages) {
        putWord(tables, std::uint32_t(original.size()), bigEndian);
        putWord(tables, strings + std::uint32_t(texts.size()), bigEndian);
        texts += original + '\0';
    }
    for (const auto& [original, translation] : messages) {
        putWord(translated, std::uint32_t(translation.size()), bigEndian);
        putWord(translated, strings + std::uint32_t(texts.size()), bigEndian);
        texts += translation + '\0';
    }
    QByteArray data;
    putWord(data, 0x950412de, bigEndian);
    putWord(data, 0, bigEndian);
    putWord(data, count, bigEndian);
    putWord(data, originals, bigEndian);
    putWord(data, translations, bigEndian);
    putWord(data, 0, bigEndian); // no hash table
    putWord(data, 0, bigEndian);
    return data + tables + translated + texts;
}

const std::vector<std::pair<QByteArray, QByteArray>> kMessages{
    {"", "Content-Type: text/plain; charset=UTF-8\n"},
    {"1275339", "ムンバイ"},
    {"IN.16", "マハーラーシュトラ州"},
    {QByteArray("day\0days", 8), QByteArray("日\0日々", 11)},
};

} // namespace

void MessageCatalogueTest::readsMessages_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("count"); // messages read; the known ones are checked where there are any

    const QByteArray good = catalogue(kMessages, false);
    QTest::newRow("little-endian") << good << 3;
    QTest::newRow("big-endian") << catalogue(kMessages, true) << 3;
    QTest::newRow("empty file") << QByteArray() << 0;
    QTest::newRow("not a catalogue") << QByteArray("msgid \"1275339\"\nmsgstr \"ムンバイ\"\n") << 0;
    QTest::newRow("cut in its tables") << good.left(40) << 0;
    QTest::newRow("cut in its texts") << good.left(good.size() - 4) << 0;
    QByteArray huge = good;
    huge[8] = char(0xff); // a count of messages far beyond the file
    huge[9] = char(0xff);
    huge[10] = char(0xff);
    huge[11] = char(0x7f);
    QTest::newRow("a count beyond the file") << huge << 0;
    QByteArray outside = good;
    outside[28 + 8 + 4] = char(0xf0); // the second message's text far beyond the file
    outside[28 + 8 + 7] = char(0x7f);
    QTest::newRow("a text beyond the file") << outside << 0;
}

void MessageCatalogueTest::readsMessages()
{
    QFETCH(QByteArray, file);
    QFETCH(int, count);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile out(dir.filePath(QStringLiteral("test.mo")));
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(file);
    out.close();
    const QHash<QByteArray, QString> messages = platform::readMessageCatalogue(out.fileName());
    QCOMPARE(messages.size(), count);
    if (count > 0) {
        QCOMPARE(messages.value("1275339"), QStringLiteral("ムンバイ"));
        QCOMPARE(messages.value("IN.16"), QStringLiteral("マハーラーシュトラ州"));
        QCOMPARE(messages.value("day"), QStringLiteral("日"));
        QVERIFY(!messages.contains(""));
    }
}

void MessageCatalogueTest::findsTheLanguagesCatalogue_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("file"); // the end of the path found; empty: none
    QTest::newRow("Japanese") << "ja"
                              << "/ja/LC_MESSAGES/geonames.mo";
    QTest::newRow("a country's Japanese: the language's") << "ja_JP"
                                                          << "/ja/LC_MESSAGES/geonames.mo";
    QTest::newRow("written with a hyphen") << "zh-TW"
                                           << "/zh_TW/LC_MESSAGES/geonames.mo";
    QTest::newRow("a language of none") << "xx"
                                        << "";
    QTest::newRow("no language") << ""
                                 << "";
}

void MessageCatalogueTest::findsTheLanguagesCatalogue()
{
    QFETCH(QString, language);
    QFETCH(QString, file);
    const QString path = platform::messageCataloguePath("geonames", language);
    if (file.isEmpty())
        QCOMPARE(path, QString());
    else
        QVERIFY2(path.endsWith(file), qPrintable(path));
}

QTEST_GUILESS_MAIN(MessageCatalogueTest)
#include "MessageCatalogueTest.moc"
