// The title theme's Ogg Vorbis file: interleaved stereo samples in, file
// bytes out, tagged with the game's name (the runtime's own encoder, whose
// output is the same on every build).
#pragma once

#include <cstdint>
#include <vector>

namespace demo {

std::vector<uint8_t> EncodeOggVorbis(const std::vector<float>& stereo, int rate, float quality = 0.4f);

}  // namespace demo
