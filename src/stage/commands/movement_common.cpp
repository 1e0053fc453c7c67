/*
 * Turns direction codes and speeds into a character's velocity for one sub-step. ResolveDirection
 * maps a code, the facing and the flow's input direction to an absolute eDirection.
 * VelocityByDirection makes that direction into a cMoveVelocity with a facing request. ApplyMove
 * then sets the facing and either accelerates the inertial velocity or adds to the movement
 * velocity, and requests the moving animation. ApplyTimeRule runs when a command is built, before
 * it executes, and sets the command's speed or its time from the distance in its movement record.
 */
#include "stage/commands/movement_common.h"

#include <algorithm>
#include <cmath>

#include "stage/math/trig.h"
#include "stage/world/stage_world.h"

namespace {

// Scales each axis of a diagonal so that the whole velocity has magnitude s.
constexpr double kDiagonal = 0.70710678118654752440;  // 1 / sqrt 2

// The angle (degrees, 0 left, 90 up) an absolute direction points at.
int BaseAngle(int direction) {
    switch (direction) {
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

// Leftward directions request 1 and rightward ones 2. MOVE_UP, MOVE_DOWN and any other value
// request nothing.
int FacingRequest(int direction) {
    switch (direction) {
    case MOVE_LEFT:
    case MOVE_UP_LEFT:
    case MOVE_DOWN_LEFT: return 1;
    case MOVE_RIGHT:
    case MOVE_UP_RIGHT:
    case MOVE_DOWN_RIGHT: return 2;
    default: return 0;
    }
}

}  // namespace

// Facing 1 is right. Code 0 returns the facing side and code 1 the other side; code 4 gives down
// when facing right and up when facing left, and code 5 the reverse. Codes 2, 3 and 6..11 already
// are absolute directions and pass through unchanged. Any other code except 12 gives MOVE_NONE.
int ResolveDirection(int code, int facing, int inputDir, bool walking) {
    const bool right = facing == 1;
    switch (code) {
    case 0: return right ? MOVE_RIGHT : MOVE_LEFT;
    case 1: return right ? MOVE_LEFT : MOVE_RIGHT;
    case 4: return right ? MOVE_DOWN : MOVE_UP;
    case 5: return right ? MOVE_UP : MOVE_DOWN;
    case 12: {
        // The input direction the flow started with: none means "前".
        static constexpr int kByInput[9] = {-1, MOVE_LEFT, MOVE_RIGHT, MOVE_UP, MOVE_DOWN,
                                            MOVE_UP_LEFT, MOVE_DOWN_LEFT, MOVE_UP_RIGHT, MOVE_DOWN_RIGHT};
        if (inputDir == 0) return right ? MOVE_RIGHT : MOVE_LEFT;
        if (inputDir < 1 || inputDir > 8) return MOVE_NONE;
        int d = kByInput[inputDir];
        // A walking character has no vertical movement, so a diagonal input is reduced to its
        // horizontal side.
        if (walking && (d == MOVE_UP_LEFT || d == MOVE_DOWN_LEFT)) d = MOVE_LEFT;
        if (walking && (d == MOVE_UP_RIGHT || d == MOVE_DOWN_RIGHT)) d = MOVE_RIGHT;
        return d;
    }
    default: return (code >= 2 && code <= 11) ? code : MOVE_NONE;
    }
}

cMoveVelocity VelocityByDirection(int direction, double s, int angle, bool flying, bool fixedFacing) {
    cMoveVelocity v;
    if (direction == MOVE_NONE) return v;
    // With angle 0 this formula would give the same results as the switch below. MOVE_RIGHT (base
    // 180) turned by 90 gives 270, so cos is 0 and sin is -1: dX = 0 and dY = s, straight down.
    if (angle != 0) {
        const double b = BaseAngle(direction) + static_cast<double>(angle);
        v.dX = -s * stage_math::CosDeg(b);
        v.dY = -s * stage_math::SinDeg(b);
    } else {
        const double d = s * kDiagonal;
        switch (direction) {
        case MOVE_LEFT: v.dX = -s; break;
        case MOVE_RIGHT: v.dX = s; break;
        case MOVE_UP: v.dY = -s; break;
        case MOVE_DOWN: v.dY = s; break;
        case MOVE_UP_LEFT: v.dX = -d; v.dY = -d; break;
        case MOVE_DOWN_LEFT: v.dX = -d; v.dY = d; break;
        case MOVE_UP_RIGHT: v.dX = d; v.dY = -d; break;
        case MOVE_DOWN_RIGHT: v.dX = d; v.dY = d; break;
        default: break;
        }
    }
    // The vertical part is dropped without rescaling, so a turned direction keeps only its
    // horizontal share of s.
    if (!flying) v.dY = 0.0;
    if (!fixedFacing) v.nFacingRequest = FacingRequest(direction);
    return v;
}

double CentreX(const cChara& c) { return c.m_dX + c.m_nWidth / 2.0; }
double CentreY(const cChara& c) { return c.m_dY + c.m_nHeight / 2.0; }

// Each axis is set only when asked for and finite, and its edges are updated right after it moves.
void PlaceCentre(cChara& c, double x, double y, bool setX, bool setY) {
    if (setX && std::isfinite(x)) {
        c.m_dX = x - c.m_nWidth / 2.0;
        c.UpdateEdgesX();
    }
    if (setY && std::isfinite(y)) {
        c.m_dY = y - c.m_nHeight / 2.0;
        c.UpdateEdgesY();
    }
}

const cEdMove& MoveRecord(const cScriptContext& ctx) { return *ctx.command->m_pData->m_oMove; }
const cEdMove& MoveRecord(const cCommandBuild& b) { return *b.data.m_oMove; }

void ApplyMove(cScriptContext& ctx, const cMoveVelocity& v, bool forceFacing) {
    cChara& c = ctx.chara;
    const cEdMove& m = MoveRecord(ctx);
    // nFacing 0 is left and 1 is right. A fixed facing blocks the request unless forceFacing is
    // set, and m_bKeepFacing blocks it always.
    if ((!c.m_status.bFixedFacing || forceFacing) && !m.m_bKeepFacing) {
        if (v.nFacingRequest == 1) c.m_status.nFacing = 0;
        if (v.nFacingRequest == 2) c.m_status.nFacing = 1;
    }
    // The acceleration per call is velocity / substeps / 60: velocity 3 at 2 sub-steps adds 0.025.
    // Pushing against the current inertia is scaled by m_dReverseFactor; pushing with it clears
    // the deceleration flag. The result is clamped to ±|m_dSpeed2|, and a non-finite result resets
    // to 0.
    if (m.m_bInertia) {
        const double n = ctx.world.m_physics.dSubsteps;
        const double limit = std::fabs(ctx.command->m_dSpeed2);
        auto accelerate = [&](double& inertia, double velocity, int& decel) {
            double a = velocity / n / 60.0;
            if ((inertia < 0.0 && velocity > 0.0) || (inertia > 0.0 && velocity < 0.0))
                a *= m.m_dReverseFactor;
            else
                decel = 0;
            inertia = std::clamp(inertia + a, -limit, limit);
            if (!std::isfinite(inertia)) inertia = 0.0;
        };
        accelerate(c.m_dAX, v.dX, c.m_bDecelX);
        accelerate(c.m_dAY, v.dY, c.m_bDecelY);
    } else {
        // Without inertia the velocity adds up on every call, once per executing sub-step.
        c.m_dVX += v.dX;
        c.m_dVY += v.dY;
    }
    if (!m.m_bNoMoveAnime) {
        c.m_flows.bAnimeRequested = 1;
        c.m_anime.SetBaseState(c.m_bFlying ? BASE_FLY_MOVE : BASE_MOVE);
    }
}

// The distance is base plus step × multiplier. Any unit other than 1 is taken as blocks of 16.
// Rule 1: distance 4 in blocks is 64, and a time of 32 gives speed 2. Rule 2: the time is
// trunc(distance / speed), clamped to the int range.
void ApplyTimeRule(cCommandBuild& b) {
    const cEdMove& m = MoveRecord(b);
    cCommand& cmd = b.command;
    long long d = static_cast<long long>(m.m_nDistance) + static_cast<long long>(m.m_nDistanceStep) * b.chara.m_nMultiplier;
    if (m.m_nDistanceUnit != 1) d *= 16;
    if (m.m_nTimeRule == 1) {
        cmd.m_dSpeed = cmd.m_nTime != 0 ? static_cast<double>(d) / cmd.m_nTime : 0.0;
    } else if (m.m_nTimeRule == 2) {
        const double t = cmd.m_dSpeed != 0.0 ? static_cast<double>(d) / cmd.m_dSpeed : 0.0;
        cmd.m_nTime = static_cast<int>(std::clamp(std::trunc(t), -2147483648.0, 2147483647.0));
    }
}
