// "bmp/GameMode.bmp": the title menu as pictures (used when the project draws
// the title menu from pictures): entry i is the 32-pixel strip at y = 32 i, in
// the order of the title list: new game, continue, challenge, free play,
// replay, options, quit.
#include <string>

#include "generators.h"
#include "sheets/lettering.h"

namespace demo {

void AddGameModeSheet(AssetSet& out) {
    const char* const entries[7] = {"NEW GAME", "CONTINUE", "CHALLENGE", "FREE PLAY", "REPLAY", "OPTIONS", "QUIT"};
    const int width = 192;
    Canvas sheet(width, 7 * 32, kClear);
    LetteringStyle s;
    s.sx = 2.6;
    s.sy = 2.6;
    s.gap = 2.0;
    s.fill = HueOf(kSand);
    s.top = 7.5;
    s.bottom = 4.0;
    s.outline = Shade(kInkRamp, 0);
    for (int i = 0; i < 7; ++i) {
        Canvas l = Lettering(entries[i], s);
        sheet.Blit(l, 0, i * 32 + (32 - l.Height()) / 2 + 1);
        out.Cells().Note("bmp/GameMode.bmp", 0, i * 32, width, 32, std::string("title entry ") + std::to_string(i) + ": \"" + entries[i] + "\"",
                         "title menu in picture mode (strip top = entry index x 32)");
    }
    out.AddPicture("bmp/GameMode.bmp", sheet);
}

}  // namespace demo
