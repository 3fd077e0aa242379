// The 6-byte real: the stored rows of the zone table, rounding, carry, underflow, overflow and the exact-sum
// narrowing. Expected bytes are worked out by hand from the layout (byte 0 exponent with bias 129, 39 fraction
// bits in bytes 1..5 from least to most significant, sign in bit 7 of byte 5).
#include "model/Real48.h"
#include "model/Zones.h"

#include <QTest>

#include <cmath>
#include <limits>

using model::Real48;

namespace {

Real48 r48(int b0, int b1, int b2, int b3, int b4, int b5)
{
    return Real48{
        {std::uint8_t(b0), std::uint8_t(b1), std::uint8_t(b2), std::uint8_t(b3), std::uint8_t(b4), std::uint8_t(b5)}};
}

QString hex(const Real48& r)
{
    QStringList parts;
    for (auto b : r.bytes)
        parts << QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0')).toUpper();
    return parts.join(QLatin1Char(' '));
}

} // namespace

Q_DECLARE_METATYPE(model::Real48)

class Real48Test : public QObject {
    Q_OBJECT

private slots:
    void zoneRows_data();
    void zoneRows();
    void narrowing_data();
    void narrowing();
    void widening_data();
    void widening();
    void overflow_data();
    void overflow();
    void exactSum_data();
    void exactSum();
    void exactSumDiffersFromRoundedDoubleSum_data();
    void exactSumDiffersFromRoundedDoubleSum();
};

// Each row: the stored bytes, the hours, and the decimal value the table lists (16 decimal places).
void Real48Test::zoneRows_data()
{
    QTest::addColumn<int>("zone");
    QTest::addColumn<Real48>("stored");
    QTest::addColumn<int>("hours");
    QTest::addColumn<double>("listed");

    QTest::newRow("1 E -9") << 1 << r48(0x7F, 0x00, 0x00, 0x00, 0x00, 0xC0) << -9 << -0.375;
    QTest::newRow("2 S -8") << 2 << r48(0x7F, 0xAB, 0xAA, 0xAA, 0xAA, 0xAA) << -8 << -0.3333333333334849;
    QTest::newRow("3 G -8") << 3 << r48(0x7F, 0xAB, 0xAA, 0xAA, 0xAA, 0xAA) << -8 << -0.3333333333334849;
    QTest::newRow("4 S -1") << 4 << r48(0x7C, 0xAB, 0xAA, 0xAA, 0xAA, 0xAA) << -1 << -0.0416666666666856;
    QTest::newRow("5 J 0") << 5 << r48(0, 0, 0, 0, 0, 0) << 0 << 0.0;
    QTest::newRow("6 A +1") << 6 << r48(0x7C, 0xAB, 0xAA, 0xAA, 0xAA, 0x2A) << 1 << 0.0416666666666856;
    QTest::newRow("7 H -19") << 7 << r48(0x80, 0xAB, 0xAA, 0xAA, 0xAA, 0xCA) << -19 << -0.7916666666669698;
    QTest::newRow("8 W -17") << 8 << r48(0x80, 0x55, 0x55, 0x55, 0x55, 0xB5) << -17 << -0.7083333333330302;
    QTest::newRow("9 E -14") << 9 << r48(0x80, 0x55, 0x55, 0x55, 0x55, 0x95) << -14 << -0.5833333333330302;
}

void Real48Test::zoneRows()
{
    QFETCH(int, zone);
    QFETCH(Real48, stored);
    QFETCH(int, hours);
    QFETCH(double, listed);

    // The table in the clock holds these bytes.
    const model::Real48* offset = model::zoneOffset(zone);
    QVERIFY(offset);
    QCOMPARE(hex(*offset), hex(stored));
    QCOMPARE(model::zoneTable()[std::size_t(zone - 1)].offsetHours, hours);

    // Decoding gives the listed value (to the 16 places it is written with) ...
    const double decoded = stored.toDouble();
    QVERIFY2(std::fabs(decoded - listed) <= 5e-17, qPrintable(QString::number(decoded, 'g', 17)));
    // ... which is within half a step (2^-40 relative) of hours / 24 ...
    if (hours != 0)
        QVERIFY(std::fabs(decoded - hours / 24.0) <= std::ldexp(std::fabs(decoded), -40));
    // ... and narrowing hours / 24 gives back exactly the stored bytes.
    QCOMPARE(hex(Real48::fromDouble(hours / 24.0)), hex(stored));
}

