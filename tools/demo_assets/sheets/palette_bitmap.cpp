// "bmp/plt/Palette.bmp": the runtime reads palette entry 16 r + c from the
// pixel at column c, row 8 + r, and the transparent colour from the top-left
// corner. Rows 0..7 therefore hold entry 0, and the colour table of the
// bitmap is the palette itself for the 8-bit display mode.
#include "generators.h"

namespace demo {

void AddPaletteBitmap(AssetSet& out) {
    Canvas c(16, 24, kClear);
    for (int r = 0; r < 16; ++r)
        for (int col = 0; col < 16; ++col) c.Set(col, 8 + r, static_cast<uint8_t>(16 * r + col));
    out.AddPicture("bmp/plt/Palette.bmp", c);
}

}  // namespace demo
