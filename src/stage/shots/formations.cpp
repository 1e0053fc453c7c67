/*
 * Places the shots of one series in one of six patterns around the user or the target, and hands
 * each top-left point and velocity to a sink. RunFormation checks the user and the count, then
 * builds a cPlacer whose geometry comes from the user's drawing cell (32 dots times its giant
 * scale) and the object's size, and Run picks the pattern by kind. Each pattern works out top-left
 * points and an angle, and Emit turns the angle into a velocity at the current speed and adds the
 * formation's offset. A false from the sink stops the pattern at once. Aiming at a drifting target
 * may replace the speed, and every later shot of the run keeps that new speed.
 */
#include "stage/shots/formations.h"

#include <algorithm>
#include <cmath>

#include "stage/commands/movement_common.h"
#include "stage/math/trig.h"
#include "stage/shots/shot_aim.h"
#include "stage/world/stage_world.h"

namespace {

// Every diagonal offset in this file is scaled by K on each axis.
constexpr double K = kShotDiagonal;
// "落雷" draws between 1 and this many lines, whatever p2 asks for.
constexpr int kMaxThunderLines = 50;

// The user's drawing cell (32 x 32 times its scale) and the object's size.
struct cGeometry {
    // L and T are the cell's first dots, Rt and B its last (inclusive), and cx, cy its middle.
    // Giant 1 at L 100 gives Rt 131 and cx 116.
    double L = 0.0, T = 0.0, Rt = 0.0, B = 0.0, cx = 0.0, cy = 0.0;
    int W = 32, H = 32;
    int w = 16, h = 16;
    int hw = 8, hh = 8;  // half the object, rounded down
};

cGeometry GeometryOf(const cChara& user, int w, int h) {
    cGeometry g;
    // A giant scale of 0 or below counts as 1.
    g.W = g.H = 32 * std::max(1, user.Giant());
    g.L = user.CellX();
    g.T = user.CellY();
    g.Rt = g.L + g.W - 1;
    g.B = g.T + g.H - 1;
    g.cx = g.L + g.W / 2;
    g.cy = g.T + g.H / 2;
    g.w = w;
    g.h = h;
    g.hw = w / 2;
    g.hh = h / 2;
    return g;
}

// These are the same middle GeometryOf gives as cx and cy, here taken for any character, such as
// the target.
double CellCentreX(const cChara& c) { return c.CellX() + 16 * std::max(1, c.Giant()); }
double CellCentreY(const cChara& c) { return c.CellY() + 16 * std::max(1, c.Giant()); }

bool IsLeftward(int d) { return d == MOVE_LEFT || d == MOVE_UP_LEFT || d == MOVE_DOWN_LEFT; }
bool IsRightward(int d) { return d == MOVE_RIGHT || d == MOVE_UP_RIGHT || d == MOVE_DOWN_RIGHT; }
bool IsUpward(int d) { return d == MOVE_UP || d == MOVE_UP_LEFT || d == MOVE_UP_RIGHT; }
bool IsDownward(int d) { return d == MOVE_DOWN || d == MOVE_DOWN_LEFT || d == MOVE_DOWN_RIGHT; }
// This range test relies on the four diagonal codes being consecutive.
bool IsDiagonal(int d) { return d >= MOVE_UP_LEFT && d <= MOVE_DOWN_RIGHT; }

// The point next to the user in direction d (top-left of the object).
void AdjacentPoint(const cGeometry& g, int d, double& x, double& y) {
    switch (d) {
        // Straight neighbours sit centred across the flight. With a 16-dot object and L 100, left
        // puts x at 85 (its last column on L), and right puts x at Rt + 1 = 132.
        case MOVE_LEFT: x = g.L + 1 - g.w; y = g.cy - g.hh; return;
        case MOVE_RIGHT: x = g.Rt + 1; y = g.cy - g.hh; return;
        case MOVE_UP: x = g.cx - g.hw; y = g.T - g.h; return;
        case MOVE_DOWN: x = g.cx - g.hw; y = g.B + 1; return;
        default: break;
    }
    // A diagonal moves the object's centre out from the cell's middle by half the cell plus half
    // the object, times K on each axis.
    x = IsLeftward(d) ? g.cx + K * (1 - g.W / 2 - g.hw) - g.hw : g.cx + K * ((g.W + 1) / 2 + g.hw) - g.hw;
    y = IsUpward(d) ? g.cy - K * (g.H / 2 + g.hh) - g.hh : g.cy + K * ((g.H + 1) / 2 + g.hh) - g.hh;
}

// The point next to the user toward angle A (a neighbour turned with the flight).
void TurnedPoint(const cGeometry& g, double A, double& x, double& y) {
    // The offsets tau and rho are turned by A + 225 degrees. For A 180 with a square cell and
    // object, sin and cos of 405 are equal, so y comes out at cy - hh and the point lies level
    // with the middle, to its right.
    const double u = A + 225.0;
    const double tau = K * ((g.W + 1) / 2 + g.hw);
    const double rho = K * ((g.H + 1) / 2 + g.hh);
    const double s = stage_math::SinDeg(u), c = stage_math::CosDeg(u);
    x = g.cx + rho * s + tau * c - g.hw;
    y = g.cy + tau * s - rho * c - g.hh;
}

class cPlacer {
public:
    cPlacer(const cStageWorld& w, const cFormation& f, cFormationSink& sink)
        : m_w(w), m_f(f), m_sink(sink), m_g(GeometryOf(*f.pUser, f.nWidth, f.nHeight)), m_dSpeed(f.dSpeed) {}

