// Movement along a line ("直線移動"), walking that turns at walls and ledges
// ("地上折り返し移動"), stopping ("移動の無効化") and turning ("向き変更").
#include <algorithm>
#include <cmath>

#include "stage/commands/command_families.h"
#include "stage/commands/movement_common.h"
#include "stage/math/stage_math.h"
#include "stage/math/trig.h"
#include "stage/world/stage_world.h"

namespace {

// The velocity toward the command's target point (aim mode 1).
cMoveVelocity TowardPoint(cScriptContext& ctx, const cEdMove& m) {
    const cChara& c = ctx.chara;
    const cStageWorld& w = ctx.world;
    const cCommand& cmd = *ctx.command;
    const double cx = CentreX(c), cy = CentreY(c);
    const double tx = cmd.m_build.nPointX, ty = cmd.m_build.nPointY;
    double dx = 0.0, dy = 0.0;
    // Mode 0 aims at a point relative to the home position, and mode 1 takes the point as the
    // offset itself. Mode 2 aims at a map point shifted by WORLD_MARGIN and 16 dots. Mode 3 aims
    // at a screen point, with the scroll positions taken into account.
    switch (m.m_nCoordMode) {
    case 0: dx = c.m_dHomeX + tx - cx; dy = c.m_dHomeY + ty - cy; break;
    case 1: dx = tx; dy = ty; break;
    case 2: dx = WORLD_MARGIN + tx + 16 - cx; dy = WORLD_MARGIN + ty + 16 - cy; break;
    case 3:
        dx = tx + 16 - (cx - w.m_axis[AXIS_X].m_dPosition);
        dy = ty + 16 - (cy - w.m_axis[AXIS_Y].m_dPosition);
        break;
    default: break;
    }
    // Unused axes are dropped before the length is taken, so the whole speed goes along the used
    // axes.
    if (!m.m_bUseX) dx = 0.0;
    if (!m.m_bUseY) dy = 0.0;
    const double s = cmd.m_dSpeed;
    const double d = stage_math::Sqrt(dx * dx + dy * dy);
    cMoveVelocity v;
    if (d != 0.0) {
        // Freezing happens after normalizing, so the other axis keeps only its share: dx 3, dy 4
        // and s 5 with Y frozen give (3, 0).
        v.dX = m.m_bFreezeX ? 0.0 : dx / d * s;
        v.dY = m.m_bFreezeY ? 0.0 : dy / d * s;
    }
    if (!c.m_status.bFixedFacing) v.nFacingRequest = v.dX < -1e-8 ? 1 : (v.dX > 1e-8 ? 2 : 0);
    // The remaining count becomes the whole steps left: d 10 and speed 4 give 2. With snapping,
    // less than one step left stops the used and unfrozen axes and the facing request.
    if (m.m_bStopOnArrival && s != 0.0) {
        const double steps = std::trunc(d / std::fabs(s));
        ctx.command->m_nRemaining = static_cast<int>(std::min(steps, 2147483647.0));
        if (m.m_bSnapOnArrival && steps < 1.0) {
            if (m.m_bUseX && !m.m_bFreezeX) v.dX = 0.0;
            if (m.m_bUseY && !m.m_bFreezeY) v.dY = 0.0;
            v.nFacingRequest = 0;
        }
    }
    return v;
}

// A walking character's test of the row under its feet: solid under one
// foot only means a ledge ahead of the other.
int LedgeRequest(const cStageWorld& w, const cChara& c) {
    const cScrollAxis& ay = w.m_axis[AXIS_Y];
    // Tests the row just under the feet, capped at the last row of the map. Solid under the left
    // column only returns 1, which in ApplyMove turns the character to face left, toward the
    // ground; solid under the right column only returns 2.
    int row = stage_math::CellOf(c.m_dBottom + 1.1);
    row = std::min(row, (ay.m_nMapMax >> 5) - 1);
    const bool left = w.m_grid.HitFor(c.m_nCol0, row, c.m_nGroup) != 0;
    const bool right = w.m_grid.HitFor(c.m_nCol1, row, c.m_nGroup) != 0;
    if (left && !right) return 1;
    if (!left && right) return 2;
    return 0;
}

}  // namespace

void BuildMoveLine(cCommandBuild& b) {
    const cEdMove& m = MoveRecord(b);
    const long long mult = b.chara.m_nMultiplier;
    long long angle = m.m_nAngle + m.m_nAngleStep * mult;
    // The angle is angle + step × multiplier, mirrored when facing right: 30 becomes 330. Angles
    // of 360 or more are reduced, while negative angles are kept as they are.
    if (m.m_bMirrorAngle && b.nFacing == 1) angle = 360 - angle;
    if (angle >= 360) angle %= 360;
    b.command.m_build.nAngle = static_cast<int32_t>(angle);
    if (m.m_nAimMode == 1) {
        // The target is in dots (32 per block), with each axis optionally mirrored when facing
        // right.
        long long x = static_cast<long long>(m.m_nTargetBlockX) * 32 + m.m_nTargetDotX;
        long long y = static_cast<long long>(m.m_nTargetBlockY) * 32 + m.m_nTargetDotY;
        if (m.m_bMirrorX && b.nFacing == 1) x = -x;
        if (m.m_bMirrorY && b.nFacing == 1) y = -y;
        b.command.m_build.nPointX = static_cast<int32_t>(x);
        b.command.m_build.nPointY = static_cast<int32_t>(y);
    }
    ApplyTimeRule(b);
}

