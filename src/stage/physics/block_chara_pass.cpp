/*
 * Resolves a character against block charas, the moving platforms in w.m_vPlatforms.
 * BlockCharaPass sends flying characters to FlyingAgainst and walking ones to WalkingAgainst for
 * each platform. It then checks for crushing and backs pushed bodies out of solid blocks. Finally
 * it keeps or ends a ride, using StandingOn to find a platform still underfoot. It reads the
 * previous positions of both bodies, so those must describe the last movement. A return of 2 means
 * the character dies; 0 means it lives.
 */
#include "stage/physics/block_chara_pass.h"

#include <algorithm>

#include "stage/physics/block_collision.h"
#include "stage/world/stage_world.h"

namespace {

// Edges are inclusive, so merely touching counts as overlap.
bool Overlap(const cChara& a, const cChara& b) {
    return a.m_dX <= b.m_dRight && a.m_dRight >= b.m_dX && a.m_dY <= b.m_dBottom && a.m_dBottom >= b.m_dY;
}

// Excludes the character itself and dead or inactive platforms.
bool IsPlatform(const cStageChara& p, const cChara& c) {
    return &p != &c && p.m_bBlockChara && p.Alive() && p.m_bActive;
}

// The edge update keeps m_dRight and m_dBottom consistent with the new position for the following
// tests.
void SetX(cChara& c, double x) {
    c.m_dX = x;
    c.UpdateEdgesX();
}
void SetY(cChara& c, double y) {
    c.m_dY = y;
    c.UpdateEdgesY();
}

// Moves the body back toward the pushing platform by 0.1 dot at a time while
// it sits in a solid block, at most 15 times. True when it came free.
bool BackOff(const cStageWorld& w, cChara& c) {
    if (!BodyInSolidBlock(w, c)) return true;
    for (int i = 0; i < 15; ++i) {
        // m_nPushedX is 1 when pushed rightward, so subtracting moves the body back toward the
        // platform. At most 1.5 dots are tried in total.
        if (c.m_nPushedX) SetX(c, c.m_dX - 0.1 * c.m_nPushedX);
        if (c.m_nPushedY) SetY(c, c.m_dY - 0.1 * c.m_nPushedY);
        if (!BodyInSolidBlock(w, c)) return true;
    }
    return false;
}

// A flying character (blocking or dying on blocks) against one platform.
int FlyingAgainst(cStageWorld& w, cChara& c, cStageChara& p) {
    // The +1 accounts for inclusive edges: c spanning 10 to 20 and p spanning 18 to 40 give a
    // depth of 3.
    const double depthX = std::min(c.m_dRight, p.m_dRight) - std::max(c.m_dX, p.m_dX) + 1;
    const double depthY = std::min(c.m_dBottom, p.m_dBottom) - std::max(c.m_dY, p.m_dY) + 1;
    const double pdx = p.m_dX - p.m_dPrevX, pdy = p.m_dY - p.m_dPrevY;
    // Comparing sums compares centres, so the platform counts as left when the character's centre
    // is at or right of the platform's.
    const bool platformLeft = c.m_dX + c.m_dRight >= p.m_dX + p.m_dRight;
    const bool platformAbove = c.m_dY + c.m_dBottom >= p.m_dY + p.m_dBottom;
    // Separating on an axis: the platform moves away and the character does not follow.
    const bool sepX = platformLeft ? (pdx < 0 && c.m_dVX >= 0) : (pdx > 0 && c.m_dVX <= 0);
    const bool sepY = platformAbove ? (pdy < 0 && c.m_dVY >= 0) : (pdy > 0 && c.m_dVY <= 0);
    // The shallower axis is chosen unless the bodies are already separating along it, in which
    // case the other axis is used.
    bool horizontal = depthX < depthY;
    if (horizontal && sepX) horizontal = false;
    else if (!horizontal && sepY) horizontal = true;
    FireTrigger(w, c, TRIGGER_BLOCK_CHARA, p.m_nSerial);
    if (horizontal) {
        (platformLeft ? c.m_bHitL : c.m_bHitR) = 1;
    } else {
        (platformAbove ? c.m_bHitU : c.m_bHitD) = 1;
    }
    // The hit flags and trigger are set even for a character that dies on blocks.
    if (c.m_nBlockMode == BLOCKS_KILL) return 2;
    // Only a platform other than the one being ridden records a push.
    const bool other = p.m_nSerial != c.m_nRideSerial;
    if (horizontal) {
        SetX(c, platformLeft ? p.m_dRight + 1 : p.m_dX - c.m_nWidth);
        c.m_dAX = 0.0;
        if (other) c.m_nPushedX = platformLeft ? 1 : -1;
    } else {
        SetY(c, platformAbove ? p.m_dBottom + 1 : p.m_dY - c.m_nHeight);
        c.m_dAY = 0.0;
        if (other) c.m_nPushedY = platformAbove ? 1 : -1;
    }
    return 0;
}

// A walking character against one platform: landing, head bump or push.
// True when it landed.
bool WalkingAgainst(cStageWorld& w, cChara& c, cStageChara& p, bool wasRiding) {
    const cPhysics& ph = w.m_physics;
    if (!Overlap(c, p)) return false;
    // Needs at least one dot of horizontal overlap inside the platform's edges.
    const bool innerX = c.m_dX + 1 <= p.m_dRight && c.m_dRight - 1 >= p.m_dX;
    // Example: with 4 sub-steps, falling needs a vertical velocity above 0.5 and a previous top
    // above the platform's previous top.
    const bool falling = c.m_dVY > 2.0 / ph.dSubsteps && c.m_dPrevY < p.m_dPrevY;
    // True when the platform's top lies within the lowest third of the body.
    const bool topInFeet = p.m_dY >= c.m_dBottom - c.m_nHeight / 3.0 && p.m_dY <= c.m_dBottom;
    if (innerX && (falling || topInFeet)) {
        const double before = c.m_dY;
        SetY(c, p.m_dY - c.m_nHeight);
        if (BodyInSolidBlock(w, c)) {
            SetY(c, before);  // the landing would put it into a block
        } else {
            // Ride triggers fire only when the ride is new, not on every sub-step spent on the
            // same platform.
            const bool newRide = !wasRiding || c.m_nRideSerial != p.m_nSerial;
            c.m_nRideSerial = p.m_nSerial;
            c.m_dRideX = p.m_dX;
            c.m_dRideY = p.m_dY;
            c.m_bRiding = 1;
            c.m_bHitD = 1;
            c.m_dVY = 0.0;
            c.m_nAir = 0;
            c.m_bJumping = c.m_bRising = c.m_bAirborne = 0;
            if (c.IsHero()) c.m_bHeadBump = 0;  // his jump state ends with the landing
            FireTrigger(w, c, TRIGGER_BLOCK_CHARA, p.m_nSerial);
            if (newRide) {
                if (c.IsHero()) FireTrigger(w, p, TRIGGER_RIDDEN_BY_HERO, c.m_nSerial);
                FireTrigger(w, p, TRIGGER_RIDDEN, c.m_nSerial);
            }
            return true;
        }
    }
    if (!Overlap(c, p)) return false;
    FireTrigger(w, c, TRIGGER_BLOCK_CHARA, p.m_nSerial);
    const bool other = p.m_nSerial != c.m_nRideSerial;
    // The character's previous top was below the platform's previous bottom, so it came from
    // below.
    if (c.m_dPrevY > p.m_dPrevBottom && innerX) {
        // From below: a head bump.
        SetY(c, p.m_dBottom + 1);
        // Taking the platform's vertical motion means a rising platform carries the character
        // along with it.
        c.m_dVY = p.m_dY - p.m_dPrevY;
        c.m_bJumping = c.m_bRising = c.m_bHeadBump = 1;
        c.m_bHitU = 1;
        if (other) c.m_nPushedY = 1;
        return false;
    }
    // From the side: for a walker, a wall to turn at.
    c.m_bWallTurn = 1;
    // The side is again chosen by comparing centres.
    if (c.m_dX + c.m_dRight >= p.m_dX + p.m_dRight) {
        SetX(c, p.m_dRight + 1.5);
        c.m_bHitL = 1;
        if (other) c.m_nPushedX = 1;
    } else {
        SetX(c, p.m_dX - c.m_nWidth - 0.5);
        c.m_bHitR = 1;
        if (other) c.m_nPushedX = -1;
    }
    c.m_dAX = 0.0;
    return false;
}

// Whether the body, 5 dots deeper, still stands on a platform; returns it.
cStageChara* StandingOn(cStageWorld& w, cChara& c) {
    // The 5-dot allowance keeps a rider attached when the platform drops slightly between
    // sub-steps.
    auto stands = [&](const cStageChara& p) {
        return c.m_dX <= p.m_dRight && c.m_dRight >= p.m_dX && c.m_dY <= p.m_dBottom && c.m_dBottom + 5 >= p.m_dY;
    };
    // The current ride is checked first so it wins over other platforms. The cast relies on
    // non-hero characters being cStageChara.
    cChara* ridden = w.FindSerial(c.m_nRideSerial);
    if (ridden && !ridden->IsHero()) {
        cStageChara& r = static_cast<cStageChara&>(*ridden);
        if (IsPlatform(r, c) && stands(r)) return &r;
    }
    for (cStageChara* p : w.m_vPlatforms)
        if (IsPlatform(*p, c) && stands(*p)) return p;
    return nullptr;
}

}  // namespace