    void Run();

private:
    // The angle toward the target from a spawn point (top-left x, y).
    double AimFrom(double x, double y) {
        const cChara* t = m_f.pTarget;
        // With no target, a facing that is not 0 gives 180 (the right direction's angle),
        // otherwise 0.
        if (!t) return m_f.pUser->m_status.nFacing ? 180.0 : 0.0;
        const double sx = x + m_g.hw, sy = y + m_g.hh;
        const double tx = CellCentreX(*t), ty = CellCentreY(*t);
        const bool scrolls = ScrollDriftX(m_w) != 0.0 || ScrollDriftY(m_w) != 0.0;
        // Leading is used only when the screen scrolls, the shot does not scroll with it, and the
        // target does.
        if (scrolls && !m_f.bSync && t->m_status.bSyncScroll) {
            // The target drifts with the screen: lead it.
            double vx = 0.0, vy = 0.0;
            AimVelocity(m_w, sx, sy, tx, ty, m_f.dSpeed, false, true, vx, vy);
            // The leading speed replaces m_dSpeed for every shot this run emits after it.
            m_dSpeed = stage_math::Sqrt(vx * vx + vy * vy);
            return AngleOfVelocity(vx, vy);
        }
        // The result is rounded to a whole degree. The sum lies in 0..360, so trunc after +0.5
        // rounds correctly: 89.6 becomes 90.
        return std::trunc(stage_math::Atan2Deg(ty - sy, tx - sx) + 180.0 + 0.5);
    }
    bool Emit(double x, double y, double angle) {
        double vx = 0.0, vy = 0.0;
        VelocityAtAngle(angle, m_dSpeed, vx, vy);
        // The offset moves the point only; the velocity is already fixed by the angle.
        return m_sink.Emit(x + m_f.dOffsetX, y + m_f.dOffsetY, vx, vy);
    }
    // A negative count or gap counts as 0.
    int Count() const { return std::max(0, m_f.nCount); }
    int Gap() const { return std::max(0, m_f.anParam[0]); }

    void LineA();
    void LineB();
    void Fan();
    void Thunder();
    void Burst();
    void Ring();

