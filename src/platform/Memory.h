#pragma once
// Hands memory that the program no longer uses back to the system.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

namespace platform {

// Returns the free pages of the heap to the system, where the C library can; otherwise does nothing.
void releaseFreedMemory();

struct AddressRange {
    std::uintptr_t start = 0;
    std::uintptr_t end = 0;
    friend bool operator==(const AddressRange&, const AddressRange&) = default;
};

// Calls visit for each mapping in the text of a process's smaps (/proc/PID/smaps) whose resident pages may be
// dropped without losing anything: a read-only mapping of a regular file that holds resident pages, none of them a
// private copy ("Anonymous" pages, such as relocated data made read-only afterwards), and that is neither locked nor
// device memory. Such a page is read again from the page cache the next time it is touched.
void forEachDroppableFileMapping(std::string_view smaps, const std::function<void(AddressRange)>& visit);

// Drops this process's resident pages of the mappings above: library code and constants, font and locale files
// that start-up or a dialog read and that a clock at rest does not touch. Returns the number of mappings dropped;
// 0 where smaps cannot be read. Allocates nothing from the heap, so it may run on any thread, but not beside the
// loading or unloading of a library: a mapping read from smaps must still be the same one when it is dropped.
std::size_t releaseUntouchedFilePages();

// This process's resident pages that belong to files (and shared memory), in bytes; 0 where it cannot be read.
std::size_t residentFileBytes();

// Keeps a process at rest from holding file pages it no longer touches. Each resident page is carried by the
// system on every switch to the process, so a clock that wakes twice a second pays for what start-up or a closed
// dialog left behind. Asked once a tick at rest, it looks at the process's file pages every checkEvery ticks and
// drops them (releaseUntouchedFilePages) when they have grown by growthBytes since the look after the last drop
// (by then the ticks have touched again what they need): the first look always finds start-up's. Dropping costs a
// few milliseconds, so it is done only when worth it, and never again for the pages every tick touches.
class IdlePageTrimmer {
public:
    IdlePageTrimmer(unsigned checkEvery = 16, std::size_t growthBytes = 4u << 20)
        : checkEvery_(checkEvery), growthBytes_(growthBytes)
    {
    }
    // Returns whether it dropped pages.
    bool atRest();

private:
    unsigned checkEvery_;
    std::size_t growthBytes_;
    unsigned ticks_ = 0;
    std::size_t afterLastTrim_ = 0;
    bool settling_ = false; // dropped at the last look; the next one takes the measure of what the ticks need
};

} // namespace platform
