// Message pictures in "bmp/picture" (shown by the picture command): the
// portraits, a map of the Emberwood, the controls card and the closing card.
#include <cmath>
#include <string>

#include "generators.h"
#include "image/mask.h"
#include "image/noise.h"
#include "image/paint.h"
#include "image/pixel_font.h"
#include "sheets/boss.h"
#include "sheets/lettering.h"
#include "sheets/pictures.h"
#include "sheets/scenery.h"
#include "sheets/star_shape.h"

namespace demo {
namespace {

// Fills the whole canvas with dithered sand shades, darker within 18 pixels of any border, then
// clears a ragged strip along all four sides. Opposite edges take the same bite depth at each
// column or row, so top and bottom tear alike, as do left and right.
void Parchment(Canvas& c) {
    const int w = c.Width(), h = c.Height();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The distance to the nearest border is scaled so it reaches 1 at 18 pixels. A pixel 9
            // pixels in gives 0.5 and loses (1 - 0.5) * 2.2 = 1.1 levels; from 18 pixels in,
            // nothing is lost.
            double edge = std::min({x, y, w - 1 - x, h - 1 - y}) / 18.0;
            double n = Fractal(x, y, 24, 3, 601);
            double level = 5.2 + (n - 0.5) * 1.6 - std::max(0.0, 1.0 - edge) * 2.2;
            c.Set(x, y, Shade(kSand, DitherLevel(level, x, y)));
        }
    // a torn edge
    for (int x = 0; x < w; ++x) {
        // Only x varies in this noise call, so each column gets one depth, truncated to whole
        // pixels and cleared from both the top and the bottom row.
        int bite = static_cast<int>(Fractal(x, 0, 6, 2, 602) * 5);
        for (int y = 0; y < bite; ++y) {
            c.Set(x, y, kClear);
            c.Set(x, h - 1 - y, kClear);
        }
    }
    for (int y = 0; y < h; ++y) {
        // A different seed from the column pass, so the side edges tear in a different pattern
        // from the top and bottom.
        int bite = static_cast<int>(Fractal(0, y, 6, 2, 603) * 5);
        for (int x = 0; x < bite; ++x) {
            c.Set(x, y, kClear);
            c.Set(w - 1 - x, y, kClear);
        }
    }
}

Canvas MapPicture() {
    const int w = 320, h = 240;
    Canvas c(w, h);
    Parchment(c);
    const uint8_t ink = Shade(kDirt, 1), sea = Shade(kWater, 4);
    // the coast: sea on the right and below
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The coast x wanders with the row: a sine term of up to 18 pixels plus noise scaled
            // by 20, added to 230. Only pixels still opaque after Parchment are touched, so the
            // torn edge stays clear.
            double coast = 230 + std::sin(y * 0.05) * 18 + Fractal(0, y, 20, 2, 604) * 20;
            if (x > coast && c.Opaque(x, y)) {
                // The sea is a sparse diagonal hatch, set only where x + 3y is a multiple of 9.
                if ((x + y * 3) % 9 == 0) c.Set(x, y, sea);
                if (std::fabs(x - coast) < 1.0) c.Set(x, y, ink);
            }
        }
    // mountains to the north, forest in the middle, the castle, the volcano
    for (int k = 0; k < 6; ++k) {
        // Six mountains 28 pixels apart, every other one 8 pixels lower. Each is two ink slopes
        // with a lighter ridge line down the middle.
        int x = 40 + k * 28, y = 60 + (k % 2) * 8;
        Line(c, x - 10, y + 10, x, y - 6, ink);
        Line(c, x, y - 6, x + 10, y + 10, ink);
        Line(c, x, y - 6, x + 3, y + 10, Shade(kDirt, 3));
    }
    // The fixed seed places the forest the same way on every run.
    Dice d(605);
    for (int k = 0; k < 22; ++k) {
        int x = 50 + d.Range(0, 120), y = 110 + d.Range(0, 50);
        // Each tree gets its own full-size mask so one crown is painted at a time. Outline is
        // limited to the 12 x 12 box around that tree.
        Mask t(w, h);
        t.Circle(x, y, 4);
        PaintFlat(c, t, 0, 0, Shade(kForest, 4));
        Outline(c, ink, false, x - 6, y - 6, 12, 12);
        c.FillRect(x, y + 4, 1, 3, ink);
    }
    scenery::Castle(c, 212, 84, 0.28, Shade(kDirt, 2), Shade(kGold, 6), Shade(kDirt, 3));
    Line(c, 196, 196, 208, 172, ink);
    Line(c, 208, 172, 216, 172, ink);
    Line(c, 216, 172, 228, 196, ink);
    c.FillRect(209, 168, 6, 3, Shade(kRed, 5));
    // the road, a dotted red line, ends in a cross
    double px = 30, py = 200;
    // Each segment runs from the previous point to p in 12 steps, and steps 0, 3, 6 and 9 get a 2
    // x 2 red dot. The first entry equals the start, so its four dots all land on (30, 200).
    const double path[][2] = {{30, 200}, {70, 180}, {110, 150}, {150, 120}, {190, 100}, {210, 90}};
    for (const auto& p : path) {
        for (int s = 0; s < 12; ++s) {
            double t = s / 12.0;
            int x = static_cast<int>(px + (p[0] - px) * t), y = static_cast<int>(py + (p[1] - py) * t);
            if (s % 3 == 0) c.FillRect(x, y, 2, 2, Shade(kRed, 4));
        }
        px = p[0];
        py = p[1];
    }
    // Two crossed lines mark the road's end.
    Line(c, 222, 200, 230, 208, Shade(kRed, 3));
    Line(c, 230, 200, 222, 208, Shade(kRed, 3));
    // compass rose and the title
    Mask rose(w, h);
    rose.Polygon(StarPoints(282, 40, 16, 4, 4));
    PaintFlat(c, rose, 0, 0, Shade(kDirt, 3));
    DrawText(c, 279, 16, "N", ink);
    DrawText(c, 24, 18, "THE EMBERWOOD", ink, 2);
    return c;
}

