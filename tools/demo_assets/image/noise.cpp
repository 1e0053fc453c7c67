/*
 * Deterministic integer hashing feeds every random value here. Random01 scales a hash to [0, 1),
 * ValueNoise smoothly blends hashed lattice corners, and Fractal sums octaves of it. Bayer4 and
 * DitherLevel turn fractional shade levels into fixed pixel patterns.
 */
#include "image/noise.h"

#include <cmath>

namespace demo {

uint32_t Hash(int x, int y, uint32_t seed) {
    // Mixes seed, x and y with odd multipliers, a rotate and xor-shifts, all in unsigned 32-bit
    // arithmetic, whose wrap-around is well defined.
    uint32_t h = seed * 0x9E3779B1u;
    h ^= static_cast<uint32_t>(x) * 0x85EBCA77u;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<uint32_t>(y) * 0xC2B2AE3Du;
    h *= 0x27D4EB2Fu;
    h ^= h >> 15;
    h *= 0x165667B1u;
    h ^= h >> 13;
    return h;
}

// Keeps the top 24 bits and divides by 2^24, so the largest result is just under 1.
double Random01(int x, int y, uint32_t seed) { return (Hash(x, y, seed) >> 8) / 16777216.0; }

namespace {
// Smoothstep runs from 0 to 1 with zero slope at both ends, so cell borders show no crease.
double Smooth(double t) { return t * t * (3.0 - 2.0 * t); }
int Wrap(int v, int period) {
    if (period <= 0) return v;
    int m = v % period;
    return m < 0 ? m + period : m;
}
}  // namespace

double ValueNoise(double x, double y, double cell, uint32_t seed, int period) {
    double fx = x / cell, fy = y / cell;
    int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
    double tx = Smooth(fx - ix), ty = Smooth(fy - iy);
    // Only x wraps: with period 4, ix = 4 reads the same corners as ix = 0.
    int x0 = Wrap(ix, period), x1 = Wrap(ix + 1, period);
    double a = Random01(x0, iy, seed), b = Random01(x1, iy, seed);
    double c = Random01(x0, iy + 1, seed), d = Random01(x1, iy + 1, seed);
    double top = a + (b - a) * tx, bottom = c + (d - c) * tx;
    return top + (bottom - top) * ty;
}

double Fractal(double x, double y, double cell, int octaves, uint32_t seed, int period) {
    double sum = 0.0, weight = 0.5, total = 0.0;
    for (int i = 0; i < octaves; ++i) {
        sum += ValueNoise(x, y, cell, seed + 101u * i, period) * weight;
        total += weight;
        weight *= 0.5;
        cell *= 0.5;
        // Halving the cell doubles the cells across the same width, so the period doubles to keep
        // wrapping at the same pixel distance.
        if (period > 0) period *= 2;
    }
    return sum / total;
}

double Bayer4(int x, int y) {
    static const int m[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    // Adding 0.5 keeps thresholds strictly inside (0, 1): entry 0 gives 1/32 and entry 15 gives
    // 31/32.
    return (m[y & 3][x & 3] + 0.5) / 16.0;
}

int DitherLevel(double level, int x, int y) {
    double base = std::floor(level);
    // Level 2.4 gives 3 where the threshold is below 0.4, which is 6 of the 16 pixels, and 2
    // elsewhere.
    return static_cast<int>(base) + ((level - base) > Bayer4(x, y) ? 1 : 0);
}

}  // namespace demo
