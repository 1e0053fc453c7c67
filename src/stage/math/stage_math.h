// Arithmetic the stage simulation shares: floor division and modulo that
// stay right for coordinates left of or above the world's origin, the cell
// of a coordinate, and conversions that never overflow.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace stage_math {

// x mod m with the sign of m (0 <= result < m for m > 0); m must not be 0.
inline double FloorMod(double x, double m) {
    double r = std::fmod(x, m);
    if (r != 0.0 && ((r < 0.0) != (m < 0.0))) r += m;
    return r;
}

inline long long FloorDiv(long long a, long long b) {
    long long q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

// A coordinate truncated towards zero, kept within int.
inline int TruncToInt(double v) {
    if (!(v == v)) return 0;
    if (v >= 2147483647.0) return std::numeric_limits<int>::max();
    if (v <= -2147483648.0) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

// The largest integer not above v, kept within int.
inline int FloorToInt(double v) {
    if (!(v == v)) return 0;
    return TruncToInt(std::floor(v));
}

// The block column (row) holding a coordinate: floor(v / 32).
inline int CellOf(double v) { return FloorToInt(v) >> 5; }

// A sum of ints done in 64 bits and clamped back.
inline int ClampedAdd(long long a, long long b) {
    long long s = a + b;
    if (s > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (s < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(s);
}

// Moves v toward 0 by step (step >= 0), stopping at 0.
inline double TowardZero(double v, double step) {
    if (v > 0.0) return v > step ? v - step : 0.0;
    if (v < 0.0) return v < -step ? v + step : 0.0;
    return 0.0;
}

}  // namespace stage_math
