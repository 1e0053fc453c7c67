/*
 * Tests a character's body against the block grid and reacts to what it meets. Each side of the
 * body is sampled at a few points, and the strongest hit value decides: 0 is none, solid stops the
 * body, and lethal kills the hero. BlockPassX checks both vertical sides and BlockPassY checks
 * floor and ceiling, the side the body moves toward first, because snapping to the first side
 * moves the body before the second is sampled. Snaps align to 32-dot cells through FloorMod and
 * fire block triggers. Every pass returns 2 for a killing contact and then skips the other side.
 */
#include "stage/physics/block_collision.h"

#include <cmath>
#include <cstdlib>

#include "stage/math/stage_math.h"
#include "stage/world/stage_world.h"

using stage_math::CellOf;
using stage_math::FloorMod;

namespace {

// A negative grid index is a sample outside the grid; it gives value 0, so the outside never
// blocks. Inside, the hit depends on the character's group.
cSideHit SampleAt(const cStageWorld& w, const cChara& c, double x, double y) {
    const int col = CellOf(x), row = CellOf(y);
    cSideHit h;
    h.nCell = w.m_grid.IndexOf(col, row);
    h.nValue = h.nCell < 0 ? 0 : w.m_grid.HitFor(col, row, c.m_nGroup);
    return h;
}

// Picks among `count` samples: the highest value; ties by `preferMiddle`.
template <class At>
cSideHit Pick(int count, bool preferMiddle, At at) {
    cSideHit best;
    double bestDistance = 1e300;
    const double middle = (count - 1) / 2.0;
    for (int k = 0; k < count; ++k) {
        const cSideHit h = at(k);
        // With preferMiddle the tie distance is the distance from the middle index: for 3 samples,
        // d is 1, 0, 1, so equal values choose index 1. Otherwise d is k, which only grows, so a
        // tie keeps the first sample.
        const double d = preferMiddle ? std::fabs(k - middle) : static_cast<double>(k);
        if (k == 0 || h.nValue > best.nValue || (h.nValue == best.nValue && d < bestDistance)) {
            best = h;
            bestDistance = d;
        }
    }
    return best;
}

}  // namespace

cSideHit SampleSide(const cStageWorld& w, const cChara& c, eBodySide side) {
    // The samples run from the body's start in steps of the base size minus 1. With Giant() at 1
    // there are 2, at the start and at start plus base size minus 1.
    const int samples = c.Giant() + 1;
    switch (side) {
        case SIDE_LEFT:
        case SIDE_RIGHT: {
            const double x = side == SIDE_LEFT ? c.m_dX : c.m_dRight;
            const double spacing = c.m_nBaseHeight - 1;
            return Pick(samples, false, [&](int k) { return SampleAt(w, c, x, c.m_dY + k * spacing); });
        }
        default: {
            const double y = side == SIDE_TOP ? c.m_dY : c.m_dBottom;
            const double spacing = c.m_nBaseWidth - 1;
            return Pick(samples, true, [&](int k) { return SampleAt(w, c, c.m_dX + k * spacing, y); });
        }
    }
}

cSideHit SampleUnderFoot(const cStageWorld& w, const cChara& c) {
    const int s = c.Giant();
    // The count is always odd, so a true middle sample exists. For s = 1 there are 3 samples at
    // spacing (width - 1) / 2: left, middle and right edge.
    const int samples = (s % 2 == 1) ? s + 2 : s + 1;
    const double spacing = (c.m_nWidth - 1) / static_cast<double>(samples - 1);
    return Pick(samples, true, [&](int k) {
        // The last sample is pinned to the right edge rather than computed, so it always lands
        // exactly on that edge. With a single sample, that sample is the right edge.
        const double x = k == samples - 1 ? c.m_dRight : c.m_dX + k * spacing;
        return SampleAt(w, c, x, c.m_dBottom);
    });
}