void Real48Test::narrowing_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<Real48>("expected");

    // 1 is 2^0 x (1 + 0): exponent 129. One step of the fraction in [1, 2) is 2^-39.
    QTest::newRow("1") << 1.0 << r48(0x81, 0, 0, 0, 0, 0);
    QTest::newRow("-1") << -1.0 << r48(0x81, 0, 0, 0, 0, 0x80);
    QTest::newRow("0.5") << 0.5 << r48(0x80, 0, 0, 0, 0, 0);
    QTest::newRow("zero") << 0.0 << r48(0, 0, 0, 0, 0, 0);
    QTest::newRow("largest fraction below 2") << 2.0 - std::ldexp(1.0, -39) << r48(0x81, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F);
    // 2024-01-01 is day 45292 = 0xB0EC = 1.011000011101100 x 2^15: exponent 144 = 0x90, fraction 0x30EC << 24.
    QTest::newRow("day 45292") << 45292.0 << r48(0x90, 0x00, 0x00, 0x00, 0xEC, 0x30);
    QTest::newRow("day 45292 + 2^-24") << 45292.0 + std::ldexp(1.0, -24) << r48(0x90, 0x01, 0x00, 0x00, 0xEC, 0x30);

    // Ties round away from zero, in both signs: 1 + 2^-40 lies halfway between 1 and 1 + 2^-39.
    QTest::newRow("tie up") << 1.0 + std::ldexp(1.0, -40) << r48(0x81, 0x01, 0, 0, 0, 0);
    QTest::newRow("tie down, negative") << -(1.0 + std::ldexp(1.0, -40)) << r48(0x81, 0x01, 0, 0, 0, 0x80);
    QTest::newRow("tie on an odd last bit") << 1.0 + 3 * std::ldexp(1.0, -40) << r48(0x81, 0x02, 0, 0, 0, 0);
    QTest::newRow("just below the tie") << 1.0 + std::ldexp(1.0, -40) - std::ldexp(1.0, -52)
                                        << r48(0x81, 0, 0, 0, 0, 0);
    QTest::newRow("just below the tie, negative")
        << -(1.0 + std::ldexp(1.0, -40) - std::ldexp(1.0, -52)) << r48(0x81, 0, 0, 0, 0, 0x80);
    QTest::newRow("just above the tie") << 1.0 + std::ldexp(1.0, -40) + std::ldexp(1.0, -52)
                                        << r48(0x81, 0x01, 0, 0, 0, 0);
    // Past the 40th bit only: 2^-41 is a quarter step and rounds away to nothing.
    QTest::newRow("quarter step") << 1.0 + std::ldexp(1.0, -41) << r48(0x81, 0, 0, 0, 0, 0);

    // A carry out of the fraction raises the exponent: 2 - 2^-40 is 1.11...1 (40 ones) and rounds up to 2.
    QTest::newRow("carry") << 2.0 - std::ldexp(1.0, -40) << r48(0x82, 0, 0, 0, 0, 0);
    QTest::newRow("carry, negative") << -(2.0 - std::ldexp(1.0, -40)) << r48(0x82, 0, 0, 0, 0, 0x80);
    QTest::newRow("tie just below a day") << 45292.0 - std::ldexp(1.0, -25) << r48(0x90, 0x00, 0x00, 0x00, 0xEC, 0x30);

    // Smallest storable magnitude is 2^-128 (exponent 1); anything whose exponent would be 0 is six zero bytes,
    // whatever its sign.
    QTest::newRow("smallest") << std::ldexp(1.0, -128) << r48(0x01, 0, 0, 0, 0, 0);
    QTest::newRow("smallest, negative") << -std::ldexp(1.0, -128) << r48(0x01, 0, 0, 0, 0, 0x80);
    QTest::newRow("underflow") << std::ldexp(1.0, -129) << r48(0, 0, 0, 0, 0, 0);
    QTest::newRow("underflow, negative") << -std::ldexp(1.5, -130) << r48(0, 0, 0, 0, 0, 0);
    QTest::newRow("far underflow") << std::ldexp(1.0, -300) << r48(0, 0, 0, 0, 0, 0);
    QTest::newRow("subnormal double") << std::ldexp(1.0, -1074) << r48(0, 0, 0, 0, 0, 0);

    // The largest storable magnitude, (2 - 2^-39) x 2^126, and just below 2^127 where rounding stays below.
    QTest::newRow("largest") << std::ldexp(2.0 - std::ldexp(1.0, -39), 126) << r48(0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F);
    QTest::newRow("largest, negative") << -std::ldexp(2.0 - std::ldexp(1.0, -39), 126)
                                       << r48(0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF);
    QTest::newRow("below largest tie") << std::ldexp(2.0 - std::ldexp(1.0, -40) - std::ldexp(1.0, -52), 126)
                                       << r48(0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F);
}

