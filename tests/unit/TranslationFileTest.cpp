// The translation files (translations/*.ts): every text of the sources is in each, with a finished translation
// that keeps the source's placeholders and its mnemonic, and nothing else is. A text added to the sources, or one
// whose source changed, fails here until `cmake --build build --target update_translations` has put it into the
// files and it has been translated.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

// One <message> of a .ts file.
struct Message {
    QString context;
    QString source;
    QString comment;          // the disambiguation, part of what identifies the text
    QString type;             // of its <translation>: empty when finished, else unfinished, vanished or obsolete
    QStringList translations; // one, or one for each plural form

    QString id() const
    {
        return context + QStringLiteral(" | ") + source +
               (comment.isEmpty() ? QString() : QStringLiteral(" | ") + comment);
    }
};

struct TsFile {
    QString language;
    QString sourceLanguage;
    QList<Message> messages;
    QString error; // empty when it was read whole
};

TsFile readTs(const QString& path)
{
    TsFile ts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ts.error = file.errorString();
        return ts;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("TS")) {
            ts.language = xml.attributes().value(QLatin1String("language")).toString();
            ts.sourceLanguage = xml.attributes().value(QLatin1String("sourcelanguage")).toString();
        } else if (name == QLatin1String("context")) {
            context.clear();
        } else if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            message = Message{context, {}, {}, {}, {}};
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            message.comment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            // Plural forms come as <numerusform> children; a plain one as the element's text.
            QString text;
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                    message.translations << xml.readElementText();
                else if (xml.isCharacters())
                    text += xml.text();
                else if (xml.isEndElement() && xml.name() == QLatin1String("translation"))
                    break;
            }
            if (message.translations.isEmpty())
                message.translations << text;
            ts.messages << message;
        }
    }
    if (xml.hasError())
        ts.error = QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
    return ts;
}

// The placeholders of a text, sorted: %1 to %99, and %n for a plural.
QStringList placeholders(const QString& text)
{
    static const QRegularExpression placeholder(QStringLiteral("%(\\d{1,2}|n)"));
    QStringList found;
    for (auto it = placeholder.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    found.sort();
    return found;
}

// The mnemonics of a text: each & before anything but another & ("&&" shows one &).
int mnemonics(const QString& text)
{
    int count = 0;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] != QLatin1Char('&'))
            ++count;
        ++i;
    }
    return count;
}

// The messages of a file that have no finished translation, each as "why: id".
QStringList untranslated(const TsFile& ts)
{
    QStringList found;
    for (const Message& m : ts.messages) {
        const bool empty =
            std::any_of(m.translations.begin(), m.translations.end(), [](const QString& t) { return t.isEmpty(); });
        if (!m.type.isEmpty() || empty)
            found << (m.type.isEmpty() ? QStringLiteral("empty") : m.type) + QStringLiteral(": ") + m.id();
    }
    return found;
}

// The translations that lost or gained a placeholder or a mnemonic.
QStringList changedMarks(const TsFile& ts)
{
    QStringList found;
    for (const Message& m : ts.messages) {
        for (const QString& t : m.translations) {
            if (placeholders(t) != placeholders(m.source))
                found << QStringLiteral("placeholders %1 for %2: %3")
                             .arg(placeholders(t).join(QLatin1Char(' ')), placeholders(m.source).join(QLatin1Char(' ')),
                                  m.id());
            if (mnemonics(t) != mnemonics(m.source))
                found
                    << QStringLiteral("%1 mnemonics for %2: %3").arg(mnemonics(t)).arg(mnemonics(m.source)).arg(m.id());
        }
    }
    return found;
}

// What differs between a file and the same file brought up to date by lupdate: texts only one of them holds, and
// texts the update left without a finished translation (a source that changed a little keeps its old
// translation, marked unfinished).
QStringList differences(const TsFile& committed, const TsFile& updated)
{
    QStringList committedIds;
    for (const Message& m : committed.messages)
        committedIds << m.id();
    QStringList updatedIds;
    QStringList found;
    for (const Message& m : updated.messages) {
        updatedIds << m.id();
        if (!committedIds.contains(m.id()))
            found << QStringLiteral("in the sources, not in the file: ") + m.id();
        else if (!m.type.isEmpty())
            found << m.type + QStringLiteral(" after the update: ") + m.id();
    }
    for (const QString& id : committedIds)
        if (!updatedIds.contains(id))
            found << QStringLiteral("in the file, no longer in the sources: ") + id;
    return found;
}

