// Movement around a circle ("円移動"), charging at the target ("突撃移動")
// and homing in on it ("誘導移動").
#include <algorithm>
#include <cmath>

#include "data/system_data.h"
#include "stage/commands/command_families.h"
#include "stage/commands/interception.h"
#include "stage/commands/movement_common.h"
#include "stage/math/trig.h"
#include "stage/world/stage_world.h"

namespace {

constexpr double kDiagonal = 0.70710678118654752440;  // 1 / sqrt 2

// The offset point of kinds 5 and 6, mirrored for a character built facing right.
void BuildOffset(cCommandBuild& b) {
    const cEdMove& m = MoveRecord(b);
    // The offset is counted in dots: blocks of 32 plus the remaining dots, so block 2 with dot 5
    // gives 69. The sum is done in 64 bits so that it cannot overflow int before it is narrowed
    // for storage.
    long long x = static_cast<long long>(m.m_nTargetBlockX) * 32 + m.m_nTargetDotX;
    long long y = static_cast<long long>(m.m_nTargetBlockY) * 32 + m.m_nTargetDotY;
    // Only a character built with facing 1 is mirrored. Each axis flips on its own flag, so an
    // offset of (69, -10) with only MirrorX set becomes (-69, -10).
    if (m.m_bMirrorX && b.nFacing == 1) x = -x;
    if (m.m_bMirrorY && b.nFacing == 1) y = -y;
    b.command.m_build.nPointX = static_cast<int32_t>(x);
    b.command.m_build.nPointY = static_cast<int32_t>(y);
}

// The target of the running character, unless it is gone; `dying` tells a
// target that is still there but being removed.
const cChara* TargetOf(cScriptContext& ctx, bool& dying) {
    // A null result means no character has the serial. `dying` can only be true for a character
    // that was found, so callers can tell "gone" apart from "being removed".
    const cChara* t = ctx.world.FindSerial(ctx.chara.m_nTargetSerial);
    dying = t && !t->Alive();
    return t;
}

void AimPoint(const cScriptContext& ctx, const cEdMove& m, const cChara& t, double& px, double& py) {
    // Each axis adds the built offset only when the record enables it. For a centre of (100, 50),
    // an offset of (-69, 7) and only UseX set, the aim point is (31, 50).
    px = CentreX(t) + (m.m_bUseX ? ctx.command->m_build.nPointX : 0);
    py = CentreY(t) + (m.m_bUseY ? ctx.command->m_build.nPointY : 0);
}

// The auto-scroll velocity of an axis while it scrolls.
double ScrollDrift(const cScrollAxis& a) { return (a.m_bAuto && !a.m_bAtLimit) ? a.m_dAutoSpeed : 0.0; }

// The velocity of a flying character toward the aim point P, with the
// auto-scroll rules; a negative speed flees (kinds that allow it).
cMoveVelocity FlyingAim(cScriptContext& ctx, const cChara* target, double px, double py, bool mayFlee) {
    const cChara& c = ctx.chara;
    const double s = ctx.command->m_dSpeed;
    const double cx = CentreX(c), cy = CentreY(c);
    const double dx = px - cx, dy = py - cy;
    // A fleeing character does not head away along the line to P. It moves diagonally on both axes
    // at |s|·√½ each, so its speed stays |s|. When a coordinate equals P's, it is treated as P
    // being on the low side, so the character flees toward high.
    const bool fleeing = mayFlee && s < 0.0;
    cMoveVelocity v;
    if (fleeing) {
        const double f = s * kDiagonal;
        v.dX = px <= cx ? -f : f;
        v.dY = py <= cy ? -f : f;
    } else {
        // This normalises the vector to P and scales it to the speed: dx=3, dy=4, s=2 gives d=5
        // and v=(1.2, 1.6). When the character stands on P, d becomes 1 so there is no division by
        // zero, and the velocity is then (0, 0).
        double d = stage_math::Sqrt(dx * dx + dy * dy);
        if (d == 0.0) d = 1.0;
        v.dX = s * dx / d;
        v.dY = s * dy / d;
    }
    const double u = ScrollDrift(ctx.world.m_axis[AXIS_X]);
    const double w = ScrollDrift(ctx.world.m_axis[AXIS_Y]);
    // pSystemData may be null. When the flag is set, every flight carries the scroll drift on top,
    // whatever the sync switches say. Without the flag and without a target, no drift correction
    // is made at all.
    const bool globalSync = ctx.world.m_ctx.pSystemData && ctx.world.m_ctx.pSystemData->m_bScrollFlight;
    if (globalSync) {
        v.dX += u;
        v.dY += w;
    } else if (target) {
        const bool selfSync = c.m_status.bSyncScroll != 0;
        const bool targetSync = target->m_status.bSyncScroll != 0;
        if (!fleeing) {
            // When the chaser ignores the scroll but the target follows it, the velocity is
            // replaced by an intercept at the same speed. It keeps the direct aim when nothing
            // scrolls or when InterceptVelocity finds no solution.
            if (!selfSync && targetSync) {
                // The target drifts with the screen: aim where it will be met.
                double ix = 0.0, iy = 0.0;
                const double speed = stage_math::Sqrt(v.dX * v.dX + v.dY * v.dY);
                if ((u != 0.0 || w != 0.0) && InterceptVelocity(dx, dy, u, w, speed, ix, iy)) {
                    v.dX = ix;
                    v.dY = iy;
                }
            } else if (!targetSync) {
                v.dX -= u;
                v.dY -= w;
            }
        } else if (selfSync != targetSync) {
            v.dX -= u;
            v.dY -= w;
        }
    }
    // The request is 1 for a leftward (negative) dX, 2 for a rightward one, and 0 when there is no
    // horizontal motion.
    v.nFacingRequest = v.dX < 0.0 ? 1 : (v.dX > 0.0 ? 2 : 0);
    return v;
}

cMoveVelocity WalkingAim(const cScriptContext& ctx, const cEdMove& m, double px) {
    cMoveVelocity v;
    const double s = ctx.command->m_dSpeed;
    // A walker always moves at the full speed along X, whatever the distance, so it can pass P by
    // up to s per step. When px equals the centre it moves negative. With FreezeX set, dX stays 0,
    // the request is 0, and dY is never set here.
    if (!m.m_bFreezeX) v.dX = px <= CentreX(ctx.chara) ? -s : s;
    v.nFacingRequest = v.dX < 0.0 ? 1 : (v.dX > 0.0 ? 2 : 0);
    return v;
}

// Arrived within one step: the character stands on the aim point.
void SnapOnArrival(cScriptContext& ctx, const cEdMove& m, double px, double py) {
    cChara& c = ctx.chara;
    // The absolute speed is used so that a negative (fleeing) speed still sets the arrival window.
    // Both axes must be strictly within one step. Y is placed only for a flying character whose Y
    // is not frozen.
    const double s = std::fabs(ctx.command->m_dSpeed);
    if (!m.m_bSnapOnArrival) return;
    if (std::fabs(px - CentreX(c)) < s && std::fabs(py - CentreY(c)) < s)
        PlaceCentre(c, px, py, !m.m_bFreezeX, !m.m_bFreezeY && c.m_bFlying);
}

}  // namespace

