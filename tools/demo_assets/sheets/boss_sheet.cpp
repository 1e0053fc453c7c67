// "bmp/chara_sp/Drake.bmp": the boss, the Cinder Drake, on 64 x 64 cells for
// the character image database (cell width 2 blocks): cell c at
// ((c % 8) * 64, (c / 8) * 64), frames in the usual column order.
#include <cmath>
#include <string>

#include "generators.h"
#include "image/paint.h"
#include "sheets/boss.h"
#include "sheets/character_frames.h"
#include "sheets/creature_kit.h"

namespace demo {
namespace {

using namespace creature;
constexpr double kPi = 3.14159265358979323846;

// Pose parameters for one frame. PoseOf starts from these defaults, which are the standing frame,
// and overrides only what a frame changes; DrawDrake reads the fields to place every part.
struct DrakePose {
    double bodyX = 36, bodyY = 40;   // body centre
    double headX = 14, headY = 27;   // head centre
    double wing = 0.3;               // 0 folded .. 1 raised
    double wingFlap = 0.0;           // -1 down stroke .. 1 up stroke
    double step = 0.0;               // leg swing -1 .. 1
    double tail = 0.0;               // tail sway
    bool mouthOpen = false, fire = false;
    int mood = 0;                    // 0 calm, 1 hurt, 3 fierce
    bool lying = false;
};

// Unlisted frames, which means kStandA and any out-of-range index, keep the default pose. Climb
// and fly frames share the same two wing-beat poses.
DrakePose PoseOf(int f) {
    DrakePose p;
    switch (f) {
        case kStandB: p.bodyY = 41; p.headY = 28; p.tail = 0.5; break;
        case kWalk1: p.step = 1; p.bodyY = 40; p.tail = -0.6; break;
        case kWalk2: p.step = 0; p.bodyY = 38.5; p.headY = 26; p.tail = 0; break;
        case kWalk3: p.step = -1; p.bodyY = 40; p.tail = 0.6; break;
        case kWalk4: p.step = 0; p.bodyY = 38.5; p.headY = 26; break;
        case kJump: p.wing = 1.0; p.wingFlap = 1; p.bodyY = 34; p.headY = 20; p.step = 0.5; break;
        case kFall: p.wing = 0.8; p.wingFlap = -1; p.bodyY = 37; p.headY = 24; break;
        case kWindUp: p.headX = 22; p.headY = 16; p.wing = 0.7; p.mood = 3; p.mouthOpen = true; break;
        case kStrike: p.headX = 10; p.headY = 30; p.bodyX = 33; p.mood = 3; p.mouthOpen = true; p.step = 1; break;
        case kFollow: p.headX = 12; p.headY = 28; p.bodyX = 34; p.mood = 3; break;
        case kShoot: p.headX = 13; p.headY = 24; p.mood = 3; p.mouthOpen = true; p.fire = true; p.wing = 0.6; break;
        case kHurt: p.headX = 20; p.headY = 20; p.bodyX = 38; p.mood = 1; p.mouthOpen = true; p.wing = 0.9; break;
        case kDown: p.lying = true; p.mood = 1; break;
        case kClimbA: case kFlyA: p.wing = 1.0; p.wingFlap = 1; p.bodyY = 34; p.headY = 22; p.step = 0.6; break;
        case kClimbB: case kFlyB: p.wing = 0.9; p.wingFlap = -1; p.bodyY = 36; p.headY = 24; p.step = 0.6; break;
        case kCrouch: p.bodyY = 45; p.headY = 33; p.headX = 12; p.mood = 3; break;
        case kCheer: p.headX = 18; p.headY = 14; p.wing = 1.0; p.wingFlap = 0.5; p.mouthOpen = true; p.mood = 3; break;
        default: break;
    }
    return p;
}

// Wraps Body with the ramp's hue and a fixed final argument of 3.0, so callers give only the ramp,
// the shade base and the radius.
void Paint(Canvas& c, const Mask& m, Ramp r, int base, double radius = 4.0) { Body(c, m, HueOf(r), base, radius, 3.0); }

// Draws one wing into c. The far wing's root sits 5 pixels further right, and its membrane and
// bones are one shade darker, so it reads as being behind the body.
void Wing(Canvas& c, const DrakePose& p, bool far) {
    // A bat wing: an arm from the shoulder to the elbow, three long fingers,
    // and the membrane hanging between them in scallops.
    const double lift = p.wing * 15 + p.wingFlap * 4;
    const Point root{p.bodyX + (far ? 6 : 1), p.bodyY - 8};
    // lift raises the finger tips. A fully raised wing on the up stroke gives 15 + 4 = 19 pixels
    // at the top finger; the lower finger and the elbow scale this by 0.55 and the bottom finger
    // by 0.15, so the wing fans open.
    const Point elbow{root.x + 7, root.y - 4 - lift * 0.55};
    const Point tips[3] = {{root.x + 15 + (far ? 3 : 0), root.y - 6 - lift},
                           {root.x + 24 + (far ? 3 : 0), root.y - 2 - lift * 0.55},
                           {root.x + 24, root.y + 5 - lift * 0.15}};
    Mask membrane(64, 64);
    std::vector<Point> outline{root, elbow, tips[0]};
    // The outline runs root, elbow, first tip, then for each following tip a scallop point shifted
    // 3.5 left and 1.5 down before that tip. It closes at a point below and right of the root.
    for (int k = 0; k < 2; ++k) {
        Point a = tips[k], b = tips[k + 1];
        Point mid{(a.x + b.x) / 2 - 3.5, (a.y + b.y) / 2 + 1.5};  // scallop dips toward the elbow
        outline.push_back(mid);
        outline.push_back(b);
    }
    outline.push_back({root.x + 10, root.y + 6});
    membrane.Polygon(outline);
    Paint(c, membrane, kCrimson, far ? 3 : 4, 3.0);
    Mask bones(64, 64);
    bones.Capsule(root.x, root.y, elbow.x, elbow.y, 1.8);
    for (const Point& t : tips) bones.Capsule(elbow.x, elbow.y, t.x, t.y, 0.9);
    Paint(c, bones, kRed, far ? 2 : 3, 1.5);
    c.Set(static_cast<int>(elbow.x), static_cast<int>(elbow.y) - 2, Shade(kSand, 7));  // the thumb claw
}

// Paints back to front: far wing, tail, far legs, body, spikes, near legs, neck, near wing, head
// and eyes, then Ink, with the flame last. Moving a step changes which part overlaps which.
Canvas DrawDrake(int f) {
    DrakePose p = PoseOf(f);
    Canvas c(64, 64);
    // The defeated frame ignores the pose positions. It draws a fixed heap lying along the ground,
    // with mood-1 eyes.
    if (p.lying) {
        Mask body(64, 64);
        body.Ellipse(34, 54, 20, 9).Ellipse(12, 57, 9, 6);
        Paint(c, body, kRed, 4);
        Mask belly(64, 64);
        belly.Ellipse(32, 59, 16, 3.5);
        Paint(c, belly, kGold, 5, 2.0);
        Mask tail(64, 64);
        for (int i = 0; i < 8; ++i) tail.Circle(52 + i * 1.4, 58 - i * 0.3, 4.5 - i * 0.45);
        Paint(c, tail, kRed, 3, 2.5);
        Mask wing(64, 64);
        wing.Polygon({{26, 47}, {46, 38}, {52, 44}, {40, 50}});
        Paint(c, wing, kCrimson, 3, 3.0);
        Eyes(c, 9, 55, 4, 1);
        Ink(c);
        return c;
    }
    Wing(c, p, true);
    // tail: a chain of shrinking circles swinging behind, ending in a spade
    Mask tail(64, 64);
    for (int i = 0; i < 14; ++i) {
        double t = i / 13.0;
        // The tail starts 14 pixels behind the body centre and runs 16 right and 8 up. The sway
        // term is scaled by t, so the root stays put and only the far end swings. The radii shrink
        // from 6.5 to 1.7.
        double x = p.bodyX + 14 + t * 16, y = p.bodyY + 4 - t * 8 + std::sin(t * 3 + p.tail) * 3 * t;
        tail.Circle(x, y, 6.5 - t * 4.8);
        // Only the last circle gets the spade tip.
        if (i == 13) tail.Polygon({{x - 1, y - 4}, {x + 6, y - 5}, {x + 3, y + 2}});
    }
    Paint(c, tail, kRed, 3, 3.0);
    // far legs
    double legY = 62.5;
    // The far and near leg pairs apply swing with opposite signs. With step 1, the near right-hand
    // foot lands 4 pixels right of rest while the far right-hand foot lands 4 pixels left.
    double swing = p.step * 4;
    Mask farLeg(64, 64);
    farLeg.Capsule(p.bodyX + 10, p.bodyY + 4, p.bodyX + 12 - swing, legY - 3, 3.5);
    farLeg.Capsule(p.bodyX - 6, p.bodyY + 4, p.bodyX - 8 + swing, legY - 3, 3.2);
    Paint(c, farLeg, kRed, 2, 2.5);
    // body
    Mask body(64, 64);
    body.Ellipse(p.bodyX, p.bodyY, 17, 13);
    Paint(c, body, kRed, 4, 6.0);
    Mask belly(64, 64);
    belly.Ellipse(p.bodyX - 3, p.bodyY + 6, 12, 6);
    // Clipping to the body keeps the gold belly inside the red body shape.
    belly.Intersect(body);
    Paint(c, belly, kGold, 5, 3.0);
    for (int k = 0; k < 4; ++k)
        Line(c, static_cast<int>(p.bodyX - 12 + k * 6), static_cast<int>(p.bodyY + 3), static_cast<int>(p.bodyX - 10 + k * 6),
             static_cast<int>(p.bodyY + 11), Shade(kGold, 3));
    // spikes along the back
    for (int k = 0; k < 5; ++k) {
        // The |k - 2| term lowers the outer spikes, so the middle spike stands highest; k = 0 sits
        // 1.6 pixels below k = 2.
        double x = p.bodyX - 8 + k * 6, y = p.bodyY - 12 + std::fabs(k - 2) * 0.8;
        Mask s(64, 64);
        s.Polygon({{x - 2.5, y + 2}, {x + 1, y - 5}, {x + 3, y + 2}});
        Paint(c, s, kSand, 6, 1.5);
    }
    // near legs with claws
    Mask leg(64, 64);
    leg.Capsule(p.bodyX + 9, p.bodyY + 5, p.bodyX + 11 + swing, legY - 3, 4.2);
    leg.Capsule(p.bodyX - 7, p.bodyY + 5, p.bodyX - 9 - swing, legY - 3, 3.8);
    Paint(c, leg, kRed, 4, 3.0);
    for (double fx : {p.bodyX + 11 + swing, p.bodyX - 9 - swing}) {
        Mask claw(64, 64);
        claw.RoundRect(static_cast<int>(fx - 6), static_cast<int>(legY - 3), 9, 3, 1.2);
        Paint(c, claw, kRed, 3, 1.5);
        for (int k = 0; k < 3; ++k) c.Set(static_cast<int>(fx - 7 + k * 3), static_cast<int>(legY - 1), Shade(kSand, 7));
    }
    // neck and head
    Mask neck(64, 64);
    // Seven circles interpolate from the front of the body to behind the head, raised by up to 4
    // pixels at the middle by the sine arch. In the default pose they run from (26, 34) to (18,
    // 30), with the middle circle at (22, 28).
    for (int i = 0; i <= 6; ++i) {
        double t = i / 6.0;
        double x = p.bodyX - 10 + (p.headX + 4 - (p.bodyX - 10)) * t;
        double y = p.bodyY - 6 + (p.headY + 3 - (p.bodyY - 6)) * t - std::sin(t * kPi) * 4;
        neck.Circle(x, y, 7.5 - t * 2.0);
    }
    Paint(c, neck, kRed, 4, 4.0);
    // The near wing goes after the neck but before the head, so it covers the base of the neck
    // while the head stays on top.
    Wing(c, p, false);
    // a long wedge of a head: skull, tapering snout, heavy brow
    Mask head(64, 64);
    head.Ellipse(p.headX + 3, p.headY, 8.0, 6.5);
    head.Polygon({{p.headX, p.headY - 4.5}, {p.headX - 12, p.headY - 1.5}, {p.headX - 13, p.headY + 2.5}, {p.headX + 1, p.headY + 5.5}});
    // Passing false takes the open-mouth wedge out of the head mask, leaving a gap between the
    // upper snout and the jaw.
    if (p.mouthOpen) head.Polygon({{p.headX - 12, p.headY + 2.5}, {p.headX - 1, p.headY + 1.5}, {p.headX - 1, p.headY + 6}}, false);
    Paint(c, head, kRed, 5, 4.0);
    if (p.mouthOpen) {
        Mask jaw(64, 64);
        jaw.Polygon({{p.headX - 1, p.headY + 4}, {p.headX - 11, p.headY + 8}, {p.headX - 10, p.headY + 10}, {p.headX + 3, p.headY + 7}});
        Paint(c, jaw, kRed, 4, 2.0);
        c.Set(static_cast<int>(p.headX - 9), static_cast<int>(p.headY + 7), kTextWhite);
        c.Set(static_cast<int>(p.headX - 6), static_cast<int>(p.headY + 6), kTextWhite);
        c.Set(static_cast<int>(p.headX - 11), static_cast<int>(p.headY + 3), kTextWhite);
    } else {
        Line(c, static_cast<int>(p.headX - 12), static_cast<int>(p.headY + 3), static_cast<int>(p.headX + 2), static_cast<int>(p.headY + 4), Shade(kRed, 1));
        c.Set(static_cast<int>(p.headX - 9), static_cast<int>(p.headY + 4), kTextWhite);  // a fang over the lip
        c.Set(static_cast<int>(p.headX - 5), static_cast<int>(p.headY + 4), kTextWhite);
    }
    Line(c, static_cast<int>(p.headX - 5), static_cast<int>(p.headY - 4), static_cast<int>(p.headX + 3), static_cast<int>(p.headY - 6), Shade(kRed, 2));  // brow
    for (int k = 0; k < 2; ++k) {  // horns sweeping back
        Mask horn(64, 64);
        double hx = p.headX + 3 + k * 4, hy = p.headY - 5;
        horn.Polygon({{hx - 2, hy + 1}, {hx + 9 + k * 2, hy - 7 + k * 2}, {hx + 2, hy + 2}});
        Paint(c, horn, kSand, k ? 5 : 6, 1.5);
    }
    c.Set(static_cast<int>(p.headX - 10), static_cast<int>(p.headY), Shade(kInkRamp, 1));  // nostril
    int ex = static_cast<int>(p.headX - 1), ey = static_cast<int>(p.headY - 2);
    // Hurt frames use the shared eye drawing. Other moods get a gold eye with a slit pupil, and
    // mood 3 adds a slanted brow line.
    if (p.mood == 1) {
        Eyes(c, ex, ey, 0, 1);
    } else {
        c.FillRect(ex - 1, ey - 1, 4, 3, Shade(kGold, 7));
        c.FillRect(ex, ey - 1, 1, 3, Shade(kInkRamp, 0));  // a slit pupil
        if (p.mood == 3) Line(c, ex - 2, ey - 3, ex + 3, ey - 1, Shade(kInkRamp, 1));
    }
    Ink(c);
    // The flame is painted after Ink, so the inking pass does not run over it.
    if (p.fire) {  // a tongue of flame from the mouth
        Mask flame(64, 64);
        double mx = p.headX - 11, my = p.headY + 5;
        flame.Polygon({{mx, my - 2}, {mx - 10, my - 6}, {mx - 8, my - 1}, {mx - 12, my + 2}, {mx - 7, my + 3}, {mx - 9, my + 8}, {mx, my + 3}});
        Paint(c, flame, kFire, 5, 3.0);
        Mask core(64, 64);
        core.Ellipse(mx - 3, my + 0.5, 3, 1.5);
        PaintFlat(c, core, 0, 0, Shade(kFire, 7));
    }
    return c;
}

}  // namespace

Canvas DrakeFrame(int frame) { return DrawDrake(frame); }

// Frames fill an 8 by 3 grid left to right. Frame 19 lands at ((19 % 8) * 64, (19 / 8) * 64) =
// (192, 128), and with 20 frames the last four cells of the third row stay clear.
void AddBossSheet(AssetSet& out) {
    const std::string path = "bmp/chara_sp/Drake.bmp";
    Canvas sheet(8 * 64, 3 * 64, kClear);
    for (int f = 0; f < kFrameCount; ++f) {
        int x = (f % 8) * 64, y = (f / 8) * 64;
        sheet.Blit(DrawDrake(f), x, y, false);
        out.Cells().Note(path, x, y, 64, 64, std::string("cell ") + std::to_string(f) + ": Cinder Drake, " + FrameName(f),
                         "character graphic kind 4 (cell width 2)");
    }
    out.AddPicture(path, sheet);
}

}  // namespace demo