QStringList tsFiles()
{
    return QString::fromUtf8(SEKAIDOKEI_TS_FILES).split(QLatin1Char('|'), Qt::SkipEmptyParts);
}

} // namespace

class TranslationFileTest : public QObject {
    Q_OBJECT

private slots:
    void everyTextIsTranslated_data();
    void everyTextIsTranslated();
    void placeholdersAndMnemonicsAreKept_data() { everyTextIsTranslated_data(); }
    void placeholdersAndMnemonicsAreKept();
    void filesHoldTheSourcesTexts_data() { everyTextIsTranslated_data(); }
    void filesHoldTheSourcesTexts();
    void checksSeeWhatTheyLookFor();
};

void TranslationFileTest::everyTextIsTranslated_data()
{
    QTest::addColumn<QString>("path");
    QVERIFY(!tsFiles().isEmpty());
    for (const QString& path : tsFiles())
        QTest::newRow(qPrintable(QFileInfo(path).fileName())) << path;
}

void TranslationFileTest::everyTextIsTranslated()
{
    QFETCH(QString, path);
    const TsFile ts = readTs(path);
    QVERIFY2(ts.error.isEmpty(), qPrintable(ts.error));
    // The program's texts are written in Japanese; the file's name says which language it holds.
    QCOMPARE(ts.sourceLanguage, QStringLiteral("ja"));
    QCOMPARE(QStringLiteral("sekaidokei_") + ts.language + QStringLiteral(".ts"), QFileInfo(path).fileName());
    QVERIFY(!ts.messages.isEmpty());
    const QStringList problems = untranslated(ts);
    QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("\n") + problems.join(QLatin1Char('\n'))));
}

void TranslationFileTest::placeholdersAndMnemonicsAreKept()
{
    QFETCH(QString, path);
    const TsFile ts = readTs(path);
    QVERIFY2(ts.error.isEmpty(), qPrintable(ts.error));
    const QStringList problems = changedMarks(ts);
    QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("\n") + problems.join(QLatin1Char('\n'))));
}

// lupdate run on the sources into a copy of the file, as the update_translations target runs it: the copy must
// come out holding the same texts, all still finished.
void TranslationFileTest::filesHoldTheSourcesTexts()
{
    QFETCH(QString, path);
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString fresh = scratch.filePath(QFileInfo(path).fileName());
    QVERIFY(QFile::copy(path, fresh));
    QFile::setPermissions(fresh, QFile::ReadOwner | QFile::WriteOwner);
    QProcess lupdate;
    QStringList arguments{QStringLiteral("@") + QStringLiteral(SEKAIDOKEI_LUPDATE_SOURCES), QStringLiteral("-I"),
                          QStringLiteral(SEKAIDOKEI_SOURCE_DIR)};
    arguments << QString::fromUtf8(SEKAIDOKEI_LUPDATE_OPTIONS).split(QLatin1Char('|'), Qt::SkipEmptyParts);
    arguments << QStringLiteral("-ts") << fresh;
    lupdate.start(QStringLiteral(SEKAIDOKEI_LUPDATE), arguments);
    QVERIFY2(lupdate.waitForFinished(120000), qPrintable(lupdate.errorString()));
    const QString output = QString::fromLocal8Bit(lupdate.readAll());
    QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0, qPrintable(output));

    const TsFile committed = readTs(path);
    const TsFile updated = readTs(fresh);
    QVERIFY2(committed.error.isEmpty() && updated.error.isEmpty(), qPrintable(committed.error + updated.error));
    const QStringList problems = differences(committed, updated);
    QVERIFY2(problems.isEmpty(),
             qPrintable(QStringLiteral("\n%1\n(cmake --build build --target update_translations, then translate)")
                            .arg(problems.join(QLatin1Char('\n')))));
}