// Draws a cap of fixed height 22 with rounded corners, shaded, framed, and its label centred by
// TextWidth, 7 pixels down.
void KeyCap(Canvas& c, int x, int y, int w, const std::string& label) {
    Mask m(c.Width(), c.Height());
    m.RoundRect(x, y, w, 22, 3);
    ShadeStyle s;
    s.radius = 3;
    s.gain = 2.5;
    PaintShaded(c, m, 0, 0, GreyHue(), 12, s);
    FrameRect(c, x, y, w, 22, Grey(4));
    DrawText(c, x + (w - TextWidth(label)) / 2, y + 7, label, Grey(2));
}

Canvas Controls() {
    const int w = 320, h = 160;
    Canvas c(w, h, kNavy1);
    FrameRect(c, 0, 0, w, h, kFrameCream);
    FrameRect(c, 2, 2, w - 4, h - 4, kNavy3);
    LetteringStyle t;
    t.sx = 2;
    t.sy = 2;
    t.gap = 2;
    PutLetteringCentred(c, "CONTROLS", t, w / 2, 18);
    KeyCap(c, 44, 52, 22, "<");
    KeyCap(c, 92, 52, 22, ">");
    KeyCap(c, 68, 40, 22, "+");
    KeyCap(c, 68, 64, 22, "-");
    DrawText(c, 54, 96, "MOVE", kTextWhite, 2);
    // Rows sit at y = 36 + 28 i (36, 64, 92, 120). The fourth key, SPACE, is 48 wide instead of
    // 24.
    const struct { const char* key; const char* what; } rows[] = {{"Z", "JUMP / OK"}, {"X", "SWORD / BACK"}, {"C", "MAGIC"}, {"SPACE", "PAUSE"}};
    for (int i = 0; i < 4; ++i) {
        int y = 36 + i * 28;
        KeyCap(c, 160, y, i == 3 ? 48 : 24, rows[i].key);
        DrawText(c, 216, y + 7, rows[i].what, kTextWhite);
    }
    // arrows on the direction caps
    Line(c, 76, 45, 79, 42, Grey(2));
    // Chevrons point up on the cap at y 40 and down on the cap at y 64.
    Line(c, 79, 42, 82, 45, Grey(2));
    Line(c, 76, 75, 79, 78, Grey(2));
    Line(c, 79, 78, 82, 75, Grey(2));
    return c;
}

Canvas TheEnd() {
    const int w = 320, h = 120;
    Canvas c(w, h);
    scenery::Sky(c, 0, h, HueOf(kNight), 0.5, 3.5);
    scenery::Stars(c, 0, 0, w, h, 60, 611);
    LetteringStyle big;
    big.sx = 5;
    big.sy = 5;
    big.gap = 5;
    big.outlineWidth = 2;
    PutLetteringCentred(c, "THE END", big, w / 2, 48);
    LetteringStyle small;
    small.sx = 1.6;
    small.sy = 1.6;
    small.gap = 1.6;
    small.fill = HueOf(kSand);
    small.shadowX = 1;
    small.shadowY = 1;
    PutLetteringCentred(c, "THANK YOU FOR PLAYING", small, w / 2, 92);
    FrameRect(c, 0, 0, w, h, Shade(kGold, 5));
    return c;
}

}  // namespace

// Every picture is built while the table is initialised, then stored and recorded as a single cell
// covering its full size. The Drake portrait enlarges the 44 x 44 top-left square of sprite frame
// 8.
void AddPictures(AssetSet& out) {
    const struct { const char* file; Canvas picture; const char* what; } pictures[] = {
        {"bmp/picture/Wren.bmp", PortraitWren(), "portrait of Wren (96 x 96)"},
        {"bmp/picture/Moss.bmp", PortraitMoss(), "portrait of Elder Moss (96 x 96)"},
        {"bmp/picture/Pip.bmp", PortraitPip(), "portrait of Pip the fairy (96 x 96)"},
        {"bmp/picture/Wizard.bmp", PortraitWizard(), "portrait of the dark wizard (96 x 96)"},
        {"bmp/picture/Drake.bmp", PortraitFromSprite(DrakeFrame(8), 0, 0, 44, kCrimson), "portrait of the Cinder Drake (96 x 96)"},
        {"bmp/picture/Map.bmp", MapPicture(), "map of the Emberwood on parchment (320 x 240, keyed torn edge)"},
        {"bmp/picture/Controls.bmp", Controls(), "controls card (320 x 160): arrows move, Z jump/OK, X sword/back, C magic, SPACE pause"},
        {"bmp/picture/TheEnd.bmp", TheEnd(), "closing card \"THE END\" (320 x 120)"},
    };
    for (const auto& p : pictures) {
        out.AddPicture(p.file, p.picture);
        out.Cells().Note(p.file, 0, 0, p.picture.Width(), p.picture.Height(), p.what, "picture database entry");
    }
}

}  // namespace demo
