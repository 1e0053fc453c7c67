// What the cell under the hero's feet does to it: a jump pad, a no-jump
// floor, a speed-changing floor, conveyors; and the item a block carries,
// given when the hero stands on it (the item itself comes from the items'
// rules, through ApplyItemToHero).
#include "stage/world/later_work.h"
#include "stage/world/stage_world.h"

namespace {

int FootHit(const cStageWorld& w, const cHero& h) {
    if (h.m_nFootCell < 0) return 0;
    return cBlockGrid::HitOfCell(w.m_grid.Cell(h.m_nFootCell), h.m_nGroup);
}

}  // namespace

// Once per sub-step, before the hero moves.
void ApplyUnderFootEffect(cStageWorld& w, cHero& h) {
    if (h.m_nFootPeriod > 0) {
        switch (h.m_nFootKind) {
            case FOOT_SPEED: h.m_dVX *= h.m_dFootValue; break;
            case FOOT_LEFT:
                h.m_dVX -= h.m_dFootValue;
                if (h.m_dAX > 0.0) h.m_dAX = 0.0;
                break;
            case FOOT_RIGHT:
                h.m_dVX += h.m_dFootValue;
                if (h.m_dAX < 0.0) h.m_dAX = 0.0;
                break;
            default: break;
        }
        if (--h.m_nFootPeriod == 0 && h.m_dVY >= 0.0) h.m_dVY += 1.0;  // pressed onto the ground again
        return;
    }
    if (h.m_bFlying || FootHit(w, h) == 0) return;
    const cBlockCell& cell = w.m_grid.Cell(h.m_nFootCell);
    h.m_bJumpForbidden = cell.nFootEffect == FOOT_NO_JUMP ? 1 : 0;
    const int n = w.m_physics.nSubsteps;
    switch (cell.nFootEffect) {
        case FOOT_JUMP:
            w.m_requests.SystemSound(SOUND_FOOT_JUMP);
            h.m_dVY = w.m_physics.JumpSpeed(cell.nFootParam, true);
            h.m_bJumping = h.m_bRising = 1;
            h.m_nJumpSteps = 0;
            break;
        case FOOT_SPEED:
            h.m_nFootKind = FOOT_SPEED;
            h.m_nFootPeriod = n;
            h.m_dFootValue = cell.nFootParam * 0.01;
            break;
        case FOOT_LEFT:
        case FOOT_RIGHT:
            h.m_nFootKind = cell.nFootEffect;
            h.m_nFootPeriod = n;
            h.m_dFootValue = cell.nFootParam * 0.1 / n;
            break;
        default: break;
    }
}

// After the movement: the item carried by the block under the hero.
// Returns what the item did (1 clear, 2 the hero's death, 0 nothing).
int CheckBlockItem(cStageWorld& w, cHero& h) {
    h.m_bItemApplied = 0;
    if (h.m_nItemCooldown > 0) --h.m_nItemCooldown;
    if (h.m_bAirborne) h.m_nItemCooldown = 0;
    int result = 0;
    if (!h.m_bFlying && FootHit(w, h) != 0) {
        const cBlockCell& cell = w.m_grid.Cell(h.m_nFootCell);
        if (cell.nItemPalette != 0 && h.m_nItemCooldown == 0) {
            result = ApplyItemToHero(w, cell.nItemPalette, cell.nItemIndex);
            h.m_bItemApplied = 1;
            h.m_nItemCooldown = 60 * w.m_physics.nSubsteps;
        }
    }
    // Stepping onto another cell lets the next item come at once.
    if (h.m_nFootCell >= 0 && h.m_nLastCell != h.m_nPrevLastCell && !h.m_bItemApplied) {
        h.m_nItemCooldown = 0;
        if (h.m_dVY >= 0.0) h.m_dVY += 1.0;
    }
    return result;
}
