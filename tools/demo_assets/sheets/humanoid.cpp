/*
 * Draws a two-legged figure into a 32 x 32 cell from a look (colours, head style, weapon, body
 * flags) and a pose (hip, hand and foot targets, lean, face and view flags). HumanoidFramePose
 * turns a frame column into a pose by overriding only some of the HumanoidPose defaults.
 * DrawHumanoid places hip, shoulder and head from the pose and stature, solves each elbow and knee
 * with Joint, and paints the parts back to front as shaded masks, calling Head and Weapon at fixed
 * points in that order. One ink outline then rings the whole figure, and a lying pose is drawn
 * upright first and then turned by RotateLying.
 */
#include "sheets/humanoid.h"

#include <algorithm>
#include <cmath>

#include "image/paint.h"
#include "sheets/character_frames.h"

namespace demo {
namespace {

constexpr double kPi = 3.14159265358979323846;

// A mid shade of a hue: the 15-step greys sit higher than the 8-step ramps.
int Mid(Hue hue, int level) { return hue.count > 8 ? level + 6 : level; }

// Shades one mask as a rounded body at the canvas origin. base is the ramp step for the middle of
// the part, and radius and gain go straight into ShadeStyle, so parts that omit them share these
// defaults.
void Part(Canvas& c, const Mask& m, Hue hue, int base, double radius = 2.0, double gain = 2.5) {
    ShadeStyle s;
    s.radius = radius;
    s.gain = gain;
    PaintShaded(c, m, 0, 0, hue, base, s);
}

// end is this function's own copy, so when Joint pulls an out-of-reach end closer, the lower
// capsule stops at the shortened point while the caller's pose stays unchanged. r0 and r1 are the
// upper and lower radii. Both capsules are merged before shading, so the whole limb is shaded as
// one body.
void Limb(Canvas& c, Point root, Point end, double upper, double lower, double bend, double r0, double r1, Hue hue,
          int base) {
    Point joint = Joint(root, end, upper, lower, bend);
    Mask a(32, 32), b(32, 32);
    a.Capsule(root.x, root.y, joint.x, joint.y, r0);
    b.Capsule(joint.x, joint.y, end.x, end.y, r1);
    a.Union(b);
    Part(c, a, hue, base, 1.6, 2.5);
}

// A 5 x 3 rounded sole that reaches 3 px in front of the foot point, toward the left where the
// figure faces, plus a 3 x 2 ankle block above it. For foot (14.5, 30) the sole covers x 11..15,
// rows 28..30, and the ankle covers x 13..15, rows 27..28.
void Boot(Canvas& c, Point foot, Hue hue, int base) {
    Mask m(32, 32);
    m.RoundRect(static_cast<int>(std::floor(foot.x - 3.0)), static_cast<int>(std::floor(foot.y - 1.5)), 5, 3, 1.2);
    m.Rect(static_cast<int>(std::floor(foot.x - 1.0)), static_cast<int>(std::floor(foot.y - 2.5)), 3, 2);
    Part(c, m, hue, base, 1.5, 2.0);
}

// Draws the hand-held weapon along the direction d from the hand point. Every size below is a
// distance along d or across it along p, so one shape serves every weaponAngle. kNone draws
// nothing.
void Weapon(Canvas& c, const HumanoidLook& look, Point hand, double angleDeg) {
    double a = angleDeg * kPi / 180.0;
    double dx = -std::sin(a), dy = -std::cos(a);  // 0 = up, 90 = toward the left
    // p is d turned a quarter turn. At 0 degrees d = (0, -1) and p = (1, 0); at 90 degrees d =
    // (-1, 0) and p = (0, -1).
    double px = -dy, py = dx;                       // across the blade
    switch (look.weapon) {
        case HumanoidLook::kSword: {
            Mask blade(32, 32);
            // The blade runs from 2.5 to 11 px past the hand, which leaves the first stretch for
            // the grip and for the cross guard at 2 px.
            blade.Capsule(hand.x + dx * 2.5, hand.y + dy * 2.5, hand.x + dx * 11.0, hand.y + dy * 11.0, 1.1);
            Part(c, blade, look.blade, look.blade.Top() - 2, 1.0, 3.0);
            Mask guard(32, 32);
            // The cross guard is a short capsule reaching 2.6 px to each side of the blade line, 2
            // px out from the hand.
            guard.Capsule(hand.x + dx * 2 + px * 2.6, hand.y + dy * 2 + py * 2.6, hand.x + dx * 2 - px * 2.6,
                          hand.y + dy * 2 - py * 2.6, 0.9);
            Part(c, guard, HueOf(kGold), 5, 1.0, 2.0);
            // One pommel pixel 1.5 px behind the hand, on the side away from the blade.
            c.Set(static_cast<int>(hand.x - dx * 1.5), static_cast<int>(hand.y - dy * 1.5), Shade(kGold, 4));
            break;
        }
        case HumanoidLook::kSpear: {
            Mask shaft(32, 32);
            // The shaft runs from 6 px behind the hand to 9 px ahead of it. The triangular head
            // starts at the shaft end 2 px to each side and comes to a point at 14 px.
            shaft.Capsule(hand.x - dx * 6, hand.y - dy * 6, hand.x + dx * 9, hand.y + dy * 9, 0.8);
            Part(c, shaft, HueOf(kWood), 4, 1.0, 2.0);
            Mask tip(32, 32);
            tip.Polygon({{hand.x + dx * 9 + px * 2, hand.y + dy * 9 + py * 2},
                         {hand.x + dx * 14, hand.y + dy * 14},
                         {hand.x + dx * 9 - px * 2, hand.y + dy * 9 - py * 2}});
            Part(c, tip, look.blade, look.blade.Top() - 2, 1.0, 3.0);
            break;
        }
        case HumanoidLook::kStaff: {
            Mask shaft(32, 32);
            // The orb's centre at 9.5 px and its radius 2.2 make it overlap the shaft end at 8 px.
            shaft.Capsule(hand.x - dx * 7, hand.y - dy * 7, hand.x + dx * 8, hand.y + dy * 8, 0.9);
            Part(c, shaft, HueOf(kWood), 4, 1.0, 2.0);
            Mask orb(32, 32);
            orb.Circle(hand.x + dx * 9.5, hand.y + dy * 9.5, 2.2);
            Part(c, orb, look.blade, look.blade.Top() - 1, 2.0, 2.5);
            break;
        }
        case HumanoidLook::kBone: {
            Mask bone(32, 32);
            // The shaft runs from 1 to 8 px, and two knob circles 1.2 px either side of the far
            // end form the club head.
            bone.Capsule(hand.x + dx * 1, hand.y + dy * 1, hand.x + dx * 8, hand.y + dy * 8, 1.0);
            bone.Circle(hand.x + dx * 8 + px * 1.2, hand.y + dy * 8 + py * 1.2, 1.4);
            bone.Circle(hand.x + dx * 8 - px * 1.2, hand.y + dy * 8 - py * 1.2, 1.4);
            Part(c, bone, HueOf(kSand), 6, 1.0, 2.0);
            break;
        }
        case HumanoidLook::kNone:
            break;
    }
}

// Paints in layers: the head disc, the jaw for skulls, then either the back of the head (which
// returns early) or the head style, then an optional beard, the eyes, and the cheek and mouth
// pixels.
void Head(Canvas& c, const HumanoidLook& look, const HumanoidPose& pose, Point h) {
    const double r = look.headR;
    Mask skull(32, 32);
    skull.Circle(h.x, h.y, r);
    // Skull heads use sand instead of the skin hue, with a base one step higher (6 against 5).
    Part(c, skull, look.head == HumanoidLook::kSkull ? HueOf(kSand) : look.skin, look.head == HumanoidLook::kSkull ? 6 : 5,
         3.0, 2.5);
    if (look.head == HumanoidLook::kSkull) {
        Mask jaw(32, 32);
        // The jaw sits just below the centre, and two dark sand pixels are set on its lower row.
        jaw.RoundRect(static_cast<int>(h.x - 3.5), static_cast<int>(h.y + 2), 6, 4, 1.2);
        Part(c, jaw, HueOf(kSand), 5, 1.5, 2.0);
        c.Set(static_cast<int>(h.x - 2), static_cast<int>(h.y + 4), Shade(kSand, 2));
        c.Set(static_cast<int>(h.x), static_cast<int>(h.y + 4), Shade(kSand, 2));
    }
    if (pose.backView) {
        Mask back(32, 32);
        back.Circle(h.x, h.y, r);
        // The false flag takes away everything from 0.55 r below the centre downward, so only the
        // top of the disc gets hair or gear. With r = 5.2 the cut starts about 2.9 px below the
        // centre.
        back.Rect(0, static_cast<int>(h.y + r * 0.55), 32, 32, false);
        // Only the hair style uses the hair hue here. Every other head kind, skull and horns
        // included, uses headGear.
        if (look.head == HumanoidLook::kHair) Part(c, back, look.hair, Mid(look.hair, 4), 3.0, 2.5);
        else Part(c, back, look.headGear, Mid(look.headGear, 4), 3.0, 2.5);
        // Returning here means back-view frames get no beard, eyes, cheek or mouth.
        return;
    }
    switch (look.head) {
        case HumanoidLook::kHair: {
            Mask hair(32, 32);
            hair.Circle(h.x + 0.6, h.y - 0.8, r + 0.4);
            // the face shows below a fringe and in front of the ear
            hair.Subtract(Mask(32, 32).Rect(0, static_cast<int>(h.y - 1.0), static_cast<int>(h.x + 1.0), 32));
            // A second cut clears the front of the face from 2.5 px above the centre, forward of
            // h.x - 3. This reaches higher than the first cut.
            hair.Subtract(Mask(32, 32).Rect(0, static_cast<int>(h.y - 2.5), static_cast<int>(h.x - 3.0), 32));
            // A 4 x 4 block behind the face carries the hair down the back of the head to about
            // h.y + 3.
            hair.Rect(static_cast<int>(h.x + 1.0), static_cast<int>(h.y - 1), 4, 4);
            // a tuft at the crown
            hair.Capsule(h.x + 1, h.y - r, h.x + 3.5, h.y - r - 1.8, 0.9);
            Part(c, hair, look.hair, Mid(look.hair, 4), 2.5, 2.5);
            break;
        }
        case HumanoidLook::kHelmet: {
            Mask helm(32, 32);
            helm.Circle(h.x + 0.3, h.y - 0.5, r + 0.8);
            // The helmet disc is trimmed just below the centre line, and a 5 x 4 neck guard is
            // added behind it.
            helm.Subtract(Mask(32, 32).Rect(0, static_cast<int>(h.y + 0.5), 32, 32));
            helm.Rect(static_cast<int>(h.x + 1), static_cast<int>(h.y), 5, 4);
            Part(c, helm, look.headGear, Mid(look.headGear, 5), 2.5, 3.0);
            // A one-row rim of width r + 1 is drawn across the front of the face at centre height,
            // in step 2 of the gear hue.
            c.FillRect(static_cast<int>(h.x - r), static_cast<int>(h.y), static_cast<int>(r) + 1, 1, look.headGear.At(2));
            Mask plume(32, 32);
            plume.Capsule(h.x + 1, h.y - r - 0.5, h.x + 5, h.y - r + 1.5, 1.3);
            Part(c, plume, HueOf(kRed), 5, 1.5, 2.0);
            break;
        }
        case HumanoidLook::kHood: {
            Mask hood(32, 32);
            hood.Circle(h.x + 0.8, h.y - 0.3, r + 1.2);
            // An ellipse just ahead of and below the centre is cut out for the face. A triangle
            // trailing back and down forms the cape.
            hood.Subtract(Mask(32, 32).Ellipse(h.x - 1.8, h.y + 1.0, r * 0.72, r * 0.8));
            hood.Polygon({{h.x + 2, h.y}, {h.x + 7, h.y + 5}, {h.x + 1, h.y + 5}});
            Part(c, hood, look.headGear, Mid(look.headGear, 4), 2.5, 2.5);
            break;
        }
        case HumanoidLook::kWizardHat: {
            Mask hat(32, 32);
            hat.Polygon({{h.x - r - 1.5, h.y - 1.5}, {h.x + r + 2, h.y - 1.5}, {h.x + 4, h.y - r - 7}});
            hat.Ellipse(h.x + 0.3, h.y - 1.5, r + 2.2, 1.4);
            Part(c, hat, look.headGear, 4, 2.0, 2.5);
            c.Set(static_cast<int>(h.x + 1), static_cast<int>(h.y - 6), Shade(kGold, 7));
            break;
        }
        case HumanoidLook::kHorns: {
            Mask horns(32, 32);
            horns.Polygon({{h.x - 3, h.y - r + 1.5}, {h.x - 5.5, h.y - r - 3.5}, {h.x - 0.5, h.y - r + 0.5}});
            horns.Polygon({{h.x + 2, h.y - r + 1}, {h.x + 4.5, h.y - r - 3.5}, {h.x + 4.5, h.y - r + 2}});
            Part(c, horns, HueOf(kSand), 6, 1.0, 2.0);
            break;
        }
        case HumanoidLook::kSkull:
            break;
    }
    if (look.beard) {
        Mask b(32, 32);
        // The beard is an ellipse round the chin plus a triangle pointing down to h.y + 9. It uses
        // a fixed step 12 of the 15-step grey, so it skips Mid.
        b.Ellipse(h.x - 1.2, h.y + 3.2, 3.6, 3.0);
        b.Polygon({{h.x - 4.5, h.y + 3}, {h.x + 1.5, h.y + 3}, {h.x - 2, h.y + 9}});
        Part(c, b, GreyHue(), 12, 2.0, 2.0);
    }
    // eyes on the near side of the face (looking left)
    const int ey = static_cast<int>(std::floor(h.y + 0.3));
    // In the default pose the head centre is (16.1, 9.7), so ey = 10, e1 = 13 and e2 = 16, putting
    // both eyes at or forward of the centre column.
    const int e1 = static_cast<int>(std::floor(h.x - 2.8)), e2 = static_cast<int>(std::floor(h.x + 0.6));
    // Glowing eyes and skulls share dark 2 x 2 sockets. The lit pixel is fire for glowEyes and
    // crimson for a skull without glowEyes. The return skips the cheek and mouth.
    if (look.glowEyes || look.head == HumanoidLook::kSkull) {
        uint8_t socket = Shade(kInkRamp, 1);
        c.FillRect(e1 - 1, ey - 1, 2, 2, socket);
        c.FillRect(e2 - 1, ey - 1, 2, 2, socket);
        uint8_t glow = look.glowEyes ? Shade(kFire, 6) : Shade(kCrimson, 6);
        c.Set(e1 - 1, ey, glow);
        c.Set(e2, ey, glow);
        return;
    }
    uint8_t ink = Shade(kInkRamp, 1);
    // The hurt face draws a > at e1 and a < at e2, two arrowheads pointing at each other.
    if (pose.eyes == 1) {
        c.Set(e1, ey - 1, ink);
        c.Set(e1 + 1, ey, ink);
        c.Set(e1, ey + 1, ink);
        c.Set(e2, ey - 1, ink);
        c.Set(e2 - 1, ey, ink);
        c.Set(e2, ey + 1, ink);
    } else if (pose.eyes == 2) {
        c.Set(e1 - 1, ey, ink);
        c.Set(e1, ey - 1, ink);
        c.Set(e1 + 1, ey, ink);
        c.Set(e2 - 1, ey, ink);
        c.Set(e2, ey - 1, ink);
        c.Set(e2 + 1, ey, ink);
    } else {
        c.FillRect(e1, ey - 1, 1, 3, ink);
        c.FillRect(e2, ey - 1, 1, 3, ink);
        c.Set(e1, ey - 1, kTextWhite);
        c.Set(e2, ey - 1, kTextWhite);
    }
    // A beard covers both cheek and mouth, so neither is drawn when there is one.
    if (!look.beard) {
        c.Set(e1 - 1, ey + 2, look.skin.At(3));  // cheek shade under the near eye
        if (pose.mouthOpen) {
            c.Set(static_cast<int>(h.x - 2), static_cast<int>(h.y + 3), Shade(kCrimson, 2));
            c.Set(static_cast<int>(h.x - 1), static_cast<int>(h.y + 3), Shade(kCrimson, 2));
        }
    }
}

// Standing pixel (sx, sy) lands at (31 - sy, sx), so feet on row 31 move to column 0 and the head
// moves to the right. For example, head centre (16, 10) goes to (21, 16).
Canvas RotateLying(const Canvas& standing) {
    // Falls over backwards: the head ends up on the right, the figure on the ground.
    Canvas out(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) out.Set(x, y, standing.Get(y, 31 - x));
    // Finds the lowest opaque row and moves the picture down so that row becomes row 31, which
    // puts the body on the ground. A blank input leaves lowest at -1, which gives an offset of 32.
    int lowest = -1;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (out.Opaque(x, y)) lowest = y;
    Canvas shifted(32, 32);
    shifted.Blit(out, 0, 31 - lowest);
    return shifted;
}

}  // namespace

// The joint is where a circle of radius upper round root meets a circle of radius lower round end.
// A target closer than 0.01 px is treated as lying straight below the root, so the divisions by d
// stay defined.
Point Joint(Point root, Point& end, double upper, double lower, double bend) {
    double dx = end.x - root.x, dy = end.y - root.y;
    double d = std::sqrt(dx * dx + dy * dy);
    const double reach = upper + lower - 0.05;
    if (d < 0.01) {
        dx = 0;
        dy = 1;
        d = 0.01;
    }
    // reach stays 0.05 px short of upper + lower, so even a fully stretched limb keeps a small
    // bend. With two bones of 3.6, d = 7.15 gives a = 3.575 and h ≈ 0.42. The clamp writes the
    // shortened end back through the reference.
    if (d > reach) {  // the limb cannot reach: pull the end in along the line
        end = {root.x + dx / d * reach, root.y + dy / d * reach};
        d = reach;
    }
    // a is how far along root-to-end the foot of the joint lies, and h is how far the joint stands
    // off that line; max keeps the root argument from going negative. For root (0, 0), end (0, 6)
    // and bones of 3.6: a = 3, h ≈ 1.99, so the joint is at (1.99 × bend, 3). bend +1 points it
    // toward +x, the figure's back.
    double a = (upper * upper - lower * lower + d * d) / (2 * d);
    double h = std::sqrt(std::max(0.0, upper * upper - a * a));
    double mx = root.x + dx * a / d, my = root.y + dy * a / d;
    return {mx + (dy / d) * h * bend, my - (dx / d) * h * bend};
}

// Starts from the HumanoidPose defaults (standing, weapon carried) and overrides only what each
// frame needs. kStandA and any unlisted frame keep the defaults.
HumanoidPose HumanoidFramePose(int frame) {
    HumanoidPose p;
    switch (frame) {
        case kStandA:
            break;
        case kStandB:
            // Compared with kStandA, the hip sits 0.5 px lower and both hands 0.8 px lower.
            p.hipY = 23.0;
            p.handFront = {12.0, 21.8};
            p.handBack = {21.0, 21.8};
            p.weaponAngle = 200;
            break;
        case kWalk1:
            // Walk frames 1 and 3 have both feet down with their places swapped. Frames 2 and 4
            // lift the back or the front foot to y 26.5 and raise the hip 0.9 px.
            p.footFront = {11.5, 30};
            p.footBack = {21.0, 30};
            p.handFront = {18.5, 21};
            p.handBack = {13.0, 21};
            p.lean = 0.8;
            break;
        case kWalk2:
            p.hipY = 21.6;
            p.footFront = {15.5, 30};
            p.footBack = {18.5, 26.5};
            p.handFront = {15.5, 21.5};
            p.handBack = {17.5, 21.5};
            p.lean = 0.8;
            break;
        case kWalk3:
            p.footFront = {21.0, 30};
            p.footBack = {11.5, 30};
            p.handFront = {11.0, 20};
            p.handBack = {20.5, 21};
            p.lean = 0.8;
            break;
        case kWalk4:
            p.hipY = 21.6;
            p.footFront = {17.5, 26.5};
            p.footBack = {16.0, 30};
            p.handFront = {13.5, 21};
            p.handBack = {19.5, 21.5};
            p.lean = 0.8;
            break;
        case kJump:
            // The hip rises 2.5 px above the default and both hands go up. The weapon angle only
            // shows when drawn is set.
            p.hipY = 20.0;
            p.lean = 1.0;
            p.footFront = {13.0, 26.5};
            p.footBack = {19.5, 28.5};
            p.handFront = {11.0, 13.5};
            p.handBack = {21.5, 15.0};
            p.weaponAngle = 40;
            break;
        case kFall:
            p.hipY = 21.0;
            p.footFront = {14.0, 30.5};
            p.footBack = {19.5, 29.0};
            p.handFront = {9.5, 16.5};
            p.handBack = {23.5, 15.5};
            p.weaponAngle = 70;
            p.mouthOpen = true;
            break;
        case kWindUp:
            // The three attack frames hold the weapon in the hand and swing it from -25 degrees
            // (up and a little back) through 95 (forward) to 150 (forward and down). Meanwhile the
            // lean goes from -1.2 back to 2.2 forward.
            p.drawn = true;
            p.lean = -1.2;
            p.hipX = 17.0;
            p.footFront = {13.0, 30};
            p.footBack = {20.5, 30};
            p.handFront = {19.5, 13.0};
            p.handBack = {22.0, 21.0};
            p.weaponAngle = -25;
            break;
        case kStrike:
            p.drawn = true;
            p.lean = 2.2;
            p.hipX = 15.5;
            p.footFront = {10.5, 30};
            p.footBack = {21.5, 30};
            p.handFront = {8.0, 19.5};
            p.handBack = {20.5, 20.0};
            p.weaponAngle = 95;
            p.mouthOpen = true;
            break;
        case kFollow:
            p.drawn = true;
            p.lean = 1.5;
            p.hipX = 15.5;
            p.footFront = {11.0, 30};
            p.footBack = {21.0, 30};
            p.handFront = {10.0, 24.0};
            p.handBack = {20.5, 20.5};
            p.weaponAngle = 150;
            break;
        case kShoot:
            // drawn stays false, so the spark appears at the front hand while the weapon stays on
            // the back.
            p.castGlow = true;
            p.lean = 1.0;
            p.footFront = {12.5, 30};
            p.footBack = {20.0, 30};
            p.handFront = {7.5, 17.5};
            p.handBack = {20.5, 21.0};
            p.weaponAngle = 100;
            p.mouthOpen = true;
            break;
        case kHurt:
            p.lean = -2.0;
            p.hipX = 17.5;
            p.footFront = {15.0, 30};
            p.footBack = {21.0, 29};
            p.handFront = {12.0, 14.5};
            p.handBack = {23.0, 15.5};
            p.weaponAngle = 30;
            p.eyes = 1;
            p.mouthOpen = true;
            p.headTilt = -1.0;
            break;
        case kDown:
            // The scarfWave from the nested kHurt call is replaced after the switch by kDown's own
            // phase.
            p = HumanoidFramePose(kHurt);
            p.lying = true;
            p.eyes = 1;
            break;
        case kClimbA:
        case kClimbB: {
            bool a = frame == kClimbA;
            // The A and B climbing frames swap which hand is high (11.5) and which foot is raised
            // (27).
            p.backView = true;
            p.footFront = {a ? 14.0 : 14.5, a ? 30.0 : 27.0};
            p.footBack = {a ? 19.0 : 18.5, a ? 27.0 : 30.0};
            p.handFront = {12.5, a ? 11.5 : 16.0};
            p.handBack = {20.5, a ? 16.0 : 11.5};
            break;
        }
        case kFlyA:
        case kFlyB: {
            bool a = frame == kFlyA;
            p.hipX = 19.0;
            p.hipY = 21.0;
            // A 4 px forward lean with the feet trailing far back and both hands forward. A and B
            // swap the heights within each pair.
            p.lean = 4.0;
            p.footFront = {24.0, a ? 25.0 : 27.0};
            p.footBack = {26.0, a ? 27.0 : 24.5};
            p.handFront = {8.5, a ? 17.0 : 19.0};
            p.handBack = {11.5, a ? 20.0 : 17.5};
            p.weaponAngle = 100;
            break;
        }
        case kCrouch:
            p.hipY = 26.0;
            p.footFront = {12.5, 30};
            p.footBack = {20.0, 30};
            p.handFront = {12.5, 26.5};
            p.handBack = {20.5, 26.5};
            p.weaponAngle = 120;
            break;
        case kCheer:
            p.drawn = true;
            p.hipY = 22.0;
            p.footFront = {14.0, 30};
            p.footBack = {19.0, 30};
            p.handFront = {13.0, 9.5};
            p.handBack = {21.5, 19.5};
            p.weaponAngle = 5;
            p.eyes = 2;
            p.mouthOpen = true;
            break;
        default:
            break;
    }
    // sin reads this as radians, so each frame column gets its own flutter phase, 1.7 apart.
    p.scarfWave = frame * 1.7;
    return p;
}

// Paints back to front on a fresh canvas: scarf, carried weapon, back arm, back leg and boot, back
// hand, torso and belt, front leg and boot, head, held weapon, front arm and hand, back-view
// sheath and glow, then the outline. Later parts overwrite earlier ones, so moving a call changes
// what hides what.
Canvas DrawHumanoid(const HumanoidLook& look, const HumanoidPose& pose) {
    if (pose.lying) {
        // A lying pose is drawn standing and then turned, so it follows the same body rules as
        // every other frame.
        HumanoidPose up = pose;
        up.lying = false;
        return RotateLying(DrawHumanoid(look, up));
    }
    Canvas c(32, 32);
    const double st = look.stature;
    // Stature raises the shoulder by st and the hip by 0.4 st, and lengthens each leg bone by 0.2
    // st; the feet stay where the pose puts them. For the hero default this gives hip (16.5,
    // 22.5), shoulder (16.5, 15.5) and head centre (16.1, 9.7).
    Point hip{pose.hipX, pose.hipY - st * 0.4};
    Point shoulder{pose.hipX - pose.lean, pose.hipY - 7.0 - st};
    Point head{shoulder.x - 0.4 - pose.headTilt, shoulder.y - look.headR - 0.6};
    const double thigh = 4.6 + st * 0.2, shin = 4.6 + st * 0.2, upper = 3.6, fore = 3.6;
    const double limbR = look.bony ? 1.0 : 1.8, armR = look.bony ? 0.9 : 1.5;
    Hue legHue = look.bony ? HueOf(kSand) : look.legs;
    Hue armHue = look.bony ? HueOf(kSand) : look.top;
    Point footF = pose.footFront, footB = pose.footBack, handF = pose.handFront, handB = pose.handBack;
    // Limb roots sit 1.5 px either side of the hip, and at the shoulder 1.5 px forward or 2 px
    // back and 1.2 px down. Front roots are on the lower-x side.
    Point hipF{hip.x - 1.5, hip.y}, hipB{hip.x + 1.5, hip.y};
    Point shF{shoulder.x - 1.5, shoulder.y + 1.2}, shB{shoulder.x + 2.0, shoulder.y + 1.2};
    if (pose.backView) {  // seen from behind the near limbs swap sides
        std::swap(hipF, hipB);
        std::swap(shF, shB);
    }

    // the scarf flutters behind, drawn first so everything covers its root
    if (look.scarf && !pose.backView) {
        // Five circles run from 2 px to 10.5 px behind the shoulder, sinking 2 px and shrinking
        // from radius 1.6 to 1.1. Their swing, sin(scarfWave + 4t) × 1.3 t, is zero at the root
        // and largest at the tip.
        Mask s(32, 32);
        for (int i = 0; i < 5; ++i) {
            double t = i / 4.0;
            double x = shoulder.x + 2 + t * 8.5, y = shoulder.y - 0.5 + t * 2.0 + std::sin(pose.scarfWave + t * 4) * 1.3 * t;
            s.Circle(x, y, 1.6 - t * 0.5);
        }
        Part(c, s, look.scarfHue, 4, 1.5, 2.0);
    }
    // a weapon that is not in the hand hangs on the back, behind everything
    if (!pose.drawn && !pose.backView && look.weapon != HumanoidLook::kNone) {
        // The sheath runs from above and behind the shoulder down to behind the hip. A sword gets
        // a wood sheath and three gold hilt pixels; the other weapons are shown in their blade
        // hue.
        Mask sheath(32, 32);
        sheath.Capsule(shoulder.x + 3.8, shoulder.y - 2.8, hip.x + 4.0, hip.y - 1.0, 0.9);
        Part(c, sheath, look.weapon == HumanoidLook::kSword ? HueOf(kWood) : look.blade, 3, 1.0, 2.0);
        if (look.weapon == HumanoidLook::kSword) {
            c.Set(static_cast<int>(shoulder.x + 3.8), static_cast<int>(shoulder.y - 3.8), Shade(kGold, 5));
            c.Set(static_cast<int>(shoulder.x + 2.8), static_cast<int>(shoulder.y - 2.3), Shade(kGold, 4));
            c.Set(static_cast<int>(shoulder.x + 4.8), static_cast<int>(shoulder.y - 2.3), Shade(kGold, 4));
        }
    }
    // back arm and leg, a shade darker
    Limb(c, shB, handB, upper, fore, 1, armR, armR * 0.9, armHue, Mid(armHue, 3));
    // A robe hides the legs, so no back leg or boot is drawn.
    if (!look.robe) {
        Limb(c, hipB, footB, thigh, shin, -1, limbR, limbR * 0.9, legHue, Mid(legHue, 3));
        Boot(c, footB, look.boots, Mid(look.boots, 3));
    }
    Mask hand(32, 32);
    hand.Circle(handB.x, handB.y, look.bony ? 1.1 : 1.4);
    Part(c, hand, look.bony ? HueOf(kSand) : look.skin, 4, 1.0, 2.0);

    // torso
    Mask torso(32, 32);
    // The torso is a trapezoid from the shoulder to 1 px below the hip, widening 0.4 px each side,
    // with a disc at the top for round shoulders. hw is 3.6, or 2.6 for bony figures.
    double hw = look.bony ? 2.6 : 3.6;
    torso.Polygon({{shoulder.x - hw, shoulder.y}, {shoulder.x + hw, shoulder.y}, {hip.x + hw + 0.4, hip.y + 1.0},
                   {hip.x - hw - 0.4, hip.y + 1.0}});
    torso.Circle(shoulder.x, shoulder.y + 0.8, hw);
    // A robe adds a skirt that flares 2.5 px past the hips down to row 31. Other figures that are
    // not bony get a short flare down to hip.y + 2.6.
    if (look.robe) torso.Polygon({{hip.x - hw - 0.5, hip.y - 1}, {hip.x + hw + 0.5, hip.y - 1}, {hip.x + hw + 2.5, 31}, {hip.x - hw - 2.5, 31}});
    else if (!look.bony) torso.Polygon({{hip.x - hw - 0.3, hip.y - 1}, {hip.x + hw + 0.3, hip.y - 1}, {hip.x + hw + 1.2, hip.y + 2.6}, {hip.x - hw - 1.2, hip.y + 2.6}});
    Part(c, torso, look.bony ? HueOf(kSand) : look.top, Mid(look.top, 4), 3.0, 2.5);
    if (look.bony) {  // ribs
        for (int k = 0; k < 3; ++k)
            c.FillRect(static_cast<int>(shoulder.x - 2), static_cast<int>(shoulder.y + 2 + k * 2), 4, 1, Shade(kSand, 2));
    } else if (!look.robe) {
        // The belt is one row across the hip in step 2 of the boots hue, with a single gold pixel
        // 1 px forward of the hip centre.
        c.FillRect(static_cast<int>(std::floor(hip.x - hw)), static_cast<int>(std::floor(hip.y - 0.5)),
                   static_cast<int>(hw * 2 + 1), 1, look.boots.At(2));  // belt
        c.Set(static_cast<int>(std::floor(hip.x - 1)), static_cast<int>(std::floor(hip.y - 0.5)), Shade(kGold, 6));
    }

    if (!look.robe) {
        Limb(c, hipF, footF, thigh, shin, -1, limbR, limbR * 0.9, legHue, Mid(legHue, 4));
        Boot(c, footF, look.boots, Mid(look.boots, 4));
    } else {
        // Under a robe only a 4 x 2 shoe patch shows, on rows 30 and 31 below the front foot.
        c.FillRect(static_cast<int>(footF.x - 2), 30, 4, 2, look.boots.At(3));
    }
    // The head comes after the body, so it covers the neck, and before the front arm, so a raised
    // hand can cross the face.
    Head(c, look, pose, head);

    // front arm, weapon, hand
    if (!pose.backView && pose.drawn && look.weapon != HumanoidLook::kNone) Weapon(c, look, handF, pose.weaponAngle);
    Limb(c, shF, handF, upper, fore, 1, armR, armR * 0.9, armHue, Mid(armHue, 5));
    Mask handFM(32, 32);
    handFM.Circle(handF.x, handF.y, look.bony ? 1.1 : 1.5);
    Part(c, handFM, look.bony ? HueOf(kSand) : look.skin, 5, 1.0, 2.0);
    // In back view the weapon is drawn last, as a diagonal across the back from right shoulder to
    // left hip.
    if (pose.backView && look.weapon != HumanoidLook::kNone) {  // the weapon slung across the back
        Mask sheath(32, 32);
        sheath.Capsule(shoulder.x + 4, shoulder.y - 1, shoulder.x - 3, hip.y, 0.9);
        Part(c, sheath, HueOf(kWood), 3, 1.0, 2.0);
    }
    if (pose.castGlow) {
        Mask glow(32, 32);
        glow.Circle(handF.x - 2.5, handF.y - 0.5, 2.4);
        Part(c, glow, HueOf(kGold), 6, 2.0, 1.5);
    }
    Outline(c, kInk);
    // The three spark pixels, 4 px from the glow centre, are set after the outline pass, so that
    // pass does not ring them.
    if (pose.castGlow) {
        int gx = static_cast<int>(handF.x - 2.5), gy = static_cast<int>(handF.y - 0.5);
        c.Set(gx - 4, gy, Shade(kGold, 7));
        c.Set(gx, gy - 4, Shade(kGold, 7));
        c.Set(gx, gy + 4, Shade(kGold, 6));
    }
    return c;
}

}  // namespace demo
