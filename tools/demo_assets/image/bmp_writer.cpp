#include "image/bmp_writer.h"

namespace demo {
namespace {
void Put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}
}  // namespace

std::vector<uint8_t> EncodeBmp8(const Canvas& canvas, const Palette& palette) {
    const uint32_t w = static_cast<uint32_t>(canvas.Width()), h = static_cast<uint32_t>(canvas.Height());
    const uint32_t stride = (w + 3) & ~3u;
    const uint32_t headers = 14 + 40 + 256 * 4;
    const uint32_t imageBytes = stride * h;
    std::vector<uint8_t> out;
    out.reserve(headers + imageBytes);
    out.push_back('B');
    out.push_back('M');
    Put32(out, headers + imageBytes);
    Put32(out, 0);
    Put32(out, headers);
    Put32(out, 40);  // BITMAPINFOHEADER
    Put32(out, w);
    Put32(out, h);  // positive: bottom-up
    Put16(out, 1);
    Put16(out, 8);
    Put32(out, 0);  // BI_RGB
    Put32(out, imageBytes);
    Put32(out, 2835);  // 72 dpi
    Put32(out, 2835);
    Put32(out, 256);
    Put32(out, 0);
    for (const Rgb& c : palette) {
        out.push_back(c.b);
        out.push_back(c.g);
        out.push_back(c.r);
        out.push_back(0);
    }
    for (uint32_t row = 0; row < h; ++row) {
        int y = static_cast<int>(h - 1 - row);
        for (uint32_t x = 0; x < w; ++x) out.push_back(canvas.Get(static_cast<int>(x), y));
        for (uint32_t p = w; p < stride; ++p) out.push_back(0);
    }
    return out;
}

}  // namespace demo
