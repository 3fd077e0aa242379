// The settings file's one grammar: every key of the clock's, given values INI treats specially, is written and read
// back the same (and QSettings, which earlier versions wrote and read with, reads it the same); a file is edited in
// place, every line the clock does not change kept as it was written.
#include "platform/IniFile.h"
#include "model/Settings.h"
#include "platform/SettingsStore.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// Holds the writer and the reader of the settings file against each other. One half writes a full
// set of keys from empty text, reads the text back with ini::read and then, through a temporary
// file, with QSettings. The other half parses a given text into a Document, applies edits to it
// and compares the resulting bytes exactly, so blank lines, comments and line ends count as much
// as values. The edits of a row are applied in their order, and the result must itself be readable
// again.
class IniFileTest : public QObject {
    Q_OBJECT

private slots:
    void everyKeyReadsBackAsWritten_data();
    void everyKeyReadsBackAsWritten();
    void editsInPlace_data();
    void editsInPlace();
};

namespace {

// Settings that hold every key the clock writes: faces in a corner and dragged, a running countdown with its message,
// a skin, marks of one's own, alarms and a timer.
model::SettingsValues everyKey()
{
    // Only the keys made from these settings matter, as the test replaces their values; each part
    // is filled just enough to be written.
    model::Settings settings;
    settings.faces.resize(2);
    settings.faces[0].placement.monitor = {QStringLiteral("HDMI-1"), QRect(0, 0, 1920, 1080)};
    settings.faces[1].placement.corner.reset();
    settings.faces[1].placement.position = QPoint(300, 200);
    settings.messageText = QStringLiteral("m");
    settings.countdown = model::RunningCountdown{45000.5, true, true};
    settings.skin = QStringLiteral("/s");
    settings.marks[2] = {QStringLiteral("Asia/Kolkata"), QStringLiteral("n")};
    model::ScheduledAlarm alarm;
    alarm.alarm.label = QStringLiteral("l");
    settings.alarms = {alarm, alarm};
    settings.timers = {{0, 1000, QStringLiteral("t")}};
    return model::valuesFromSettings(settings);
}

} // namespace

void IniFileTest::everyKeyReadsBackAsWritten_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("=") << "a=b=";
    // A semicolon starts a comment even in mid-line, so a bare one would cut the value.
    QTest::newRow(";") << "; a;b";
    QTest::newRow("#") << "# a #b";
    QTest::newRow("quotes") << "\"a\" \"b";
    // A bare backslash at the end would join the next line to this value.
    QTest::newRow("backslashes") << "\\a\\\\b\\";
    // QSettings takes unquoted commas for a list, and toString() of a list of several items is
    // empty.
    QTest::newRow("commas") << "a, b,c,";
    QTest::newRow("non-ASCII") << "時計 é ～ 😀";
    // Blanks around an unquoted value are dropped on reading, so these rows need quotes to
    // survive.
    QTest::newRow("leading spaces") << "  \t a";
    QTest::newRow("trailing spaces") << "a \t ";
    QTest::newRow("spaces only") << "   ";
    QTest::newRow("empty") << "";
    // QSettings reads a leading @ as the start of a typed value and doubles it for plain text, so
    // a value that has two of its own must not lose one.
    QTest::newRow("@ first") << "@Rect(1 2 3 4)";
    QTest::newRow("@String( first") << "@String(x)";
    QTest::newRow("@@ first") << "@@x";
    QTest::newRow("control characters") << "tab\there\nline\r\x01\x1b[31m\x7f\a\b\f\v";
    // The letters a and b are hex digits: written plainly after \x1 they would be read as part of
    // the escape. The literal is split for the same reason, as C++ reads escapes that way too.
    QTest::newRow("a hex digit after an escape") << QStringLiteral("\x01"
                                                                   "ab\x02"
                                                                   "9F");
    // Put together from parts because a plain literal would end at the NUL. The digit after it
    // must not be drawn into the escape.
    QTest::newRow("NUL") << QStringLiteral("a") + QChar(0) + QStringLiteral("0");
    QTest::newRow("a byte-order mark's character after an escape") << QStringLiteral("\t\uFEFFa\uFEFF");
    // Percent escapes belong to keys and group names (%2F and %22 in the rows of editsInPlace); in
    // a value, %41 must not come back as A.
    QTest::newRow("percent signs and brackets") << "%41 %U3042 [Face0] ]";
    QTest::newRow("what looks like a section") << "[General]";
}

