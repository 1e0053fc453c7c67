// Small enemies drawn without the puppet: slime, capling, beetle, bat, bee and
// hedgehog. Each follows the frame columns of character_frames.h.
#include <cmath>

#include "sheets/character_frames.h"
#include "sheets/characters.h"
#include "sheets/creature_kit.h"

namespace demo {
namespace {

using namespace creature;
constexpr double kPi = 3.14159265358979323846;

// Each frame is a Shape: width, height, lift off the ground, sideways shift, eye mood and open
// mouth. Unlisted frames, including the climb frames, keep the 20 by 14 resting blob.
Canvas Slime(int f) {
    struct Shape { double w, h, lift, dx; int mood; bool mouth; };
    Shape s{20, 14, 0, 0, 0, false};
    switch (f) {
        case kStandB: s = {21, 13, 0, 0, 0, false}; break;
        case kWalk1: s = {23, 11, 0, 0, 0, false}; break;
        case kWalk2: s = {16, 18, 4, -1, 0, false}; break;
        case kWalk3: s = {18, 15, 2, -2, 0, false}; break;
        case kWalk4: s = {24, 10, 0, -2, 0, false}; break;
        case kJump: s = {14, 20, 6, 0, 0, false}; break;
        case kFall: s = {17, 17, 3, 0, 0, true}; break;
        case kWindUp: s = {25, 9, 0, 1, 3, false}; break;
        case kStrike: s = {26, 12, 0, -4, 3, true}; break;
        case kFollow: s = {21, 13, 0, -2, 3, false}; break;
        case kShoot: s = {20, 15, 0, 0, 3, true}; break;
        case kHurt: s = {23, 12, 0, 1, 1, true}; break;
        case kDown: s = {27, 5, 0, 0, 1, false}; break;
        case kFlyA: s = {18, 15, 3, 0, 0, false}; break;
        case kFlyB: s = {20, 13, 2, 0, 0, false}; break;
        case kCrouch: s = {25, 9, 0, 0, 0, false}; break;
        case kCheer: s = {16, 18, 3, 0, 2, true}; break;
        default: break;
    }
    Canvas c(32, 32);
    // bottom is the blob's base and top its crown. The jump frame, with lift 6 and height 20,
    // gives bottom 25.5 and top 5.5.
    double cx = 16 + s.dx, bottom = 31.5 - s.lift, top = bottom - s.h;
    Mask m(32, 32);
    // The upper dome and a slightly wider, flatter base ellipse are each cut off at bottom. This
    // gives the blob a flat underside with a skirt at its sides.
    m.Ellipse(cx, bottom - s.h * 0.55, s.w / 2, s.h * 0.55);
    m.Rect(0, static_cast<int>(bottom), 32, 32, false);
    m.Ellipse(cx, bottom - s.h * 0.2, s.w / 2 + 0.5, s.h * 0.2 + 0.5);
    m.Rect(0, static_cast<int>(bottom), 32, 32, false);
    Body(c, m, HueOf(kGrass), 4, 4.0, 3.0);
    // Only the defeated puddle, at height 5, is low enough to skip the shine. It gets small hurt
    // eyes near its top instead.
    if (s.h > 7) {
        Mask shine(32, 32);
        shine.Ellipse(cx - s.w * 0.22, top + s.h * 0.28, s.w * 0.12, s.h * 0.12);
        PaintFlat(c, shine, 0, 0, Shade(kGrass, 7));
        Eyes(c, static_cast<int>(cx - s.w * 0.2), static_cast<int>(top + s.h * 0.5), 5, s.mood, true);
        if (s.mouth) c.FillRect(static_cast<int>(cx - s.w * 0.15), static_cast<int>(top + s.h * 0.72), 3, 2, Shade(kForest, 0));
    } else {
        Eyes(c, static_cast<int>(cx - 5), static_cast<int>(top + 2), 5, 1);
    }
    Ink(c);
    return c;
}

// The mushroom walker is drawn as feet, then stem, then the cap with its spots, then eyes just
// below the cap rim. The defeated frame squashes the finished drawing.
Canvas Capling(int f) {
    Canvas c(32, 32);
    int ph = Phase(f);
    double lift = (f == kJump) ? 5 : (f == kFall ? 3 : 0);
    // lean tips the cap 3 pixels left on the strike, for the head-butt, and 2 pixels right when
    // winding up or hurt.
    double lean = (f == kStrike) ? -3 : (f == kWindUp ? 2 : (f == kHurt ? 2 : 0));
    double bob = WalkBob(f);
    double base = 31.5 - lift;
    // feet
    double fx[2] = {13, 19};
    // Phase(f) indexes the four foot offsets only in walk frames; every other frame keeps the feet
    // at 13 and 19.
    if (f >= kWalk1 && f <= kWalk4) {
        const double off[4][2] = {{-3, 2}, {0, 0}, {2, -3}, {0, 0}};
        fx[0] += off[ph][0];
        fx[1] += off[ph][1];
    }
    // k = 1 goes first in a darker shade, so it sits behind k = 0. In phase 1 the right foot is
    // lifted 1.5, and in phase 3 the left foot is.
    for (int k = 1; k >= 0; --k) {
        Mask foot(32, 32);
        double fy = base - 1.5 - ((ph == 1 && k == 1) || (ph == 3 && k == 0) ? 1.5 : 0);
        foot.Ellipse(fx[k] - 0.5, fy, 3.0, 1.8);
        Body(c, foot, HueOf(kWood), k ? 2 : 3, 1.5);
    }
    // stem body with the face
    Mask stem(32, 32);
    stem.RoundRect(static_cast<int>(10 + lean * 0.5), static_cast<int>(base - 13 + bob), 12, 11, 4);
    Body(c, stem, HueOf(kSand), 6, 3.0);
    // cap
    double capY = base - 13 + bob;
    Mask cap(32, 32);
    cap.Ellipse(16 + lean, capY, 13, 9.5);
    // Everything below capY + 1 is cut from the dome, and then a thin flat ellipse adds the rim.
    cap.Rect(0, static_cast<int>(capY + 1), 32, 32, false);
    cap.Ellipse(16 + lean, capY + 0.5, 13.5, 2.2);
    Body(c, cap, HueOf(kPine), 4, 4.0, 3.0);
    const double spots[4][3] = {{-6, -4, 2.2}, {2, -6.5, 1.8}, {8, -2.5, 1.6}, {-1, -1.5, 1.3}};
    for (const auto& sp : spots) {
        Mask m(32, 32);
        m.Circle(16 + lean + sp[0], capY + sp[1], sp[2]);
        // Clipping each spot to the cap keeps spots near the edge from spilling onto the stem or
        // the background.
        m.Intersect(cap);
        Body(c, m, GreyHue(), 13, 1.5, 2.0);
    }
    int mood = (f == kHurt || f == kDown) ? 1 : (f == kWindUp || f == kStrike || f == kFollow ? 3 : (f == kCheer ? 2 : 0));
    Eyes(c, static_cast<int>(13 + lean * 0.5), static_cast<int>(capY + 5), 4, mood);
    Ink(c);
    if (f == kDown) return Squashed(c, 0.45);
    return c;
}

Canvas Beetle(int f) {
    Canvas c(32, 32);
    // These four frames draw a ball instead of the walking beetle. Its three highlight pairs sit
    // 120 degrees apart and turn by a third of pi per frame step from the wind-up, so wind-up,
    // strike and follow-through read as rolling.
    if (f == kWindUp || f == kStrike || f == kFollow || f == kCrouch) {  // curled into a rolling ball
        Mask ball(32, 32);
        ball.Circle(16 + (f == kStrike ? -3 : 0), 23, 8.5);
        Body(c, ball, HueOf(kPurple), 4, 4.0, 3.0);
        // Crouch, frame 18, lands ten steps on at 10pi/3, which places the highlights the same as
        // 4pi/3.
        double a = (f - kWindUp) * kPi / 3;
        for (int k = 0; k < 3; ++k) {
            double an = a + k * 2 * kPi / 3;
            int x = static_cast<int>(16 + (f == kStrike ? -3 : 0) + std::cos(an) * 5), y = static_cast<int>(23 + std::sin(an) * 5);
            c.Set(x, y, Shade(kPurple, 7));
            c.Set(x + 1, y, Shade(kPurple, 6));
        }
        Ink(c);
        return c;
    }
    int ph = Phase(f);
    double lift = f == kJump ? 5 : (f == kFall ? 3 : 0);
    double base = 31.5 - lift;
    // legs: three on the near side, stepping in a tripod gait
    for (int k = 0; k < 3; ++k) {
        double x = 11 + k * 5;
        // Legs alternate by the parity of leg index plus phase, giving a tripod gait. Outside walk
        // frames the step is zero and the legs stand evenly.
        double step = ((k + ph) % 2 ? 1.5 : -1.5) * (f >= kWalk1 && f <= kWalk4 ? 1 : 0);
        Line(c, static_cast<int>(x), static_cast<int>(base - 5), static_cast<int>(x - 2 + step), static_cast<int>(base - 1), Shade(kInkRamp, 3));
        Line(c, static_cast<int>(x + 1), static_cast<int>(base - 5), static_cast<int>(x - 1 + step), static_cast<int>(base - 1), Shade(kInkRamp, 2));
    }
    Mask head(32, 32);
    head.Circle(8.5, base - 7 + WalkBob(f), 4.0);
    Body(c, head, HueOf(kInkRamp), 3, 2.0);
    Mask horn(32, 32);
    horn.Polygon({{7, base - 9}, {2, base - 14}, {9, base - 11}});
    Body(c, horn, HueOf(kSand), 5, 1.0);
    Mask shell(32, 32);
    shell.Ellipse(18, base - 7 + WalkBob(f), 10.5, 8.0);
    // The shell is cut at base - 3 so the lower ends of the legs show beneath it.
    shell.Rect(0, static_cast<int>(base - 3), 32, 32, false);
    Body(c, shell, HueOf(kPurple), 4, 4.0, 3.0);
    Line(c, 18, static_cast<int>(base - 14 + WalkBob(f)), 19, static_cast<int>(base - 4), Shade(kPurple, 1));
    Mask shine(32, 32);
    shine.Ellipse(14, base - 11 + WalkBob(f), 3, 1.5);
    PaintFlat(c, shine, 0, 0, Shade(kPurple, 7));
    int mood = f == kHurt ? 1 : 0;
    Eyes(c, 7, static_cast<int>(base - 8 + WalkBob(f)), 2, mood);
    Ink(c);
    // The finished drawing is flipped top to bottom pixel by pixel, then handed to RestOnGround.
    if (f == kDown) {  // on its back, legs in the air
        Canvas flipped(32, 32);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) flipped.Set(x, 31 - y, c.Get(x, y));
        return RestOnGround(flipped);
    }
    return c;
}

Canvas Bat(int f) {
    Canvas c(32, 32);
    // wing beat: 0 up, 1 level, 2 down, 3 level
    int beat = (f + (f >= kWalk1 && f <= kWalk4 ? 0 : 1)) % 4;
    if (f == kStrike || f == kFollow) beat = 4;  // swept back in a dive
    double cy = 15 + (beat == 2 ? 1 : beat == 0 ? -1 : 0);
    // The defeated bat drops to 26 before Toppled is applied.
    if (f == kDown) cy = 26;
    const double tip[5][2] = {{-9, -9}, {-12, 0}, {-9, 8}, {-12, 0}, {8, -5}};
    // Side 1 is drawn first in shade 2, and side 0 goes over it in shade 3, which makes side 1 the
    // back wing.
    for (int side = 1; side >= 0; --side) {
        double sx = side ? 1.0 : -1.0;
        double tx = tip[beat][0] * (beat == 4 ? 1 : sx) * (side ? -1 : 1), ty = tip[beat][1];
        // Beat 4, the dive, replaces the table's x with fixed spans of 10 and 7.
        if (beat == 4) tx = side ? 10 : 7;
        Mask wing(32, 32);
        double rootX = 16 + (side ? 2 : -2);
        wing.Polygon({{rootX, cy - 2}, {rootX + tx * 0.55, cy + ty - 1}, {rootX + tx, cy + ty},
                      {rootX + tx * 0.8, cy + ty * 0.5 + 3}, {rootX + tx * 0.45, cy + 2}, {rootX, cy + 3}});
        Body(c, wing, HueOf(kViolet), side ? 2 : 3, 1.5, 2.0);
    }
    Mask body(32, 32);
    body.Ellipse(16, cy + 1, 5.0, 5.5);
    body.Polygon({{12, cy - 3}, {12.5, cy - 8}, {15, cy - 4}});
    body.Polygon({{17, cy - 4}, {19.5, cy - 8}, {20, cy - 3}});
    Body(c, body, HueOf(kViolet), 4, 3.0, 3.0);
    int mood = (f == kHurt || f == kDown) ? 1 : (f >= kWindUp && f <= kShoot ? 3 : 0);
    Eyes(c, 14, static_cast<int>(cy), 3, mood);
    c.Set(14, static_cast<int>(cy + 3), kTextWhite);
    c.Set(16, static_cast<int>(cy + 3), kTextWhite);
    Ink(c);
    if (f == kDown) return Toppled(c);
    return c;
}

Canvas Bee(int f) {
    Canvas c(32, 32);
    // Odd frames sit one pixel lower and swap the two wing heights, so each step between frames
    // flutters.
    double cy = 16 + ((f % 2) ? 1 : 0);
    bool aim = f == kShoot || f == kStrike || f == kWindUp;
    Mask wing(32, 32);
    wing.Ellipse(18, cy - 7 - (f % 2), 4.5, 3.0).Ellipse(22, cy - 6 + (f % 2), 3.5, 2.5);
    Body(c, wing, HueOf(kIce), 6, 2.0, 1.5);
    Mask body(32, 32);
    body.Ellipse(18, cy + 1, 8.0, 5.5);
    Body(c, body, HueOf(kGold), 5, 3.5, 3.0);
    // Stripes are painted only on pixels inside the body mask, so the two 2-pixel bands follow the
    // body's outline.
    for (int sx : {17, 21})
        for (int y = 0; y < 32; ++y)
            for (int x = sx; x < sx + 2; ++x)
                if (body.At(x, y)) c.Set(x, y, Shade(kInkRamp, 2));
    Mask sting(32, 32);
    // When aiming, the sting points downward under the body; otherwise it trails out to the right.
    if (aim) sting.Polygon({{22, cy + 4}, {20, cy + 10}, {25, cy + 5}});
    else sting.Polygon({{25, cy}, {30, cy + 2}, {25, cy + 3}});
    Body(c, sting, GreyHue(), 10, 1.0, 2.0);
    Mask head(32, 32);
    head.Circle(9.5, cy - 0.5, 4.5);
    Body(c, head, HueOf(kInkRamp), 4, 2.5, 2.5);
    Line(c, 8, static_cast<int>(cy - 4), 6, static_cast<int>(cy - 8), Shade(kInkRamp, 2));
    Line(c, 11, static_cast<int>(cy - 4), 11, static_cast<int>(cy - 8), Shade(kInkRamp, 2));
    int mood = (f == kHurt || f == kDown) ? 1 : (aim ? 3 : 0);
    if (mood == 1) Eyes(c, 8, static_cast<int>(cy - 1), 3, 1);
    else {
        c.FillRect(7, static_cast<int>(cy - 2), 2, 3, kTextWhite);
        c.Set(7, static_cast<int>(cy - 1), Shade(kInkRamp, 0));
        c.Set(7, static_cast<int>(cy), Shade(kInkRamp, 0));
    }
    Ink(c);
    if (f == kDown) return Toppled(c);
    return c;
}

Canvas Hedgehog(int f) {
    Canvas c(32, 32);
    // Six frames draw the curled ball. Its 22 outline points alternate radius 10 and 6.5, giving
    // 11 spikes, and the ring turns 0.5 radian per frame index from the wind-up, so jump and fall
    // get negative turns.
    bool curled = f == kWindUp || f == kStrike || f == kFollow || f == kCrouch || f == kJump || f == kFall;
    double lift = f == kJump ? 4 : (f == kFall ? 2 : 0);
    double base = 31.5 - lift;
    if (curled) {
        Mask spikes(32, 32);
        std::vector<Point> pts;
        double cx = 16 + (f == kStrike ? -3 : 0), cy = base - 9;
        double turn = (f - kWindUp) * 0.5;
        for (int i = 0; i < 22; ++i) {
            double a = i * 2 * kPi / 22 + turn, r = (i % 2) ? 6.5 : 10.0;
            pts.push_back({cx + std::cos(a) * r, cy + std::sin(a) * r});
        }
        spikes.Polygon(pts);
        Body(c, spikes, HueOf(kDirt), 4, 3.0, 3.0);
        Mask core(32, 32);
        core.Circle(cx, cy, 4);
        Body(c, core, HueOf(kSand), 4, 2.0);
        Ink(c);
        return c;
    }
    int ph = Phase(f);
    for (int k = 1; k >= 0; --k) {
        Mask foot(32, 32);
        // Phase 0 spreads each foot 2 pixels outward and phase 2 draws them 2 pixels together;
        // other phases leave the feet at 12 and 20.
        double fx = (k ? 20 : 12) + ((ph == 0) ? (k ? 2 : -2) : (ph == 2 ? (k ? -2 : 2) : 0));
        foot.Ellipse(fx, base - 1.5, 2.5, 1.6);
        Body(c, foot, HueOf(kDirt), k ? 1 : 2, 1.5);
    }
    Mask back(32, 32);
    std::vector<Point> pts{{8, base - 4}};
    // The back runs from the left end over a half circle of nine points. The points alternate
    // radius 7.5 and 10.5 for the quills, are stretched 5 percent wide, and close at the right
    // end.
    for (int i = 0; i <= 8; ++i) {
        double a = kPi * (1.0 - i / 8.0);
        double r = (i % 2) ? 10.5 : 7.5;
        pts.push_back({17 + std::cos(a) * r * 1.05, base - 4 - std::sin(a) * r});
    }
    pts.push_back({27, base - 3});
    back.Polygon(pts);
    Body(c, back, HueOf(kDirt), 3, 2.5, 3.0);
    Mask face(32, 32);
    face.Ellipse(9.5, base - 6 + WalkBob(f), 5.0, 4.0).Polygon({{6, base - 8}, {2, base - 5.5}, {6, base - 3.5}});
    Body(c, face, HueOf(kSand), 5, 2.5);
    // A dark pixel at the snout tip marks the nose.
    c.Set(2, static_cast<int>(base - 6), Shade(kInkRamp, 1));
    int mood = (f == kHurt || f == kDown) ? 1 : (f == kShoot ? 3 : (f == kCheer ? 2 : 0));
    Eyes(c, 7, static_cast<int>(base - 8 + WalkBob(f)), 3, mood);
    Ink(c);
    if (f == kDown) return Squashed(c, 0.6);
    return c;
}

}  // namespace

// In this order, the six critters become the first six enemy rows, because EnemyRows starts from
// this list.
std::vector<CharacterRow> CritterRows() {
    return {
        {"slime", Slime, "hops: walk 1-4 are one hop; wind-up/strike lunge; defeated is a puddle"},
        {"capling (walking mushroom)", Capling, "walker; strike is a head-butt"},
        {"shellback beetle", Beetle, "walker; wind-up/strike/follow-through and crouch are the rolling ball"},
        {"cave bat", Bat, "flier: every frame flaps; strike/follow-through are a dive"},
        {"hornet", Bee, "flier; shoot and strike aim the sting forward"},
        {"bramblehog", Hedgehog, "walker; jump, fall, attack frames and crouch are the curled spike ball"},
    };
}

}  // namespace demo
