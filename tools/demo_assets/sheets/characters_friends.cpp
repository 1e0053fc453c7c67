// Character2: villagers and the fairy guide, two water and shore enemies, the
// dark wizard, and the props that move as block characters (platforms, the
// crusher, chest, spring, goal flag).
#include <cmath>

#include "sheets/character_frames.h"
#include "sheets/characters.h"
#include "sheets/creature_kit.h"
#include "sheets/humanoid.h"
#include "sheets/tile_kit.h"

namespace demo {
namespace {

using namespace creature;

// Builds the elder on the shared humanoid drawer. The look is the same in every frame, and only
// the pose changes. The staff hand is pinned at (11.5, 20.5) in every frame, and castGlow is set
// only on the shoot frame.
Canvas Elder(int f) {
    HumanoidLook l;
    l.hair = GreyHue();
    l.top = HueOf(kForest);
    l.robe = true;
    l.beard = true;
    l.weapon = HumanoidLook::kStaff;
    l.blade = HueOf(kLime);
    l.boots = HueOf(kWood);
    l.stature = -0.5;
    HumanoidPose p = HumanoidFramePose(f);
    p.drawn = true;
    p.weaponAngle = 5;
    p.handFront = {11.5, 20.5};
    // Shoot and cheer lift the hand 6 px higher and 1 px to the left, so the staff is raised.
    if (f == kShoot || f == kCheer) p.handFront = {10.5, 14.5};
    p.castGlow = f == kShoot;
    return DrawHumanoid(l, p);
}

// The villager keeps the stock pose from HumanoidFramePose untouched, so all of its motion comes
// from the shared frame poses.
Canvas Villager(int f) {
    HumanoidLook l;
    l.head = HumanoidLook::kHood;
    l.headGear = HueOf(kPink);
    l.top = HueOf(kPink);
    l.robe = true;
    l.hair = HueOf(kGold);
    l.boots = HueOf(kWood);
    l.stature = -1.0;
    return DrawHumanoid(l, HumanoidFramePose(f));
}

// Parts are painted back to front: wings, dress, legs, head, hair, then eyes, outline and
// sparkles, each Body covering what came before. bob = sin(f * 1.1) * 1.5 shifts every part by the
// same amount, for example about 1.34 px down at f = 1.
Canvas Fairy(int f) {
    Canvas c(32, 32);
    double bob = std::sin(f * 1.1) * 1.5;
    // Even frames raise the upper wing 2 px and stretch its vertical radius to 6, while odd frames
    // lower it to 4, so consecutive frames flap.
    bool up = f % 2 == 0;
    Mask wings(32, 32);
    wings.Ellipse(20, 12 + bob - (up ? 2 : 0), 5, up ? 6 : 4).Ellipse(22, 19 + bob, 3.5, 3);
    Body(c, wings, HueOf(kIce), 6, 2.0, 1.5);
    Mask dress(32, 32);
    dress.Polygon({{13, 15 + bob}, {18, 15 + bob}, {20, 23 + bob}, {11, 23 + bob}});
    Body(c, dress, HueOf(kLime), 5, 2.0);
    Mask legs(32, 32);
    legs.Capsule(14, 23 + bob, 13, 27 + bob, 0.8).Capsule(17, 23 + bob, 18, 26 + bob, 0.8);
    Body(c, legs, HueOf(kSkin), 5, 1.0);
    Mask head(32, 32);
    head.Circle(15, 11 + bob, 4.2);
    Body(c, head, HueOf(kSkin), 5, 2.5);
    Mask hair(32, 32);
    hair.Circle(15.8, 10 + bob, 4.4);
    // Cuts the hair circle below row 10 + bob on the left, where the face is, leaving hair over
    // the top and back of the head.
    hair.Subtract(Mask(32, 32).Rect(0, static_cast<int>(10 + bob), 15, 32));
    Body(c, hair, HueOf(kPink), 5, 2.0);
    Eyes(c, 13, static_cast<int>(12 + bob), 3, f == kHurt ? 1 : (f == kCheer ? 2 : 0));
    // The outline comes before the sparkles, so the two sparkle pixels set afterwards get no ink
    // edge.
    Ink(c);
    // sparkles trail
    c.Set(26, static_cast<int>(24 + bob) - (f % 3), Shade(kGold, 7));
    // The two sparkles move with f % 3 and f % 2, so their heights cycle at different periods and
    // the trail flickers unevenly.
    c.Set(24, static_cast<int>(27 + bob) - (f % 2), Shade(kGold, 6));
    return c;
}

// tilt is -0.45 rad on jump and +0.45 rad on fall. Every shape point goes through P, so the tail,
// body, fin, eye and mouth all turn together about (16, 18).
Canvas Fish(int f) {
    Canvas c(32, 32);
    double tilt = f == kJump ? -0.45 : (f == kFall ? 0.45 : 0.0);
    // The tail tips move 2 px up or down depending on whether f is odd or even.
    double flap = (f % 2) ? 2.0 : -2.0;
    auto P = [&](double x, double y) {  // rotate around the centre by the tilt
        double dx = x - 16, dy = y - 18;
        return Point{16 + dx * std::cos(tilt) - dy * std::sin(tilt), 18 + dx * std::sin(tilt) + dy * std::cos(tilt)};
    };
    Mask tail(32, 32);
    tail.Polygon({P(22, 18), P(29, 12 + flap), P(27, 18), P(29, 24 + flap)});
    Body(c, tail, HueOf(kOrange), 4, 1.5, 2.0);
    Mask body(32, 32);
    std::vector<Point> pts;
    // The body is a 24-sided polygon that approximates an ellipse centred at (15, 18) with radii 9
    // and 6, each vertex rotated by P.
    for (int i = 0; i < 24; ++i) {
        double a = i * 2 * 3.14159265358979 / 24;
        pts.push_back(P(15 + std::cos(a) * 9, 18 + std::sin(a) * 6));
    }
    body.Polygon(pts);
    Body(c, body, HueOf(kOrange), 5, 3.5, 3.0);
    Mask fin(32, 32);
    fin.Polygon({P(13, 12.5), P(19, 9), P(21, 13)});
    Body(c, fin, HueOf(kRed), 4, 1.0);
    Point eye = P(10, 16.5);
    int mood = (f == kHurt || f == kDown) ? 1 : (f == kStrike || f == kWindUp ? 3 : 0);
    // After rotation the eye is truncated to whole pixels. Gap 0 places both eyes on one spot,
    // drawn with the big style.
    Eyes(c, static_cast<int>(eye.x), static_cast<int>(eye.y), 0, mood, true);
    Point mouth = P(7, 19);
    c.Set(static_cast<int>(mouth.x), static_cast<int>(mouth.y), Shade(kCrimson, 2));
    Ink(c);
    // The finished fish is mirrored top to bottom so it lies belly up, then dropped so its lowest
    // pixel sits on row 31.
    if (f == kDown) {
        Canvas flipped(32, 32);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) flipped.Set(x, 31 - y, c.Get(x, y));
        return RestOnGround(flipped);
    }
    return c;
}

// Legs are drawn first so the shell covers their tops. bob adds the walk bounce to a lift of 5 px
// on jump and 3 px on fall.
Canvas Crab(int f) {
    Canvas c(32, 32);
    int ph = Phase(f);
    double bob = WalkBob(f) + (f == kJump ? -5 : f == kFall ? -3 : 0);
    bool snap = f == kStrike || f == kFollow;
    for (int k = 0; k < 3; ++k) {
        double x = 10 + k * 6;
        // A leg steps +1.5 when k + ph is odd. At phase 0, legs 0 and 2 reach back and leg 1
        // forward, and the next phase swaps them.
        double step = ((k + ph) % 2) ? 1.5 : -1.5;
        Line(c, static_cast<int>(x), static_cast<int>(25 + bob), static_cast<int>(x - 3 + step), 31, Shade(kRed, 2));
        Line(c, static_cast<int>(x + 1), static_cast<int>(25 + bob), static_cast<int>(x - 2 + step), 31, Shade(kRed, 3));
    }
    Mask shell(32, 32);
    shell.Ellipse(16, 22 + bob, 10, 6.5);
    Body(c, shell, HueOf(kRed), 4, 3.5, 3.0);
    for (int k = 0; k < 2; ++k) {
        // The right claw (k = 1) sits at x = 24. The left one sits at x = 6, moving out to 3 when
        // snapping. Wind-up raises both claws 3 px.
        double cx = k ? 24 : 6 - (snap ? 3 : 0), cy = 15 + bob - (f == kWindUp ? 3 : 0);
        Mask arm(32, 32);
        arm.Capsule(k ? 22 : 10, 20 + bob, cx, cy + 2, 1.2);
        Body(c, arm, HueOf(kRed), 3, 1.0);
        Mask claw(32, 32);
        claw.Circle(cx, cy, 3.5);
        // The wedge opens every claw except the left claw on strike and follow-through, which
        // stays shut for the snap.
        if (!snap || k) claw.Polygon({{cx - 4, cy - 1}, {cx - 0.5, cy}, {cx - 4, cy + 1}}, false);
        Body(c, claw, HueOf(kRed), 5, 2.0);
    }
    for (int k = 0; k < 2; ++k) {
        c.FillRect(13 + k * 5, static_cast<int>(13 + bob), 1, 4, Shade(kRed, 2));
        Mask eye(32, 32);
        eye.Circle(13.5 + k * 5, 12.5 + bob, 1.8);
        Body(c, eye, GreyHue(), 13, 1.0);
        // Pupils turn red on hurt and down frames and are ink otherwise.
        c.Set(13 + k * 5, static_cast<int>(12 + bob), f == kHurt || f == kDown ? Shade(kRed, 0) : Shade(kInkRamp, 0));
    }
    Ink(c);
    // The defeated crab is squashed to 60% of its height with its feet kept on the bottom row.
    if (f == kDown) return Squashed(c, 0.6);
    return c;
}

Canvas Wizard(int f) {
    HumanoidLook l;
    l.head = HumanoidLook::kWizardHat;
    l.headGear = HueOf(kPurple);
    l.top = HueOf(kPurple);
    l.robe = true;
    l.hair = GreyHue();
    l.skin = HueOf(kSlate);
    l.glowEyes = true;
    l.weapon = HumanoidLook::kStaff;
    l.blade = HueOf(kPink);
    l.boots = HueOf(kInkRamp);
    HumanoidPose p = HumanoidFramePose(f);
    p.drawn = true;
    p.castGlow = f == kShoot || f == kWindUp;
    // This check relies on the frame constants from kWindUp to kFollow being consecutive. Outside
    // that range the staff is held at angle 10; inside it, the pose keeps its own angle.
    if (!(f >= kWindUp && f <= kFollow)) p.weaponAngle = 10;
    return DrawHumanoid(l, p);
}

// Props that move as block characters: a block character collides with its
// whole 32 x 32 cell, so riders stand on the cell's top edge; the slab is
// drawn there (the rest of the cell is transparent).
Canvas Slab(int f, Ramp hue, bool studs) {
    // Seams or studs go every 8 px starting at x = 3. Seams fall at x = 7, 15, 23 and 31, and
    // studs are centred at 4.5, 12.5, 20.5 and 28.5.
    Canvas c(32, 32);
    Mask m(32, 32);
    m.RoundRect(0, 0, 32, 14, 3);
    Body(c, m, HueOf(hue), 4, 2.5, 3.0);
    for (int x = 3; x < 32; x += 8) {
        if (studs) {
            Mask s(32, 32);
            s.Circle(x + 1.5, 7, 1.6);
            Body(c, s, HueOf(kGold), 5, 1.0);
        } else {
            c.FillRect(x + 4, 1, 1, 12, Shade(hue, 2));
        }
    }
    c.FillRect(3, 1, 26, 1, Shade(hue, 7));
    // A glint shows only when f % 5 == 1, at x = 6 + (f % 4) * 6. So f = 1 puts it at 12, f = 6 at
    // 18, and f = 16 at 6.
    if (f % 5 == 1) tile::Glint(c, 6 + (f % 4) * 6, 2, kTextWhite, Shade(hue, 7));
    Ink(c);
    return c;
}
Canvas WoodPlatform(int f) { return Slab(f, kWood, false); }
Canvas MetalPlatform(int f) { return Slab(f, kRoyal, true); }

// The brick texture is drawn once on a separate canvas. It is then either copied whole, with a
// shake offset, or cut into four pieces.
Canvas FallingBlock(int f) {
    Canvas c(32, 32);
    Canvas stone(32, 32);
    tile::Bricks(stone, 0, 0, 32, 32, HueOf(kSand), 16, 8, Shade(kSand, 2), 201, 4);
    // Walk frames shake the block 1 px left or right depending on whether f is odd or even; all
    // other frames stay centred.
    int shake = (f >= kWalk1 && f <= kWalk4) ? ((f % 2) ? 1 : -1) : 0;
    if (f == kDown) {  // broken into pieces on the ground
        // Piece k is a 14 x 7 block taken from ((k % 2) * 16, (k / 2) * 8) and placed at x = 1 +
        // 8k, y = 24 or 25. For example, k = 3 copies from (16, 8) to (25, 25). Only this broken
        // form gets an outline.
        for (int k = 0; k < 4; ++k) c.BlitPart(stone, (k % 2) * 16, (k / 2) * 8, 14, 7, 1 + k * 8, 24 + (k % 2), false);
        Ink(c);
        return c;
    }
    c.Blit(stone, shake, 0, false);
    // The crack lines sit at fixed positions, so they do not follow the shake offset.
    if (f == kHurt || f == kFall || (f >= kWalk1 && f <= kWalk4)) {
        Line(c, 10, 0, 14, 12, Shade(kSand, 1));
        Line(c, 14, 12, 11, 31, Shade(kSand, 1));
        Line(c, 22, 8, 14, 12, Shade(kSand, 1));
    }
    return c;
}

// bob = sin(f * 0.9) keeps the cloud within ±1 px. Its outline uses a sky shade rather than ink.
Canvas CloudRide(int f) {
    Canvas c(32, 32);
    double bob = std::sin(f * 0.9) * 1.0;
    Mask m(32, 32);
    // Riders stand on the cell's top edge: the cloud puffs up close to it.
    m.Circle(8, 12 + bob, 6.5).Circle(17, 9 + bob, 7).Circle(25, 12 + bob, 6).RoundRect(2, 11 + static_cast<int>(bob), 28, 7, 3.5);
    Body(c, m, HueOf(kSky), 6, 4.0, 2.0);
    Eyes(c, 13, static_cast<int>(12 + bob), 5, f == kCheer ? 2 : 0);
    Outline(c, Shade(kSky, 2));
    return c;
}

// The crusher fills the whole cell: a noise texture, a bevel, and rivet pixels every 4 px on the
// top and bottom rows.
Canvas Crusher(int f) {
    Canvas c(32, 32);
    tile::Noise(c, 0, 0, 32, 32, HueOf(kSlate), 4.0, 1.8, 7, 202, 32);
    tile::Bevel(c, 0, 0, 32, 32, Shade(kSlate, 6), Shade(kSlate, 1), 2);
    for (int x = 2; x < 30; x += 4) {
        c.Set(x, 1, Shade(kSlate, 7));
        c.Set(x + 1, 30, Shade(kSlate, 0));
    }
    bool angry = f == kWindUp || f == kStrike || f == kFollow || f == kFall;
    // Mood 1 (hurt) draws crossed eyes. Any other mood draws 3 x 3 pupils, the right one shifted a
    // pixel further left, so they land at x 8 to 10 and 17 to 19.
    int mood = f == kHurt || f == kDown ? 1 : (angry ? 3 : 0);
    for (int k = 0; k < 2; ++k) {
        int ex = 9 + k * 10;
        c.FillRect(ex - 2, 10, 6, 6, kTextWhite);
        if (mood == 1) {
            Line(c, ex - 2, 10, ex + 3, 15, Shade(kInkRamp, 1));
            Line(c, ex + 3, 10, ex - 2, 15, Shade(kInkRamp, 1));
        } else {
            c.FillRect(ex - (k ? 1 : 0) - 1, 12, 3, 3, Shade(kInkRamp, 1));
        }
        if (angry) Line(c, ex - 3, k ? 7 : 9, ex + 4, k ? 9 : 7, Shade(kInkRamp, 1));
    }
    if (angry) {
        // The angry mouth is a dark bar with white teeth every 3 px, from x = 9 to 21.
        c.FillRect(8, 21, 16, 5, Shade(kInkRamp, 1));
        for (int x = 9; x < 24; x += 3) c.FillRect(x, 21, 2, 2, kTextWhite);
    } else {
        c.FillRect(10, 22, 12, 2, Shade(kSlate, 1));
    }
    // Because the face fills the cell edge to edge, the border is drawn as a frame rectangle in
    // ink.
    FrameRect(c, 0, 0, 32, 32, kInk);
    return c;
}

Canvas ChestProp(int f) {
    Canvas c(32, 32);
    // The chest is open only on cheer and down frames.
    bool open = f == kCheer || f == kDown;
    Mask body(32, 32);
    body.RoundRect(4, 17, 24, 14, 2);
    Body(c, body, HueOf(kWood), 4, 2.0);
    if (open) {
        Mask glow(32, 32);
        glow.Ellipse(16, 17, 10, 3);
        Body(c, glow, HueOf(kGold), 7, 2.0, 1.5);
        Mask lid(32, 32);
        lid.RoundRect(5, 5, 22, 9, 3);
        Body(c, lid, HueOf(kWood), 3, 2.0);
        for (int k = 0; k < 3; ++k) c.Set(10 + k * 6, 2 + (k % 2) * 2, Shade(kGold, 7));
    } else {
        Mask lid(32, 32);
        // The closed lid is the upper half of an ellipse: everything from row 17 down is cleared.
        lid.Ellipse(16, 17, 12, 7).Rect(0, 17, 32, 32, false);
        Body(c, lid, HueOf(kWood), 5, 3.0);
    }
    c.FillRect(4, 17, 24, 2, Shade(kGold, 4));
    c.FillRect(6, 17, 2, 14, Shade(kGold, 4));
    c.FillRect(24, 17, 2, 14, Shade(kGold, 4));
    Mask lock(32, 32);
    lock.RoundRect(14, 17, 5, 6, 1);
    Body(c, lock, HueOf(kGold), 5, 1.0);
    // On hurt and on odd walk frames, the chest shrinks to 92% height and is set back on the
    // ground, so walk frames alternate into a jiggle.
    if (f == kHurt || (f >= kWalk1 && f <= kWalk4 && f % 2)) c = RestOnGround(Squashed(c, 0.92));
    Ink(c);
    return c;
}

Canvas SpringProp(int f) {
    Canvas c(32, 32);
    // top = 31 - 22 * squash. That gives 9 at rest, about 17.4 when compressed (0.62) and 3.5 when
    // stretched (1.25).
    double squash = f == kWindUp || f == kCrouch ? 0.62 : (f == kStrike || f == kJump ? 1.25 : 1.0);
    double top = 31 - 22 * squash;
    c.FillRect(4, 27, 24, 5, Grey(4));
    c.FillRect(4, 27, 24, 1, Grey(10));
    int coils = 4;
    for (int i = 0; i < coils; ++i) {
        // The four coils are spread evenly between row 26 and top + 5. At rest (top = 9) they fall
        // at rows 24.5, 21.5, 18.5 and 15.5, each slanting 2 px across its width.
        double y = 26 - (26 - top - 5) * (i + 0.5) / coils;
        Mask coil(32, 32);
        coil.Capsule(8, y + 1, 24, y - 1, 1.3);
        Body(c, coil, GreyHue(), 9, 1.2, 3.0);
    }
    Mask pad(32, 32);
    pad.RoundRect(3, static_cast<int>(top), 26, 6, 2.5);
    Body(c, pad, HueOf(kRed), 4, 2.0, 3.0);
    Ink(c);
    return RestOnGround(c);
}

Canvas GoalFlag(int f) {
    Canvas c(32, 32);
    c.FillRect(6, 2, 3, 30, Grey(11));
    c.FillRect(8, 2, 1, 30, Grey(6));
    Mask knob(32, 32);
    knob.Circle(7.5, 2.5, 2.5);
    Body(c, knob, HueOf(kGold), 5, 1.5);
    // wave = f * 0.9 sets the phase. Each edge point moves by sin(...) * 2 * t, so the cloth at
    // the pole (t = 0) stays still while the free end moves up to ±2 px.
    double wave = f * 0.9;
    Mask cloth(32, 32);
    std::vector<Point> top, bottom;
    for (int i = 0; i <= 10; ++i) {
        double t = i / 10.0, x = 9 + t * 20;
        double dy = std::sin(wave + t * 5) * 2.0 * t;
        // The top and bottom edges each move 1.5 px toward the middle, so the flag tapers from 13
        // px tall at the pole to 10 px at the tip.
        top.push_back({x, 4 + dy + t * 1.5});
        bottom.push_back({x, 17 + dy - t * 1.5});
    }
    std::vector<Point> poly = top;
    // The bottom edge is added in reverse so the polygon goes around the outline without crossing
    // itself.
    for (int i = static_cast<int>(bottom.size()) - 1; i >= 0; --i) poly.push_back(bottom[i]);
    cloth.Polygon(poly);
    Body(c, cloth, HueOf(kRed), 4, 2.0);
    Mask star(32, 32);
    std::vector<Point> sp;
    for (int i = 0; i < 10; ++i) {
        // The star has ten points, alternating between radius 4 and 1.8, 36° apart, starting at
        // the top. It bobs 1 px with the wave.
        double a = -3.14159265358979 / 2 + i * 3.14159265358979 / 5, r = (i % 2) ? 1.8 : 4.0;
        sp.push_back({18 + std::cos(a) * r, 10.5 + std::sin(wave + 2.5) * 1.0 + std::sin(a) * r});
    }
    star.Polygon(sp);
    PaintFlat(c, star, 0, 0, Shade(kGold, 7));
    Ink(c);
    return c;
}

}  // namespace

