#include "stage/math/trig.h"

#include <cmath>

namespace stage_math {

namespace {

constexpr double kRadiansPerDegree = kPi / 180.0;
constexpr double kDegreesPerRadian = 180.0 / kPi;

// sin and cos of x radians for |x| <= pi / 4 (a little more is fine): the
// Taylor series up to the terms whose size is far below one ulp.
double SinSmall(double x) {
    const double x2 = x * x;
    // Horner form of x - x^3/3! + x^5/5! - ... - x^19/19!.
    double p = -1.0 / 121645100408832000.0;   // -1/19!
    p = 1.0 / 355687428096000.0 + x2 * p;     // 1/17!
    p = -1.0 / 1307674368000.0 + x2 * p;      // -1/15!
    p = 1.0 / 6227020800.0 + x2 * p;          // 1/13!
    p = -1.0 / 39916800.0 + x2 * p;           // -1/11!
    p = 1.0 / 362880.0 + x2 * p;              // 1/9!
    p = -1.0 / 5040.0 + x2 * p;               // -1/7!
    p = 1.0 / 120.0 + x2 * p;                 // 1/5!
    p = -1.0 / 6.0 + x2 * p;                  // -1/3!
    return x + x * x2 * p;
}

double CosSmall(double x) {
    const double x2 = x * x;
    // Horner form of 1 - x^2/2! + x^4/4! - ... + x^20/20!.
    double p = 1.0 / 2432902008176640000.0;   // 1/20!
    p = -1.0 / 6402373705728000.0 + x2 * p;   // -1/18!
    p = 1.0 / 20922789888000.0 + x2 * p;      // 1/16!
    p = -1.0 / 87178291200.0 + x2 * p;        // -1/14!
    p = 1.0 / 479001600.0 + x2 * p;           // 1/12!
    p = -1.0 / 3628800.0 + x2 * p;            // -1/10!
    p = 1.0 / 40320.0 + x2 * p;               // 1/8!
    p = -1.0 / 720.0 + x2 * p;                // -1/6!
    p = 1.0 / 24.0 + x2 * p;                  // 1/4!
    p = -0.5 + x2 * p;                        // -1/2!
    return 1.0 + x2 * p;
}

// sin (cos when `cosine`) of an angle in degrees. The angle is brought into
// (-360, 360) with an exact remainder and split into a multiple of 90
// degrees and a rest within about 45 degrees (the subtraction is exact), so
// multiples of 90 give exact results and nothing is rounded before the
// rest becomes radians.
double SinCosDeg(double degrees, bool cosine) {
    if (!std::isfinite(degrees)) return 0.0;
    const double d = std::fmod(degrees, 360.0);
    const double quarter = std::floor((d + 45.0) / 90.0);
    const double rest = (d - quarter * 90.0) * kRadiansPerDegree;
    int q = (static_cast<int>(quarter) % 4 + 4) % 4;
    if (cosine) q = (q + 1) & 3;
    switch (q) {
    case 0: return SinSmall(rest);
    case 1: return CosSmall(rest);
    case 2: return -SinSmall(rest);
    default: return -CosSmall(rest);
    }
}

// atan of t for |t| <= 1, in radians. Two halvings of the angle
// (atan t = 2 atan(t / (1 + sqrt(1 + t^2)))) bring t below 0.21, where the
// series converges to well below one ulp.
double AtanUnit(double t) {
    for (int i = 0; i < 2; ++i) t = t / (1.0 + std::sqrt(1.0 + t * t));
    const double t2 = t * t;
    double p = -1.0 / 23.0;
    for (int k = 21; k >= 3; k -= 2) p = ((k % 4 == 1) ? 1.0 : -1.0) / k + t2 * p;
    return 4.0 * (t + t * t2 * p);
}

}  // namespace

double Sqrt(double x) { return x > 0.0 ? std::sqrt(x) : 0.0; }

double SinDeg(double degrees) { return SinCosDeg(degrees, false); }

double CosDeg(double degrees) { return SinCosDeg(degrees, true); }

double Atan2Deg(double y, double x) {
    if (!std::isfinite(x) || !std::isfinite(y) || (x == 0.0 && y == 0.0)) return 0.0;
    const double ax = std::fabs(x), ay = std::fabs(y);
    // The angle from the x axis in the first quadrant.
    double a = ay <= ax ? AtanUnit(ay / ax) * kDegreesPerRadian : 90.0 - AtanUnit(ax / ay) * kDegreesPerRadian;
    if (x < 0.0) a = 180.0 - a;
    return y < 0.0 ? -a : a;
}

}  // namespace stage_math
