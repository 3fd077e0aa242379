#include "platform/Memory.h"

#include <cerrno>
#include <charconv>
#include <initializer_list>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

void releaseFreedMemory()
{
#if defined(__GLIBC__)
    // Freed blocks stay in the heap, as resident memory, until the allocator reuses them; this returns every whole
    // free page, including those below blocks still in use.
    malloc_trim(0);
#endif
}

namespace {

std::string_view nextToken(std::string_view& line)
{
    const auto begin = line.find_first_not_of(' ');
    if (begin == std::string_view::npos) {
        line = {};
        return {};
    }
    line.remove_prefix(begin);
    const auto end = line.find(' ');
    const std::string_view token = line.substr(0, end);
    line.remove_prefix(end == std::string_view::npos ? line.size() : end);
    return token;
}

bool parseHex(std::string_view text, std::uintptr_t& value)
{
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    return ec == std::errc() && ptr == text.data() + text.size();
}

// "7f12a000-7f12c000 r--p 00000000 08:01 1234   /usr/lib/libx.so": the range, the permissions and the path.
struct Mapping {
    AddressRange range;
    bool readOnly = false;
    bool regularFile = false;
    bool hasResident = false;
    bool hasAnonymous = false;
    bool pinned = false;
};

bool parseHeader(std::string_view line, Mapping& mapping)
{
    const std::string_view bounds = nextToken(line);
    const auto dash = bounds.find('-');
    if (dash == std::string_view::npos || !parseHex(bounds.substr(0, dash), mapping.range.start)
        || !parseHex(bounds.substr(dash + 1), mapping.range.end) || mapping.range.end <= mapping.range.start)
        return false;
    const std::string_view perms = nextToken(line);
    if (perms.size() != 4)
        return false;
    mapping.readOnly = perms[1] != 'w';
    nextToken(line); // offset
    nextToken(line); // device
    const std::string_view inode = nextToken(line);
    const auto pathBegin = line.find_first_not_of(' ');
    const std::string_view path = pathBegin == std::string_view::npos ? std::string_view() : line.substr(pathBegin);
    // A file replaced on disk since (" (deleted)") is still held by the mapping, its pages by the page cache.
    mapping.regularFile = inode != "0" && path.starts_with('/') && !path.starts_with("/dev/");
    return true;
}

// "Rss:                  12 kB"
bool nonZeroField(std::string_view rest)
{
    const std::string_view value = nextToken(rest);
    return !value.empty() && value != "0";
}

bool hasAnyFlag(std::string_view flags, std::initializer_list<std::string_view> wanted)
{
    for (std::string_view token = nextToken(flags); !token.empty(); token = nextToken(flags))
        for (const std::string_view flag : wanted)
            if (token == flag)
                return true;
    return false;
}

} // namespace

void forEachDroppableFileMapping(std::string_view smaps, const std::function<void(AddressRange)>& visit)
{
    Mapping current;
    bool candidate = false; // a read-only file mapping, whose fields decide
    const auto finish = [&] {
        if (candidate && current.hasResident && !current.hasAnonymous && !current.pinned)
            visit(current.range);
        candidate = false;
    };
    while (!smaps.empty()) {
        const auto newline = smaps.find('\n');
        const std::string_view line = smaps.substr(0, newline);
        smaps.remove_prefix(newline == std::string_view::npos ? smaps.size() : newline + 1);
        if (line.empty())
            continue;
        // A mapping's first line starts with its address in lower-case hex; the fields' names with a capital.
        const char first = line.front();
        if ((first >= '0' && first <= '9') || (first >= 'a' && first <= 'f')) {
            finish();
            current = Mapping{};
            current.hasAnonymous = true; // until smaps says there is none
            candidate = parseHeader(line, current) && current.readOnly && current.regularFile;
        } else if (candidate) {
            if (line.starts_with("Rss:"))
                current.hasResident = nonZeroField(line.substr(4));
            else if (line.starts_with("Anonymous:"))
                current.hasAnonymous = nonZeroField(line.substr(10));
            else if (line.starts_with("VmFlags:"))
                current.pinned = hasAnyFlag(line.substr(8), {"lo", "io", "pf"}); // locked, device memory
        }
    }
    finish();
}