void BuildMoveCircle(cCommandBuild& b) {
    const cEdMove& m = MoveRecord(b);
    cCommand& cmd = b.command;
    const long long mult = b.chara.m_nMultiplier;
    const double n = b.world.m_physics.dSubsteps;
    int sense = m.m_nDirection;
    double extra = 0.0;
    // For facing 1, MirrorX swaps sense 0 and 1 and adds half a turn to both angles. MirrorY swaps
    // the sense again, so both flags together keep the sense but keep the 180° shift. Senses 2 and
    // 3 are left for MoveCircle to resolve from the facing at run time.
    if (b.nFacing == 1) {
        if (m.m_bMirrorX) {
            if (sense == 0 || sense == 1) sense = 1 - sense;
            extra = 180.0;
        }
        if (m.m_bMirrorY && (sense == 0 || sense == 1)) sense = 1 - sense;
    }
    cmd.m_nTurnSense = sense;
    // The radius index is the base plus step × multiplier, clamped to 0..20, then 16 dots per
    // unit, scaled by substeps. For example, radius 3, step 1 and multiplier 2 give 5, which is
    // 80·n.
    const long long hbl = std::clamp<long long>(m.m_nRadius + m.m_nRadiusStep * mult, 0, 20);
    cmd.m_build.dRadius = static_cast<double>(hbl) * 16.0 * n;
    cmd.m_build.dStartAngle = (extra + static_cast<double>(m.m_nAngle + m.m_nAngleStep * mult)) * n;
    cmd.m_build.dEndAngle = (extra + static_cast<double>(m.m_nDistance + m.m_nDistanceStep * mult)) * n;
    // The order of the raw record values (without their steps) decides which built angle is
    // subtracted from which.
    const double range = m.m_nAngle < m.m_nDistance ? cmd.m_build.dEndAngle - cmd.m_build.dStartAngle
                                                    : cmd.m_build.dStartAngle - cmd.m_build.dEndAngle;
    if (m.m_nTimeRule == 0) {
        // Rule 0 derives the speed from the time. Start 0, end 90, n=1 and time 30 give 3 degrees
        // per execution. A time of 0 gives speed 0.
        cmd.m_dSpeed = cmd.m_nTime != 0 ? range / cmd.m_nTime / n : 0.0;
    } else if (m.m_nTimeRule == 1) {
        const double t = cmd.m_dSpeed != 0.0 ? std::fabs(range / cmd.m_dSpeed / n) : 0.0;
        // Rule 1 derives the time from the speed: |range / speed / n| truncated and capped at the
        // int maximum, or 0 when the speed is 0. Any other rule leaves both the speed and the time
        // as built.
        cmd.m_nTime = static_cast<int>(std::min(std::trunc(t), 2147483647.0));
    }
}

