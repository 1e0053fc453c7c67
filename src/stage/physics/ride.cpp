/*
 * RideCarry moves a rider with its platform. It adds the platform's displacement since the
 * remembered ride position to the horizontal velocity and replaces the vertical velocity with it.
 * A vanished or dead platform ends the ride. ReleaseHeldJump fires only when the world's sub-step
 * counter equals nSubsteps.
 */
#include "stage/physics/ride.h"

#include "stage/world/stage_world.h"

void RideCarry(cStageWorld& w, cChara& c) {
    if (!c.m_bRiding) return;
    cChara* p = w.FindSerial(c.m_nRideSerial);
    if (!p || !p->Alive()) {
        c.m_bRiding = 0;
        c.m_nRideSerial = 0;
        return;
    }
    c.m_dVX += p->m_dX - c.m_dRideX;
    c.m_dVY = p->m_dY - c.m_dRideY;
    if (c.IsHero()) FireTrigger(w, *p, TRIGGER_RIDDEN_BY_HERO, c.m_nSerial);
    FireTrigger(w, *p, TRIGGER_RIDDEN, c.m_nSerial);
}

void ReleaseHeldJump(cStageWorld& w, cChara& c) {
    if (!c.IsHero()) return;
    cHero& h = static_cast<cHero&>(c);
    if (!h.m_bJumpHeldBack || w.m_nSubStep != w.m_physics.nSubsteps) return;
    h.m_bJumpHeldBack = 0;
    h.m_bRiding = 0;
    h.m_nRideSerial = 0;
    h.m_dVY = h.m_dHeldJumpSpeed * 1.02;
    h.m_bJumping = h.m_bRising = 1;
    h.m_nJumpSteps = 0;
}
