/*
 * Decodes an uncompressed Windows bitmap held in memory into a BmpImage, checking each header
 * field against the buffer length before any pixel is read. Two small helpers read little-endian
 * fields. DecodeBmp checks the signature, size field, info header, planes, compression, dimensions
 * and depth, fills the colour table for 8-bit files, and converts every row to top-row-first
 * 0x00RRGGBB values. On any failure it sets error and returns false; by then image may already be
 * reset or partly filled.
 */
#include "image/bmp_reader.h"

namespace demo {
namespace {
uint32_t Le32(const std::vector<uint8_t>& b, size_t at) {
    // The top byte is cast before shifting so the shift by 24 is done on an unsigned value rather
    // than an int.
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}
uint16_t Le16(const std::vector<uint8_t>& b, size_t at) { return static_cast<uint16_t>(b[at] | (b[at + 1] << 8)); }
}  // namespace

bool DecodeBmp(const std::vector<uint8_t>& bytes, BmpImage& image, std::string& error) {
    if (bytes.size() < 54 || bytes[0] != 'B' || bytes[1] != 'M') {
        error = "not a BMP file (no BM header)";
        return false;
    }
    // The file must be exactly as long as its header claims, so both trailing bytes and a
    // truncated file fail here.
    if (Le32(bytes, 2) != bytes.size()) {
        error = "file size field " + std::to_string(Le32(bytes, 2)) + " differs from " + std::to_string(bytes.size());
        return false;
    }
    const uint32_t dataOffset = Le32(bytes, 10), headerSize = Le32(bytes, 14);
    // Forty bytes is the smallest info header this reads, and the whole info header must lie
    // inside the buffer.
    if (headerSize < 40 || 14 + headerSize > bytes.size()) {
        error = "unsupported info header size " + std::to_string(headerSize);
        return false;
    }
    const int32_t width = static_cast<int32_t>(Le32(bytes, 18)), rawHeight = static_cast<int32_t>(Le32(bytes, 22));
    const int bpp = Le16(bytes, 28);
    const uint32_t compression = Le32(bytes, 30);
    if (Le16(bytes, 26) != 1 || compression != 0) {
        error = "compressed or multi-plane bitmap";
        return false;
    }
    // A negative height marks top-down rows; the limits cap allocations at 16384 by 16384 pixels.
    if (width <= 0 || rawHeight == 0 || width > 16384 || rawHeight > 16384 || rawHeight < -16384) {
        error = "absurd size";
        return false;
    }
    if (bpp != 8 && bpp != 24 && bpp != 32) {
        error = "unsupported depth " + std::to_string(bpp);
        return false;
    }
    const bool bottomUp = rawHeight > 0;
    const int height = bottomUp ? rawHeight : -rawHeight;
    // Rows are padded to whole 32-bit words: width 5 at 24 bpp is 120 bits, (120 + 31) / 32 = 4
    // words, so the stride is 16 bytes. Using 64 bits keeps stride * height from overflowing.
    const uint64_t stride = ((static_cast<uint64_t>(width) * bpp + 31) / 32) * 4;
    // The subtraction runs only after dataOffset is known to lie within the buffer, so it cannot
    // wrap.
    if (dataOffset > bytes.size() || stride * height > bytes.size() - dataOffset) {
        error = "pixel data runs past the end of the file";
        return false;
    }
    image = BmpImage{};
    image.width = width;
    image.height = height;
    image.bitsPerPixel = bpp;
    if (bpp == 8) {
        // Offset 46 is the colours-used field, where zero means a full table of 256 entries; each
        // entry is four bytes in blue, green, red, reserved order.
        uint32_t used = Le32(bytes, 46);
        if (used == 0) used = 256;
        if (used > 256 || 14 + headerSize + used * 4 > dataOffset) {
            error = "colour table does not fit before the pixels";
            return false;
        }
        for (uint32_t i = 0; i < used; ++i) {
            size_t at = 14 + headerSize + i * 4;
            image.colourTable.push_back((bytes[at + 2] << 16) | (bytes[at + 1] << 8) | bytes[at]);
        }
        image.indices.resize(static_cast<size_t>(width) * height);
    }
    image.rgb.resize(static_cast<size_t>(width) * height);
    for (int row = 0; row < height; ++row) {
        // Bottom-up files store the lowest picture row first, so file row 0 lands at y = height -
        // 1.
        int y = bottomUp ? height - 1 - row : row;
        size_t at = dataOffset + stride * row;
        for (int x = 0; x < width; ++x) {
            uint32_t c;
            if (bpp == 8) {
                uint8_t i = bytes[at + x];
                // An index past a short colour table is rejected instead of being read.
                if (i >= image.colourTable.size()) {
                    error = "pixel index " + std::to_string(i) + " beyond the colour table";
                    return false;
                }
                image.indices[static_cast<size_t>(y) * width + x] = i;
                c = image.colourTable[i];
            } else {
                // 24- and 32-bit pixels are also stored blue first, and the fourth byte of a
                // 32-bit pixel is ignored.
                size_t p = at + static_cast<size_t>(x) * (bpp / 8);
                c = (bytes[p + 2] << 16) | (bytes[p + 1] << 8) | bytes[p];
            }
            image.rgb[static_cast<size_t>(y) * width + x] = c;
        }
    }
    return true;
}

}  // namespace demo
