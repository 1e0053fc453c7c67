/*
 * Works out sine in degrees by folding the angle into [0, 45] degrees and evaluating fixed
 * polynomials there. It also rounds sine and cosine to fixed point x 1024, and corrects a floating
 * square-root estimate with integer arithmetic.
 */
#include "gfx/effects/effect_math.h"

#include <cmath>

namespace {

constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.0;

// Taylor series on [0, pi/4], evaluated by Horner's rule: below 1e-15 off.
double SinSmall(double x) {
    double x2 = x * x;
    double p = 1.0 / 6227020800.0;
    p = p * x2 - 1.0 / 39916800.0;
    p = p * x2 + 1.0 / 362880.0;
    p = p * x2 - 1.0 / 5040.0;
    p = p * x2 + 1.0 / 120.0;
    p = p * x2 - 1.0 / 6.0;
    return x + x * x2 * p;
}

double CosSmall(double x) {
    double x2 = x * x;
    double p = 1.0 / 87178291200.0;
    p = p * x2 - 1.0 / 479001600.0;
    p = p * x2 + 1.0 / 3628800.0;
    p = p * x2 - 1.0 / 40320.0;
    p = p * x2 + 1.0 / 720.0;
    p = p * x2 - 1.0 / 24.0;
    p = p * x2 + 0.5;
    return 1.0 - x2 * p;
}

}  // namespace

double SineDegrees(double degrees) {
    // Infinite or NaN angles give 0.
    if (!std::isfinite(degrees)) return 0.0;
    // fmod is exact, so the reduction adds no error of its own.
    double r = std::fmod(degrees, 360.0);
    if (r < 0.0) r += 360.0;
    double sign = 1.0;
    // With 300 degrees, sign becomes -1 and r becomes 120, which folds to 60 and goes to CosSmall
    // of 30 degrees, giving -0.866.
    if (r >= 180.0) {
        r -= 180.0;
        sign = -1.0;
    }
    if (r > 90.0) r = 180.0 - r;
    double s = r <= 45.0 ? SinSmall(r * kRadiansPerDegree) : CosSmall((90.0 - r) * kRadiansPerDegree);
    return sign * s;
}

// Adding 0.5 and flooring rounds halves upward, so a product of 2.5 gives 3 and -2.5 gives -2.
int32_t FixedSine1024(double degrees) { return static_cast<int32_t>(std::floor(SineDegrees(degrees) * 1024.0 + 0.5)); }

int32_t FixedCosine1024(double degrees) {
    return static_cast<int32_t>(std::floor(CosineDegrees(degrees) * 1024.0 + 0.5));
}

int64_t IntegerSqrt(int64_t n) {
    if (n <= 0) return 0;
    // The double estimate may be off either way; the loops compare with n / r rather than r x r,
    // so the checks cannot overflow for large n.
    int64_t r = static_cast<int64_t>(std::sqrt(static_cast<double>(n)));
    while (r > 0 && r > n / r) --r;
    while ((r + 1) <= n / (r + 1)) ++r;
    return r;
}
