// "bmp/Window.bmp": the background of every text window. Windows copy its
// top-left w x h and frame it in palette entry 240, so it is an even texture
// with a lit top and left edge that looks right at any size.
// "bmp/StatusWindow.bmp": the 640 x 20 bar behind the stage HUD.
#include "generators.h"
#include "image/noise.h"
#include "image/paint.h"

namespace demo {

void AddWindowSheets(AssetSet& out) {
    Canvas window(640, 480, kNavy1);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            // a faint woven pattern: diagonal threads every four pixels
            bool thread = ((x + y) % 4 == 0) && ((x / 2 + y / 2) % 2 == 0);
            if (thread) window.Set(x, y, kNavy0);
        }
    window.FillRect(0, 0, 640, 1, kNavy3);
    window.FillRect(0, 0, 1, 480, kNavy3);
    window.FillRect(1, 1, 639, 1, kNavy2);
    window.FillRect(1, 1, 1, 479, kNavy2);
    out.AddPicture("bmp/Window.bmp", window);
    out.Cells().Note("bmp/Window.bmp", 0, 0, 640, 480, "window background: navy weave, lit top and left edges",
                     "message windows, menus, popups (top-left w x h, framed in entry 240)");

    Canvas bar(640, 20, kNavy0);
    GradientV(bar, 0, 0, 640, 19, Hue{242, 4}, 2.6, 0.2);
    for (int x = 0; x < 640; x += 4) bar.Set(x + 1, 8, kNavy2);
    bar.FillRect(0, 19, 640, 1, Shade(kGold, 4));
    bar.FillRect(0, 18, 640, 1, Shade(kOrange, 1));
    for (int x = 0; x < 640; x += 32) bar.Set(x + 16, 19, Shade(kGold, 7));
    out.AddPicture("bmp/StatusWindow.bmp", bar);
    out.Cells().Note("bmp/StatusWindow.bmp", 0, 0, 640, 20, "HUD bar: navy gradient with a gold rim", "stage top bar background");
}

}  // namespace demo