// The order here sets each row's position on the sheet. AddCharacterSheets appends the hero after
// these fourteen rows, making fifteen, which is the most AddSheet accepts.
std::vector<CharacterRow> FriendRows() {
    return {
        {"Elder Moss (villager)", Elder, "stands and talks; shoot raises the staff with a light"},
        {"Tilly (villager)", Villager, "walker"},
        {"Pip the fairy (guide)", Fairy, "flier; all frames flutter"},
        {"leaping carp", Fish, "jumps out of water: jump and fall tilt; walk 1-4 swim"},
        {"shore crab", Crab, "walker (sideways); strike snaps a claw"},
        {"dark wizard", Wizard, "walker; wind-up and shoot glow at the hand"},
        {"wooden platform", WoodPlatform, "block character; 32 x 14 slab at the top of the cell (riders stand on the cell top)"},
        {"metal platform", MetalPlatform, "block character; 32 x 14 slab at the top of the cell (riders stand on the cell top)"},
        {"crumbling block", FallingBlock, "block character; walk 1-4 shake, fall cracked, defeated in pieces"},
        {"cloud ride", CloudRide, "block character; floats"},
        {"crusher", Crusher, "block character (32 x 32); wind-up, strike and fall are angry"},
        {"treasure chest", ChestProp, "stand closed; cheer and defeated open"},
        {"spring", SpringProp, "stand; wind-up/crouch compressed; strike/jump stretched"},
        {"goal flag", GoalFlag, "every frame waves (use walk 1-4 as the loop)"},
    };
}

}  // namespace demo
