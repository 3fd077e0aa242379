/*
 * Holds the table of fixed offsets and turns points on the face into zone numbers. zoneAt checks
 * the height and leaves the column to markColumn; zoneOffset looks up a zone's offset, which
 * zoneTimeAt adds to a time in days. The table is constant, so pointers and references into it
 * stay valid for the program's life.
 */
#include "model/Zones.h"

#include <QtGlobal>

namespace model {

namespace {

constexpr Real48 bytes(std::uint8_t b0, std::uint8_t b1, std::uint8_t b2, std::uint8_t b3, std::uint8_t b4,
                       std::uint8_t b5)
{
    return Real48{{b0, b1, b2, b3, b4, b5}};
}

// Each offset is the 6-byte real nearest to hours / 24, kept as the bytes the clock stores. The marks are
// translated in the context "model::Zones" where they are told in words (what assistive technology hears).
constexpr std::array<Zone, kZoneCount> kZones{{
    {QT_TRANSLATE_NOOP("model::Zones", "Ｅ"), -9, bytes(0x7F, 0x00, 0x00, 0x00, 0x00, 0xC0)},
    {QT_TRANSLATE_NOOP("model::Zones", "Ｓ"), -8, bytes(0x7F, 0xAB, 0xAA, 0xAA, 0xAA, 0xAA)},
    {QT_TRANSLATE_NOOP("model::Zones", "Ｇ"), -8, bytes(0x7F, 0xAB, 0xAA, 0xAA, 0xAA, 0xAA)},
    {QT_TRANSLATE_NOOP("model::Zones", "Ｓ"), -1, bytes(0x7C, 0xAB, 0xAA, 0xAA, 0xAA, 0xAA)},
    {QT_TRANSLATE_NOOP("model::Zones", "Ｊ"), 0, bytes(0x00, 0x00, 0x00, 0x00, 0x00, 0x00)},
    {QT_TRANSLATE_NOOP("model::Zones", "Ａ"), 1, bytes(0x7C, 0xAB, 0xAA, 0xAA, 0xAA, 0x2A)},
    {QT_TRANSLATE_NOOP("model::Zones", "Ｈ"), -19, bytes(0x80, 0xAB, 0xAA, 0xAA, 0xAA, 0xCA)},
    {QT_TRANSLATE_NOOP("model::Zones", "Ｗ"), -17, bytes(0x80, 0x55, 0x55, 0x55, 0x55, 0xB5)},
    {QT_TRANSLATE_NOOP("model::Zones", "Ｅ"), -14, bytes(0x80, 0x55, 0x55, 0x55, 0x55, 0x95)},
}};

constexpr std::int32_t kFirstColumnX = 5;
// Both ends count: 5 to 148 is 144 wide, nine columns of 16. A larger value here would let zoneAt
// return 10.
constexpr std::int32_t kLastColumnX = 148;
constexpr std::int32_t kColumnWidth = 16;
constexpr std::int32_t kStripTop = 62;
constexpr std::int32_t kStripBottom = 78;

} // namespace

const std::array<Zone, kZoneCount>& zoneTable()
{
    return kZones;
}

const Real48* zoneOffset(std::int32_t zone)
{
    const std::optional<Mark> mark = Mark::of(zone);
    return mark ? &kZones[mark->index()].offset : nullptr;
}

std::int32_t markColumn(std::int32_t x)
{
    // The lower bound is needed because division truncates toward zero: x = 0 would give -5 / 16,
    // column 0.
    if (x < kFirstColumnX || x > kLastColumnX)
        return -100;
    return (x - kFirstColumnX) / kColumnWidth;
}

std::int32_t zoneAt(std::int32_t x, std::int32_t y)
{
    std::int32_t r = 0;
    // At (40, 70) the column is 35 / 16 = 2, so the zone is 3. Outside the columns the sum is -99,
    // which the next test turns into 0.
    if (y >= kStripTop && y <= kStripBottom)
        r = 1 + markColumn(x);
    if (r < 0)
        r = 0;
    return r;
}

Real48 zoneTimeAt(double now, const Real48& offset)
{
    return Real48::fromExactSum(now, offset.toDouble());
}

} // namespace model