// The checks above, on small files of their own: each fault they look for is seen.
void TranslationFileTest::checksSeeWhatTheyLookFor()
{
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString path = scratch.filePath(QStringLiteral("sekaidokei_xx.ts"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="xx" sourcelanguage="ja">
<context>
    <name>A</name>
    <message><source>時計終了(&amp;Q)</source><translation>&amp;Quit</translation></message>
    <message><source>停止中</source><translation type="unfinished"></translation></message>
    <message><source>%1 か %2</source><comment>two</comment><translation>%1 or</translation></message>
    <message><source>古い</source><translation type="vanished">Old</translation></message>
    <message><source>&amp;&amp; と</source><translation>&amp;&amp; &amp;and</translation></message>
    <message numerus="yes"><source>%n 個</source><translation><numerusform>%n one</numerusform><numerusform></numerusform></translation></message>
</context>
</TS>
)");
    file.close();
    const TsFile ts = readTs(path);
    QVERIFY2(ts.error.isEmpty(), qPrintable(ts.error));
    QCOMPARE(ts.language, QStringLiteral("xx"));
    QCOMPARE(ts.messages.size(), 6);
    QCOMPARE(ts.messages[0].translations, QStringList{QStringLiteral("&Quit")});
    QCOMPARE(ts.messages[1].type, QStringLiteral("unfinished"));
    QCOMPARE(ts.messages[2].id(), QStringLiteral("A | %1 か %2 | two"));
    QCOMPARE(ts.messages[3].type, QStringLiteral("vanished"));
    QCOMPARE(ts.messages[5].translations, (QStringList{QStringLiteral("%n one"), QString()}));
    QCOMPARE(mnemonics(ts.messages[0].source), 1);
    QCOMPARE(mnemonics(ts.messages[0].translations[0]), 1);
    QCOMPARE(mnemonics(ts.messages[4].source), 0);
    QCOMPARE(mnemonics(ts.messages[4].translations[0]), 1);
    QCOMPARE(placeholders(ts.messages[2].source), (QStringList{QStringLiteral("%1"), QStringLiteral("%2")}));
    QCOMPARE(placeholders(ts.messages[2].translations[0]), QStringList{QStringLiteral("%1")});
    QCOMPARE(placeholders(QStringLiteral("%10 and %n")), (QStringList{QStringLiteral("%10"), QStringLiteral("%n")}));

    QCOMPARE(untranslated(ts), (QStringList{QStringLiteral("unfinished: A | 停止中"),
                                            QStringLiteral("vanished: A | 古い"), QStringLiteral("empty: A | %n 個")}));
    QCOMPARE(changedMarks(ts), (QStringList{QStringLiteral("placeholders %1 for %1 %2: A | %1 か %2 | two"),
                                            QStringLiteral("1 mnemonics for 0: A | && と"),
                                            QStringLiteral("placeholders  for %n: A | %n 個")}));
    // The same file brought up to date: one text gone from the sources, one new, one changed a little.
    TsFile updated = ts;
    updated.messages.removeAt(3);
    updated.messages << Message{QStringLiteral("B"), QStringLiteral("新しい"), {}, QStringLiteral("unfinished"), {{}}};
    updated.messages[0].type = QStringLiteral("unfinished");
    QCOMPARE(differences(ts, updated),
             (QStringList{QStringLiteral("unfinished after the update: A | 時計終了(&Q)"),
                          QStringLiteral("unfinished after the update: A | 停止中"),
                          QStringLiteral("in the sources, not in the file: B | 新しい"),
                          QStringLiteral("in the file, no longer in the sources: A | 古い")}));
    QCOMPARE(differences(ts, ts), (QStringList{QStringLiteral("unfinished after the update: A | 停止中"),
                                               QStringLiteral("vanished after the update: A | 古い")}));
}

QTEST_GUILESS_MAIN(TranslationFileTest)
#include "TranslationFileTest.moc"
