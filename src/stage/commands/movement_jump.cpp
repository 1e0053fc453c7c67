// "ジャンプ": a jump of a given height. The hero may jump higher while the
// key of its flow stays held, or as high as its running speed allows; on a
// moving platform its jump waits for the frame's last sub-step.
#include <cmath>

#include "stage/commands/command_families.h"
#include "stage/conditions/key_sequence.h"
#include "stage/world/stage_world.h"

namespace {

enum eHeightMode { HEIGHT_FIXED = 0, HEIGHT_BY_KEY = 1, HEIGHT_BY_SPEED = 2 };

// The height of a hero's jump by its inertial speed: full at the upper
// speed, the lowest height below the lower speed, in between by proportion.
double HeightBySpeed(const cStageWorld& w, const cChara& c, const cJumpArgs& a) {
    const double L = 10.0 * w.m_physics.dSubsteps;
    const double speed = std::fabs(c.m_dAX);
    const double upper = a.nUpperSpeed / L;
    if (speed >= upper) return a.nHeight;
    if (speed > a.nLowerSpeed / L) return (a.nHeight - a.nLowestHeight) * (speed / upper) + a.nLowestHeight;
    return a.nLowestHeight;
}

// Whether the last key condition of the running flow still holds.
bool KeyStillHeld(const cScriptContext& ctx) {
    if (!ctx.flow || !ctx.flow->m_pDef || ctx.flow->m_pDef->m_vKeyConds.empty()) return true;
    return KeyConditionHoldsNow(ctx.world.m_keyRuns, ctx.flow->m_pDef->m_vKeyConds.back(),
                                ctx.chara.m_status.nFacing == 0);
}

}  // namespace

void BuildJump(cCommandBuild& b) {
    const cJumpArgs a = DecodeArgs<cJumpArgs>(b.command);
    const cPhysics& p = b.world.m_physics;
    const double v = p.JumpSpeed(a.nHeight, b.chara.IsHero());
    b.command.m_dSpeed = v;
    // The command lasts until the top of the jump, in whole tenths.
    const double tenths = p.dGravityStep > 0.0 ? std::trunc((p.dSubsteps - v / p.dGravityStep) / p.dSubsteps / 6.0) + 1
                                               : 1.0;
    b.command.m_nTime = static_cast<int>(std::min(tenths, 1e6) * 6 * p.nSubsteps);
}

void Jump(cScriptContext& ctx, const cJumpArgs& a) {
    cChara& c = ctx.chara;
    cCommandWork& work = ctx.command->m_work;
    if (work.bJumped) {
        // Letting the key go early cuts the rise short.
        if (c.IsHero() && work.bKeyHeld) {
            cHero& h = static_cast<cHero&>(c);
            if (h.m_bJumpHeldBack) return;  // still waiting for the frame's last sub-step
            if (!h.m_bJumpKeyControl || !c.m_bJumping) {
                work.bKeyHeld = 0;
            } else if (!KeyStillHeld(ctx)) {
                if (c.m_dVY < 0.0) c.m_dVY *= 0.3;
                work.bKeyHeld = 0;
                h.m_bJumpKeyControl = 0;
            }
        }
        return;
    }
    double speed = ctx.command->m_dSpeed;
    if (c.IsHero()) {
        if (static_cast<cHero&>(c).m_bJumpForbidden) return;
        if (a.nHeightMode == HEIGHT_BY_SPEED) speed = ctx.world.m_physics.JumpSpeed(HeightBySpeed(ctx.world, c, a), true);
    }
    if (c.StartJump(ctx.world, speed) != 1) return;
    c.m_dKX = c.m_dKY = 0.0;
    work.bJumped = 1;
    ctx.Acted();
    if (c.IsHero() && a.nHeightMode == HEIGHT_BY_KEY) {
        static_cast<cHero&>(c).m_bJumpKeyControl = 1;
        work.bKeyHeld = 1;
    }
}
