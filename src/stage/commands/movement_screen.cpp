// "画面外回避移動": a character that keeps itself on the screen, pushed back
// from the edges its direction names, with the auto-scroll where it runs.
#include <cmath>

#include "stage/commands/command_families.h"
#include "stage/commands/movement_common.h"
#include "stage/world/stage_world.h"

namespace {

struct cEdges {
    bool left = false, right = false, up = false, down = false;
};

cEdges EdgesOf(int direction) {
    cEdges e;
    e.left = direction == MOVE_LEFT || direction == MOVE_UP_LEFT || direction == MOVE_DOWN_LEFT;
    e.right = direction == MOVE_RIGHT || direction == MOVE_UP_RIGHT || direction == MOVE_DOWN_RIGHT;
    e.up = direction == MOVE_UP || direction == MOVE_UP_LEFT || direction == MOVE_UP_RIGHT;
    e.down = direction == MOVE_DOWN || direction == MOVE_DOWN_LEFT || direction == MOVE_DOWN_RIGHT;
    return e;
}

// One axis: `low` and `high` are the body's edges on the screen, `toLow`
// and `toHigh` which edges the direction names; the velocity for this axis.
double AxisPush(const cScrollAxis& a, double low, double high, bool toLow, bool toHigh, double s, int far) {
    const bool scrolling = a.m_bAuto && !a.m_bAtLimit && a.m_dAutoSpeed != 0.0;
    if (!scrolling) {
        if (toLow && low > far - 32) return -s;
        if (toHigh && high < 32) return s;
        return 0.0;
    }
    const double u = a.m_dAutoSpeed;
    const double margin = std::fabs(u + 1.0);
    const bool inside = a.m_dPosition > a.m_nRangeMin && a.m_dPosition < a.m_nRangeMax - a.m_nExtent;
    if (toLow && low > far - 32 - margin && inside) return u - s;
    if (toHigh && high < margin + 32 && inside) return u + s;
    return 0.0;
}

}  // namespace

void MoveStayOnScreen(cScriptContext& ctx) {
    cChara& c = ctx.chara;
    const cEdMove& m = MoveRecord(ctx);
    const cScrollAxis& ax = ctx.world.m_axis[AXIS_X];
    const cScrollAxis& ay = ctx.world.m_axis[AXIS_Y];
    const int inputDir = ctx.flow ? ctx.flow->m_nInputDir : 0;
    const cEdges e = EdgesOf(ResolveDirection(m.m_nDirection, c.m_status.nFacing, inputDir, !c.m_bFlying));
    const double s = ctx.command->m_dSpeed;
    cMoveVelocity v;
    v.dX = AxisPush(ax, c.m_dX - ax.m_dPosition, c.m_dRight - ax.m_dPosition, e.left, e.right, s, 640);
    if (c.m_bFlying) v.dY = AxisPush(ay, c.m_dY - ay.m_dPosition, c.m_dBottom - ay.m_dPosition, e.up, e.down, s, 480);
    ApplyMove(ctx, v, false);
    ++ctx.command->m_work.nCounter;
}
