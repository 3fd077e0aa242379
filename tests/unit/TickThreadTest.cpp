// The tick thread: a periodic timer whose ticks run on a thread of their own and hand what is left to the GUI
// thread's event loop.
#include "platform/TickThread.h"

#include <QTest>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

class TickThreadTest : public QObject {
    Q_OBJECT

private slots:
    void ticksOnItsOwnThreadNeverEarly();
    void guiThreadGetsTheLargestRequestOnce();
    void stopsWithoutWaitingForTheNextTick();
};

void TickThreadTest::ticksOnItsOwnThreadNeverEarly()
{
    constexpr auto interval = 40ms;
    std::mutex m;
    std::vector<std::chrono::steady_clock::time_point> times;
    std::vector<std::thread::id> threads;
    const auto start = std::chrono::steady_clock::now();
    {
        platform::TickThread ticker(
            interval,
            [&](int) {
                const std::lock_guard<std::mutex> lock(m);
                times.push_back(std::chrono::steady_clock::now());
                threads.push_back(std::this_thread::get_id());
                return 0;
            },
            [](int) { QFAIL("a tick that leaves nothing must not wake the GUI thread"); });
        QTest::qWait(500);
    }
    const auto end = std::chrono::steady_clock::now();
    const std::lock_guard<std::mutex> lock(m);
    // Deadlines are one interval apart from the start: tick k never comes before (k + 1) intervals, and no more
    // ticks come than were due. A loaded machine may make them late, so only a few are asked for.
    const auto due = (end - start) / interval;
    QVERIFY2(times.size() >= 3, qPrintable(QString::number(times.size())));
    QVERIFY2(qint64(times.size()) <= due, qPrintable(QStringLiteral("%1 ticks, %2 due").arg(times.size()).arg(due)));
    for (std::size_t k = 0; k < times.size(); ++k) {
        QVERIFY2(times[k] - start >= (k + 1) * interval, qPrintable(QStringLiteral("tick %1 early").arg(k)));
        QVERIFY(threads[k] != std::this_thread::get_id());
        QCOMPARE(threads[k], threads[0]);
    }
}

// Requests raised while the GUI thread is busy are kept as the largest one and delivered once, on the GUI thread;
// ticks meanwhile are told what is still waiting.
void TickThreadTest::guiThreadGetsTheLargestRequestOnce()
{
    std::mutex m;
    std::condition_variable ticked;
    std::vector<int> pendingSeen;
    const std::vector<int> answers{1, 2, 1, 0};
    std::vector<int> delivered;
    std::vector<std::thread::id> deliveredOn;
    platform::TickThread ticker(
        5ms,
        [&](int pending) {
            const std::lock_guard<std::mutex> lock(m);
            const std::size_t k = pendingSeen.size();
            pendingSeen.push_back(pending);
            ticked.notify_all();
            return k < answers.size() ? answers[k] : 0;
        },
        [&](int request) {
            delivered.push_back(request);
            deliveredOn.push_back(std::this_thread::get_id());
        });
    {
        // The GUI thread is busy (handles no event) until four ticks have run.
        std::unique_lock<std::mutex> lock(m);
        QVERIFY(ticked.wait_for(lock, 10s, [&] { return pendingSeen.size() >= 4; }));
        QCOMPARE((std::vector<int>(pendingSeen.begin(), pendingSeen.begin() + 4)), (std::vector<int>{0, 1, 2, 2}));
    }
    QTRY_COMPARE(delivered.size(), std::size_t(1));
    QTest::qWait(50);
    QCOMPARE(delivered, std::vector<int>{2});
    QCOMPARE(deliveredOn.front(), std::this_thread::get_id());
}

void TickThreadTest::stopsWithoutWaitingForTheNextTick()
{
    const auto start = std::chrono::steady_clock::now();
    {
        platform::TickThread ticker(
            1h, [](int) { return 0; }, [](int) {});
        QTest::qWait(20);
    }
    QVERIFY(std::chrono::steady_clock::now() - start < 30s);
}

QTEST_GUILESS_MAIN(TickThreadTest)
#include "TickThreadTest.moc"
