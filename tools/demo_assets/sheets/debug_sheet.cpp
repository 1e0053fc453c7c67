// "bmp/Debug.bmp": loaded at start-up before anything else; no scene reads a
// cell from it. It holds a test card (the palette in 8 x 8 swatches, a grid
// and the digits) that is handy when checking colours and keying.
#include <string>

#include "generators.h"
#include "image/paint.h"
#include "image/pixel_font.h"

namespace demo {

void AddDebugSheet(AssetSet& out) {
    Canvas c(256, 160, kClear);
    for (int i = 0; i < 256; ++i) c.FillRect((i % 32) * 8, (i / 32) * 8, 8, 8, static_cast<uint8_t>(i));
    for (int x = 0; x < 256; x += 16) c.FillRect(x, 64, 1, 64, Grey(8));
    for (int y = 64; y < 128; y += 16) c.FillRect(0, y, 256, 1, Grey(8));
    DrawText(c, 4, 132, "0123456789 QUORVEL DEMO", kTextWhite, 1);
    DrawText(c, 4, 144, "PALETTE ENTRY 0 IS THE KEY", Shade(kGold, 6), 1);
    out.AddPicture("bmp/Debug.bmp", c);
    out.Cells().Note("bmp/Debug.bmp", 0, 0, 256, 160, "test card: palette swatches (entry i at (8 (i % 32), 8 (i / 32))), grid, digits",
                     "loaded at start-up; no cell is read");
}

}  // namespace demo
