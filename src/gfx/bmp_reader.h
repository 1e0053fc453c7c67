// Windows BMP files, read by our own decoder: 1, 4, 8, 16 (555 and bit
// fields), 24 and 32 bits, bottom-up and top-down, RLE4 and RLE8. Every file
// is untrusted: each size and offset is checked against the file before a
// byte is read, and absurd dimensions are refused before anything is allocated.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct cBitmapImage {
    int nWidth = 0;
    int nHeight = 0;
    int nBitCount = 0;
    // Top-down, 0xFFRRGGBB.
    std::vector<uint32_t> pixels;
    // Bitmaps of 8 bits or less: the colour index of each pixel, top-down.
    std::vector<uint8_t> indices;
    // The colour table as stored (0x00RRGGBB), at most 2^bits entries.
    std::vector<uint32_t> colourTable;

    bool IsIndexed() const { return !indices.empty(); }
};

// The largest bitmap we agree to hold (either side, and in total pixels).
constexpr int kMaxBitmapSide = 32768;
constexpr int64_t kMaxBitmapPixels = int64_t{1} << 26;

bool DecodeBitmap(const uint8_t* data, size_t size, cBitmapImage& out, std::string& error);
// Reads a file by its disk path.
bool ReadBitmapFile(const std::string& diskPath, cBitmapImage& out, std::string& error);
