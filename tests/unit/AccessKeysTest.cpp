// Alt keys for menu items whose texts come from elsewhere: the key a text marks, and keys given to texts so that
// none is shared, by the first free letter or digit of each, else by one appended.
#include "model/AccessKeys.h"

#include <QTest>

// Each test slot is paired with a _data slot of the same name, which Qt Test runs first to fill
// the rows; keysRunOut needs no table. accessKey checks reading a key, withAccessKeys checks
// giving them out, and keysRunOut uses the first to examine the second.
class AccessKeysTest : public QObject {
    Q_OBJECT

private slots:
    void accessKey_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("key"); // empty: none
        QTest::newRow("Latin, in the word") << QStringLiteral("S&kin") << QStringLiteral("K");
        QTest::newRow("Japanese, appended") << QStringLiteral("スキン(&K)") << QStringLiteral("K");
        QTest::newRow("a digit") << QStringLiteral("&100 %") << QStringLiteral("1");
        QTest::newRow("a doubled & is no key") << QStringLiteral("Salt && &Pepper") << QStringLiteral("P");
        QTest::newRow("none") << QStringLiteral("Salt && Pepper") << QString();
        QTest::newRow("a & at the end") << QStringLiteral("Salt&") << QString();
    }
    void accessKey()
    {
        QFETCH(QString, text);
        QFETCH(QString, key);
        // A text without a key yields a null QChar, which would make a string of one null
        // character; removing it leaves the empty string the table expects.
        QCOMPARE(QString(model::accessKey(text)).remove(QChar()), key);
    }

    void withAccessKeys_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("taken");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("first letters") << QStringList{QStringLiteral("default"), QStringLiteral("night")} << QString()
                                       << QStringList{QStringLiteral("&default"), QStringLiteral("&night")};
        // "night" takes N, so "Nacht" moves on to its a; "nan" then finds both its letters used
        // and gets a digit appended.
        QTest::newRow("a first letter taken: the next free one, case aside")
            << QStringList{QStringLiteral("night"), QStringLiteral("Nacht"), QStringLiteral("nan")} << QString()
            << QStringList{QStringLiteral("&night"), QStringLiteral("N&acht"), QStringLiteral("nan(&1)")};
        // The lower-case "o" in taken also blocks the capital O of "Ocean".
        QTest::newRow("keys of the other items left alone")
            << QStringList{QStringLiteral("Ocean"), QStringLiteral("opal")} << QStringLiteral("o")
            << QStringList{QStringLiteral("O&cean"), QStringLiteral("o&pal")};
        // The appended digits skip one used inside a text: "2号" marks its own 2, so the third text
        // gets 3.
        QTest::newRow("no Latin letter: a digit appended")
            << QStringList{QStringLiteral("夜"), QStringLiteral("2号"), QStringLiteral("標準")} << QString()
            << QStringList{QStringLiteral("夜(&1)"), QStringLiteral("&2号"), QStringLiteral("標準(&3)")};
        // The name's own & is doubled, or it would mark a key itself; the real mark goes before
        // the first letter.
        QTest::newRow("a & of the name's own shows as itself")
            << QStringList{QStringLiteral("& more"), QStringLiteral("Salt & Pepper")} << QString()
            << QStringList{QStringLiteral("&& &more"), QStringLiteral("&Salt && Pepper")};
        // With nothing to mark, the appended key is the whole text.
        QTest::newRow("an empty name") << QStringList{QString()} << QString() << QStringList{QStringLiteral("(&1)")};
    }
    void withAccessKeys()
    {
        QFETCH(QStringList, texts);
        QFETCH(QString, taken);
        QFETCH(QStringList, expected);
        // Compares the whole lists, so the results must also keep the order of the texts.
        QCOMPARE(model::withAccessKeys(texts, taken), expected);
    }

    // More texts than keys: 35 keys, each once, then texts without one.
    void keysRunOut()
    {
        // Identical texts with no Latin letter or digit force each key to be an appended one.
        const QStringList keyed = model::withAccessKeys(QStringList(40, QStringLiteral("夜")));
        QStringList keys;
        for (const QString& text : keyed)
            if (const QChar key = model::accessKey(text); !key.isNull())
                keys << key;
        QCOMPARE(keys.size(), 35);
        keys.removeDuplicates();
        // The same size after removing duplicates proves that no key was given twice.
        QCOMPARE(keys.size(), 35);
        // The 40th text comes back unchanged, with no empty brackets or stray mark.
        QCOMPARE(keyed.last(), QStringLiteral("夜"));
    }
};

// Runs on a QCoreApplication, so the tests need no display. The moc include below is required
// because the Q_OBJECT class is defined in a .cpp.
QTEST_GUILESS_MAIN(AccessKeysTest)
#include "AccessKeysTest.moc"
