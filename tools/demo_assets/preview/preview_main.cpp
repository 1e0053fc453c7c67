// Turns a generated bitmap into a PNG for looking at it (and for the
// screenshots under docs/demo): qv_demo_preview IN.bmp OUT.png [--scale N]
// [--grid W H] [--crop X Y W H]. Transparent pixels show as a grey checkerboard.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "host/png_writer.h"
#include "image/bmp_reader.h"
#include "preview/mockup.h"
#include "preview/montage.h"

// The mock-up and montage modes are chosen by the first argument and the argument count; anything
// else falls through to the single-picture conversion.
int main(int argc, char** argv) {
    if (argc == 4 && !std::strcmp(argv[1], "--stage-mockup")) return StageMockup(argv[2], argv[3]);
    if (argc == 4 && !std::strcmp(argv[1], "--map-mockup")) return WorldMapMockup(argv[2], argv[3]);
    // argc >= 6 makes sure at least one input follows OUT, COLUMNS and SHRINK; atoi turns a
    // non-number into 0, which Montage rejects with 2.
    if (argc >= 6 && !std::strcmp(argv[1], "--montage"))
        return Montage(argv[2], std::atoi(argv[3]), std::atoi(argv[4]), std::vector<std::string>(argv + 5, argv + argc));
    if (argc < 3) {
        std::fprintf(stderr, "usage: qv_demo_preview IN.bmp OUT.png [--scale N] [--grid W H] [--crop X Y W H]\n");
        return 2;
    }
    int scale = 1, gridW = 0, gridH = 0, cropX = 0, cropY = 0, cropW = 0, cropH = 0;
    // Options start after the two paths; an unknown word or an option short of its values is
    // skipped, and a later repeat overrides an earlier one.
    for (int i = 3; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--scale") && i + 1 < argc) scale = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--crop") && i + 4 < argc) {
            cropX = std::atoi(argv[++i]);
            cropY = std::atoi(argv[++i]);
            cropW = std::atoi(argv[++i]);
            cropH = std::atoi(argv[++i]);
        } else if (!std::strcmp(argv[i], "--grid") && i + 2 < argc) {
            gridW = std::atoi(argv[++i]);
            gridH = std::atoi(argv[++i]);
        }
    }
    // A scale outside 1 to 16 falls back to 1, not to the nearest limit.
    if (scale < 1 || scale > 16) scale = 1;
    std::ifstream in(argv[1], std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    demo::BmpImage image;
    std::string error;
    if (!demo::DecodeBmp(bytes, image, error)) {
        std::fprintf(stderr, "%s: %s\n", argv[1], error.c_str());
        return 1;
    }
    // The transparent colour is the one the game keys on: entry 0 of the colour table.
    const uint32_t key = image.colourTable.empty() ? 0xFF00FFu : image.colourTable[0];
    // A crop that is empty, negative or past an edge is replaced by the whole picture rather than
    // clipped.
    if (cropW <= 0 || cropH <= 0 || cropX < 0 || cropY < 0 || cropX + cropW > image.width || cropY + cropH > image.height) {
        cropX = cropY = 0;
        cropW = image.width;
        cropH = image.height;
    }
    const int w = cropW * scale, h = cropH * scale;
    std::vector<uint32_t> out(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Integer division repeats each source pixel scale times in both directions.
            int sx = cropX + x / scale, sy = cropY + y / scale;
            uint32_t c = image.Rgb(sx, sy);
            // The checker uses output coordinates, so its squares are 8 output dots at any scale.
            if (c == key) c = (((x / 8) + (y / 8)) & 1) ? 0x9C9CA8u : 0xB8B8C4u;
            // Grid lines use source coordinates, so they fall on multiples of the grid size in the
            // whole sheet, not in the crop, and x % scale == 0 keeps them one output dot wide:
            // with grid 32, scale 2 and no crop the line is at output x 64 but not 65. They are
            // drawn over the checker.
            if (gridW > 0 && gridH > 0 && ((sx % gridW == 0 && x % scale == 0) || (sy % gridH == 0 && y % scale == 0)))
                c = 0x40FF40u;
            out[static_cast<size_t>(y) * w + x] = c;
        }
    if (!host::WritePng(argv[2], out.data(), w, h, w, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    return 0;
}
