// Dropping the file pages a process at rest does not touch: which mappings may go, that what goes comes back
// unchanged and private copies never go, and when the trimmer decides to drop.
#include "platform/Memory.h"

#include <QTemporaryFile>
#include <QTest>

#include <fstream>
#include <string>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

namespace {

// One mapping as smaps prints it; anonymousKb < 0 leaves the Anonymous line out.
std::string smapsEntry(const std::string& header, int rssKb, int anonymousKb, const std::string& flags)
{
    std::string text = header + "\n";
    text += "Size:                 64 kB\nKernelPageSize:        4 kB\nMMUPageSize:           4 kB\n";
    text += "Rss:                 " + std::to_string(rssKb) + " kB\n";
    text += "Pss:                 " + std::to_string(rssKb) + " kB\n";
    text += "Shared_Clean:         0 kB\nPrivate_Clean:        0 kB\nReferenced:           0 kB\n";
    if (anonymousKb >= 0)
        text += "Anonymous:           " + std::to_string(anonymousKb) + " kB\n";
    text += "KSM:                  0 kB\nLazyFree:             0 kB\nSwap:                 0 kB\nLocked:               0 kB\n";
    text += "THPeligible:    0\nVmFlags: " + flags + " \n";
    return text;
}

std::vector<platform::AddressRange> droppable(const std::string& smaps)
{
    std::vector<platform::AddressRange> ranges;
    platform::forEachDroppableFileMapping(smaps, [&](platform::AddressRange r) { ranges.push_back(r); });
    return ranges;
}

// This process's resident kilobytes of the mapping that holds address, from its smaps; -1 if there is none.
int residentKbAt(const void* address)
{
    const auto target = reinterpret_cast<std::uintptr_t>(address);
    std::ifstream smaps("/proc/self/smaps");
    std::string line;
    bool inside = false;
    while (std::getline(smaps, line)) {
        std::uintptr_t start = 0;
        std::uintptr_t end = 0;
        if (std::sscanf(line.c_str(), "%lx-%lx ", &start, &end) == 2 && line.find('-') < line.find(' ')) {
            inside = start <= target && target < end;
            continue;
        }
        int kb = 0;
        if (inside && std::sscanf(line.c_str(), "Rss: %d kB", &kb) == 1)
            return kb;
    }
    return -1;
}

// A file of `size` bytes whose every byte is a function of its offset.
std::unique_ptr<QTemporaryFile> patternFile(std::size_t size)
{
    auto file = std::make_unique<QTemporaryFile>();
    if (!file->open())
        return nullptr;
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 7 + i / 4096) & 0xff);
    file->write(bytes.data(), static_cast<qint64>(bytes.size()));
    file->flush();
    return file;
}

bool holdsPattern(const unsigned char* p, std::size_t size)
{
    for (std::size_t i = 0; i < size; ++i)
        if (p[i] != static_cast<unsigned char>((i * 7 + i / 4096) & 0xff))
            return false;
    return true;
}

void touch(const unsigned char* p, std::size_t size)
{
    volatile unsigned sum = 0;
    for (std::size_t i = 0; i < size; i += 4096)
        sum = sum + p[i];
}

struct Mapped {
    unsigned char* p = nullptr;
    std::size_t size = 0;
    Mapped(int fd, std::size_t bytes, int prot)
        : p(static_cast<unsigned char*>(::mmap(nullptr, bytes, prot, MAP_PRIVATE, fd, 0))), size(bytes)
    {
        if (p == MAP_FAILED)
            p = nullptr;
    }
    ~Mapped()
    {
        if (p)
            ::munmap(p, size);
    }
};

} // namespace

class MemoryTest : public QObject {
    Q_OBJECT

private slots:
    void droppableMappings_data();
    void droppableMappings();
    void everyDroppableMappingOfAText();
    void droppedPagesComeBackAndPrivateCopiesStay();
    void trimmerDropsOnlyWhatGrewBack();
};

void MemoryTest::droppableMappings_data()
{
    QTest::addColumn<QString>("header");
    QTest::addColumn<int>("rssKb");
    QTest::addColumn<int>("anonymousKb");
    QTest::addColumn<QString>("flags");
    QTest::addColumn<bool>("expected");

    const QString lib = QStringLiteral("7f12a000-7f12c000 %1 00001000 fe:00 1234                    %2");
    const QString code = lib.arg("r-xp", "/usr/lib/x86_64-linux-gnu/libQt6Core.so.6.4.2");
    QTest::newRow("library code") << code << 40 << 0 << "rd ex mr mw me sd" << true;
    QTest::newRow("library constants") << lib.arg("r--p", "/usr/lib/libc.so.6") << 8 << 0 << "rd mr mw me sd"
                                       << true;
    QTest::newRow("a shared read-only file")
        << lib.arg("r--s", "/var/cache/fontconfig/x.cache-8") << 12 << 0 << "rd sh mr me ms sd" << true;
    QTest::newRow("relocated data made read-only") << lib.arg("r--p", "/usr/lib/libQt6Gui.so.6") << 8 << 4
                                                   << "rd mr mw me ac sd" << false;
    QTest::newRow("writable data") << lib.arg("rw-p", "/usr/lib/libc.so.6") << 8 << 0 << "rd wr mr mw me ac sd"
                                   << false;
    QTest::newRow("nothing resident") << code << 0 << 0 << "rd ex mr mw me sd" << false;
    QTest::newRow("no Anonymous line") << code << 40 << -1 << "rd ex mr mw me sd" << false;
    QTest::newRow("locked") << code << 40 << 0 << "rd ex mr mw me lo sd" << false;
    QTest::newRow("device memory") << lib.arg("r--s", "/dev/dri/card0") << 8 << 0 << "rd sh mr mw me ms io pf"
                                   << false;
    QTest::newRow("a library replaced on disk") << lib.arg("r-xp", "/usr/lib/libQt6Core.so.6.4.2 (deleted)") << 40
                                               << 0 << "rd ex mr mw me sd" << true;
    QTest::newRow("a character device") << lib.arg("r--p", "/dev/zero") << 8 << 0 << "rd mr mw me sd" << false;
    QTest::newRow("the vDSO") << QStringLiteral("7ffd1000-7ffd3000 r-xp 00000000 00:00 0          [vdso]") << 8
                              << 0 << "rd ex mr mw me de sd" << false;
    QTest::newRow("anonymous memory") << QStringLiteral("7f12a000-7f12c000 r--p 00000000 00:00 0 ") << 8 << 0
                                      << "rd mr mw me ac sd" << false;
}

