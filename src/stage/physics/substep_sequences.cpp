// The movement of one sub-step for block characters, the hero and the
// other characters, with every check that kills and its trace line.
#include "core/log.h"
#include "stage/combat/death.h"
#include "stage/physics/block_chara_pass.h"
#include "stage/physics/block_collision.h"
#include "stage/physics/motion.h"
#include "stage/physics/ride.h"
#include "stage/physics/screen_edges.h"
#include "stage/world/later_work.h"
#include "stage/world/stage_world.h"

void ApplyUnderFootEffect(cStageWorld& w, cHero& h);
int CheckBlockItem(cStageWorld& w, cHero& h);

namespace {

// Contacts on both opposite sides, from the block passes and the screen edges, mean the body is
// squeezed.
bool Crushed(const cChara& c) { return (c.m_bHitL && c.m_bHitR) || (c.m_bHitU && c.m_bHitD); }

struct cHeroDeath {
    // A null trace means the hero survived the sub-step.
    const char* szTrace = nullptr;  // the check that killed the hero, or null
    bool bCrush = false;            // a crush check: the position goes back
};

cHeroDeath Killed(const char* trace, bool crush = false) { return cHeroDeath{trace, crush}; }

// The hero's movement and collision.
cHeroDeath HeroMovement(cStageWorld& w, cHero& h) {
    // The platform carry and the held jump run before StepX, so the velocities already include
    // them.
    RideCarry(w, h);
    ReleaseHeldJump(w, h);
    h.StepX(w);
    ScreenEdgeX(w, h);
    if (BlockPassX(w, h) == 2) return Killed("Dead 1");
    // The block snap can push the hero off screen again, so the screen edge is checked again.
    ScreenEdgeX(w, h);
    ApplyGravity(w.m_physics, h);
    if (h.StepY(w) == 7) return Killed("Dead 2");
    if (ScreenEdgeY(w, h) == 2) return Killed("Dead 3");
    if (BlockPassY(w, h) == 2) return Killed("Dead 4");
    if (ScreenEdgeY(w, h) == 2) return Killed("Dead 5");
    // The grace period spares only the crush and later checks; deaths 1 to 5 still apply.
    const bool spared = h.m_nGrace > 0;
    if (!spared && Crushed(h)) return Killed("Dead SP", true);
    // The block-character pass runs even during grace, for its pushes; only its kill is ignored.
    if (BlockCharaPass(w, h) == 2 && !spared) return Killed("Dead 6");
    // A recheck runs only when the matching contact flags are set, and during grace it still snaps
    // the body.
    if ((h.m_bHitL || h.m_bHitR) && RecheckX(w, h) == 2 && !spared) return Killed("Dead 7");
    if ((h.m_bHitU || h.m_bHitD) && RecheckY(w, h) == 2 && !spared) return Killed("Dead 8");
    if (!spared && Crushed(h)) return Killed("Dead 9", true);
    // Knock-back decays only on a sub-step the hero survives.
    DecayKnockBack(w.m_physics, h);
    return {};
}

}  // namespace

namespace {

// After a character's own flows: it asked to leave, or its HP ran out.
// True when it is no longer there to move.
bool LeftByItsFlows(cStageWorld& w, cStageChara& c, bool& cleared) {
    if (c.m_bGone || !c.Alive()) return true;
    if (c.m_bDeleteRequest) {
        w.RemoveChara(c);
        return true;
    }
    if (c.m_status.nHP <= 0) {
        // A non-zero KillChara result marks the stage as cleared: the loop then skips every
        // remaining character and the move returns false.
        cleared = w.KillChara(c) != 0;
        return true;
    }
    return false;
}

}  // namespace

bool cStageWorld::MoveBlockCharas() {
    bool cleared = false;
    m_charas.ForEachLive([&](cStageChara& c) {
        if (cleared || !c.m_bBlockChara || !c.Alive() || !c.m_bActive || !c.m_bAwake) return;
        BeginFlowRun(*this, c);
        RunCharaFlows(*this, c, false);
        if (LeftByItsFlows(*this, c, cleared)) return;
        const int sx = c.StepX(*this);
        // Block characters skip the block-character pass and the rechecks that other characters
        // get.
        const int bx = BlockPassX(*this, c);
        ApplyGravity(m_physics, c);
        const int sy = c.StepY(*this);
        const int by = BlockPassY(*this, c);
        // A kill takes precedence over removal at a world edge.
        if (bx == 2 || by == 2 || sy == 7)
            cleared = KillChara(c) != 0;
        else if (sx == 4 || sy == 8)
            RemoveChara(c);
        else
            DecayKnockBack(m_physics, c);
    });
    return !cleared;
}

