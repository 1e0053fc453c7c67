// The simulation's own trigonometry: exact at the right angles, as close to
// the true values as the doubles allow elsewhere, and no NaN out of it.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "stage/math/trig.h"

using namespace stage_math;

// The comparisons are exact, not near. They include negative angles and angles beyond a turn (450,
// −720), so the right angles are reduced before any rounding can creep in.
TEST(Trig, RightAnglesAreExact) {
    struct Case {
        double degrees, sin, cos;
    } cases[] = {{0, 0, 1}, {90, 1, 0}, {180, 0, -1}, {270, -1, 0}, {360, 0, 1}, {-90, -1, 0}, {450, 1, 0}, {-720, 0, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(SinDeg(c.degrees), c.sin) << c.degrees;
        EXPECT_EQ(CosDeg(c.degrees), c.cos) << c.degrees;
    }
}

// The reference values use long double after fmod, over ±720 degrees in steps of 0.7. Atan2Deg is
// checked on a circle of radius 3 and must return (−180, 180]: the negative x-axis gives 180, and
// (0, 0) gives 0.
TEST(Trig, AnglesAgreeWithTheirTrueValues) {
    for (int tenth = -7200; tenth <= 7200; tenth += 7) {
        const double d = tenth / 10.0;
        const long double r = std::fmod(static_cast<long double>(d), 360.0L) * 3.14159265358979323846264338L / 180.0L;
        ASSERT_NEAR(SinDeg(d), static_cast<double>(std::sin(r)), 3e-16) << d;
        ASSERT_NEAR(CosDeg(d), static_cast<double>(std::cos(r)), 3e-16) << d;
    }
    for (int a = -179; a <= 180; ++a) {
        const double r = a * kPi / 180.0;
        ASSERT_NEAR(Atan2Deg(std::sin(r) * 3.0, std::cos(r) * 3.0), a, 1e-12) << a;
    }
    EXPECT_NEAR(Atan2Deg(1, 1e-300), 90.0, 1e-12);
    EXPECT_EQ(Atan2Deg(0, 0), 0.0);
    EXPECT_EQ(Atan2Deg(0, -5), 180.0);
    EXPECT_NEAR(Sqrt(2.0) * Sqrt(2.0), 2.0, 1e-15);
}

// NaN, infinity and −1 are fed to every function. None returns NaN, and Sqrt of a negative number
// returns 0.
TEST(Trig, NoNaNComesOut) {
    const double bad[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), -1.0};
    for (double b : bad) {
        EXPECT_FALSE(std::isnan(SinDeg(b)));
        EXPECT_FALSE(std::isnan(CosDeg(b)));
        EXPECT_FALSE(std::isnan(Atan2Deg(b, 1.0)));
        EXPECT_FALSE(std::isnan(Atan2Deg(1.0, b)));
        EXPECT_FALSE(std::isnan(Sqrt(b)));
    }
    EXPECT_EQ(Sqrt(-4.0), 0.0);
}