namespace {

// A buffer outside the heap: what it held is given back whole when it goes, and nothing of it stays in the heap.
class MappedBuffer {
public:
    explicit MappedBuffer(std::size_t size)
    {
        void* p = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (p != MAP_FAILED) {
            data_ = static_cast<char*>(p);
            size_ = size;
        }
    }
    ~MappedBuffer()
    {
        if (data_)
            ::munmap(data_, size_);
    }
    MappedBuffer(const MappedBuffer&) = delete;
    MappedBuffer& operator=(const MappedBuffer&) = delete;

    bool grow()
    {
        void* p = ::mremap(data_, size_, size_ * 2, MREMAP_MAYMOVE);
        if (p == MAP_FAILED)
            return false;
        data_ = static_cast<char*>(p);
        size_ *= 2;
        return true;
    }
    char* data() { return data_; }
    std::size_t size() const { return size_; }

private:
    char* data_ = nullptr;
    std::size_t size_ = 0;
};

// A buffer on the stack for a file of /proc that is one short line.
class LineBuffer {
public:
    char* data() { return text_; }
    std::size_t size() const { return sizeof text_; }
    bool grow() { return false; }

private:
    char text_[256];
};

// Reads a whole file of /proc into buffer, growing it as needed; returns the length read, or -1.
template <typename Buffer>
ssize_t readProcFile(const char* path, Buffer& buffer)
{
    if (!buffer.data())
        return -1;
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    std::size_t length = 0;
    for (;;) {
        if (length == buffer.size() && !buffer.grow()) {
            ::close(fd);
            return -1;
        }
        const ssize_t got = ::read(fd, buffer.data() + length, buffer.size() - length);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            ::close(fd);
            return -1;
        }
        if (got == 0)
            break;
        length += static_cast<std::size_t>(got);
    }
    ::close(fd);
    return static_cast<ssize_t>(length);
}

} // namespace

std::size_t releaseUntouchedFilePages()
{
    // A process of this size has a few hundred mappings, about a kilobyte of smaps each.
    MappedBuffer buffer(1u << 20);
    const ssize_t length = readProcFile("/proc/self/smaps", buffer);
    if (length <= 0)
        return 0;
    std::size_t dropped = 0;
    forEachDroppableFileMapping(std::string_view(buffer.data(), static_cast<std::size_t>(length)),
                                [&dropped](AddressRange range) {
                                    if (::madvise(reinterpret_cast<void*>(range.start), range.end - range.start,
                                                  MADV_DONTNEED)
                                        == 0)
                                        ++dropped;
                                });
    return dropped;
}

std::size_t residentFileBytes()
{
    // "size resident shared text lib data dt", in pages; "shared" counts the resident file and shared-memory pages.
    LineBuffer buffer;
    const ssize_t length = readProcFile("/proc/self/statm", buffer);
    if (length <= 0)
        return 0;
    std::string_view line(buffer.data(), static_cast<std::size_t>(length));
    nextToken(line); // size
    nextToken(line); // resident
    const std::string_view shared = nextToken(line);
    std::size_t pages = 0;
    const auto [ptr, ec] = std::from_chars(shared.data(), shared.data() + shared.size(), pages);
    if (ec != std::errc())
        return 0;
    return pages * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

bool IdlePageTrimmer::atRest()
{
    if (++ticks_ < checkEvery_)
        return false;
    ticks_ = 0;
    const std::size_t resident = residentFileBytes();
    if (settling_) {
        // What came back since the drop is what the ticks themselves touch (on a GUI thread that repaints, some
        // megabytes of the toolkit): it stays, and only growth beyond it counts.
        settling_ = false;
        afterLastTrim_ = resident;
        return false;
    }
    if (resident < afterLastTrim_ + growthBytes_)
        return false;
    releaseUntouchedFilePages();
    settling_ = true;
    return true;
}

} // namespace platform