int BlockCharaPass(cStageWorld& w, cChara& c) {
    if (c.m_bFlying) {
        if (c.m_nBlockMode == BLOCKS_PASS) return 0;
        for (size_t i = 0; i < w.m_vPlatforms.size(); ++i) {
            cStageChara& p = *w.m_vPlatforms[i];
            // The first deadly platform ends the pass at once.
            if (IsPlatform(p, c) && Overlap(c, p) && FlyingAgainst(w, c, p) == 2) return 2;
        }
        return 0;
    }
    // Captured before the loop because WalkingAgainst sets m_bRiding.
    const bool wasRiding = c.m_bRiding != 0;
    bool landed = false;
    for (size_t i = 0; i < w.m_vPlatforms.size(); ++i) {
        cStageChara& p = *w.m_vPlatforms[i];
        if (IsPlatform(p, c) && WalkingAgainst(w, c, p, wasRiding)) landed = true;
    }
    // Hits on both opposite sides mean the character is crushed.
    if ((c.m_bHitL && c.m_bHitR) || (c.m_bHitU && c.m_bHitD)) return 2;
    // A pushed body that cannot be backed out of a solid block is crushed too.
    if ((c.m_nPushedX || c.m_nPushedY) && !BackOff(w, c)) return 2;
    if (c.m_bRiding) FireTrigger(w, c, TRIGGER_ON_BLOCK_CHARA, c.m_nRideSerial);
    if (wasRiding && !landed) {
        // StandingOn is searched only when m_dKY is not negative.
        cStageChara* p = c.m_dKY >= 0.0 ? StandingOn(w, c) : nullptr;
        if (p) {
            c.m_nRideSerial = p->m_nSerial;
            c.m_bRiding = 1;
            c.m_nAir = 0;
            c.m_bKnockedBack = 0;
            c.m_dRideX = p->m_dX;
            c.m_dRideY = p->m_dY;
        } else {
            c.m_bRiding = 0;
            c.m_nRideSerial = 0;
            // Vertical velocity is zeroed only when there is no knock velocity on either axis.
            if (c.m_dKX == 0.0 && c.m_dKY == 0.0) c.m_dVY = 0.0;
            c.m_nPushedY = -1;
        }
    }
    return 0;
}