    const cStageWorld& m_w;
    const cFormation& m_f;
    cFormationSink& m_sink;
    cGeometry m_g;
    double m_dSpeed;
};

void cPlacer::LineA() {
    const int n = Count(), d = m_f.nDirection, gap = Gap();
    double px = 0.0, py = 0.0;
    AdjacentPoint(m_g, d, px, py);
    // The aim is taken from the neighbouring point, not from the user's middle.
    double theta = (m_f.bAim ? AimFrom(px, py) : DirectionAngle(d)) + m_f.dAngle;
    if (m_f.bTurnWithAngle) {
        // The point is found again turned toward theta, and the aim is taken again from the new
        // point.
        TurnedPoint(m_g, theta, px, py);
        if (m_f.bAim) theta = AimFrom(px, py) + m_f.dAngle;
        const double s = stage_math::SinDeg(theta), c = stage_math::CosDeg(theta);
        const double sigma = ((s >= 0.0) == (c >= 0.0)) ? 1.0 : -1.0;
        for (int k = 0; k < n; ++k) {
            // Shots are centred on the turned point and spaced by gap*16 plus the object's size,
            // projected by sin and cos. n 3 gives t -1, 0, 1, or 1, 0, -1 when sigma reverses the
            // order because sin and cos differ in sign.
            const double t = (k - (n - 1) / 2.0) * sigma;
            if (!Emit(std::trunc(px + t * s * (gap * 16 + m_g.w)), std::trunc(py - t * c * (gap * 16 + m_g.h)), theta))
                return;
        }
        return;
    }
    // A line across the flight, centred on the neighbouring point.
    for (int k = 0; k < n; ++k) {
        double x = px, y = py;
        if (d == MOVE_LEFT || d == MOVE_RIGHT) {
            // Take n 3, gap 1, hh 8 and cy 116: y comes out at 76, 108 and 140, so the middle
            // shot's centre lies on cy.
            y = m_g.cy - (n - 1) * gap * 8.0 - n * m_g.hh + k * (gap * 16.0 + m_g.h);
        } else if (d == MOVE_UP || d == MOVE_DOWN) {
            x = m_g.cx - (n - 1) * gap * 8.0 - n * m_g.hw + k * (gap * 16.0 + m_g.w);
        } else {
            // The diagonal line always runs with x increasing; up-left and down-right reverse the
            // sign of its y, and the middle shot stays on the neighbouring point.
            const double sx = 1.0, sy = (d == MOVE_UP_LEFT || d == MOVE_DOWN_RIGHT) ? -1.0 : 1.0;
            x = px + sx * K * (k * (gap * 16.0 + m_g.w) - (n - 1) * (gap * 8.0 + m_g.hw));
            y = py + sy * K * (k * (gap * 16.0 + m_g.h) - (n - 1) * (gap * 8.0 + m_g.hh));
        }
        if (!Emit(x, y, theta)) return;
    }
}

void cPlacer::LineB() {
    const int n = Count(), d = m_f.nDirection, gap = Gap();
    bool left = IsLeftward(d);
    // A direction that is neither leftward nor rightward follows the user's facing: facing 0 means
    // left.
    if (!left && !IsRightward(d)) left = m_f.pUser->m_status.nFacing == 0;
    const double x = left ? m_g.L + 1 - m_g.w : m_g.Rt + 1;
    // The first object's bottom row lines up with the cell's bottom; each further shot stacks
    // gap*16 + h higher.
    const double y0 = m_g.B - m_g.h + 1;
    const double theta = (m_f.bAim ? AimFrom(x, y0) : DirectionAngle(d)) + m_f.dAngle;
    for (int k = 0; k < n; ++k)
        if (!Emit(x, y0 - k * (gap * 16.0 + m_g.h), theta)) return;
}

void cPlacer::Fan() {
    const int n = Count(), d = m_f.nDirection;
    double px = 0.0, py = 0.0;
    AdjacentPoint(m_g, d, px, py);
    // The fan aims from the user's middle, while it spawns at the neighbouring point.
    const double theta0 = (m_f.bAim ? AimFrom(m_g.cx - m_g.hw, m_g.cy - m_g.hh) : DirectionAngle(d)) + m_f.dAngle;
    if (m_f.bTurnWithAngle) TurnedPoint(m_g, theta0, px, py);
    // p1 is the degrees between neighbouring shots. n 3, spread 15 and theta0 180 give 165, 180
    // and 195.
    const double spread = m_f.anParam[0];
    for (int k = 0; k < n; ++k)
        if (!Emit(px, py, theta0 - spread * (n - 1) / 2.0 + k * spread)) return;
}

void cPlacer::Thunder() {
    const cChara* t = m_f.pTarget;
    if (!t) return;
    const int n = Count(), d = m_f.nDirection;
    // p2 is the line count, p3 the distance between lines in 16-dot units, and p1 the gap between
    // shots along a line.
    const int lines = std::clamp(m_f.anParam[1], 1, kMaxThunderLines);
    const double gap = m_f.bThunderNoGap ? 0.0 : Gap() * 16.0;
    const double across = std::max(0, m_f.anParam[2]) * 16.0;
    // The flight's direction and the way back to the screen's edge.
    const double fx = IsLeftward(d) ? -1.0 : (IsRightward(d) ? 1.0 : 0.0);
    const double fy = IsUpward(d) ? -1.0 : (IsDownward(d) ? 1.0 : 0.0);
    const double camX = m_w.m_axis[AXIS_X].m_dPosition, camY = m_w.m_axis[AXIS_Y].m_dPosition;
    const double tx = CellCentreX(*t), ty = CellCentreY(*t);
    // The first shot's centre: where the line through the target leaves
    // the screen behind the flight (the nearer edge for a diagonal).
    double back = 1e18;
    // The screen is taken as 640 x 480 from the camera. With a rightward flight, camX 0, tx 300
    // and hw 8, back is 292, so the first shot's left edge sits on the screen's left edge.
    if (fx < 0.0) back = std::min(back, camX + 640 - (m_g.w - m_g.hw) - tx);
    if (fx > 0.0) back = std::min(back, tx - m_g.hw - camX);
    if (fy < 0.0) back = std::min(back, camY + 480 - (m_g.h - m_g.hh) - ty);
    if (fy > 0.0) back = std::min(back, ty - m_g.hh - camY);
    // When no case applies, back is reset to 0 and the line starts on the target.
    if (back > 1e17) back = 0.0;
    const double sx = tx - fx * back - m_g.hw, sy = ty - fy * back - m_g.hh;
    const double diag = IsDiagonal(d) ? K : 1.0;
    const double stepX = fx * diag * (m_g.w + gap), stepY = fy * diag * (m_g.h + gap);
    // Lines side by side across the flight, centred on the target.
    const double perpX = IsDiagonal(d) ? -fy * K : (fy != 0.0 ? 1.0 : 0.0);
    const double perpY = IsDiagonal(d) ? fx * K : (fx != 0.0 ? 1.0 : 0.0);
    // With across 32, three lines get shifts -32, 0 and 32, and four lines get -48, -16, 16 and
    // 48.
    const double first = -((lines - 1) / 2) * across - (lines % 2 == 0 ? across / 2.0 : 0.0);
    // "落雷" never aims; every shot flies at the direction's angle.
    const double theta = DirectionAngle(d) + m_f.dAngle;
    for (int line = 0; line < lines; ++line) {
        const double shift = first + line * across;
        for (int k = 0; k < n; ++k)
            if (!Emit(sx + perpX * shift + k * stepX, sy + perpY * shift + k * stepY, theta)) return;
    }
}

void cPlacer::Burst() {
    const int n = Count();
    // This guard keeps the division by n below from dividing by zero.
    if (n <= 0) return;
    const double x = m_g.cx - m_g.hw, y = m_g.cy - m_g.hh;
    const double base = (m_f.bAim ? AimFrom(x, y) : DirectionAngle(m_f.nDirection)) + m_f.dAngle;
    // The angles are spread evenly: n 4 with base 0 gives 0, 90, 180 and 270.
    for (int k = 0; k < n; ++k)
        if (!Emit(x, y, base + k * 360.0 / n)) return;
}

void cPlacer::Ring() {
    const cChara* t = m_f.pTarget;
    const int n = Count();
    if (!t || n <= 0) return;
    // The radius is p1 in 16-dot units; a negative p1 gives radius 0.
    const double radius = std::max(0, m_f.anParam[0]) * 16.0;
    const double cx = CellCentreX(*t) - m_g.hw, cy = CellCentreY(*t) - m_g.hh;
    const double base = DirectionAngle(m_f.nDirection) + m_f.dAngle;
    for (int k = 0; k < n; ++k) {
        const double e = base + k * 360.0 / n;
        // Offsets are rounded to whole dots. For e 0 the point lies to the target's right, and 0
        // is the angle DirectionAngle gives to leftward.
        const double x = cx + std::trunc(radius * stage_math::CosDeg(e) + 0.5);
        const double y = cy + std::trunc(radius * stage_math::SinDeg(e) + 0.5);
        if (!Emit(x, y, e)) return;
    }
}

void cPlacer::Run() {
    // An unknown kind places nothing.
    switch (m_f.nKind) {
        case FORMATION_LINE_A: LineA(); break;
        case FORMATION_LINE_B: LineB(); break;
        case FORMATION_FAN: Fan(); break;
        case FORMATION_THUNDER: Thunder(); break;
        case FORMATION_BURST: Burst(); break;
        case FORMATION_RING: Ring(); break;
        default: break;
    }
}

}  // namespace

// The angles run left 0, up 90, right 180 and down 270; left and any unknown code both give 0.
int DirectionAngle(int d) {
    switch (d) {
        case MOVE_RIGHT: return 180;
        case MOVE_UP: return 90;
        case MOVE_DOWN: return 270;
        case MOVE_UP_LEFT: return 45;
        case MOVE_DOWN_LEFT: return 315;
        case MOVE_UP_RIGHT: return 135;
        case MOVE_DOWN_RIGHT: return 225;
        default: return 0;
    }
}

void RunFormation(const cStageWorld& w, const cFormation& f, cFormationSink& sink) {
    // The checks come before the placer is built, because GeometryOf reads the user.
    if (!f.pUser || f.nCount <= 0) return;
    cPlacer(w, f, sink).Run();
}
