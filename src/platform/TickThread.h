#pragma once
// A precise periodic timer on a thread of its own, so that a tick which needs nothing of the toolkit wakes only that
// thread: the GUI thread's event loop stays asleep, and a wake-up costs what the tick itself touches.
//
// The tick runs on the timer's thread and answers what is still to be done on the GUI thread (0: nothing). The
// largest such answer since the GUI thread last looked is handed to a function there, through an eventfd that the
// GUI thread's event loop watches.
//
// Deadlines follow each other at exactly one interval on the monotonic clock, as a precise QTimer's do; a wake-up
// later than a whole interval (a machine that slept) starts again one interval from then. The wait is a ppoll on
// the monotonic clock, as in Qt's own event loop, so both keep the same time wherever time is slowed or sped up.
#include <QObject>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <thread>

class QSocketNotifier;

namespace platform {

// The lock the GUI thread holds while it handles an event (the application takes it around every event it
// delivers). Work on another thread takes it to run between events, never beside one.
std::recursive_mutex& eventLock();

class TickThread : public QObject {
public:
    // Given what the GUI thread has been asked for and not yet done (0 if nothing), so that a tick can leave its
    // own work to the GUI thread as well rather than get ahead of it.
    using ThreadTick = std::function<int(int pending)>;
    using GuiFollowUp = std::function<void(int request)>;

    // Starts ticking at once; the first tick comes one interval from now.
    TickThread(std::chrono::nanoseconds interval, ThreadTick tick, GuiFollowUp followUp, QObject* parent = nullptr);
    // Stops the thread and waits for a tick in progress to end.
    ~TickThread() override;
    TickThread(const TickThread&) = delete;
    TickThread& operator=(const TickThread&) = delete;

private:
    void run();
    void requestFollowUp(int request);
    void deliver();

    std::chrono::nanoseconds interval_;
    ThreadTick tick_;
    GuiFollowUp followUp_;
    int stopFd_ = -1;   // written once to end the thread
    int wakeGuiFd_ = -1; // written by the thread when the GUI thread has work
    QSocketNotifier* notifier_ = nullptr;
    std::atomic<int> pending_{0};
    std::thread thread_;
};

} // namespace platform