void MoveCircle(cScriptContext& ctx) {
    cChara& c = ctx.chara;
    cCommand& cmd = *ctx.command;
    cCommandWork& work = cmd.m_work;
    const cEdMove& m = MoveRecord(ctx);
    const double radius = cmd.m_build.dRadius;
    // With a zero radius the command never moves, and its accumulators are never started.
    if (radius == 0.0) return;
    const double n = ctx.world.m_physics.dSubsteps;
    if (!work.bStarted) {
        work.bStarted = 1;
        // Both accumulators start at the start angle. The Y one is read with a 90° or 270° phase,
        // so the two components trace a circle.
        work.dAngleX = work.dAngleY = cmd.m_build.dStartAngle;
    }
    int sense = cmd.m_nTurnSense;
    // Senses 2 and 3 are read from the current facing at every execution, so turning around
    // mid-move reverses the turn.
    if (sense == 2) sense = c.m_status.nFacing;
    if (sense == 3) sense = 1 - c.m_status.nFacing;
    const double s = cmd.m_dSpeed;
    const double omega = n * s;
    const double full = 360.0 * n;
    // One sub-step of the circle from an accumulator, which then moves on.
    auto step = [&](double& theta, double phase) {
        const double before = theta;
        // The angle is kept in [0, full). A negative omega wraps through the addition below.
        theta = std::fmod(theta + omega, full);
        if (theta < 0.0) theta += full;
        // The result comes from the angle before the step: radius × cos(angle + phase) in radians,
        // divided by n. For radius 80, n=1, angle 0 and phase 0 this is about 1.396; the caller
        // multiplies it by s=3 to get about 4.19 dots.
        return stage_math::kPi / 180.0 * radius * stage_math::CosDeg(before / n + phase) / n;
    };
    cMoveVelocity v;
    const double sx = step(work.dAngleX, 0.0);
    // Phase 90 makes the Y term −sin θ and phase 270 makes it sin θ, so sense 1 turns the other
    // way vertically.
    const double sy = step(work.dAngleY, sense == 1 ? 90.0 : 270.0);
    // Both accumulators advance even on a frozen axis. Y moves only for a flying character.
    if (!m.m_bFreezeX) v.dX = -sx * s;
    if (!m.m_bFreezeY && c.m_bFlying) v.dY = -sy * s;
    ApplyMove(ctx, v, false);
}

void BuildMoveCharge(cCommandBuild& b) {
    BuildMoveLine(b);  // the angle and the time rule as "直線移動"
    // The offset is stored after the line build so that AimPoint can read it at the first
    // execution.
    BuildOffset(b);
}

