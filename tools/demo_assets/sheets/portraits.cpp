// Portraits for message pictures, 96 x 96 in a gold frame: Wren, Elder Moss,
// Pip, the dark wizard and the Cinder Drake.
#include <cmath>

#include "image/mask.h"
#include "image/noise.h"
#include "image/paint.h"
#include "sheets/pictures.h"

namespace demo {
namespace {

// The side length of every portrait and of every mask drawn into one.
constexpr int kS = 96;

// Wraps PaintShaded with defaults that suit head-sized shapes. Eyes pass dither = false and a
// small radius for crisp irises.
void Shaded(Canvas& c, const Mask& m, Hue hue, int base, double radius = 8.0, double gain = 2.6, bool dither = true) {
    ShadeStyle s;
    s.radius = radius;
    s.gain = gain;
    s.dither = dither;
    PaintShaded(c, m, 0, 0, hue, base, s);
}

// Lights the backdrop from (40, 34): level 5 there, falling 4 levels per 70 pixels. For example,
// corner (95, 95) is about 82 pixels away and ends at about level 0.3.
Canvas Frame(Ramp backdrop) {
    Canvas c(kS, kS);
    for (int y = 0; y < kS; ++y)
        for (int x = 0; x < kS; ++x) {
            double d = std::hypot(x - 40.0, y - 34.0) / 70.0;
            c.Set(x, y, Shade(backdrop, DitherLevel(5.0 - d * 4.0, x, y)));
        }
    return c;
}

void Border(Canvas& c) {
    // Four nested one-pixel frames: ink outside, then gold 5 and gold 4, then orange 1 inside. A
    // gold 7 dot sits at each inner corner: (4,4), (4,91), (91,4) and (91,91).
    for (int k = 0; k < 4; ++k) FrameRect(c, k, k, kS - 2 * k, kS - 2 * k, k == 0 ? kInk : k == 3 ? Shade(kOrange, 1) : Shade(kGold, 6 - k));
    for (int x : {4, kS - 5})
        for (int y : {4, kS - 5}) c.Set(x, y, Shade(kGold, 7));
}

// Options read by Eyes, Features and HeadAndShoulders. (cx, cy) is the head centre that every
// feature offset is measured from.
struct Face {
    Hue skin = HueOf(kSkin);
    Ramp iris = kForest;
    bool eyesClosed = false;
    bool glowEyes = false;
    bool smile = true;
    double cx = 48, cy = 46;
};

// Places the eyes 9.5 pixels either side of the centre and 2 below. glowEyes is tested first, so
// it wins over eyesClosed.
void Eyes(Canvas& c, const Face& f) {
    for (int side = -1; side <= 1; side += 2) {
        double ex = f.cx + side * 9.5, ey = f.cy + 2;
        if (f.glowEyes) {
            Mask m(kS, kS);
            m.Ellipse(ex, ey, 4, 2.5);
            PaintFlat(c, m, 0, 0, Shade(kFire, 6));
            c.Set(static_cast<int>(ex), static_cast<int>(ey), kTextWhite);
            continue;
        }
        if (f.eyesClosed) {
            Line(c, static_cast<int>(ex - 4), static_cast<int>(ey), static_cast<int>(ex), static_cast<int>(ey - 2), kInk);
            Line(c, static_cast<int>(ex), static_cast<int>(ey - 2), static_cast<int>(ex + 4), static_cast<int>(ey), kInk);
            continue;
        }
        Mask white(kS, kS);
        white.Ellipse(ex, ey, 4.5, 5.5);
        PaintFlat(c, white, 0, 0, kTextWhite);
        Mask iris(kS, kS);
        // Iris and pupil shift half a pixel toward the nose (side * -0.5), so the eyes look
        // slightly inward.
        iris.Ellipse(ex + side * -0.5, ey + 1, 3.2, 4.2);
        Shaded(c, iris, HueOf(f.iris), 4, 2.0, 2.5, false);
        Mask pupil(kS, kS);
        pupil.Ellipse(ex + side * -0.5, ey + 1.5, 1.6, 2.2);
        PaintFlat(c, pupil, 0, 0, Shade(kInkRamp, 0));
        // A two-pixel catch light up and to the left, then a brow line that rises slightly to the
        // right.
        c.Set(static_cast<int>(ex - 1), static_cast<int>(ey - 1), kTextWhite);
        c.Set(static_cast<int>(ex - 2), static_cast<int>(ey - 1), kTextWhite);
        Line(c, static_cast<int>(ex - 5), static_cast<int>(ey - 5), static_cast<int>(ex + 4), static_cast<int>(ey - 6), kInk);
    }
}

// Draws on top of whatever is there, so it must run after the head is painted. It places the nose
// 9 to 10 pixels below the centre, the mouth 14 to 16 below, and three-pixel blush marks 13 pixels
// out on row cy + 10.
void Features(Canvas& c, const Face& f) {
    Eyes(c, f);
    c.Set(static_cast<int>(f.cx), static_cast<int>(f.cy + 9), f.skin.At(2));
    c.Set(static_cast<int>(f.cx + 1), static_cast<int>(f.cy + 10), f.skin.At(3));
    if (f.smile) {
        Line(c, static_cast<int>(f.cx - 4), static_cast<int>(f.cy + 14), static_cast<int>(f.cx), static_cast<int>(f.cy + 16), Shade(kCrimson, 2));
        Line(c, static_cast<int>(f.cx), static_cast<int>(f.cy + 16), static_cast<int>(f.cx + 4), static_cast<int>(f.cy + 14), Shade(kCrimson, 2));
    } else {
        Line(c, static_cast<int>(f.cx - 3), static_cast<int>(f.cy + 15), static_cast<int>(f.cx + 3), static_cast<int>(f.cy + 15), Shade(kCrimson, 2));
    }
    for (int side = -1; side <= 1; side += 2)
        for (int k = 0; k < 3; ++k) c.Set(static_cast<int>(f.cx + side * 13 + k - 1), static_cast<int>(f.cy + 10), Shade(kPink, 5));
}

// Painted in order shoulders, neck, head, each over the last, so the head covers the top of the
// neck. The shoulder ellipse is centred at y 104, below the 96-pixel canvas, so only its upper arc
// shows.
void HeadAndShoulders(Canvas& c, const Face& f, Ramp tunic) {
    Mask shoulders(kS, kS);
    shoulders.Ellipse(48, 104, 42, 30);
    Shaded(c, shoulders, HueOf(tunic), 4, 12.0);
    Mask neck(kS, kS);
    neck.Rect(40, 62, 16, 14);
    Shaded(c, neck, f.skin, 3, 4.0);
    Mask head(kS, kS);
    head.Ellipse(f.cx, f.cy, 21, 24);
    head.Ellipse(f.cx - 21, f.cy + 3, 3.5, 5.5).Ellipse(f.cx + 21, f.cy + 3, 3.5, 5.5);  // ears
    Shaded(c, head, f.skin, 5, 10.0);
}

}  // namespace

Canvas PortraitWren() {
    Canvas c = Frame(kSky);
    Face f;
    f.iris = kForest;
    // the scarf under the chin
    HeadAndShoulders(c, f, kRoyal);
    Mask scarf(kS, kS);
    // The scarf is painted after the head so it overlaps the chin. Hair and then features follow,
    // so the eyes sit on top.
    scarf.Ellipse(48, 74, 22, 7).Polygon({{60, 74}, {80, 84}, {74, 92}, {56, 80}});
    Shaded(c, scarf, HueOf(kRed), 4, 5.0);
    Mask hair(kS, kS);
    hair.Ellipse(49, 34, 25, 20);
    // Cutting everything from row 38 down leaves a cap. Then come two side locks, five fringe
    // points (odd ones 4 pixels shorter) and a tuft on top.
    hair.Subtract(Mask(kS, kS).Rect(0, 38, kS, kS));
    hair.Polygon({{24, 30}, {27, 56}, {32, 40}}).Polygon({{72, 30}, {70, 56}, {64, 40}});
    for (int k = 0; k < 5; ++k) hair.Polygon({{30.0 + k * 8, 30}, {34.0 + k * 8, 44 - (k % 2) * 4.0}, {39.0 + k * 8, 30}});
    hair.Polygon({{48, 16}, {60, 4}, {58, 18}});
    Shaded(c, hair, HueOf(kWood), 4, 7.0);
    Features(c, f);
    Outline(c, kInk);
    Border(c);
    return c;
}

Canvas PortraitMoss() {
    Canvas c = Frame(kLime);
    Face f;
    f.iris = kSlate;
    // This is already the Face default.
    f.smile = true;
    HeadAndShoulders(c, f, kForest);
    Mask beard(kS, kS);
    beard.Ellipse(48, 66, 20, 20).Polygon({{30, 60}, {48, 94}, {66, 60}});
    // A hole at (48, 60) keeps the mouth visible, since the mouth is drawn at cy + 14..16 =
    // 60..62.
    beard.Subtract(Mask(kS, kS).Ellipse(48, 60, 6, 2.5));
    Shaded(c, beard, GreyHue(), 12, 8.0);
    Mask sides(kS, kS);
    sides.Ellipse(27, 40, 6, 12).Ellipse(69, 40, 6, 12);
    Shaded(c, sides, GreyHue(), 12, 5.0);
    Features(c, f);
    for (int side = -1; side <= 1; side += 2) {  // bushy brows
        Mask brow(kS, kS);
        brow.Ellipse(48 + side * 9.5, 41, 6.5, 2.5);
        Shaded(c, brow, GreyHue(), 13, 2.0);
    }
    for (int k = 0; k < 3; ++k) Line(c, 36 + k * 8, 28 - (k % 2), 40 + k * 8, 28 - (k % 2), f.skin.At(3));  // forehead lines
    Outline(c, kInk);
    Border(c);
    return c;
}

Canvas PortraitPip() {
    Canvas c = Frame(kPink);
    // The wings are painted first, straight onto the backdrop, so the shoulders and head cover
    // their inner parts.
    Mask wings(kS, kS);
    wings.Ellipse(18, 50, 14, 24).Ellipse(78, 50, 14, 24);
    Shaded(c, wings, HueOf(kIce), 6, 8.0);
    Face f;
    f.iris = kPurple;
    HeadAndShoulders(c, f, kLime);
    Mask hair(kS, kS);
    hair.Ellipse(48, 40, 27, 24);
    // The face ellipse is taken out of the outer hair ellipse to leave a ring, the false Rect
    // drops everything from row 62 down, and two side locks are added back.
    hair.Subtract(Mask(kS, kS).Ellipse(48, 52, 19, 18));
    hair.Rect(0, 62, kS, kS, false);
    hair.Ellipse(26, 58, 6, 10).Ellipse(70, 58, 6, 10);
    Shaded(c, hair, HueOf(kPink), 5, 7.0);
    Mask flower(kS, kS);
    flower.Circle(66, 26, 5);
    Shaded(c, flower, HueOf(kGold), 6, 3.0);
    Features(c, f);
    Outline(c, kInk);
    Border(c);
    return c;
}

Canvas PortraitWizard() {
    Canvas c = Frame(kViolet);
    Face f;
    f.skin = HueOf(kSlate);
    f.glowEyes = true;
    f.smile = false;
    HeadAndShoulders(c, f, kPurple);
    Mask hood(kS, kS);
    hood.Ellipse(48, 42, 32, 34).Rect(16, 42, 64, 54);
    // The face opening is hollowed out 4 pixels below the head centre, so the hood's edge crosses
    // the forehead.
    hood.Subtract(Mask(kS, kS).Ellipse(48, 50, 19, 22));
    Shaded(c, hood, HueOf(kPurple), 3, 10.0);
    // Features are drawn before the shadow pass. The pass then darkens every other slate pixel in
    // rows 28 to 43, which is skin, not the fire-coloured eyes at row 48.
    Features(c, f);
    // the face in the hood's shadow
    for (int y = 28; y < 44; ++y)
        for (int x = 30; x < 66; ++x)
            if (RampOf(c.Get(x, y)) == kSlate && (x + y) % 2 == 0) c.Set(x, y, Darker(c.Get(x, y), 2));
    Outline(c, kInk);
    Border(c);
    return c;
}

// Crops a size x size square, enlarges it by the whole factor 88 / size, and centres it 4 pixels
// low. With size 44 the scale is 2, so the 88-pixel crop lands at (4, 8) and its lower rows fall
// under the border. No ink outline is added here.
Canvas PortraitFromSprite(const Canvas& sprite, int sx, int sy, int size, int backdropRamp) {
    Ramp backdrop = static_cast<Ramp>(backdropRamp);
    Canvas c = Frame(backdrop);
    Canvas crop = sprite.Crop(sx, sy, size, size);
    int scale = 88 / size;
    Canvas big = crop.Scaled(scale);
    c.Blit(big, (kS - big.Width()) / 2, (kS - big.Height()) / 2 + 4);
    Border(c);
    return c;
}

}  // namespace demo