namespace {

bool Passes(const cChara& c) { return c.m_bFlying && c.m_nBlockMode == BLOCKS_PASS; }
bool Dies(const cChara& c) { return c.m_bFlying && c.m_nBlockMode == BLOCKS_KILL; }

// One vertical side (left or right) of the horizontal pass; 2 kills.
int WallSide(cStageWorld& w, cChara& c, eBodySide side) {
    const cSideHit h = SampleSide(w, c, side);
    if (h.nValue == 0) return 0;
    // Lethal blocks kill only the hero. Other characters stop at them as if they were solid,
    // unless they are in die-on-blocks mode.
    if (h.nValue == BLOCK_LETHAL && c.IsHero()) return 2;
    if (Dies(c)) return 2;
    c.m_dAX = 0.0;
    if (!c.m_bFlying) c.m_bWallTurn = 1;
    FireTrigger(w, c, TRIGGER_BLOCK, h.nCell);
    FireTrigger(w, c, TRIGGER_BLOCK_SIDE, h.nCell);
    if (side == SIDE_LEFT) {
        c.m_bHitL = 1;
        // Moves the left edge to the start of the next cell. For x = 70, FloorMod gives 6 and x
        // becomes 96.
        c.m_dX += 32.0 - FloorMod(c.m_dX, 32.0);
        c.m_nWallSide = 0;
        FireTrigger(w, c, TRIGGER_BLOCK_LEFT, h.nCell);
    } else {
        c.m_bHitR = 1;
        // Puts the right edge on the last dot of the cell before. For a right edge at 100,
        // FloorMod gives 4, x drops by 5 and the right edge becomes 95.
        c.m_dX -= FloorMod(c.m_dRight, 32.0) + 1.0;
        c.m_nWallSide = 1;
        FireTrigger(w, c, TRIGGER_BLOCK_RIGHT, h.nCell);
    }
    // Edges must be refreshed before ClampX, which reads them.
    c.UpdateEdgesX();
    c.ClampX(w);
    return 0;
}

int Ceiling(cStageWorld& w, cChara& c) {
    const cSideHit h = SampleSide(w, c, SIDE_TOP);
    if (h.nValue == 0) return 0;
    if (h.nValue == BLOCK_LETHAL && c.IsHero()) return 2;
    if (Dies(c)) return 2;
    c.m_bHitU = 1;
    // The head-bump flag refuses new jumps until Land clears it.
    c.m_bJumping = c.m_bRising = c.m_bHeadBump = 1;
    c.m_dVY = c.m_dAY = 0.0;
    c.m_dY += 32.0 - FloorMod(c.m_dY, 32.0);
    c.UpdateEdgesY();
    FireTrigger(w, c, TRIGGER_BLOCK, h.nCell);
    FireTrigger(w, c, TRIGGER_BLOCK_VERTICAL, h.nCell);
    FireTrigger(w, c, TRIGGER_BLOCK_UP, h.nCell);
    c.ClampY(w);
    return 0;
}

void Land(cStageWorld& w, cChara& c, int cell) {
    c.m_bHitD = 1;
    c.m_dVY = c.m_dAY = 0.0;
    c.m_nAir = 0;
    c.m_bAirborne = c.m_bJumping = c.m_bRising = c.m_bKnockedBack = 0;
    // The hero's jump state, head bump included, ends when he lands too:
    // a flag left set would refuse every later jump of the stage.
    c.m_bHeadBump = 0;
    // The same snap as on the right side, applied to the bottom: the feet end on the last dot of
    // the cell above the floor.
    c.m_dY -= FloorMod(c.m_dBottom, 32.0) + 1.0;
    c.UpdateEdgesY();
    FireTrigger(w, c, TRIGGER_BLOCK, cell);
    FireTrigger(w, c, TRIGGER_BLOCK_VERTICAL, cell);
    FireTrigger(w, c, TRIGGER_BLOCK_DOWN, cell);
    c.ClampY(w);
}

int Floor(cStageWorld& w, cChara& c) {
    const cSideHit h = SampleSide(w, c, SIDE_BOTTOM);
    if (h.nValue == 0) {
        c.m_nFootCell = -1;
        // The air counter grows each sub-step without ground. At nAirLimit (80 at level 10) the
        // character is marked airborne; a rider is spared unless it is computer-controlled.
        ++c.m_nAir;
        if (c.m_nAir >= w.m_physics.nAirLimit) {
            if (c.m_bComputer) {
                c.m_bAirborne = 1;
            } else if (!c.m_bRiding) {
                c.m_bAirborne = 1;
                static_cast<cHero&>(c).m_bJumpKeyControl = 0;
            }
        }
        return 0;
    }
    c.m_nFootCell = h.nCell;
    // On solid ground the hero refines its foot cell with the under-foot sampling, but keeps the
    // side sample when that finds nothing.
    if (h.nValue == BLOCK_SOLID) {
        if (Dies(c)) return 2;
        if (c.IsHero()) {
            const cSideHit foot = SampleUnderFoot(w, c);
            if (foot.nValue != 0) c.m_nFootCell = foot.nCell;
        }
        c.m_nLastCell = c.m_nFootCell;
        Land(w, c, h.nCell);
        return 0;
    }
    // Any other non-zero value is lethal: it kills the hero and die-mode flyers, and other
    // characters land on it.
    c.m_nLastCell = h.nCell;
    if (c.IsHero() || Dies(c)) return 2;
    Land(w, c, h.nCell);
    return 0;
}

}  // namespace

