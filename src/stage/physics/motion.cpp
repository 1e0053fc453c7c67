/*
 * Velocity and movement for one sub-step. BeginFlowRun resets each character's own velocity before
 * its flows run. ApplyGravity adds gravity, and IntegrateX and IntegrateY turn knock-back or
 * inertia into a capped velocity. StepX and StepY then move the body, clamp it, and map clamp
 * codes to step results: 4 from StepX asks for removal, 7 from StepY means a walker fell past the
 * map or world bottom, and 8 means a flyer hit a world edge. The hero's horizontal step always
 * returns 0.
 */
#include "stage/physics/motion.h"

#include <algorithm>

#include "data/system_data.h"
#include "stage/math/stage_math.h"
#include "stage/physics/chara_clamps.h"
#include "stage/world/stage_world.h"

using stage_math::TowardZero;

void BeginFlowRun(cStageWorld& w, cChara& c) {
    const cScrollAxis& ax = w.m_axis[AXIS_X];
    const cScrollAxis& ay = w.m_axis[AXIS_Y];
    const bool scrollFlight = w.m_ctx.pSystemData && w.m_ctx.pSystemData->m_bScrollFlight;
    bool sync = c.m_status.bSyncScroll != 0;
    // When scroll flight is on, the status flag is overridden: only a flying hero follows the
    // scroll.
    if (scrollFlight) sync = c.IsHero() && c.m_bFlying;
    if (sync) {
        c.m_dVX = ax.m_bAtLimit ? 0.0 : ax.m_dAutoSpeed;
        if (c.m_bFlying) c.m_dVY = ay.m_bAtLimit ? 0.0 : ay.m_dAutoSpeed;
    } else {
        c.m_dVX = 0.0;
        if (c.m_bFlying) c.m_dVY = 0.0;
    }
    c.m_bGravityOff = 0;
    c.m_bDecelX = c.m_bDecelY = 1;
    if (c.m_nGrace > 0) --c.m_nGrace;
}

void ApplyGravity(const cPhysics& p, cChara& c) {
    // Negative vertical knock-back (upwards) suspends gravity.
    if (c.m_bFlying || c.m_bRiding || c.m_bGravityOff || c.m_dKY < 0.0) return;
    c.m_dVY += p.dGravityStep;
}

void DecayKnockBack(const cPhysics& p, cChara& c) {
    // At 10 sub-steps, a knock-back of 0.5 reaches 0 after 5 sub-steps.
    const double step = 1.0 / p.dSubsteps;
    c.m_dKX = TowardZero(c.m_dKX, step);
    c.m_dKY = TowardZero(c.m_dKY, step);
}

void IntegrateX(const cPhysics& p, cChara& c, double speedFactor) {
    // Knock-back replaces the velocity outright; inertia is then ignored.
    if (c.m_dKX != 0.0) {
        c.m_dVX = c.m_dKX;
    } else if (c.m_dAX != 0.0) {
        if (c.m_bDecelX) c.m_dAX = TowardZero(c.m_dAX, c.m_dDecel);
        if (speedFactor != 1.0 && c.m_dAX != 0.0) {
            // Away from zero by (factor - 1) * 4 / (60 n^2); crossing zero stops.
            const double change = (speedFactor - 1.0) * 4.0 / (60.0 * p.dSubsteps2);
            const double before = c.m_dAX;
            c.m_dAX += before > 0.0 ? change : -change;
            if ((before > 0.0) != (c.m_dAX > 0.0)) c.m_dAX = 0.0;
        }
        c.m_dVX += c.m_dAX;
    }
    c.m_dVX = std::clamp(c.m_dVX, -p.dSpeedCap, p.dSpeedCap);
}

void IntegrateY(const cStageWorld& w, cChara& c) {
    const cPhysics& p = w.m_physics;
    if (c.m_dKY != 0.0) {
        if (c.m_bFlying) {
            c.m_dVY += c.m_dKY;
        } else {
            const bool onGround = c.m_nFootCell >= 0 && cBlockGrid::HitOfCell(w.m_grid.Cell(c.m_nFootCell), c.m_nGroup) != 0;
            // Downward knock-back ends on ground or on a platform.
            if (c.m_dKY > 0.0 && (onGround || c.m_bRiding))
                c.m_dKY = 0.0;
            else
                c.m_dVY = c.m_dVY - c.m_dLastKY + c.m_dKY;
        }
    }
    c.m_dLastKY = c.m_dKY;
    if (c.m_bFlying && c.m_dKY == 0.0 && c.m_dAY != 0.0) {
        if (c.m_bDecelY) c.m_dAY = TowardZero(c.m_dAY, c.m_dDecel);
        c.m_dVY += c.m_dAY;
    }
    c.m_dVY = std::clamp(c.m_dVY, -p.dSpeedCap, p.dSpeedCap);
}

int cStageChara::StepX(cStageWorld& w) {
    IntegrateX(w.m_physics, *this, 1.0);
    m_dX += m_dVX;
    UpdateEdgesX();
    const int code = ClampX(w);
    // A world edge (3) becomes 4, which asks for removal.
    return code == 3 ? 4 : code;
}

int cStageChara::StepY(cStageWorld& w) {
    IntegrateY(w, *this);
    m_dY += m_dVY;
    UpdateEdgesY();
    const int code = ClampY(w);
    if (m_bFlying) return (code == 3 || code == 6) ? 8 : 0;
    return (code == 5 || code == 6) ? 7 : 0;
}

int cHero::StepX(cStageWorld& w) {
    const double factor = (m_nFootPeriod > 0 && m_nFootKind == FOOT_SPEED) ? m_dFootValue : 1.0;
    IntegrateX(w.m_physics, *this, factor);
    m_dX += m_dVX;
    UpdateEdgesX();
    ClampX(w);
    return 0;
}

int cHero::StepY(cStageWorld& w) {
    IntegrateY(w, *this);
    m_dY += m_dVY;
    UpdateEdgesY();
    if (m_bFlying) {
        ClampY(w);
        return 0;
    }
    // The world test runs before ClampY, because the hero's ClampY only clamps to the map or range
    // and never reports the world's bottom.
    const int code = WorldTest(w.m_axis[AXIS_Y], *this);
    ClampY(w);
    return (code == 5 || code == 6) ? 7 : 0;
}
