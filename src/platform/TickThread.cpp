/*
 * Ticks on a thread of its own and passes leftover work to the GUI thread. run() sleeps until a
 * deadline, calls the tick and gives its answer to requestFollowUp(), which raises pending_ and
 * writes one eventfd; the notifier on it has deliver() take the request and call the follow-up. A
 * second eventfd, written by the destructor, ends the sleep and the thread.
 */
#include "platform/TickThread.h"

#include <QSocketNotifier>

#include <cerrno>
#include <cstdint>
#include <ctime>
#include <stdexcept>

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace platform {

namespace {

std::chrono::nanoseconds monotonicNow()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return std::chrono::seconds(ts.tv_sec) + std::chrono::nanoseconds(ts.tv_nsec);
}

void signal(int fd)
{
    const std::uint64_t one = 1;
    // The counter only has to become non-zero; a full counter (never reached here) would already be.
    while (::write(fd, &one, sizeof one) < 0 && errno == EINTR) {
    }
}

void drain(int fd)
{
    std::uint64_t count = 0;
    while (::read(fd, &count, sizeof count) < 0 && errno == EINTR) {
    }
}

} // namespace

std::recursive_mutex& eventLock()
{
    static std::recursive_mutex lock;
    return lock;
}

TickThread::TickThread(std::chrono::nanoseconds interval, ThreadTick tick, GuiFollowUp followUp, QObject* parent)
    : QObject(parent), interval_(interval), tick_(std::move(tick)), followUp_(std::move(followUp))
{
    stopFd_ = ::eventfd(0, EFD_CLOEXEC);
    wakeGuiFd_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (stopFd_ < 0 || wakeGuiFd_ < 0) {
        if (stopFd_ >= 0)
            ::close(stopFd_);
        if (wakeGuiFd_ >= 0)
            ::close(wakeGuiFd_);
        throw std::runtime_error("eventfd");
    }
    notifier_ = new QSocketNotifier(wakeGuiFd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] { deliver(); });
    thread_ = std::thread([this] { run(); });
}

TickThread::~TickThread()
{
    // The thread is joined before the descriptors it uses are closed, and the notifier goes before
    // the descriptor it watches.
    signal(stopFd_);
    thread_.join();
    delete notifier_;
    ::close(stopFd_);
    ::close(wakeGuiFd_);
}

void TickThread::requestFollowUp(int request)
{
    if (request <= 0)
        return;
    int current = pending_.load(std::memory_order_relaxed);
    // Keeps the larger request: 2 on a pending 1 gives 2, while 1 on a pending 2 changes nothing.
    while (current < request && !pending_.compare_exchange_weak(current, request, std::memory_order_acq_rel)) {
    }
    signal(wakeGuiFd_);
}

void TickThread::deliver()
{
    // Drained before the exchange: a request raised in between is taken now or wakes the loop
    // again, whereas draining last could swallow its wake-up.
    drain(wakeGuiFd_);
    const int request = pending_.exchange(0, std::memory_order_acq_rel);
    if (request > 0)
        followUp_(request);
}

void TickThread::run()
{
    pollfd stop{stopFd_, POLLIN, 0};
    auto deadline = monotonicNow() + interval_;
    for (;;) {
        const auto now = monotonicNow();
        if (now < deadline) {
            const auto wait = deadline - now;
            const timespec timeout{static_cast<time_t>(wait.count() / 1000000000),
                                   static_cast<long>(wait.count() % 1000000000)};
            const int ready = ::ppoll(&stop, 1, &timeout, nullptr);
            if (ready > 0)
                return;
            continue; // the deadline is looked at again: a wait may end a little early
        }
        deadline += interval_;
        // With a 500 ms interval and a deadline of 1000, waking at 1020 sets 1500; waking at 1700
        // finds 1500 past and sets 2200.
        if (deadline <= now)
            deadline = now + interval_;
        requestFollowUp(tick_(pending_.load(std::memory_order_acquire)));
    }
}

} // namespace platform
