#pragma once
// The 6-byte real in which the clock keeps its zone offset and zone time.
//
// Byte 0 is the exponent e (bias 129); bytes 1..5 hold a 39-bit fraction f, byte 1 least significant, bits 0..6 of
// byte 5 most significant; bit 7 of byte 5 is the sign. The value is 0 when e is 0, otherwise
// (-1)^sign * 2^(e-129) * (1 + f/2^39). Narrowing keeps 40 significant bits, rounding to nearest with ties away
// from zero.
#include <array>
#include <cstdint>
#include <stdexcept>

namespace model {

struct Real48 {
    std::array<std::uint8_t, 6> bytes{};

    // Exact: every 6-byte real is a double.
    double toDouble() const;

    // Nearest 6-byte real to a double.
    static Real48 fromDouble(double value);
    // Nearest 6-byte real to the exact sum a + b, rounded once. The sum is never rounded to a double on the way,
    // as adding in a wider format (where the sum is exact) would give.
    static Real48 fromExactSum(double a, double b);

    friend bool operator==(const Real48&, const Real48&) = default;
};

// A magnitude of 2^127 or more has no 6-byte form.
class Real48Overflow : public std::overflow_error {
public:
    Real48Overflow();
};

} // namespace model