int BlockPassX(cStageWorld& w, cChara& c) {
    if (Passes(c)) return 0;
    // A flyer in stop mode is always checked right side first, whatever its speed.
    const bool rightFirst = c.m_dVX > 0.0 || (c.m_bFlying && c.m_nBlockMode == BLOCKS_STOP);
    const eBodySide first = rightFirst ? SIDE_RIGHT : SIDE_LEFT;
    const eBodySide second = rightFirst ? SIDE_LEFT : SIDE_RIGHT;
    if (WallSide(w, c, first) == 2) return 2;
    return WallSide(w, c, second);
}

int BlockPassY(cStageWorld& w, cChara& c) {
    if (Passes(c)) return 0;
    // The foot cell is cleared first, so it holds only what this pass finds.
    c.m_nFootCell = -1;
    const bool bottomFirst = c.m_dVY > 0.0 || (c.m_bFlying && c.m_nBlockMode == BLOCKS_STOP);
    if (bottomFirst) {
        if (Floor(w, c) == 2) return 2;
        return Ceiling(w, c);
    }
    if (Ceiling(w, c) == 2) return 2;
    return Floor(w, c);
}

// The rechecks use a fixed order, right then left, and bottom then top, whatever the velocity.
int RecheckX(cStageWorld& w, cChara& c) {
    if (Passes(c)) return 0;
    if (WallSide(w, c, SIDE_RIGHT) == 2) return 2;
    return WallSide(w, c, SIDE_LEFT);
}

int RecheckY(cStageWorld& w, cChara& c) {
    if (Passes(c)) return 0;
    const cSideHit h = SampleSide(w, c, SIDE_BOTTOM);
    // Unlike Floor, this pass neither counts air time nor sets the airborne flag when nothing lies
    // below.
    if (h.nValue == BLOCK_LETHAL && (c.IsHero() || Dies(c))) return 2;
    if (h.nValue != 0) {
        if (Dies(c)) return 2;
        c.m_nFootCell = h.nCell;
        c.m_nLastCell = h.nCell;
        Land(w, c, h.nCell);
    }
    return Ceiling(w, c);
}

bool StandsOnGround(const cStageWorld& w, const cChara& c) {
    if (c.m_bRiding || c.m_bHitD) return true;
    // A landing leaves the feet just above the floor, and gravity lets the
    // body settle back towards it over the next sub-steps without touching
    // it: whatever lies one dot under the feet is what it stands on.
    const int samples = c.Giant() + 1;
    const double spacing = c.m_nBaseWidth - 1;
    // The sampling is one dot below the bottom edge, on the same points as SampleSide's bottom
    // side.
    const double y = c.m_dBottom + 1.0;
    for (int k = 0; k < samples; ++k)
        if (SampleAt(w, c, c.m_dX + k * spacing, y).nValue != 0) return true;
    return false;
}

bool BodyInSolidBlock(const cStageWorld& w, const cChara& c) {
    // Every cell in the row and column range stored on the character is scanned; any non-zero hit
    // for its group counts.
    for (int row = c.m_nRow0; row <= c.m_nRow1; ++row)
        for (int col = c.m_nCol0; col <= c.m_nCol1; ++col)
            if (w.m_grid.HitFor(col, row, c.m_nGroup) != 0) return true;
    return false;
}