void Real48Test::narrowing()
{
    QFETCH(double, value);
    QFETCH(Real48, expected);
    QCOMPARE(hex(Real48::fromDouble(value)), hex(expected));
}

void Real48Test::widening_data()
{
    QTest::addColumn<Real48>("stored");
    QTest::addColumn<double>("expected");

    QTest::newRow("1") << r48(0x81, 0, 0, 0, 0, 0) << 1.0;
    QTest::newRow("-0.375") << r48(0x7F, 0, 0, 0, 0, 0xC0) << -0.375;
    QTest::newRow("1 + 2^-39") << r48(0x81, 0x01, 0, 0, 0, 0) << 1.0 + std::ldexp(1.0, -39);
    QTest::newRow("all fraction bits") << r48(0x81, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F) << 2.0 - std::ldexp(1.0, -39);
    QTest::newRow("smallest") << r48(0x01, 0, 0, 0, 0, 0) << std::ldexp(1.0, -128);
    QTest::newRow("largest") << r48(0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF) << -std::ldexp(2.0 - std::ldexp(1.0, -39), 126);
    // Exponent 0 is zero whatever the other bytes hold, and a positive zero.
    QTest::newRow("exponent 0, other bytes set") << r48(0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF) << 0.0;
    QTest::newRow("exponent 0, sign set") << r48(0, 0, 0, 0, 0, 0x80) << 0.0;
}

void Real48Test::widening()
{
    QFETCH(Real48, stored);
    QFETCH(double, expected);
    const double value = stored.toDouble();
    QCOMPARE(value, expected);
    QCOMPARE(std::signbit(value), std::signbit(expected));
}

void Real48Test::overflow_data()
{
    QTest::addColumn<double>("value");
    QTest::newRow("2^127") << std::ldexp(1.0, 127);
    QTest::newRow("-2^127") << -std::ldexp(1.0, 127);
    QTest::newRow("2^200") << std::ldexp(1.0, 200);
    // Just below 2^127 but on the tie: rounds away from zero to 2^127.
    QTest::newRow("rounds up to 2^127") << std::ldexp(2.0 - std::ldexp(1.0, -40), 126);
    QTest::newRow("largest double") << std::numeric_limits<double>::max();
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity();
}

void Real48Test::overflow()
{
    QFETCH(double, value);
    QVERIFY_THROWS_EXCEPTION(model::Real48Overflow, Real48::fromDouble(value));
    QVERIFY_THROWS_EXCEPTION(model::Real48Overflow, Real48::fromExactSum(value, 0.0));
    QVERIFY_THROWS_EXCEPTION(model::Real48Overflow, Real48::fromExactSum(0.0, value));
}