void BuildTimeRule(cCommandBuild& b) { ApplyTimeRule(b); }

void MoveLine(cScriptContext& ctx) {
    cChara& c = ctx.chara;
    cCommand& cmd = *ctx.command;
    cCommandWork& work = cmd.m_work;
    const cEdMove& m = MoveRecord(ctx);
    const bool flying = c.m_bFlying != 0;
    // The velocity is computed only on the first execution and kept in work. Later sub-steps reuse
    // it, so a target or direction is fixed when the command starts.
    if (!work.bStarted) {
        work.bStarted = 1;
        cMoveVelocity v;
        if (m.m_nAimMode == 1) {
            v = TowardPoint(ctx, m);
        } else {
            const int inputDir = ctx.flow ? ctx.flow->m_nInputDir : 0;
            const int dir = ResolveDirection(m.m_nDirection, c.m_status.nFacing, inputDir, !flying);
            v = VelocityByDirection(dir, cmd.m_dSpeed, cmd.m_build.nAngle, flying, c.m_status.bFixedFacing != 0);
        }
        work.dVX = v.dX;
        work.dVY = v.dY;
        work.nFacingRequest = v.nFacingRequest;
        work.nLastFacing = c.m_status.nFacing;
    }
    // Zeroed on every call, because the character may stop flying after the start.
    if (!flying) work.dVY = 0.0;
    // With a fixed facing, a facing change since the last call reverses the stored velocity.
    // nLastFacing is updated after ApplyMove for the next comparison.
    if (m.m_bReverseOnTurn && c.m_status.bFixedFacing && c.m_status.nFacing != work.nLastFacing) {
        work.dVX = -work.dVX;
        work.dVY = -work.dVY;
    }
    ApplyMove(ctx, cMoveVelocity{work.dVX, work.dVY, work.nFacingRequest}, false);
    work.nLastFacing = c.m_status.nFacing;
}

void MoveTurnAtEdge(cScriptContext& ctx) {
    cChara& c = ctx.chara;
    // Only a walking character moves here. It moves at speed s toward its facing side.
    if (c.m_bFlying) return;
    const double s = ctx.command->m_dSpeed;
    const double sigma = c.m_status.nFacing == 1 ? 1.0 : -1.0;
    cMoveVelocity v{sigma * s, 0.0, 0};
    // Turning is checked only when m_dKX and m_dKY are both 0. A pending wall turn reverses the
    // direction and requests the other facing, and is consumed. Otherwise a ledge under one foot
    // requests a facing.
    if (c.m_dKX == 0.0 && c.m_dKY == 0.0) {
        if (c.m_bWallTurn) {
            v.nFacingRequest = sigma > 0 ? 1 : 2;
            v.dX = -sigma * s;
            // On a moving platform the turn makes up for the platform's own step.
            if (c.m_bRiding) {
                if (const cChara* p = ctx.world.FindSerial(c.m_nRideSerial)) {
                    const double d = p->m_dX - p->m_dPrevX;
                    const bool against = (sigma > 0 && d < 0) || (sigma < 0 && d > 0);
                    // Against the platform's step d the added amount is 2d, otherwise d.
                    v.dX += against ? 2 * d : d;
                }
            }
            c.m_bWallTurn = 0;
        } else {
            v.nFacingRequest = LedgeRequest(ctx.world, c);
        }
    }
    // forceFacing is set so that a fixed facing does not block the turn.
    ApplyMove(ctx, v, true);
}

// Zeroes the movement, inertial and m_dK velocities, and sets m_bGravityOff.
void MoveStop(cScriptContext& ctx) {
    cChara& c = ctx.chara;
    c.m_dVX = c.m_dVY = 0.0;
    c.m_dAX = c.m_dAY = 0.0;
    c.m_dKX = c.m_dKY = 0.0;
    c.m_bGravityOff = 1;
}

void Turn(cScriptContext& ctx, const cTurnArgs& a) {
    cChara& c = ctx.chara;
    cCommandWork& work = ctx.command->m_work;
    // Works only for a character whose facing is fixed.
    if (!c.m_status.bFixedFacing) return;
    // On the first execution, then once every tenth of a second.
    const int every = std::max(1, 6 * ctx.world.m_physics.nSubsteps);
    const bool now = work.nCounter == 0;
    work.nCounter = (work.nCounter + 1) % every;
    if (!now) return;
    ctx.Acted(true);
    int facing = -1;
    switch (a.nFacing) {
    case 0: facing = 0; break;
    case 1: facing = 1; break;
    case 2:
    case 3:
        if (const cChara* t = ctx.world.FindSerial(c.m_nTargetSerial)) {
            // Cases 2 and 3 face toward the target by horizontal centre, or away from it for 3. A
            // missing target leaves the facing unchanged.
            facing = CentreX(*t) > CentreX(c) ? 1 : 0;
            if (a.nFacing == 3) facing = 1 - facing;
        }
        break;
    case 4:
    case 5:
        // Only wall sides 0 and 1 count. Case 4 faces the wall side and case 5 the opposite side.
        if (c.m_nWallSide == 0 || c.m_nWallSide == 1) facing = a.nFacing == 4 ? c.m_nWallSide : 1 - c.m_nWallSide;
        break;
    default: break;
    }
    if (facing >= 0) c.m_status.nFacing = facing;
}