void MoveCharge(cScriptContext& ctx) {
    cChara& c = ctx.chara;
    cCommand& cmd = *ctx.command;
    cCommandWork& work = cmd.m_work;
    const cEdMove& m = MoveRecord(ctx);
    // Once a charge has found no target, every later execution returns here, so the command stays
    // inert until it is rebuilt.
    if (work.bStill) return;
    if (!work.bStarted) {
        bool dying = false;
        const cChara* t = TargetOf(ctx, dying);
        if (!t) {
            work.bStill = 1;  // nothing to charge at: it stays
            return;
        }
        if (dying) return;    // tried again at the next execution
        // The heading is fixed only once, at the first execution with a live target. Later
        // executions replay the stored velocity, so the charge runs straight even if the target
        // moves.
        work.bStarted = 1;
        double px = 0.0, py = 0.0;
        AimPoint(ctx, m, *t, px, py);
        cMoveVelocity v = c.m_bFlying ? FlyingAim(ctx, t, px, py, true) : WalkingAim(ctx, m, px);
        const int a = cmd.m_build.nAngle;
        // The turn is measured on the reversed velocity. For v=(-2, 0), the heading is 0; adding
        // 90 gives v=(0, -2). A walker keeps only speed × cos, because its dY is forced to 0.
        if (a != 0) {
            // Turned by the angle, as "直線移動" turns its direction.
            const double speed = stage_math::Sqrt(v.dX * v.dX + v.dY * v.dY);
            const double heading = stage_math::Atan2Deg(-v.dY, -v.dX) + a;
            v.dX = -speed * stage_math::CosDeg(heading);
            v.dY = c.m_bFlying ? -speed * stage_math::SinDeg(heading) : 0.0;
            v.nFacingRequest = v.dX < 0.0 ? 1 : (v.dX > 0.0 ? 2 : 0);
        }
        work.dVX = v.dX;
        work.dVY = v.dY;
        work.nFacingRequest = v.nFacingRequest;
        // The snap check runs only on the first execution of a charge.
        SnapOnArrival(ctx, m, px, py);
    }
    // The stored vertical velocity is cleared whenever the character is not flying, so a charge
    // continues only horizontally after it lands.
    if (!c.m_bFlying) work.dVY = 0.0;
    ApplyMove(ctx, cMoveVelocity{work.dVX, work.dVY, work.nFacingRequest}, false);
}

void BuildMoveHoming(cCommandBuild& b) {
    BuildOffset(b);
    const cEdMove& m = MoveRecord(b);
    // The radius fields serve as the delay count here: (radius + step × multiplier) × substeps, in
    // 64 bits, clamped to 0..2^30. For example, radius 2, step 0 and n=2 give 4.
    const long long delay = (static_cast<long long>(m.m_nRadius) + m.m_nRadiusStep * b.chara.m_nMultiplier) *
                            b.world.m_physics.nSubsteps;
    b.command.m_build.nDelay = static_cast<int32_t>(std::clamp<long long>(delay, 0, 1 << 30));
    ApplyTimeRule(b);
}

void MoveHoming(cScriptContext& ctx) {
    cChara& c = ctx.chara;
    cCommand& cmd = *ctx.command;
    cCommandWork& work = cmd.m_work;
    const cEdMove& m = MoveRecord(ctx);
    bool dying = false;
    const cChara* t = TargetOf(ctx, dying);
    // Without a live target this execution is skipped entirely, and the counter does not advance.
    if (!t || dying) return;
    double px = 0.0, py = 0.0;
    AimPoint(ctx, m, *t, px, py);
    const int delay = cmd.m_build.nDelay;
    if (delay > 0) {
        // The aim lags behind the target by the delay.
        if (work.nCounter == 0) {
            work.aims.Push(px, py);
            work.dAimX = px;
            work.dAimY = py;
        } else if (work.nCounter % delay == 0) {
            work.aims.Pop(work.dAimX, work.dAimY);
            work.aims.Push(px, py);
        }
        px = work.dAimX;
        py = work.dAimY;
    }
    // Homing never flees, even with a negative speed.
    cMoveVelocity v = c.m_bFlying ? FlyingAim(ctx, t, px, py, false) : WalkingAim(ctx, m, px);
    SnapOnArrival(ctx, m, px, py);
    ApplyMove(ctx, v, false);
    // At 2^30 the counter wraps to the delay (or to 1), not to 0. This keeps the first-execution
    // seeding from running again, while the wrapped value still hits a multiple of the delay.
    work.nCounter = work.nCounter < (1 << 30) ? work.nCounter + 1 : delay > 0 ? delay : 1;
}
