// Larger enemies: skeleton, snowman, fire imp, ghost, castle knight and
// cannon; and the assembled enemy list of Character1.
#include <cmath>

#include "sheets/character_frames.h"
#include "sheets/characters.h"
#include "sheets/creature_kit.h"
#include "sheets/humanoid.h"

namespace demo {

// Defined in characters_critters.cpp and declared here so EnemyRows can start from those rows.
std::vector<CharacterRow> CritterRows();

namespace {

using namespace creature;

// Starts from the shared humanoid pose for the frame and forces the weapon out. For stand and walk
// frames it sets weaponAngle to 60; other frames keep the angle the shared pose gives.
HumanoidPose FoePose(int f) {
    HumanoidPose p = HumanoidFramePose(f);
    p.drawn = true;  // enemies keep their weapons in hand
    if (f == kStandA || f == kStandB || (f >= kWalk1 && f <= kWalk4)) p.weaponAngle = 60;
    return p;
}

Canvas Skeleton(int f) {
    HumanoidLook l;
    l.head = HumanoidLook::kSkull;
    l.bony = true;
    l.weapon = HumanoidLook::kBone;
    l.boots = HueOf(kSand);
    HumanoidPose p = FoePose(f);
    // The defeated skeleton skips the humanoid drawing. It paints a fixed heap of bones and a
    // skull with dark sockets instead.
    if (f == kDown) {  // falls apart into a heap of bones
        Canvas c(32, 32);
        Mask bones(32, 32);
        bones.Capsule(6, 29, 15, 27, 1.2).Capsule(14, 30, 24, 29, 1.2).Capsule(19, 26, 25, 30, 1.0);
        bones.Circle(6, 29, 1.6).Circle(24, 29, 1.6);
        Body(c, bones, HueOf(kSand), 6, 1.0, 2.0);
        Mask skull(32, 32);
        skull.Circle(12, 25, 4.5);
        Body(c, skull, HueOf(kSand), 6, 3.0, 2.5);
        c.FillRect(9, 24, 2, 2, Shade(kInkRamp, 1));
        c.FillRect(13, 24, 2, 2, Shade(kInkRamp, 1));
        Ink(c);
        return c;
    }
    return DrawHumanoid(l, p);
}

Canvas Snowman(int f) {
    Canvas c(32, 32);
    // Jump and fall raise the whole snowman by 5 and 3 on top of the walk bob. The bottom ball
    // moves only 0.3 of that, so it stays nearly on the ground while the upper parts rise.
    double bob = WalkBob(f) + (f == kJump ? -5 : f == kFall ? -3 : 0);
    double lean = f == kShoot || f == kStrike ? -1.5 : (f == kWindUp ? 1.5 : 0);
    // stick arms
    double armY = 18 + bob;
    bool throwing = f == kShoot || f == kStrike;
    bool winding = f == kWindUp;
    // The back arm is drawn before the snowballs so the body covers its root; the front arm, drawn
    // near the end, goes over them.
    Line(c, 20, static_cast<int>(armY), winding ? 27 : 26, static_cast<int>(winding ? armY - 8 : armY - 3), Shade(kWood, 2));
    Mask base(32, 32);
    base.Circle(16, 24.5 + bob * 0.3, 7.2);
    Body(c, base, HueOf(kIce), 6, 4.0, 2.5);
    Mask mid(32, 32);
    mid.Circle(16 + lean * 0.5, 15.5 + bob, 5.5);
    Body(c, mid, HueOf(kIce), 6, 3.5, 2.5);
    for (int k = 0; k < 2; ++k) c.Set(static_cast<int>(14 + lean * 0.5), static_cast<int>(14 + bob + k * 3), Shade(kInkRamp, 2));
    Mask head(32, 32);
    head.Circle(16 + lean, 8 + bob, 4.5);
    Body(c, head, HueOf(kIce), 6, 3.0, 2.5);
    Mask hat(32, 32);
    // The hat is a crown rectangle over a wider brim, and the red band is then painted across one
    // row of the crown.
    hat.Rect(static_cast<int>(12 + lean), static_cast<int>(1 + bob), 8, 4).Rect(static_cast<int>(10 + lean), static_cast<int>(4 + bob), 12, 2);
    Body(c, hat, HueOf(kInkRamp), 3, 1.5, 2.0);
    c.FillRect(static_cast<int>(12 + lean), static_cast<int>(3 + bob), 8, 1, Shade(kRed, 5));
    Mask nose(32, 32);
    nose.Polygon({{14 + lean, 7.5 + bob}, {8 + lean, 9 + bob}, {14 + lean, 10 + bob}});
    Body(c, nose, HueOf(kOrange), 5, 1.0, 2.0);
    int mood = (f == kHurt || f == kDown) ? 1 : (throwing || winding ? 3 : (f == kCheer ? 2 : 0));
    Eyes(c, static_cast<int>(14 + lean), static_cast<int>(7 + bob), 3, mood);
    Line(c, 12, static_cast<int>(armY), throwing ? 5 : 7, static_cast<int>(throwing ? armY - 4 : armY + 3), Shade(kWood, 3));
    // The snowball sits at the tip of the raised front arm, which ends at (5, armY - 4).
    if (throwing) {
        Mask ball(32, 32);
        ball.Circle(4.5, armY - 5.5, 2.5);
        Body(c, ball, HueOf(kIce), 7, 2.0, 2.0);
    }
    Ink(c);
    if (f == kDown) return Squashed(c, 0.55);
    return c;
}

// The imp reuses the humanoid drawing with its own look and the enemy pose, with castGlow turned
// off after FoePose.
Canvas Imp(int f) {
    HumanoidLook l;
    l.skin = HueOf(kCrimson);
    l.head = HumanoidLook::kHorns;
    l.hair = HueOf(kCrimson);
    l.top = HueOf(kViolet);
    l.legs = HueOf(kCrimson);
    l.boots = HueOf(kInkRamp);
    l.glowEyes = true;
    l.weapon = HumanoidLook::kStaff;
    l.blade = HueOf(kFire);
    l.stature = -2.0;
    l.headR = 5.0;
    HumanoidPose p = FoePose(f);
    p.castGlow = false;
    return DrawHumanoid(l, p);
}

Canvas Ghost(int f) {
    Canvas c(32, 32);
    // The float offset changes with every frame through sin(f * 1.3), staying within 1.5 pixels,
    // and the jump frame lifts 3 more.
    double bob = std::sin(f * 1.3) * 1.5 + (f == kJump ? -3 : 0);
    double lean = f == kStrike ? -3 : (f == kWindUp ? 1.5 : 0);
    Mask sheet(32, 32);
    double top = 6 + bob;
    sheet.Circle(16 + lean, top + 8, 8.5);
    // The sheet is a round top plus a rectangle. The four hem bumps alternate heights by the
    // parity of k + f, so the hem ripples between frames, and three small circles passed false cut
    // notches between the bumps.
    sheet.Rect(static_cast<int>(7.5 + lean), static_cast<int>(top + 8), 17, 12);
    for (int k = 0; k < 4; ++k) {  // the wavy hem
        double x = 8 + lean + k * 4.3 + 2;
        sheet.Circle(x, top + 20 + ((k + f) % 2 ? 1 : -0.5), 2.3);
    }
    for (int k = 0; k < 3; ++k) sheet.Circle(8 + lean + 4.3 * (k + 1), top + 21.5, 1.4, false);
    Body(c, sheet, GreyHue(), 12, 4.0, 3.0);
    // little arms
    Mask arms(32, 32);
    bool reach = f == kStrike || f == kShoot || f == kWindUp;
    arms.Ellipse(8 + lean - (reach ? 3 : 0), top + 12 - (reach ? 2 : 0), 3, 2);
    Body(c, arms, GreyHue(), 11, 1.5, 2.0);
    int mood = (f == kHurt || f == kDown) ? 1 : 0;
    int ey = static_cast<int>(top + 7);
    if (mood == 1) Eyes(c, static_cast<int>(12 + lean), ey, 5, 1);
    else {
        c.FillRect(static_cast<int>(11 + lean), ey - 1, 2, 3, Shade(kInkRamp, 1));
        c.FillRect(static_cast<int>(16 + lean), ey - 1, 2, 3, Shade(kInkRamp, 1));
        if (reach || f == kCheer) c.FillRect(static_cast<int>(12 + lean), ey + 4, 4, 3, Shade(kInkRamp, 1));
        else c.FillRect(static_cast<int>(13 + lean), ey + 4, 2, 2, Shade(kInkRamp, 1));
    }
    // The ghost gets a slate outline through Outline instead of Ink.
    Outline(c, Shade(kSlate, 1));
    if (f == kDown) return Squashed(c, 0.4);
    return c;
}

Canvas Knight(int f) {
    HumanoidLook l;
    l.head = HumanoidLook::kHelmet;
    l.headGear = GreyHue();
    l.top = HueOf(kSlate);
    l.legs = GreyHue();
    l.boots = HueOf(kSlate);
    l.weapon = HumanoidLook::kSpear;
    l.blade = GreyHue();
    l.stature = 1.0;
    l.skin = HueOf(kSkin);
    return DrawHumanoid(l, FoePose(f));
}

Canvas Cannon(int f) {
    Canvas c(32, 32);
    // recoil pushes the barrel and muzzle right, away from the left-facing mouth: 3 pixels on
    // shoot and 2 on strike.
    double recoil = f == kShoot ? 3 : (f == kStrike ? 2 : 0);
    double tilt = f == kJump ? -0.4 : (f == kFall ? 0.3 : 0);
    Mask barrel(32, 32);
    barrel.Capsule(8 + recoil, 17 + tilt * 8, 22 + recoil, 19 - tilt * 4, 4.5);
    Body(c, barrel, GreyHue(), 5, 3.0, 3.5);
    Mask muzzle(32, 32);
    muzzle.RoundRect(static_cast<int>(4 + recoil), static_cast<int>(12 + tilt * 8), 4, 10, 1.5);
    Body(c, muzzle, GreyHue(), 7, 1.5, 3.0);
    c.FillRect(static_cast<int>(4 + recoil), static_cast<int>(15 + tilt * 8), 2, 4, Shade(kInkRamp, 0));
    Mask body(32, 32);
    body.RoundRect(15, 17, 13, 9, 2);
    Body(c, body, HueOf(kWood), 4, 2.0, 2.5);
    for (int k = 0; k < 2; ++k) {
        Mask wheel(32, 32);
        wheel.Circle(k ? 24 : 17, 27, 4.2);
        Body(c, wheel, HueOf(kWood), k ? 3 : 4, 2.5, 2.5);
        int cx = k ? 24 : 17;
        // The spoke dot turns 0.8 radian per frame, with the two wheels one radian apart, so the
        // rolling shows across frames.
        double a = f * 0.8 + k;
        c.Set(cx + static_cast<int>(std::lround(std::cos(a) * 2.5)), 27 + static_cast<int>(std::lround(std::sin(a) * 2.5)), Shade(kWood, 1));
        c.Set(cx, 27, Shade(kGold, 5));
    }
    if (f == kWindUp) {  // the fuse burns
        c.Set(21, 12, Shade(kFire, 7));
        c.Set(22, 11, Shade(kFire, 5));
        c.Set(20, 11, Shade(kGold, 6));
    }
    int mood = (f == kHurt || f == kDown) ? 1 : (f == kShoot || f == kWindUp ? 3 : 0);
    Eyes(c, 19, 21, 4, mood);
    Ink(c);
    // The smoke is painted after Ink, so the inking pass does not touch it.
    if (f == kShoot) {  // smoke puff at the muzzle
        Mask puff(32, 32);
        puff.Circle(3, 15, 3).Circle(5, 11, 2.5);
        Body(c, puff, GreyHue(), 12, 2.0, 2.0);
    }
    if (f == kDown) return Toppled(c);
    return c;
}

}  // namespace

// The six critter rows come first, then these six, giving twelve rows in this order.
std::vector<CharacterRow> EnemyRows() {
    std::vector<CharacterRow> rows = CritterRows();
    rows.push_back({"skeleton", Skeleton, "walker with a bone club; defeated is a heap of bones"});
    rows.push_back({"snowman", Snowman, "walker; shoot throws a snowball from the hand"});
    rows.push_back({"fire imp", Imp, "walker with a fire staff; shoot casts"});
    rows.push_back({"ghost", Ghost, "flier; all frames float"});
    rows.push_back({"castle knight", Knight, "walker with a spear; strike thrusts"});
    rows.push_back({"cannon", Cannon, "stands; wind-up lights the fuse, shoot recoils with smoke"});
    return rows;
}

}  // namespace demo
