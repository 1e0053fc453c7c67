// Writes 32-bit ARGB pixels as an RGB PNG file.
#pragma once

#include <cstdint>
#include <string>

namespace host {

bool WritePng(const std::string& path, const uint32_t* pixels, int width, int height, int pitchPixels,
              std::string& error);

}  // namespace host
