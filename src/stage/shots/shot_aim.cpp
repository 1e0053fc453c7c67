/*
 * Computes where shots head. AimVelocity turns the offset from a source to a target into a
 * velocity of a given size, then adds, leads or subtracts the auto-scroll drift read through
 * ScrollDriftX and ScrollDriftY. NearestForShots picks the closest live character of a group.
 * VelocityAtAngle and AngleOfVelocity convert between degrees and velocities. Nothing is kept
 * between calls; each function reads only the world and values it is given.
 */
#include "stage/shots/shot_aim.h"

#include <cmath>

#include "data/stage/stage_data.h"
#include "data/system_data.h"
#include "stage/commands/interception.h"
#include "stage/math/trig.h"
#include "stage/world/stage_world.h"

namespace {

// An axis drifts only while it scrolls automatically and has not reached its limit; otherwise its
// drift is 0, so aiming needs no scroll correction on that axis.
double Drift(const cScrollAxis& a) { return (a.m_bAuto && !a.m_bAtLimit) ? a.m_dAutoSpeed : 0.0; }

double CentreXOf(const cChara& c) { return c.m_dX + c.m_nWidth / 2.0; }
double CentreYOf(const cChara& c) { return c.m_dY + c.m_nHeight / 2.0; }

// The hero is never treated as gone; every other character is read as a cStageChara to reach its
// gone flag.
bool Gone(const cChara& c) { return !c.IsHero() && static_cast<const cStageChara&>(c).m_bGone; }

}  // namespace

double ScrollDriftX(const cStageWorld& w) { return Drift(w.m_axis[AXIS_X]); }
double ScrollDriftY(const cStageWorld& w) { return Drift(w.m_axis[AXIS_Y]); }

void AimVelocity(const cStageWorld& w, double fromX, double fromY, double toX, double toY, double speed,
                 bool selfSync, bool targetSync, double& vx, double& vy) {
    const double dx = toX - fromX, dy = toY - fromY;
    double d = stage_math::Sqrt(dx * dx + dy * dy);
    // Aiming at the shot's own position would divide by zero; with d set to 1 the velocity comes
    // out as (0, 0), since dx and dy are both 0.
    if (d == 0.0) d = 1.0;
    vx = speed * dx / d;
    vy = speed * dy / d;
    const double u = ScrollDriftX(w), v = ScrollDriftY(w);
    if (w.m_ctx.pSystemData && w.m_ctx.pSystemData->m_bScrollFlight) {
        vx += u;
        vy += v;
    } else if (!selfSync && targetSync) {
        double ix = 0.0, iy = 0.0;
        const double s = stage_math::Sqrt(vx * vx + vy * vy);
        // Interception is tried only while the screen actually drifts; when InterceptVelocity
        // returns false the direct aim is kept.
        if ((u != 0.0 || v != 0.0) && InterceptVelocity(dx, dy, u, v, s, ix, iy)) {
            vx = ix;
            vy = iy;
        }
    } else if (!targetSync) {
        // Example: aimed straight right at speed 2 with a drift u of 1, vx becomes 2 - 1 = 1.
        vx -= u;
        vy -= v;
    }
}

cChara* NearestForShots(cStageWorld& w, int group, double x, double y) {
    if (group < 0 || group >= CHARA_GROUPS) return nullptr;
    const bool screenOnly = w.m_ctx.pWorking && w.m_ctx.pWorking->m_bHitOnScreenOnly;
    cChara* best = nullptr;
    double bestDistance = 0.0;
    // The screen first; off the screen only when the screen gives nobody.
    for (int pass = 0; pass < 2 && !best; ++pass) {
        // When hits are tested on screen only, the off-screen pass is skipped.
        if (pass == 1 && screenOnly) break;
        for (cChara* c : w.m_avGroups[group]) {
            if (Gone(*c) || !c->Alive() || c->m_status.nInvincible == 2) continue;
            if (pass == 0 ? !c->m_bOnScreen : !c->m_bActive) continue;
            // The distance is the sum of the axis differences rather than the straight-line
            // length; with a strict comparison, the first character found wins a tie.
            const double d = std::fabs(CentreXOf(*c) - x) + std::fabs(CentreYOf(*c) - y);
            if (!best || d < bestDistance) {
                best = c;
                bestDistance = d;
            }
        }
    }
    return best;
}

void VelocityAtAngle(double angle, double speed, double& vx, double& vy) {
    double a = std::fmod(angle, 360.0);
    if (a < 0.0) a += 360.0;
    // Whole multiples of 45 use the tables, so that 90 gives k = 2 and exactly (0, -speed),
    // upward, with no rounding residue from the trig functions.
    if (a == std::floor(a) && static_cast<int>(a) % 45 == 0) {
        static constexpr double kCos[8] = {1.0, kShotDiagonal, 0.0, -kShotDiagonal, -1.0, -kShotDiagonal, 0.0, kShotDiagonal};
        static constexpr double kSin[8] = {0.0, kShotDiagonal, 1.0, kShotDiagonal, 0.0, -kShotDiagonal, -1.0, -kShotDiagonal};
        const int k = static_cast<int>(a) / 45;
        vx = -speed * kCos[k];
        vy = -speed * kSin[k];
        return;
    }
    vx = -speed * stage_math::CosDeg(a);
    vy = -speed * stage_math::SinDeg(a);
}

// Both components are negated, as in VelocityAtAngle, so (-1, 0) reads as 0 degrees (left) and (0,
// -1) as 90 (up).
double AngleOfVelocity(double vx, double vy) { return stage_math::Atan2Deg(-vy, -vx); }
