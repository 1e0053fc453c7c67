// Reads the Windows bitmap files the checker and the preview tool look at:
// uncompressed 8, 24 and 32 bits per pixel. Never trusts a header field.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace demo {

struct BmpImage {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
    std::vector<uint32_t> colourTable;  // 0x00RRGGBB, 8-bit files only
    std::vector<uint8_t> indices;       // 8-bit files only, top row first
    std::vector<uint32_t> rgb;          // every pixel as 0x00RRGGBB, top row first

    uint32_t Rgb(int x, int y) const { return rgb[static_cast<size_t>(y) * width + x]; }
};

// Returns false with a reason when the bytes are not a bitmap of a kind we read.
bool DecodeBmp(const std::vector<uint8_t>& bytes, BmpImage& image, std::string& error);

}  // namespace demo
