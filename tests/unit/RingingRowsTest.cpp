// What rings now, as rows joined and answered in any order: which rows remain, the window's title and whether it
// offers Stop All, what a second answer to the same row does, and how long the shared sound is heard.
#include "model/RingingRows.h"

#include <QTest>

#include <vector>

class RingingRowsTest : public QObject {
    Q_OBJECT

private slots:
    void joinedAndAnswered_data();
    void joinedAndAnswered();
    void idsAreNeverGivenAgain();
    void soundGivesUp_data();
    void soundGivesUp();
};

void RingingRowsTest::joinedAndAnswered_data()
{
    // steps, in turn: "+name" a row seen in the window and heard; "~name" a row only heard (sound only);
    // "-n" the n-th row joined (from 1) stopped or snoozed; "*" the window's Stop All; "^n" the n-th row moved into
    // the window (no notification could tell it).
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("left"); // the rows' titles after the steps, in order
    QTest::addColumn<QString>("title");    // the window's
    QTest::addColumn<bool>("stopAll");     // offered
    QTest::addColumn<QString>("answers");  // for each "-", "*" and "^" in turn: y it did something, n it did not

    QTest::newRow("one") << QStringList{"+お茶"} << QStringList{"お茶"} << "お茶" << false << "";
    QTest::newRow("two, in the order they began")
        << QStringList{"+お茶", "+07:00"} << QStringList{"お茶", "07:00"} << "お茶 · 07:00" << true << "";
    QTest::newRow("three, the middle one stopped")
        << QStringList{"+a", "+b", "+c", "-2"} << QStringList{"a", "c"} << "a · c" << true << "y";
    QTest::newRow("two, the first stopped") << QStringList{"+a", "+b", "-1"} << QStringList{"b"} << "b" << false << "y";
    QTest::newRow("two, the last stopped first, then the first")
        << QStringList{"+a", "+b", "-2", "-1"} << QStringList{} << "" << false << "yy";
    QTest::newRow("the same row answered twice")
        << QStringList{"+a", "+b", "-1", "-1"} << QStringList{"b"} << "b" << false << "yn";
    QTest::newRow("a row of an id never given") << QStringList{"+a", "-5"} << QStringList{"a"} << "a" << false << "n";
    QTest::newRow("one joins after another was stopped")
        << QStringList{"+a", "-1", "+b", "+c"} << QStringList{"b", "c"} << "b · c" << true << "y";
    QTest::newRow("Stop All") << QStringList{"+a", "+b", "+c", "*"} << QStringList{} << "" << false << "y";
    QTest::newRow("Stop All, then a row of it answered")
        << QStringList{"+a", "+b", "*", "-2"} << QStringList{} << "" << false << "yn";
    QTest::newRow("Stop All of nothing") << QStringList{"*"} << QStringList{} << "" << false << "n";
    // A row only heard is in neither the title nor Stop All: its notification stops it.
    QTest::newRow("sound only beside one seen")
        << QStringList{"+a", "~朝"} << QStringList{"a", "朝"} << "a" << false << "";
    QTest::newRow("Stop All leaves the row only heard")
        << QStringList{"+a", "~朝", "+b", "*"} << QStringList{"朝"} << "" << false << "y";
    QTest::newRow("sound only, moved into the window")
        << QStringList{"+a", "~朝", "^2"} << QStringList{"a", "朝"} << "a · 朝" << true << "y";
    QTest::newRow("moved twice, or one seen already")
        << QStringList{"~朝", "+a", "^1", "^1", "^2"} << QStringList{"朝", "a"} << "朝 · a" << true << "ynn";
    QTest::newRow("a stopped row is not moved")
        << QStringList{"~朝", "-1", "^1"} << QStringList{} << "" << false << "yn";
    QTest::newRow("sound only alone, stopped") << QStringList{"~朝", "-1"} << QStringList{} << "" << false << "y";
}

