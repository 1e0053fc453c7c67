// "ワープ": the character jumps at once by a distance in a direction, next
// to its target, or to a point of the stage or of the screen. A warp that
// would end outside the world or inside a solid block is undone.
#include <cmath>

#include "data/stage/ed_move.h"
#include "stage/commands/command_families.h"
#include "stage/commands/movement_common.h"
#include "stage/physics/block_collision.h"
#include "stage/world/stage_world.h"

namespace {

// m_nAimMode picks how the destination is found; any other value returns before moving, so the
// character stays put.
enum eWarpAim { WARP_BY_DIRECTION = 0, WARP_FROM_TARGET = 1, WARP_TO_POINT = 2 };
enum eWarpPoint { POINT_RELATIVE = 0, POINT_STAGE_CELL = 1, POINT_SCREEN = 2 };
// 1/√2, so a diagonal step covers the same distance r as a straight one: r = 32 gives dx = dy ≈
// 22.63.
constexpr double kDiagonal = 0.70710678118654752440;

// The move of distance r along an absolute direction.
void Step(int direction, double r, double& dx, double& dy) {
    const double d = r * kDiagonal;
    dx = dy = 0.0;
    switch (direction) {
        case MOVE_LEFT: dx = -r; break;
        case MOVE_RIGHT: dx = r; break;
        case MOVE_UP: dy = -r; break;
        case MOVE_DOWN: dy = r; break;
        case MOVE_UP_LEFT: dx = -d; dy = -d; break;
        case MOVE_DOWN_LEFT: dx = -d; dy = d; break;
        case MOVE_UP_RIGHT: dx = d; dy = -d; break;
        case MOVE_DOWN_RIGHT: dx = d; dy = d; break;
        // An unknown direction leaves dx = dy = 0, so the warp lands where it started.
        default: break;
    }
}

// Left and top must be at least 0, and right and bottom strictly below the axis's outer limit, so
// a box touching the limit counts as outside.
bool InsideWorld(const cStageWorld& w, const cChara& c) {
    return c.m_dX >= 0 && c.m_dY >= 0 && c.m_dRight < w.m_axis[AXIS_X].m_nOuterLimit &&
           c.m_dBottom < w.m_axis[AXIS_Y].m_nOuterLimit;
}

}  // namespace

void Warp(cScriptContext& ctx) {
    cStageWorld& w = ctx.world;
    cChara& c = ctx.chara;
    const cEdMove& m = MoveRecord(ctx);
    // Without a running flow the input direction is taken as 0.
    const int inputDir = ctx.flow ? ctx.flow->m_nInputDir : 0;
    // Distance plus step times the character's multiplier, in units of 16 pixels; the product is
    // done in long long so a large multiplier cannot overflow int. Distance 2, step 1, multiplier
    // 3 gives 5 * 16 = 80.
    const double r = static_cast<double>(m.m_nDistance + static_cast<long long>(m.m_nDistanceStep) * c.m_nMultiplier) * 16.0;
    const double oldX = c.m_dX, oldY = c.m_dY;
    double x = oldX, y = oldY;
    switch (m.m_nAimMode) {
        case WARP_BY_DIRECTION: {
            double dx = 0.0, dy = 0.0;
            Step(ResolveDirection(m.m_nDirection, c.m_status.nFacing, inputDir, !c.m_bFlying), r, dx, dy);
            x += dx;
            y += dy;
            break;
        }
        case WARP_FROM_TARGET: {
            const cChara* t = w.FindSerial(c.m_nTargetSerial);
            // A missing or dead target cancels the warp with no change, including to vertical
            // speed.
            if (!t || !t->Alive()) return;
            double dx = 0.0, dy = 0.0;
            Step(ResolveDirection(m.m_nDirection, t->m_status.nFacing, inputDir, !c.m_bFlying), r, dx, dy);
            // Centres the character on the target's centre before adding the step: target centre
            // 100, width 32 gives x = 84 + dx.
            x = CentreX(*t) - c.m_nWidth / 2.0 + dx;
            y = CentreY(*t) - c.m_nHeight / 2.0 + dy;
            break;
        }
        case WARP_TO_POINT: {
            // Block and dot combine into pixels: block 2, dot 5 gives 69.
            double px = static_cast<double>(m.m_nTargetBlockX) * 32 + m.m_nTargetDotX;
            double py = static_cast<double>(m.m_nTargetBlockY) * 32 + m.m_nTargetDotY;
            if (c.m_status.nFacing == 1 && m.m_bMirrorX) px = -px;
            if (c.m_status.nFacing == 1 && m.m_bMirrorY) py = -py;
            switch (m.m_nCoordMode) {
                case POINT_STAGE_CELL: {
                    // The stage-cell form rebuilds x from the block and the mirrored dot alone, so
                    // only the dot is mirrored here, never the block.
                    const double dotX = c.m_status.nFacing == 1 && m.m_bMirrorX ? -m.m_nTargetDotX : m.m_nTargetDotX;
                    const double dotY = c.m_status.nFacing == 1 && m.m_bMirrorY ? -m.m_nTargetDotY : m.m_nTargetDotY;
                    // The world's margin blocks are added so block 0 is the first cell inside the
                    // margin.
                    x = (m.m_nTargetBlockX + WORLD_MARGIN_BLOCKS) * 32.0 + c.m_nBodyOffX + dotX;
                    y = (m.m_nTargetBlockY + WORLD_MARGIN_BLOCKS) * 32.0 + c.m_nBodyOffY + dotY;
                    break;
                }
                case POINT_SCREEN:
                    // Relative to the axis's current scroll position, so the same record lands on
                    // a different stage point as the view moves.
                    x = w.m_axis[AXIS_X].m_dPosition + px + c.m_nBodyOffX;
                    y = w.m_axis[AXIS_Y].m_dPosition + py + c.m_nBodyOffY;
                    break;
                default:
                    x += px;
                    y += py;
                    break;
            }
            break;
        }
        default: return;
    }
    // A non-finite destination leaves the character where it is.
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    c.MoveTo(x, y);
    // The bounds and block tests read the moved body, so the move is made first and then undone to
    // the saved position on failure.
    if (!InsideWorld(w, c) || BodyInSolidBlock(w, c)) c.MoveTo(oldX, oldY);
    // A walking character loses its vertical speed even when the warp was undone.
    if (!c.m_bFlying) c.m_dVY = 0.0;
}
