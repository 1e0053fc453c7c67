// Arithmetic of the effect drawing that decides pixels: a sine of our own
// (the same result on every machine and C library, since it uses only
// exactly rounded operations) and whole-number square roots.
#pragma once

#include <cstdint>

// Sine of an angle in degrees.
double SineDegrees(double degrees);
inline double CosineDegrees(double degrees) { return SineDegrees(degrees + 90.0); }
// Sine and cosine scaled by 1024 and rounded, for fixed-point rotation.
int32_t FixedSine1024(double degrees);
int32_t FixedCosine1024(double degrees);
// The largest r with r x r <= n (0 for n <= 0).
int64_t IntegerSqrt(int64_t n);
