// RIFF WAVE files written by ourselves: PCM, 16 bits, mono or stereo.
#pragma once

#include <cstdint>
#include <vector>

namespace demo {

// Samples in [-1, 1] (clipped), interleaved when channels = 2.
std::vector<uint8_t> EncodeWav(const std::vector<float>& samples, int rate, int channels);

}  // namespace demo