void Real48Test::exactSum_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<Real48>("expected");

    QTest::newRow("zero + zero") << 0.0 << 0.0 << r48(0, 0, 0, 0, 0, 0);
    QTest::newRow("cancels") << 45292.25 << -45292.25 << r48(0, 0, 0, 0, 0, 0);
    QTest::newRow("zero + zone 1") << 0.0 << -0.375 << r48(0x7F, 0, 0, 0, 0, 0xC0);
    QTest::newRow("0.5 - 0.875") << 0.5 << -0.875 << r48(0x7F, 0, 0, 0, 0, 0xC0);
    QTest::newRow("day + 1 step") << 45292.0 << std::ldexp(1.0, -24) << r48(0x90, 0x01, 0, 0, 0xEC, 0x30);
    // The tie 1 + 2^-40 moved by far less than a double's last bit of 1: only the direction counts.
    QTest::newRow("tie, tiny nudge down")
        << 1.0 + std::ldexp(1.0, -40) << -std::ldexp(1.0, -200) << r48(0x81, 0, 0, 0, 0, 0);
    QTest::newRow("tie, tiny nudge up") << 1.0 + std::ldexp(1.0, -40) << std::ldexp(1.0, -200)
                                        << r48(0x81, 0x01, 0, 0, 0, 0);
    QTest::newRow("tie, tiny nudge toward zero, negative")
        << -(1.0 + std::ldexp(1.0, -40)) << std::ldexp(1.0, -200) << r48(0x81, 0, 0, 0, 0, 0x80);
    QTest::newRow("tie, untouched") << 1.0 + std::ldexp(1.0, -40) << 0.0 << r48(0x81, 0x01, 0, 0, 0, 0);
    // Order of the operands does not matter.
    QTest::newRow("small first") << -std::ldexp(1.0, -200) << 1.0 + std::ldexp(1.0, -40) << r48(0x81, 0, 0, 0, 0, 0);
    // A sum that crosses zero keeps the sign of the result.
    QTest::newRow("negative result") << 0.25 << -1.0 << r48(0x80, 0, 0, 0, 0, 0xC0);
    // Carry from the sum: 1.75 + (0.25 - 2^-40) is 2 - 2^-40, which rounds up to 2.
    QTest::newRow("carry") << 1.75 << 0.25 - std::ldexp(1.0, -40) << r48(0x82, 0, 0, 0, 0, 0);
}

void Real48Test::exactSum()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(Real48, expected);
    QCOMPARE(hex(Real48::fromExactSum(a, b)), hex(expected));
}

// Sums whose exact value lies just inside a tie of the 6-byte real while the nearest double is the tie itself:
// rounding to a double first and then to six bytes (ties away from zero) lands one step further out.
void Real48Test::exactSumDiffersFromRoundedDoubleSum_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<Real48>("exact");
    QTest::addColumn<Real48>("viaDouble");

    // 1 + (2^-40 - 2^-60): the double sum rounds to 1 + 2^-40 (the error 2^-60 is below half of 2^-52).
    QTest::newRow("near 1") << 1.0 << std::ldexp(1.0, -40) - std::ldexp(1.0, -60) << r48(0x81, 0, 0, 0, 0, 0)
                            << r48(0x81, 0x01, 0, 0, 0, 0);
    QTest::newRow("near -1") << -1.0 << -(std::ldexp(1.0, -40) - std::ldexp(1.0, -60)) << r48(0x81, 0, 0, 0, 0, 0x80)
                             << r48(0x81, 0x01, 0, 0, 0, 0x80);
    // A present-day date: steps of 2^-24 day, the tie 45292 + 2^-25 nudged down by 2^-60 day.
    QTest::newRow("2024-01-01 + half a step") << 45292.0 + std::ldexp(1.0, -25) << -std::ldexp(1.0, -60)
                                              << r48(0x90, 0, 0, 0, 0xEC, 0x30) << r48(0x90, 0x01, 0, 0, 0xEC, 0x30);
}

void Real48Test::exactSumDiffersFromRoundedDoubleSum()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(Real48, exact);
    QFETCH(Real48, viaDouble);
    QCOMPARE(hex(Real48::fromDouble(a + b)), hex(viaDouble)); // the premise: the double sum sits on the tie
    QCOMPARE(hex(Real48::fromExactSum(a, b)), hex(exact));
    QCOMPARE(hex(Real48::fromExactSum(b, a)), hex(exact));
}

QTEST_GUILESS_MAIN(Real48Test)
#include "Real48Test.moc"
