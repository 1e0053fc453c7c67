// Lays several bitmaps side by side in one PNG, shrunk by a whole factor, for
// looking at many pictures at once: qv_demo_preview --montage OUT.png COLUMNS
// SHRINK IN.bmp ...
#include "preview/montage.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "host/png_writer.h"
#include "image/bmp_reader.h"

// Every input is decoded before the arguments are checked, so a bad file returns 1 even when
// columns or shrink would also have been rejected with 2.
int Montage(const std::string& outPath, int columns, int shrink, const std::vector<std::string>& inputs) {
    std::vector<demo::BmpImage> images;
    for (const std::string& path : inputs) {
        std::ifstream in(path, std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        demo::BmpImage image;
        std::string error;
        if (!demo::DecodeBmp(bytes, image, error)) {
            std::fprintf(stderr, "%s: %s\n", path.c_str(), error.c_str());
            return 1;
        }
        images.push_back(std::move(image));
    }
    if (images.empty() || columns < 1 || shrink < 1) return 2;
    int cellW = 0, cellH = 0;
    for (const auto& im : images) {
        // Cells take the largest shrunk width and height of all inputs; smaller pictures sit in
        // the top-left of their cell and the rest stays background.
        cellW = std::max(cellW, im.width / shrink);
        cellH = std::max(cellH, im.height / shrink);
    }
    const int gap = 4;
    // Rounds up: 5 pictures in 3 columns need 2 rows.
    const int rows = (static_cast<int>(images.size()) + columns - 1) / columns;
    // A 4-dot gap runs around and between cells, e.g. 3 columns of 64 give 3 * 68 + 4 = 208.
    const int w = columns * (cellW + gap) + gap, h = rows * (cellH + gap) + gap;
    std::vector<uint32_t> out(static_cast<size_t>(w) * h, 0x202028u);
    for (size_t i = 0; i < images.size(); ++i) {
        const auto& im = images[i];
        const uint32_t key = im.colourTable.empty() ? 0xFF00FFu : im.colourTable[0];
        int ox = gap + static_cast<int>(i % columns) * (cellW + gap), oy = gap + static_cast<int>(i / columns) * (cellH + gap);
        for (int y = 0; y < im.height / shrink; ++y)
            for (int x = 0; x < im.width / shrink; ++x) {
                // Nearest sampling: every shrink-th pixel is taken and nothing is averaged.
                uint32_t c = im.Rgb(x * shrink, y * shrink);
                // The checker squares are 8 dots in the shrunk picture, counted from each cell's
                // corner.
                if (c == key) c = (((x / 8) + (y / 8)) & 1) ? 0x9C9CA8u : 0xB8B8C4u;
                out[static_cast<size_t>(oy + y) * w + ox + x] = c;
            }
    }
    std::string error;
    if (!host::WritePng(outPath, out.data(), w, h, w, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    return 0;
}
