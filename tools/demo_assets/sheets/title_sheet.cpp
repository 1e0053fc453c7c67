// "bmp/Title.bmp": the title picture, 640 x 480 opaque. Sunset over the
// Emberwood: the castle on its hill, the forest, and Wren on the near hill with
// the sword raised. The title menu stands over the middle of the lower half
// (x 192..416 from y 240), which the picture keeps dark and quiet.
#include <cmath>

#include "generators.h"
#include "image/mask.h"
#include "image/noise.h"
#include "image/paint.h"
#include "image/pixel_font.h"
#include "sheets/character_frames.h"
#include "sheets/humanoid.h"
#include "sheets/lettering.h"
#include "sheets/scenery.h"
#include "sheets/tile_kit.h"

namespace demo {
namespace {

using namespace scenery;
// Full-screen size; every layer canvas and mask below is allocated at this size so they blit at
// (0, 0).
constexpr int kW = 640, kH = 480;

void SunsetSky(Canvas& c) {
    const SkyStop stops[] = {{0.00, Shade(kNight, 0)}, {0.12, Shade(kNight, 1)}, {0.24, Shade(kViolet, 2)},
                             {0.36, Shade(kPurple, 2)}, {0.46, Shade(kPink, 2)}, {0.55, Shade(kCrimson, 4)},
                             {0.62, Shade(kOrange, 4)}, {0.68, Shade(kOrange, 5)}, {0.74, Shade(kGold, 6)}, {1.0, Shade(kGold, 7)}};
    // Banded gradient over rows 0..360 from the ten stops, night at the top warming to gold near
    // the horizon; lower rows are later covered by hills.
    BandedSky(c, 0, 360, stops, 10);
    Stars(c, 0, 0, kW, 110, 90, 201);
    Orb(c, 455, 262, 38, HueOf(kGold), 6, 70);
    // long thin clouds, lit from below by the sun
    const double clouds[][4] = {{110, 175, 90, 5}, {250, 205, 120, 6}, {80, 238, 70, 4}, {560, 190, 80, 5}, {575, 128, 45, 3}};
    // Each cloud is a long ellipse (centre x, centre y, half-width, half-height) plus a smaller
    // puff above and to its right.
    for (const auto& cl : clouds) {
        Mask m(kW, kH);
        m.Ellipse(cl[0], cl[1], cl[2], cl[3]).Ellipse(cl[0] + cl[2] * 0.4, cl[1] - cl[3] * 0.5, cl[2] * 0.5, cl[3] * 0.9);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                if (!m.At(x, y)) continue;
                // Bottom-edge pixels (nothing below) take sunlit orange, pixels within two rows of
                // the top take purple, and the body pink.
                uint8_t col = !m.At(x, y + 1) ? Shade(kOrange, 6) : !m.At(x, y - 2) ? Shade(kPurple, 3) : Shade(kPink, 3);
                c.Set(x, y, col);
            }
    }
}

// Layers far to near: violet peaks, then a hill whose crest at y 310 (420 - 110) sits under the
// castle placed at x 520, y 318.
void CastleHill(Canvas& c) {
    Canvas layer(kW, kH);
    Peaks(layer, 350, 150, 4, HueOf(kViolet), 3, 211, kW, false);
    c.Blit(layer, 0, 0);
    Canvas hill(kW, kH);
    Mask m(kW, kH);
    m.Ellipse(520, 420, 200, 110);
    PaintShaded(hill, m, 0, 0, HueOf(kViolet), 2, {20.0, 1.5, 1.0, false, true});
    c.Blit(hill, 0, 0);
    Castle(c, 520, 318, 1.05, Shade(kViolet, 1), Shade(kGold, 7), Shade(kOrange, 4));
}

void Forest(Canvas& c) {
    Canvas trees(kW, kH);
    TreeLine(trees, 392, 34, 26, HueOf(kForest), 2, 221, kW);
    // warm the tree tops toward the sun
    Recolour(trees, 0, 0, kW, kH, [](int x, int y, uint8_t col) {
        // Only on the sun's side (x > 300) and every third diagonal pixel, so bright tree tops
        // turn a speckled orange rather than solid.
        if (RampOf(col) == kForest && LevelOf(col) >= 3 && x > 300 && (x + y) % 3 == 0) return Shade(kOrange, 2);
        return col;
    });
    c.Blit(trees, 0, 0);
}

void NearHill(Canvas& c) {
    Mask m(kW, kH);
    // Ellipse crest at y 370 near x 120; the rectangle fills the bottom 50 rows so ground spans
    // the whole width.
    m.Ellipse(120, 520, 330, 150);
    m.Rect(0, 430, kW, 50);
    Canvas hill(kW, kH);
    ShadeStyle s{30.0, 1.6, 1.2, false, true};
    PaintShaded(hill, m, 0, 0, HueOf(kForest), 3, s);
    // grass blades along the crest, lit orange on their right side
    for (int x = 0; x < kW; ++x)
        for (int y = 0; y < kH; ++y)
            if (m.At(x, y) && !m.At(x, y - 1)) {
                int h = 2 + static_cast<int>(Hash(x, 0, 231) % 4);
                for (int k = 1; k <= h; ++k) hill.Set(x, y - k, (x % 3 == 0) ? Shade(kOrange, 3) : Shade(kForest, 3));
                break;
            }
    c.Blit(hill, 0, 0);
}

void Hero(Canvas& c) {
    HumanoidLook l;
    l.hair = HueOf(kWood);
    l.scarf = true;
    l.weapon = HumanoidLook::kSword;
    HumanoidPose p = HumanoidFramePose(kCheer);
    p.eyes = 0;
    p.mouthOpen = false;
    p.handFront = {9.5, 13.0};   // the sword held up toward the castle
    p.weaponAngle = 42;
    p.lean = 0.5;
    // Mirrored to face right toward the castle, then enlarged four times from the small sprite.
    Canvas hero = DrawHumanoid(l, p).MirroredX().Scaled(4);
    // rim light from the sunset on the hero's right side
    Canvas lit = hero;
    for (int y = 0; y < hero.Height(); ++y)
        for (int x = 1; x < hero.Width(); ++x)
            if (hero.Opaque(x, y) && hero.Get(x, y) != kInk && !hero.Opaque(x + 4, y)) lit.Set(x, y, Lighter(hero.Get(x, y), 1));
    c.Blit(lit, 30, 250);
}

void Embers(Canvas& c) {
    Dice d(241);
    for (int i = 0; i < 70; ++i) {
        // Seventy draws over rows 200..470, some skipped below, so fewer than 70 embers end up
        // drawn.
        int x = d.Range(0, kW - 1), y = d.Range(200, 470);
        // The skipped box is slightly wider and taller than the menu area so no spark touches it.
        if (x > 180 && x < 430 && y > 236) continue;  // keep the menu area quiet
        if (d.Range(0, 4) == 0) tile::Glint(c, x, y, kPaleYellow, Shade(kOrange, 5));
        else c.Set(x, y, d.Range(0, 1) ? Shade(kGold, 7) : Shade(kOrange, 6));
    }
}

void Logo(Canvas& c) {
    LetteringStyle big;
    big.sx = 6.0;
    big.sy = 6.5;
    big.gap = 6.0;
    big.fill = HueOf(kGold);
    big.top = 7.8;
    big.bottom = 2.2;
    big.outline = kInk;
    big.outlineWidth = 2;
    big.shadowX = 3;
    big.shadowY = 4;
    big.shadow = Shade(kCrimson, 0);
    // Title centred at x 320 with its crimson shadow offset 3 right and 4 down.
    PutLetteringCentred(c, "EMBERWOOD", big, kW / 2, 92);
    LetteringStyle sub;
    sub.sx = 2.0;
    sub.sy = 2.0;
    sub.gap = 2.0;
    sub.fill = HueOf(kSand);
    sub.top = 7.5;
    sub.bottom = 5.5;
    sub.shadowX = 1;
    sub.shadowY = 1;
    PutLetteringCentred(c, "A QUORVEL ADVENTURE", sub, kW / 2, 150);
}

void Credits(Canvas& c) {
    const char* text = "MADE WITH QUORVEL";
    int w = TextWidth(text);
    // A one-pixel shadow first, then the text up and left over it, right-aligned about 10 pixels
    // from the screen's edge.
    DrawText(c, kW - w - 9, kH - 15, text, Shade(kInkRamp, 0));
    DrawText(c, kW - w - 10, kH - 16, text, Shade(kForest, 5));
}

}  // namespace

// Painted back to front on a black base, each step over the last: embers come after the hero so
// they can sit on him, and the lettering last so nothing covers it.
void AddTitlePicture(AssetSet& out) {
    Canvas c(kW, kH, kBlack);
    SunsetSky(c);
    CastleHill(c);
    Forest(c);
    NearHill(c);
    Hero(c);
    Embers(c);
    Logo(c);
    Credits(c);
    out.AddPicture("bmp/Title.bmp", c);
    out.Cells().Note("bmp/Title.bmp", 0, 0, kW, kH, "title picture \"EMBERWOOD\": sunset, castle, forest, Wren on a hill",
                     "title scene, whole screen");
}

}  // namespace demo
