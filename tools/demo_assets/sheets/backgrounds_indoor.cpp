// Backdrops in "bmp/back" for the forest, the cave, the volcano and the
// castle: 640 x 480, opaque, repeating across.
#include <cmath>

#include "generators.h"
#include "image/mask.h"
#include "image/noise.h"
#include "image/paint.h"
#include "sheets/scenery.h"
#include "sheets/tile_kit.h"

namespace demo {
namespace {

using namespace scenery;
// Every backdrop in this file is 640 x 480, and AddIndoorBackgrounds records the same size as each
// picture's cell.
constexpr int kW = 640, kH = 480;

// The layers go sky, light shafts, three trunk layers, canopy. Each step paints over the ones
// before it, so the canopy covers the tops of the trunks.
Canvas Forest() {
    Canvas c(kW, kH);
    Sky(c, 0, kH, HueOf(kForest), 2.6, 0.4);
    // shafts of light falling through the canopy
    for (int k = 0; k < 4; ++k) {
        // The four shafts start 160 px apart, at x = 80, 240, 400 and 560 on the top row.
        double x0 = 80 + k * 160;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                // The shaft's centre slants right by 0.35 px per row. For k = 0 at y = 479 the
                // centre is at 80 + 167.65 = 247.65.
                double d = std::fabs(x - (x0 + y * 0.35));
                // The falloff is 0.8 at the centre and 0 at 18 px out. A pixel is lightened only
                // when the falloff beats Bayer4(x, y), so fewer pixels pass toward the shaft's
                // edges.
                if (d < 18 && (18 - d) / 18.0 * 0.8 > Bayer4(x, y)) c.Set(x, y, Lighter(c.Get(x, y), 1));
            }
    }
    // trunks at three depths
    for (int layer = 0; layer < 3; ++layer) {
        // Each layer gets its own fixed seed (120, 121, 122), so the trunks land in the same
        // places on every run.
        Dice d(120 + layer);
        // Layers 0, 1 and 2 get 6, 8 and 10 trunks.
        int count = 6 + layer * 2;
        for (int i = 0; i < count; ++i) {
            // Trunks are spaced kW / count apart (about 106.7 px for 6 trunks), plus a random
            // offset from d.Range(0, 30).
            double x = i * (kW / double(count)) + d.Range(0, 30);
            // The base width grows with depth: 10, 18, 26, plus d.Range(0, 6).
            double w = 10 + layer * 8 + d.Range(0, 6);
            // Each trunk is painted at -kW, 0 and +kW. A trunk that crosses the left or right edge
            // then also shows on the other side.
            for (int wrap = -1; wrap <= 1; ++wrap) {
                Mask m(kW, kH);
                m.Rect(static_cast<int>(x - w / 2 + wrap * kW), 0, static_cast<int>(w), kH);
                ShadeStyle s;
                s.radius = w / 2;
                s.gain = 2.0;
                s.dither = true;
                // The front layer (2) uses kWood at level 2. Layers 0 and 1 use kForest at levels
                // 1 and 2.
                PaintShaded(c, m, 0, 0, HueOf(layer == 2 ? kWood : kForest), layer == 2 ? 2 : 1 + layer, s);
            }
        }
    }
    // the canopy at the top
    for (int x = 0; x < kW; ++x) {
        // Canopy depth per column is 40 plus 60 times the Fractal value. A value of 0.5 gives a 70
        // px band.
        int depth = 40 + static_cast<int>(Fractal(x, 0, 40, 3, 131, 16) * 60);
        // The level falls toward the band's bottom. With depth 70 it is 1.3 at y = 0 and 0.61 at y
        // = 69.
        for (int y = 0; y < depth; ++y) c.Set(x, y, Shade(kForest, DitherLevel(0.6 + (depth - y) * 0.01, x, y)));
    }
    return c;
}

Canvas Cave() {
    Canvas c(kW, kH);
    tile::Noise(c, 0, 0, kW, kH, HueOf(kViolet), 1.6, 1.6, 40, 141, kW);
    // stalactites hanging from the top, pillars of rock
    Dice d(142);
    // The stalactites go on their own canvas so Outline traces their shapes, not the noisy wall.
    // They are then blitted onto c.
    Canvas spikes(kW, kH);
    for (int i = 0; i < 14; ++i) {
        // Spikes sit 46 px apart. Length is 40 plus d.Range(0, 90) and width is 14 plus d.Range(0,
        // 14).
        double x = i * 46 + d.Range(0, 20), len = 40 + d.Range(0, 90), w = 14 + d.Range(0, 14);
        Mask m(kW, kH);
        // The triangle hangs from the top edge, with its tip at (x + 2, len).
        m.Polygon({{x - w / 2, 0}, {x + w / 2, 0}, {x + 2, len}});
        ShadeStyle s;
        s.radius = w / 2;
        s.gain = 2.0;
        s.dither = true;
        PaintShaded(spikes, m, 0, 0, HueOf(kViolet), 3, s);
    }
    Outline(spikes, Shade(kViolet, 0));
    c.Blit(spikes, 0, 0);
    // glowing crystals on the floor
    for (int i = 0; i < 8; ++i) {
        // The base line y sits at 470 minus d.Range(0, 40). Crystals start 80 px apart from x =
        // 30.
        double x = 30 + i * 80 + d.Range(0, 30), y = 470 - d.Range(0, 40);
        Mask m(kW, kH);
        // A tall crystal rises up to 52 px above the base. The second polygon adds a short crystal
        // to its right.
        m.Polygon({{x - 11, y}, {x - 6, y - 40}, {x + 1, y - 52}, {x + 9, y - 36}, {x + 11, y}});
        m.Polygon({{x + 8, y}, {x + 14, y - 22}, {x + 19, y - 26}, {x + 20, y}});
        ShadeStyle s;
        s.radius = 3;
        s.gain = 2.5;
        // Even i gives kWater and odd i gives kPurple.
        PaintShaded(c, m, 0, 0, HueOf(i % 2 ? kPurple : kWater), 4, s);
        for (int yy = static_cast<int>(y - 80); yy < y + 10; ++yy)
            for (int xx = static_cast<int>(x - 56); xx < x + 56; ++xx) {
                // The glow is measured from a point 24 px above the base, inside the tall crystal.
                double dd = std::sqrt((xx - x) * (xx - x) + (yy - y + 24) * (yy - y + 24));
                // !m.At leaves crystal pixels alone, so only the wall around them lightens. The
                // falloff runs from 0.7 at the centre to 0 at 56 px.
                if (dd < 56 && !m.At(xx, yy) && (1 - dd / 56) * 0.7 > Bayer4(xx, yy)) c.Set(xx, yy, Lighter(c.Get(xx, yy), 1));
            }
    }
    return c;
}

Canvas Volcano() {
    Canvas c(kW, kH);
    // Five stops run from position 0.0 to 1.0, from dark crimson to bright fire.
    const SkyStop stops[] = {{0.0, Shade(kCrimson, 0)}, {0.35, Shade(kCrimson, 1)}, {0.6, Shade(kFire, 1)}, {0.8, Shade(kFire, 2)}, {1.0, Shade(kFire, 3)}};
    // The 5 must match the number of entries in stops.
    BandedSky(c, 0, kH, stops, 5);
    // The peaks are drawn before the lava. The lava test below looks for their stone pixels.
    Peaks(c, 360, 230, 2, HueOf(kStone), 2, 151, kW, false);
    // lava rivers down the slopes
    for (int k = 0; k < 3; ++k) {
        double x0 = 100 + k * 210;
        for (int y = 200; y < kH; ++y) {
            // The centre wobbles ±12 px and drifts 0.2 px right per row below y 200. At y 479 that
            // drift is 55.8 px.
            int x = static_cast<int>(x0 + std::sin(y * 0.05 + k) * 12 + (y - 200) * 0.2);
            // Only pixels whose index lies between Shade(kStone, 0) and Shade(kStone, 7) are
            // replaced, so lava stays on the peaks and off the sky. The 5 px river has level 6 in
            // the middle three columns and level 4 at its two edges.
            for (int w = -2; w <= 2; ++w)
                if (c.Get(x + w, y) <= Shade(kStone, 7) && c.Get(x + w, y) >= Shade(kStone, 0)) c.Set(x + w, y, Shade(kFire, std::abs(w) < 2 ? 6 : 4));
        }
    }
    // The hills come after the lava and cover the lower ends of the rivers.
    Hills(c, 440, 60, 90, HueOf(kStone), 1, 152, kW);
    // ash and embers in the air
    Dice d(153);
    // There are 160 specks in rows 0 to 300. Whenever i % 3 is nonzero the speck is an ember
    // (kFire 5), and every third one is ash (kStone 3).
    for (int i = 0; i < 160; ++i) c.Set(d.Range(0, kW - 1), d.Range(0, 300), i % 3 ? Shade(kFire, 5) : Shade(kStone, 3));
    return c;
}

Canvas CastleHall() {
    Canvas c(kW, kH);
    tile::Bricks(c, 0, 0, kW, kH, HueOf(kViolet), 32, 16, Shade(kViolet, 0), 161, 2);
    // windows with moonlight, pillars between
    for (int k = 0; k < 4; ++k) {
        // Window centres are at 80, 240, 400 and 560. They sit halfway between the pillars drawn
        // below.
        double x = 80 + k * 160;
        Mask win(kW, kH);
        // The arch is a 56 x 130 rectangle from y 110 down, topped by a radius-28 circle, so the
        // glass spans y 82 to 239.
        win.Rect(static_cast<int>(x - 28), 110, 56, 130).Circle(x, 110, 28);
        // The sky level rises toward the top. It is 1.0 at y 240 and about 3.84 at y 82.
        for (int y = 0; y < kH; ++y)
            for (int xx = 0; xx < kW; ++xx)
                if (win.At(xx, y)) c.Set(xx, y, Shade(kNight, DitherLevel(1.0 + (240 - y) * 0.018, xx, y)));
        // The seed 170 + k gives each window a different star field.
        scenery::Stars(c, static_cast<int>(x - 26), 84, 52, 150, 8, 170 + k);
        // A vertical mullion and a horizontal transom at y 160 split the glass.
        c.FillRect(static_cast<int>(x - 2), 82, 4, 158, Shade(kStone, 2));
        c.FillRect(static_cast<int>(x - 28), 160, 56, 4, Shade(kStone, 2));
        Mask rim(kW, kH);
        // Subtracting the window from the larger arch (radius 34, 68 wide) leaves a 6 px stone
        // frame.
        rim.Rect(static_cast<int>(x - 34), 110, 68, 136).Circle(x, 110, 34);
        rim.Subtract(win);
        ShadeStyle s;
        s.radius = 4;
        s.gain = 2.0;
        PaintShaded(c, rim, 0, 0, HueOf(kStone), 4, s);
        // a banner under each window
        Mask banner(kW, kH);
        banner.Polygon({{x - 18, 262}, {x + 18, 262}, {x + 18, 330}, {x, 316}, {x - 18, 330}});
        // Only the radius changes. gain stays at 2.0 from the rim's style.
        s.radius = 3;
        PaintShaded(c, banner, 0, 0, HueOf(kCrimson), 4, s);
        Mask emblem(kW, kH);
        emblem.Circle(x, 286, 8);
        PaintShaded(c, emblem, 0, 0, HueOf(kGold), 5, s);
    }
    // Pillars are centred at x = 0, 160, 320 and 480. They are drawn after the windows.
    for (int k = 0; k < 4; ++k) {
        double x = k * 160;
        for (int y = 0; y < kH; ++y)
            for (int xx = static_cast<int>(x - 16); xx < x + 16; ++xx) {
                // u runs from -0.97 to 0.97 across 32 px. The level is about 4.33 at the left
                // edge, 3.8 in the middle and 0.46 at the right edge, less up to 0.96 lower down.
                double u = (xx - x + 0.5) / 16.0;
                // The modulo wraps the pillar at x = 0. Its left half lands at the right edge, so
                // the seam matches.
                c.Set((xx + kW) % kW, y, Shade(kStone, DitherLevel(3.8 - u * 2.0 - u * u * 1.5 - y * 0.002, xx, y)));
            }
    }
    // the floor's shadow
    for (int y = 400; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            if ((y - 400) / 80.0 > Bayer4(x, y)) c.Set(x, y, Darker(c.Get(x, y), 1));
    return c;
}

}  // namespace

// Each table entry is drawn, stored under its path, and noted as one full 640 x 480 cell with its
// description.
void AddIndoorBackgrounds(AssetSet& out) {
    const struct { const char* file; Canvas (*draw)(); const char* what; } layers[] = {
        {"bmp/back/Forest.bmp", Forest, "deep forest: trunks, canopy, light shafts (opaque)"},
        {"bmp/back/Cave.bmp", Cave, "cave wall with stalactites and glowing crystals (opaque)"},
        {"bmp/back/Volcano.bmp", Volcano, "volcano slopes under a red sky (opaque)"},
        {"bmp/back/CastleHall.bmp", CastleHall, "castle hall: bricks, moonlit windows, banners, pillars (opaque)"},
    };
    for (const auto& l : layers) {
        out.AddPicture(l.file, l.draw());
        out.Cells().Note(l.file, 0, 0, kW, kH, l.what, "stage background layer");
    }
}

}  // namespace demo
