// Ogg Vorbis through libvorbisenc: interleaved stereo samples in, file bytes
// out. A fixed stream serial keeps the bytes the same on every build.
#pragma once

#include <cstdint>
#include <vector>

namespace demo {

std::vector<uint8_t> EncodeOggVorbis(const std::vector<float>& stereo, int rate, float quality = 0.4f);

}  // namespace demo
