// Starting a jump. A jump is refused while the character is airborne, has
// bumped its head, is knocked back, or does not stand on ground; the hero
// on a platform holds its jump back until the frame's last sub-step. The
// result is 1 for a jump that starts (or waits for the last sub-step) and 0
// for a refusal: a refusing flag's own value is 1 too, and must not pass
// for a jump.
//
// Standing on ground: a walker that landed has its feet one dot above the
// floor, and gravity lets it settle into the floor row again only after
// some sub-steps (about 22 at ten sub-steps a frame); meanwhile its air
// counter runs although it stands. What decides is therefore what lies
// under its feet (StandsOnGround), so that a jump starts on the sub-step it
// is asked for, and a character placed in the air does not jump before its
// first landing.
#include "stage/physics/block_collision.h"
#include "stage/world/stage_world.h"

int cChara::StartJump(cStageWorld& w, double speed) {
    if (m_bAirborne || m_bHeadBump || m_bKnockedBack) return 0;
    if (!StandsOnGround(w, *this)) return 0;
    m_dVY = speed;
    m_bJumping = m_bRising = 1;
    m_bRiding = 0;
    m_nRideSerial = 0;
    return 1;
}

int cHero::StartJump(cStageWorld& w, double speed) {
    if (m_bRiding) {
        if (m_bAirborne || m_bHeadBump || m_bKnockedBack) return cChara::StartJump(w, speed);
        m_bJumpHeldBack = 1;
        m_dHeldJumpSpeed = speed;
        return 1;
    }
    const int r = cChara::StartJump(w, speed);
    if (r == 1) m_nJumpSteps = 0;
    return r;
}

int cStageWorld::StartJump(cChara& c, double hbl) { return c.StartJump(*this, m_physics.JumpSpeed(hbl, c.IsHero())); }