bool cStageWorld::MoveHero() {
    cHero& h = m_vHero[0];
    BeginFlowRun(*this, h);
    RunCharaFlows(*this, h, false);
    if (h.m_status.nHP <= 0) {
        m_requests.SystemSound(SOUND_HERO_DEAD);
        // The move continues only when KillHero returns 0.
        return KillHero(nullptr) == 0;
    }
    if (m_nEndRequest == END_CLEAR) return false;
    if (m_nEndRequest == END_HERO_DEATH) {
        m_requests.SystemSound(SOUND_HERO_DEAD);
        return KillHero(nullptr) == 0;
    }
    if (m_bPendingHpCheck && RunPendingHpCheck(*this)) return false;
    // A removed hero skips movement but lets the sub-step go on.
    if (h.m_bRemoved) return true;
    ApplyUnderFootEffect(*this, h);
    const cHeroDeath death = HeroMovement(*this, h);
    if (death.szTrace) {
        if (death.bCrush) {
            TraceLog("Player[P1].LRUD = %d,%d,%d,%d", h.m_bHitL, h.m_bHitR, h.m_bHitU, h.m_bHitD);
            // After a crush, the hero goes back to its stored previous position before dying.
            h.MoveTo(h.m_dPrevX, h.m_dPrevY);
        }
        m_requests.SystemSound(SOUND_HERO_DEAD);
        KillHero(death.szTrace);
    }
    return true;
}

bool cStageWorld::MoveCharas() {
    bool cleared = false;
    m_charas.ForEachLive([&](cStageChara& c) {
        if (cleared || c.m_bBlockChara || !c.Alive() || !c.m_bActive || !c.m_bAwake) return;
        BeginFlowRun(*this, c);
        RunCharaFlows(*this, c, false);
        if (LeftByItsFlows(*this, c, cleared)) return;
        RideCarry(*this, c);
        const int sx = c.StepX(*this);
        const int bx = BlockPassX(*this, c);
        ApplyGravity(m_physics, c);
        const int sy = c.StepY(*this);
        const int by = BlockPassY(*this, c);
        const int bc = BlockCharaPass(*this, c);
        RecheckX(*this, c);
        RecheckY(*this, c);
        // The results of the rechecks are ignored here; only a crush after grace, a fall or a
        // lethal block pass kills.
        const bool crushed = c.m_nGrace <= 0 && (Crushed(c) || bc == 2);
        if (crushed || sy == 7 || bx == 2 || by == 2)
            cleared = KillChara(c) != 0;
        else if (sx == 4 || sy == 8)
            RemoveChara(c);
        else
            DecayKnockBack(m_physics, c);
    });
    return !cleared;
}

void cStageWorld::StartSubStepTimers() {
    auto start = [](cChara& c) {
        if (c.m_nInvincibleTimer > 0) --c.m_nInvincibleTimer;
        for (cImmunity& i : c.m_vImmunity) --i.nLeft;
        // Immunities are counted down and dropped once they reach 0.
        std::erase_if(c.m_vImmunity, [](const cImmunity& i) { return i.nLeft <= 0; });
        c.ClearContacts();
        c.m_nPushedX = c.m_nPushedY = 0;
        c.m_triggers.Clear();
        c.RememberPosition();
    };
    m_charas.ForEachLive([&](cStageChara& c) { start(c); });
    if (cHero* h = Hero()) {
        start(*h);
        // The hero's last cell is kept so a later check can compare it with the new one.
        h->m_nPrevLastCell = h->m_nLastCell;
    }
}

void cStageWorld::AutoScroll() {
    m_axis[AXIS_X].AutoScrollStep();
    m_axis[AXIS_Y].AutoScrollStep();
}

bool cStageWorld::GoalChecks() {
    cHero& h = m_vHero[0];
    // A check that leaves the hero without HP ends the checks with its death.
    auto outcome = [&](int result) {
        // A clear ends the sub-step with false; any other non-zero outcome kills the hero.
        if (result == OUTCOME_CLEAR) return false;
        if (!h.m_bRemoved) m_requests.SystemSound(SOUND_HERO_DEAD);
        return KillHero(nullptr) == 0;
    };
    if (const int r = CheckBlockItem(*this, h)) return outcome(r);
    if (const int r = CheckContacts(*this)) return outcome(r);
    if (const int r = PickUpItems(*this)) return outcome(r);
    return true;
}