void MemoryTest::droppableMappings()
{
    QFETCH(QString, header);
    QFETCH(int, rssKb);
    QFETCH(int, anonymousKb);
    QFETCH(QString, flags);
    QFETCH(bool, expected);
    const auto ranges = droppable(smapsEntry(header.toStdString(), rssKb, anonymousKb, flags.toStdString()));
    QCOMPARE(ranges.size(), std::size_t(expected ? 1 : 0));
    if (expected)
        QCOMPARE(ranges.front(), (platform::AddressRange{0x7f12a000, 0x7f12c000}));
}

void MemoryTest::everyDroppableMappingOfAText()
{
    // Fields belong to the mapping above them: the first and the last entry count as much as any other, and a
    // writable mapping's fields do not leak into the next one.
    const std::string text = smapsEntry("1000-3000 r-xp 00000000 fe:00 1 /a", 8, 0, "rd ex")
        + smapsEntry("3000-4000 rw-p 00002000 fe:00 1 /a", 4, 4, "rd wr")
        + smapsEntry("4000-6000 r--p 00003000 fe:00 1 /a", 8, 0, "rd")
        + smapsEntry("6000-7000 r--p 00000000 fe:00 2 /b", 4, 0, "rd");
    const std::vector<platform::AddressRange> expected{{0x1000, 0x3000}, {0x4000, 0x6000}, {0x6000, 0x7000}};
    QCOMPARE(droppable(text), expected);
    QVERIFY(droppable("").empty());
    QVERIFY(droppable("Rss: 8 kB\nAnonymous: 0 kB\n").empty()); // fields with no mapping above them
}

void MemoryTest::droppedPagesComeBackAndPrivateCopiesStay()
{
    constexpr std::size_t size = 64 * 4096;
    const auto file = patternFile(size);
    QVERIFY(file);
    // A read-only view of the file, and a private copy of one of its pages made read-only afterwards, as the
    // loader leaves a library's relocated data.
    Mapped view(file->handle(), size, PROT_READ);
    Mapped copy(file->handle(), size, PROT_READ | PROT_WRITE);
    QVERIFY(view.p && copy.p);
    touch(view.p, size);
    copy.p[5 * 4096 + 3] = 0xA5;
    QVERIFY(::mprotect(copy.p, size, PROT_READ) == 0);
    QVERIFY(residentKbAt(view.p) >= 64 * 4);

    QVERIFY(platform::releaseUntouchedFilePages() > 0);

    QCOMPARE(residentKbAt(view.p), 0);
    QVERIFY(holdsPattern(view.p, size)); // read again from the file, as it was
    QCOMPARE(int(copy.p[5 * 4096 + 3]), 0xA5);
    QVERIFY(residentKbAt(copy.p) > 0);
}

void MemoryTest::trimmerDropsOnlyWhatGrewBack()
{
    // Sizes well above what the test's own code faults back in between two looks (a megabyte or two).
    constexpr std::size_t size = 32u << 20;
    const auto startUpFile = patternFile(size);
    const auto dialogFile = patternFile(size);
    QVERIFY(startUpFile && dialogFile);
    Mapped startUp(startUpFile->handle(), size, PROT_READ);
    Mapped dialog(dialogFile->handle(), size, PROT_READ);
    QVERIFY(startUp.p && dialog.p);
    platform::IdlePageTrimmer trimmer(3, 16u << 20);
    const auto looks = [&trimmer](int count) {
        int drops = 0;
        for (int i = 0; i < count; ++i)
            drops += trimmer.atRest() ? 1 : 0;
        return drops;
    };

    touch(startUp.p, size);
    QCOMPARE(looks(2), 0); // looks only every third tick
    QVERIFY(residentKbAt(startUp.p) > 0);
    QCOMPARE(looks(1), 1); // what start-up left: more than the growth allowed
    QCOMPARE(residentKbAt(startUp.p), 0);

    // Pages that every tick touches come straight back: they are not dropped again and again.
    touch(startUp.p, size);
    QCOMPARE(looks(12), 0);
    QVERIFY(residentKbAt(startUp.p) > 0);

    touch(dialog.p, size / 8); // 4 MiB more: not worth the cost of dropping
    QCOMPARE(looks(3), 0);
    QVERIFY(residentKbAt(dialog.p) >= 4096);

    touch(dialog.p, size); // all of it: dropped at the next look, with everything else not touched since
    QCOMPARE(looks(3), 1);
    QCOMPARE(residentKbAt(dialog.p), 0);
    QVERIFY(holdsPattern(dialog.p, size));
}

QTEST_GUILESS_MAIN(MemoryTest)
#include "MemoryTest.moc"