// Each value, given to every key at once, is written by the one writer; the text read back holds every key with that
// value and no line that is not a setting, and QSettings reads each the same.
void IniFileTest::everyKeyReadsBackAsWritten()
{
    QFETCH(QString, value);
    model::SettingsValues values = everyKey();
    // Guards the test itself: were everyKey to yield few keys, the comparisons below would pass
    // while showing little.
    QVERIFY(values.size() > 40);
    // Keys of the user's own, in groups whose names INI treats specially.
    values.insert(QStringLiteral("Alarm+1/Note"), QString());
    // The empty values are placeholders; the loop below overwrites them.
    values.insert(QStringLiteral("時計/キー"), QString());
    values.insert(QStringLiteral("My notes/a b"), QString());
    QSet<QString> keys;
    for (auto it = values.begin(); it != values.end(); ++it) {
        *it = value;
        keys.insert(it.key());
    }
    // Starting from no text, each line in the result is the writer's own.
    const QByteArray text = platform::SettingsStore::edited(QByteArray(), values, keys, {}, true);

    const platform::ini::Contents contents = platform::ini::read(text);
    QCOMPARE(contents.badLines, QList<platform::ini::Flaw>());
    QCOMPARE(contents.badBytes, QList<platform::ini::Flaw>());
    model::SettingsValues read;
    for (const platform::ini::Entry& entry : contents.entries) {
        // Asked before the insert, which would let a second line of the same key hide the first.
        QVERIFY2(!read.contains(entry.key), qPrintable(entry.key));
        read.insert(entry.key, entry.text);
    }
    // Compares whole maps, so a key lost, a key added and a value altered all fail.
    QCOMPARE(read, values);

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("s.conf"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
    // Closed first, so that the bytes are in the file before QSettings opens it by its path.
    file.close();
    // The format is named, as the native one is not INI on each platform.
    const QSettings settings(path, QSettings::IniFormat);
    QCOMPARE(settings.status(), QSettings::NoError);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        QCOMPARE(settings.value(it.key()).toString(), value);
}

void IniFileTest::editsInPlace_data()
{
    QTest::addColumn<QByteArray>("before");
    // "key=text" sets a key; "-key" removes one; "-[group]" removes a group.
    QTest::addColumn<QStringList>("edits");
    QTest::addColumn<QByteArray>("after");

    // The blank before the semicolon belonged to the old value's text and goes with it; the
    // comment stays.
    QTest::newRow("a value changed; comments and the user's own groups stay")
        << QByteArray("; mine\n[General]\nMode=fixed-offsets\n\n[Alarm+1]\nNote=by hand\n[Face0]\nZone=1 ; first\n")
        << QStringList{"Face0/Zone=3"}
        << QByteArray("; mine\n[General]\nMode=fixed-offsets\n\n[Alarm+1]\nNote=by hand\n[Face0]\nZone=3; first\n");
    // The key goes after the group's last setting, before the blank line that parts it from the
    // next group.
    QTest::newRow("a new key at the end of its group")
        << QByteArray("[Face0]\nZone=1\n\n[Face1]\nZone=2\n") << QStringList{"Face0/OnTop=true"}
        << QByteArray("[Face0]\nZone=1\nOnTop=true\n\n[Face1]\nZone=2\n");
    // Both keys share one new head and keep the order in which they were given.
    QTest::newRow("a new group at the end, after a blank line")
        << QByteArray("[Face0]\nZone=1\n") << QStringList{"Countdown/Message=x", "Countdown/Due=y"}
        << QByteArray("[Face0]\nZone=1\n\n[Countdown]\nMessage=x\nDue=y\n");
    QTest::newRow("a file without its last line break")
        << QByteArray("[Face0]\nZone=1") << QStringList{"Countdown/Message=x"}
        << QByteArray("[Face0]\nZone=1\n\n[Countdown]\nMessage=x\n");
    // A key without a slash belongs to [General], which is placed above the other groups.
    QTest::newRow("[General] at the top") << QByteArray("[Face0]\nZone=1\n") << QStringList{"Mode=real-places"}
                                          << QByteArray("[General]\nMode=real-places\n\n[Face0]\nZone=1\n");
    // No head is added: the lines at the top already count as [General].
    QTest::newRow("keys before any section are [General]'s")
        << QByteArray("Mode=x\n[Face0]\nZone=1\n") << QStringList{"Skin=/a"}
        << QByteArray("Mode=x\nSkin=/a\n[Face0]\nZone=1\n");
    // The mark must remain the first three bytes, so the new head goes in behind it.
    QTest::newRow("after a byte-order mark") << QByteArray("\xef\xbb\xbf[Face0]\nZone=1\n") << QStringList{"Mode=m"}
                                             << QByteArray("\xef\xbb\xbf[General]\nMode=m\n\n[Face0]\nZone=1\n");
    // The surviving line is the one after B, so A now follows B.
    QTest::newRow("a key given twice: its last line is written, the others go")
        << QByteArray("[S]\nA=1\nB=2\nA=3\n") << QStringList{"S/A=4"} << QByteArray("[S]\nB=2\nA=4\n");
    QTest::newRow("a key removed takes its line")
        << QByteArray("[S]\nA=1\nB=2\nA=3\n") << QStringList{"-S/A"} << QByteArray("[S]\nB=2\n");
    // One blank line goes along with the group, so its neighbours are not left two apart.
    QTest::newRow("a group removed takes its lines")
        << QByteArray("[Countdown]\nMessage=x\n\n[Face0]\nZone=1\n\n[Face1]\nZone=2\n") << QStringList{"-[Face0]"}
        << QByteArray("[Countdown]\nMessage=x\n\n[Face1]\nZone=2\n");
    // The removal takes effect before the set, so Face0 comes back with the new key alone.
    QTest::newRow("the last group removed, then written anew")
        << QByteArray("[Countdown]\nMessage=x\n\n[Face0]\nZone=1\n") << QStringList{"-[Face0]", "Face0/Zone=2"}
        << QByteArray("[Countdown]\nMessage=x\n\n[Face0]\nZone=2\n");
    // Compared as text, Alarm10 would come before Alarm2; the numbers decide, not the order of the
    // edits.
    QTest::newRow("new groups in the order of their numbers")
        << QByteArray() << QStringList{"Alarm10/Time=c", "Alarm2/Time=b", "Alarm1/Time=a"}
        << QByteArray("[Alarm1]\nTime=a\n\n[Alarm2]\nTime=b\n\n[Alarm10]\nTime=c\n");
    // The changed line gets \r\n as well, so the file does not end up with mixed line ends.
    QTest::newRow("line ends as they were")
        << QByteArray("[S]\r\nA=1\r\nB=2\r\n") << QStringList{"S/A=5", "-S/B"} << QByteArray("[S]\r\nA=5\r\n");
    QTest::newRow("odd group names as they were written")
        << QByteArray("[Alarm+1]\nTime=07:00\n[時計]\nキー=値\n") << QStringList{"Alarm+1/Time=08:00", "My notes/x=1"}
        << QByteArray("[Alarm+1]\nTime=08:00\n[時計]\nキー=値\n\n[My notes]\nx=1\n");
    // The leading blank, the semicolon and the comma call for quotes; the quotes and the backslash
    // inside are then escaped.
    QTest::newRow("a value INI treats specially") << QByteArray("[S]\nA=1\n") << QStringList{"S/A= a;b, \"c\"\\"}
                                                  << QByteArray("[S]\nA=\" a;b, \\\"c\\\"\\\\\"\n");
    // The open quote takes in x, a line break, y and another break. Left as it was, it would
    // swallow [T] as well, so A is rewritten with \n escapes first.
    QTest::newRow("a quote left open is closed before anything is written after it")
        << QByteArray("[S]\nA=\"x\ny\n") << QStringList{"T/B=1"} << QByteArray("[S]\nA=x\\ny\\n\n\n[T]\nB=1\n");
    // Only B is changed, yet A is rewritten too: its value is the same, now on a single line.
    QTest::newRow("a quoted value over two lines is written on one at a change")
        << QByteArray("[S]\nA=\"x\ny\"\nB=1\n") << QStringList{"S/B=2"} << QByteArray("[S]\nA=x\\ny\nB=2\n");
    QTest::newRow("a key that ends in a slash (a backslash before its line break) is written with %2F")
        << QByteArray("[S]\nA\\\n=\"x\"\nB=1\n") << QStringList{"S/B=2"} << QByteArray("[S]\nA%2F=x\nB=2\n");
    // The quote in the head runs to the end of the file, so A=1 is part of the bad head and goes
    // with it. What is left is the group's name, its quote written as %22.
    QTest::newRow("a section head's quote left open takes the rest in: a bad line, written whole")
        << QByteArray("[S\"]x\nA=1\n") << QStringList{"-bad", "T/B=1"} << QByteArray("[S%22]\n\n[T]\nB=1\n");
    // The backslash would join the Mode line to K. The quotes keep the two blanks at the end of
    // K's value, which a bare value would lose.
    QTest::newRow("the last line ending in a lone backslash is written anew before anything follows it")
        << QByteArray("K=a b  \\") << QStringList{"Mode=m"} << QByteArray("K=\"a b  \"\nMode=m");
    // With junk gone, the key's own U+FEFF would be the first bytes of the file and be taken for a
    // byte-order mark; a real one in front keeps it part of the key.
    QTest::newRow("a key that starts with U+FEFF, first once a bad line went: a byte-order mark before it")
        << QByteArray("junk\n\xef\xbb\xbfK=1\n") << QStringList{"-bad"} << QByteArray("\xef\xbb\xbf\xef\xbb\xbfK=1\n");
    QTest::newRow("a file's own byte-order mark stays alone")
        << QByteArray("\xef\xbb\xbfjunk\nK=1\n") << QStringList{"-bad"} << QByteArray("\xef\xbb\xbfK=1\n");
    QTest::newRow("bad lines dropped, a section head mended")
        << QByteArray("[Face0\nZone=1\njunk\nOnTop=true\n") << QStringList{"-bad"}
        << QByteArray("[Face0]\nZone=1\nOnTop=true\n");
}

void IniFileTest::editsInPlace()
{
    QFETCH(QByteArray, before);
    QFETCH(QStringList, edits);
    QFETCH(QByteArray, after);
    platform::ini::Document document = platform::ini::Document::parse(before);
    platform::ini::Document::Changes changes;
    // Sets and removals of keys are gathered and applied together; dropping bad lines and removing
    // a group act at once.
    for (const QString& edit : edits) {
        if (edit == QLatin1String("-bad")) {
            document.dropBadLines();
        } else if (edit.startsWith(QLatin1String("-["))) {
            // What was gathered so far must reach the document before the group goes, or a set
            // given earlier would bring the group back afterwards. Clearing keeps it from being
            // applied twice.
            document.apply(changes);
            changes.clear();
            // "-[Face0]" loses its first two characters and its last, leaving Face0.
            document.removeGroups({edit.sliced(2).chopped(1)});
        } else if (edit.startsWith(QLatin1Char('-'))) {
            // No value means removal: "-S/A" removes the key S/A.
            changes.emplace_back(edit.sliced(1), std::nullopt);
        } else {
            // Split at the first equals sign only; the text after it is taken as it is, so "S/A=
            // a;b" keeps its leading blank.
            const qsizetype equals = edit.indexOf(QLatin1Char('='));
            changes.emplace_back(edit.left(equals), edit.mid(equals + 1));
        }
    }
    // Applies what was gathered since the last group removal, or since the start if there was
    // none.
    document.apply(changes);
    QCOMPARE(document.text(), after);
    // Matching the expected bytes is not enough: the edited text must also parse again as a whole.
    QVERIFY(platform::ini::Document::parse(document.text()).readWhole());
}

QTEST_GUILESS_MAIN(IniFileTest)
#include "IniFileTest.moc"
