// Deterministic noise for textures: the same inputs give the same values on
// every build, so the generated files never change by themselves.
#pragma once

#include <cstdint>

namespace demo {

uint32_t Hash(int x, int y, uint32_t seed);
// Uniform in [0, 1).
double Random01(int x, int y, uint32_t seed);
// Smooth value noise in [0, 1) on a lattice of `cell` pixels; `period` > 0
// makes it wrap every `period` lattice cells horizontally (seamless tiles).
double ValueNoise(double x, double y, double cell, uint32_t seed, int period = 0);
// Several octaves of value noise, in [0, 1).
double Fractal(double x, double y, double cell, int octaves, uint32_t seed, int period = 0);

// Ordered 4 x 4 dither threshold in (0, 1).
double Bayer4(int x, int y);
// Rounds a real level up or down by the dither pattern of the pixel.
int DitherLevel(double level, int x, int y);

// Small sequential generator for placing details (stars, pebbles).
class Dice {
public:
    explicit Dice(uint32_t seed) : state_(seed) {}
    uint32_t Next() {
        state_ = state_ * 1664525u + 1013904223u;
        return state_ >> 8;
    }
    int Range(int lo, int hi) { return lo + static_cast<int>(Next() % static_cast<uint32_t>(hi - lo + 1)); }
    double Unit() { return (Next() & 0xFFFF) / 65536.0; }

private:
    uint32_t state_;
};

}  // namespace demo