void RingingRowsTest::joinedAndAnswered()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, left);
    QFETCH(QString, title);
    QFETCH(bool, stopAll);
    QFETCH(QString, answers);

    model::RingingRows rows;
    std::vector<model::RingingRows::Id> joined;
    QString answered;
    for (const QString& step : steps) {
        const QChar what = step.front();
        const QString rest = step.mid(1);
        // An id the rows never gave where the step names a row that never joined.
        const auto idOf = [&](const QString& n) {
            const std::size_t i = n.toULong() - 1;
            return i < joined.size() ? joined[i] : model::RingingRows::Id(1000);
        };
        if (what == QLatin1Char('+') || what == QLatin1Char('~'))
            joined.push_back(rows.join(rest, true, what == QLatin1Char('+'), 0, 1000));
        else if (what == QLatin1Char('-'))
            answered += rows.take(idOf(rest)) ? QLatin1Char('y') : QLatin1Char('n');
        else if (what == QLatin1Char('*'))
            answered += rows.takeWindowRows().empty() ? QLatin1Char('n') : QLatin1Char('y');
        else if (what == QLatin1Char('^'))
            answered += rows.showInWindow(idOf(rest)) ? QLatin1Char('y') : QLatin1Char('n');
    }
    QStringList titles;
    for (const model::RingingRows::Row& row : rows.rows())
        titles << row.title;
    QCOMPARE(titles, left);
    QCOMPARE(rows.empty(), left.isEmpty());
    QCOMPARE(rows.windowTitle(), title);
    QCOMPARE(rows.offersStopAll(), stopAll);
    QCOMPARE(answered, answers);
    for (const model::RingingRows::Row& row : rows.rows())
        QCOMPARE(rows.find(row.id)->title, row.title);
}

void RingingRowsTest::idsAreNeverGivenAgain()
{
    // An answer that comes late (a notification's action after the window's Stop) must not stop the row that
    // joined after it.
    model::RingingRows rows;
    const auto first = rows.join(QStringLiteral("a"), true, true, 0, 1000);
    QVERIFY(rows.take(first));
    const auto second = rows.join(QStringLiteral("b"), true, true, 0, 1000);
    QVERIFY(second != first);
    QVERIFY(!rows.take(first));
    QVERIFY(rows.find(first) == nullptr);
    QCOMPARE(rows.rows().size(), std::size_t(1));
    rows.takeWindowRows();
    QVERIFY(rows.join(QStringLiteral("c"), true, true, 0, 1000) != second);
}

void RingingRowsTest::soundGivesUp_data()
{
    // Rows joined as "start+giveUp" heard, or "start+giveUp!" not heard (its alarm plays no sound); then the first n
    // rows stopped.
    QTest::addColumn<QStringList>("joins");
    QTest::addColumn<int>("stopped");
    QTest::addColumn<qint64>("at");
    QTest::addColumn<bool>("sounds");

    const qint64 five = 5 * 60 * 1000;
    const QString fiveMinutes = QStringLiteral("0+%1").arg(five);
    QTest::newRow("nothing rings") << QStringList{} << 0 << qint64(0) << false;
    QTest::newRow("as it starts") << QStringList{fiveMinutes} << 0 << qint64(0) << true;
    QTest::newRow("the last moment before it gives up") << QStringList{fiveMinutes} << 0 << five - 1 << true;
    QTest::newRow("as it gives up") << QStringList{fiveMinutes} << 0 << five << false;
    QTest::newRow("a row without sound") << QStringList{QStringLiteral("0+%1!").arg(five)} << 0 << qint64(0) << false;
    // The sound goes on while the row that began last has not given up.
    QTest::newRow("the first gave up, the later one not")
        << QStringList{fiveMinutes, QStringLiteral("200000+%1").arg(five)} << 0 << five + 1 << true;
    QTest::newRow("both gave up") << QStringList{fiveMinutes, QStringLiteral("200000+%1").arg(five)} << 0
                                  << 200000 + five << false;
    QTest::newRow("a cap of its own, shorter")
        << QStringList{fiveMinutes, QStringLiteral("1000+60000")} << 1 << qint64(61000) << false;
    QTest::newRow("the first stopped, the later one still heard")
        << QStringList{fiveMinutes, QStringLiteral("1000+60000")} << 1 << qint64(2000) << true;
    QTest::newRow("the one that was heard stopped")
        << QStringList{fiveMinutes, QStringLiteral("1000+%1!").arg(five)} << 1 << qint64(2000) << false;
}

void RingingRowsTest::soundGivesUp()
{
    QFETCH(QStringList, joins);
    QFETCH(int, stopped);
    QFETCH(qint64, at);
    QFETCH(bool, sounds);

    model::RingingRows rows;
    std::vector<model::RingingRows::Id> ids;
    for (QString join : joins) {
        const bool heard = !join.endsWith(QLatin1Char('!'));
        join.remove(QLatin1Char('!'));
        const QStringList parts = join.split(QLatin1Char('+'));
        ids.push_back(rows.join(QStringLiteral("r"), heard, true, parts[0].toLongLong(), parts[1].toLongLong()));
    }
    for (int i = 0; i < stopped; ++i)
        QVERIFY(rows.take(ids[std::size_t(i)]));
    QCOMPARE(rows.soundsAt(at), sounds);
}

QTEST_GUILESS_MAIN(RingingRowsTest)
#include "RingingRowsTest.moc"
