// "bmp/Word.bmp": the stage banners and the big digits. The stage reads the
// banners at fixed sizes (128 x 32 start and replay banners, 80 x 32 second
// start banner, 128 x 32 result banner, 144 x 32 game-over banner) and the
// 32 x 32 digits of the time display and of the part number from row 160.
#include <string>

#include "generators.h"
#include "sheets/lettering.h"

namespace demo {
namespace {

void Banner(Canvas& sheet, AssetSet& out, int y, int w, const std::string& text, Hue fill, double sx,
            const std::string& what, const std::string& reader) {
    LetteringStyle s;
    s.sx = sx;
    s.sy = 3.0;
    s.gap = sx >= 3.0 ? 2.5 : 2.0;
    s.fill = fill;
    Canvas l = Lettering(text, s);
    Canvas cell(w, 32);
    cell.Blit(l, (w - l.Width()) / 2, (32 - l.Height()) / 2 + 1);
    sheet.Blit(cell, 0, y, false);
    out.Cells().Note("bmp/Word.bmp", 0, y, w, 32, what + " \"" + text + "\"", reader);
}

}  // namespace

void AddWordSheet(AssetSet& out) {
    Canvas sheet(320, 192, kClear);
    Banner(sheet, out, 0, 128, "STAGE", HueOf(kGold), 3.0, "start banner 1 (the part number follows at x + 128)",
           "stage start, first banner option");
    Banner(sheet, out, 32, 80, "START", HueOf(kGrass), 2.0, "start banner 2", "stage start, second banner option");
    Banner(sheet, out, 64, 128, "REPLAY", HueOf(kSky), 2.6, "replay banner", "stage start during replay playback");
    Banner(sheet, out, 96, 128, "CLEAR!", HueOf(kGold), 3.0, "result banner", "stage-clear result screen (grows in)");
    Banner(sheet, out, 128, 144, "GAME OVER", HueOf(kRed), 2.2, "game-over banner", "game-over screen");
    LetteringStyle d;
    d.sx = 4.0;
    d.sy = 3.6;
    d.fill = HueOf(kGold);
    for (int digit = 0; digit <= 9; ++digit) {
        Canvas l = Lettering(std::to_string(digit), d);
        Canvas cell(32, 32);
        cell.Blit(l, (32 - l.Width()) / 2, (32 - l.Height()) / 2);
        sheet.Blit(cell, digit * 32, 160, false);
    }
    out.Cells().Note("bmp/Word.bmp", 0, 160, 320, 32, "digits 0 to 9, 32 x 32 each (digit d at x = 32 d)",
                     "time display (three digits at (272, 24)); part number after the start banner");
    out.AddPicture("bmp/Word.bmp", sheet);
}

}  // namespace demo
