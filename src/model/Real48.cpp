#include "model/Real48.h"

#include <QCoreApplication>
#include <QString>

#include <bit>
#include <cmath>
#include <cstring>

namespace model {

namespace {

using u128 = unsigned __int128;
using i128 = __int128;

constexpr int kBias = 129;
constexpr int kFractionBits = 39;

// A finite double as mantissa * 2^exponent with an integer mantissa.
struct Scaled {
    std::int64_t mantissa = 0;
    int exponent = 0;
};

Scaled split(double value)
{
    if (value == 0.0)
        return {};
    int exp = 0;
    const double frac = std::frexp(value, &exp); // value = frac * 2^exp, 0.5 <= |frac| < 1
    return {static_cast<std::int64_t>(std::ldexp(frac, 53)), exp - 53};
}

int bitLength(u128 v)
{
    const auto hi = static_cast<std::uint64_t>(v >> 64);
    if (hi != 0)
        return 128 - std::countl_zero(hi);
    return 64 - std::countl_zero(static_cast<std::uint64_t>(v));
}

// Rounds negative ? -magnitude : magnitude, times 2^exponent, to 40 significant bits, ties away from zero.
Real48 narrow(bool negative, u128 magnitude, int exponent)
{
    if (magnitude == 0)
        return {};
    const int length = bitLength(magnitude);
    std::uint64_t significand = 0; // 2^39 <= significand < 2^40 after rounding
    if (length > kFractionBits + 1) {
        const int shift = length - (kFractionBits + 1);
        significand = static_cast<std::uint64_t>(magnitude >> shift);
        const u128 rest = magnitude & ((u128(1) << shift) - 1);
        const u128 half = u128(1) << (shift - 1);
        if (rest >= half)
            ++significand;
        exponent += shift;
        if (significand == (std::uint64_t(1) << (kFractionBits + 1))) {
            significand >>= 1;
            ++exponent;
        }
    } else {
        const int shift = kFractionBits + 1 - length;
        significand = static_cast<std::uint64_t>(magnitude) << shift;
        exponent -= shift;
    }
    // value = significand * 2^exponent = (1 + f/2^39) * 2^(exponent + 39)
    const long long e = static_cast<long long>(exponent) + kFractionBits + kBias;
    if (e <= 0)
        return {};
    if (e >= 256)
        throw Real48Overflow();
    Real48 r;
    r.bytes[0] = static_cast<std::uint8_t>(e);
    const std::uint64_t f = significand - (std::uint64_t(1) << kFractionBits);
    for (int i = 0; i < 5; ++i)
        r.bytes[1 + i] = static_cast<std::uint8_t>(f >> (8 * i));
    if (negative)
        r.bytes[5] |= 0x80;
    return r;
}

Real48 narrowSigned(i128 value, int exponent)
{
    const bool negative = value < 0;
    return narrow(negative, negative ? u128(-value) : u128(value), exponent);
}

} // namespace

Real48Overflow::Real48Overflow()
    : std::overflow_error(QCoreApplication::translate("model::Real48", "浮動小数点オーバーフロー").toStdString())
{
}

double Real48::toDouble() const
{
    if (bytes[0] == 0)
        return 0.0;
    std::uint64_t f = 0;
    for (int i = 4; i >= 0; --i)
        f = (f << 8) | bytes[1 + i];
    f &= (std::uint64_t(1) << kFractionBits) - 1;
    const double magnitude =
        std::ldexp(static_cast<double>((std::uint64_t(1) << kFractionBits) | f), bytes[0] - kBias - kFractionBits);
    return (bytes[5] & 0x80) ? -magnitude : magnitude;
}

Real48 Real48::fromDouble(double value)
{
    if (!std::isfinite(value))
        throw Real48Overflow();
    const Scaled s = split(value);
    return narrowSigned(s.mantissa, s.exponent);
}

Real48 Real48::fromExactSum(double a, double b)
{
    if (!std::isfinite(a) || !std::isfinite(b))
        throw Real48Overflow();
    Scaled x = split(a);
    Scaled y = split(b);
    if (x.mantissa == 0)
        return narrowSigned(y.mantissa, y.exponent);
    if (y.mantissa == 0)
        return narrowSigned(x.mantissa, x.exponent);
    if (x.exponent < y.exponent)
        std::swap(x, y); // x has the larger exponent
    const int gap = x.exponent - y.exponent;
    // Both 53-bit mantissas fit a 128-bit sum while the gap is at most 72 bits. Beyond that |y| is smaller than one
    // unit of x's last bit, so no rounding boundary lies between x and x + y: only y's sign matters, and a unit of
    // that sign far below x's last bit rounds the same way.
    if (gap <= 72) {
        const i128 sum = (i128(x.mantissa) << gap) + i128(y.mantissa);
        return narrowSigned(sum, y.exponent);
    }
    const i128 sum = (i128(x.mantissa) << 72) + (y.mantissa < 0 ? -1 : 1);
    return narrowSigned(sum, x.exponent - 72);
}

} // namespace model
