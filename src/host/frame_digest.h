// A stable 64-bit hash (FNV-1a) of a frame's pixels, for golden-frame checks.
#pragma once

#include <cstdint>

namespace host {

uint64_t HashBytes(const void* data, unsigned long size, uint64_t seed = 1469598103934665603ull);
uint64_t HashFrame(const uint32_t* pixels, int width, int height, int pitchPixels);

}  // namespace host
