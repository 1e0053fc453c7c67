/*
 * Draws the 32 x 32 world-map hero. Front and back views are painted here layer by layer: legs and
 * boots, the back sheath, body and belt, arms and hands, scarf, head, hair, then face or hilt.
 * Each layer is a mask shaded over what came before, and one ink outline follows. Side views reuse
 * the shared humanoid drawing with a walk pose and are mirrored for the right-hand facing. Step 0
 * and step 1 give the two walk frames.
 */
#include "sheets/map_hero.h"

#include "image/paint.h"
#include "sheets/character_frames.h"
#include "sheets/humanoid.h"

namespace demo {
namespace {

// Shades a whole-canvas mask at the origin with a fixed gain of 2.5. The radius defaults to 2.
void Shaded(Canvas& c, const Mask& m, Hue hue, int base, double radius = 2.0) {
    ShadeStyle s;
    s.radius = radius;
    s.gain = 2.5;
    PaintShaded(c, m, 0, 0, hue, base, s);
}

Canvas FrontOrBack(bool front, int step) {
    Canvas c(32, 32);
    // On step 1 the body, arms, scarf, head, hair and face are drawn one row higher. The legs
    // instead swap which one is raised.
    const int lift = step ? 1 : 0;
    // legs: one steps while the other carries
    for (int k = 0; k < 2; ++k) {
        // At step 0 the left leg (k 0) is raised and the right one lowered; step 1 swaps them. A
        // lowered leg ends at 29.5 instead of 28, and its boot starts one row lower.
        bool up = (k == 0) == (step == 0);
        Mask leg(32, 32);
        double x = k ? 18.5 : 13.5;
        leg.Capsule(x, 24, x, up ? 28.0 : 29.5, 1.8);
        Shaded(c, leg, HueOf(kSlate), 3);
        Mask boot(32, 32);
        boot.RoundRect(static_cast<int>(x - 2.5), up ? 28 : 29, 5, 3, 1.2);
        Shaded(c, boot, HueOf(kWood), 3);
    }
    // The sheath is drawn before the body, so the body covers the middle of it.
    if (!front) {  // the sword on the back, under the scarf
        Mask sheath(32, 32);
        sheath.Capsule(20, 11, 12, 24, 1.0);
        Shaded(c, sheath, HueOf(kWood), 3);
    }
    Mask body(32, 32);
    body.Polygon({{11, 17.0 - lift}, {21, 17.0 - lift}, {22.5, 26}, {9.5, 26}});
    Shaded(c, body, HueOf(kRoyal), 4, 3.0);
    // A one-row belt is painted flat over the shaded body.
    c.FillRect(10, 23, 12, 1, Shade(kWood, 2));
    for (int k = 0; k < 2; ++k) {  // arms swinging opposite to the legs
        Mask arm(32, 32);
        double x = k ? 22.5 : 9.5;
        // fwd is the opposite of up for the same side, so each arm swings against its own leg. At
        // step 0 the right arm is forward.
        bool fwd = (k == 0) != (step == 0);
        arm.Capsule(x, 18.0 - lift, x + (k ? 0.5 : -0.5), fwd ? 22.5 : 24.0, 1.5);
        Shaded(c, arm, HueOf(kRoyal), 3);
        Mask hand(32, 32);
        hand.Circle(x + (k ? 0.5 : -0.5), fwd ? 23.0 : 24.5, 1.4);
        Shaded(c, hand, HueOf(kSkin), 5);
    }
    Mask scarf(32, 32);
    scarf.RoundRect(11, static_cast<int>(15 - lift), 10, 3, 1.5);
    if (front) scarf.Capsule(18, 17.0 - lift, 19, 21.0 - lift, 1.2);
    else scarf.Capsule(13, 17.0 - lift, 11 + step, 23.0 - lift, 1.3);
    Shaded(c, scarf, HueOf(kRed), 4);
    Mask head(32, 32);
    head.Circle(16, 10.0 - lift, 6.0);
    Shaded(c, head, HueOf(kSkin), 5, 3.0);
    Mask hair(32, 32);
    hair.Circle(16, 9.0 - lift, 6.4);
    // The hair circle is cut off below a row. In front that row is 9, with a gap over the forehead
    // from x 11 to 20. Behind it is row 14, so the hair covers more of the head.
    if (front) hair.Rect(0, static_cast<int>(9 - lift), 32, 32, false).Rect(11, static_cast<int>(7 - lift), 10, 3, false);
    else hair.Rect(0, static_cast<int>(14 - lift), 32, 32, false);
    // The same small tuft above the crown is added in both views.
    hair.Capsule(17, 3.0 - lift, 19.5, 1.5 - lift, 1.0);
    Shaded(c, hair, HueOf(kWood), 4, 2.5);
    if (front) {
        // Each eye is a three-pixel ink column with a white top pixel. Two darker skin pixels sit
        // at row 13 on either side.
        const uint8_t ink = Shade(kInkRamp, 1);
        c.FillRect(13, 10 - lift, 1, 3, ink);
        c.FillRect(18, 10 - lift, 1, 3, ink);
        c.Set(13, 10 - lift, kTextWhite);
        c.Set(18, 10 - lift, kTextWhite);
        c.Set(12, 13 - lift, Shade(kSkin, 3));
        c.Set(19, 13 - lift, Shade(kSkin, 3));
    } else {
        c.Set(20, 10 - lift, Shade(kGold, 5));  // the hilt over the shoulder
        c.Set(21, 9 - lift, Shade(kGold, 5));
    }
    Outline(c, kInk);
    return c;
}

}  // namespace

Canvas MapHero(MapFacing facing, int step) {
    switch (facing) {
        case MapFacing::kDown:
            return FrontOrBack(true, step);
        case MapFacing::kUp:
            return FrontOrBack(false, step);
        case MapFacing::kLeft:
        case MapFacing::kRight: {
            HumanoidLook l;
            l.hair = HueOf(kWood);
            l.scarf = true;
            l.weapon = HumanoidLook::kSword;
            // Side views use step only to choose between the kWalk1 and kWalk3 poses. The humanoid
            // is returned as drawn for kLeft and mirrored for kRight.
            Canvas side = DrawHumanoid(l, HumanoidFramePose(step ? kWalk3 : kWalk1));
            return facing == MapFacing::kLeft ? side : side.MirroredX();
        }
    }
    // This is reached only for a value outside the four enumerators, and it gives a blank canvas.
    return Canvas(32, 32);
}

}  // namespace demo
