/*
 * Encodes a Canvas as an 8-bit bottom-up bitmap whose colour table comes from the palette, in the
 * layout DecodeBmp reads back. Each canvas value is written unchanged as a colour table index.
 */
#include "image/bmp_writer.h"
#include "host/little_endian.h"

namespace demo {
std::vector<uint8_t> EncodeBmp8(const Canvas& canvas, const Palette& palette) {
    const uint32_t w = static_cast<uint32_t>(canvas.Width()), h = static_cast<uint32_t>(canvas.Height());
    // Rounds the width up to a multiple of four: width 13 gives stride 16, and each row gets three
    // zero padding bytes.
    const uint32_t stride = (w + 3) & ~3u;
    // A 14-byte file header, a 40-byte info header and 256 four-byte colour entries; this total is
    // also the offset of the pixel data.
    const uint32_t headers = 14 + 40 + 256 * 4;
    const uint32_t imageBytes = stride * h;
    std::vector<uint8_t> out;
    out.reserve(headers + imageBytes);
    out.push_back('B');
    out.push_back('M');
    AppendLe32(out, headers + imageBytes);
    AppendLe32(out, 0);
    AppendLe32(out, headers);
    AppendLe32(out, 40);  // BITMAPINFOHEADER
    AppendLe32(out, w);
    AppendLe32(out, h);  // positive: bottom-up
    AppendLe16(out, 1);
    AppendLe16(out, 8);
    AppendLe32(out, 0);  // BI_RGB
    AppendLe32(out, imageBytes);
    AppendLe32(out, 2835);  // 72 dpi
    AppendLe32(out, 2835);
    AppendLe32(out, 256);
    AppendLe32(out, 0);
    // Colour entries are written blue, green, red, then a zero byte.
    for (const Rgb& c : palette) {
        out.push_back(c.b);
        out.push_back(c.g);
        out.push_back(c.r);
        out.push_back(0);
    }
    for (uint32_t row = 0; row < h; ++row) {
        // The last canvas row is written first, which matches the positive height in the header.
        int y = static_cast<int>(h - 1 - row);
        for (uint32_t x = 0; x < w; ++x) out.push_back(canvas.Get(static_cast<int>(x), y));
        for (uint32_t p = w; p < stride; ++p) out.push_back(0);
    }
    return out;
}

}  // namespace demo
