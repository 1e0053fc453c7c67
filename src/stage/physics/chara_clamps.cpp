/*
 * Keeps a character's body inside the bounds of one scroll axis: the scroll range, the map, and
 * the world from 0 to the outer limit. cSpan maps the axis to either x and width or y and height,
 * so each function serves both axes. Each function returns an eClampCode that the step functions
 * act on. Stage characters run the full world test. The hero first moves a non-scrolling camera
 * onto itself, then is kept in the scroll range while flying or in the map while walking.
 */
#include "stage/physics/chara_clamps.h"

#include "stage/chara/chara.h"
#include "stage/map/scroll_axis.h"
#include "stage/world/stage_world.h"

namespace {

// The body's start and end on the axis, and a setter for its start.
struct cSpan {
    cChara& c;
    bool vertical;
    double Start() const { return vertical ? c.m_dY : c.m_dX; }
    double End() const { return vertical ? c.m_dBottom : c.m_dRight; }
    int Size() const { return vertical ? c.m_nHeight : c.m_nWidth; }
    // Setting the start also refreshes that axis's edges, so End() reflects the move at once.
    void Set(double v) {
        if (vertical) {
            c.m_dY = v;
            c.UpdateEdgesY();
        } else {
            c.m_dX = v;
            c.UpdateEdgesX();
        }
    }
};

}  // namespace

// At most one side is pushed per call, and the result is always CLAMP_INSIDE.
int ClampToRange(const cScrollAxis& axis, cChara& c) {
    cSpan s{c, axis.m_nAxis == AXIS_Y};
    if (s.Start() < axis.m_nRangeMin)
        s.Set(axis.m_nRangeMin);
    else if (s.End() >= axis.m_nRangeMax)
        s.Set(axis.m_nRangeMax - s.Size());
    return CLAMP_INSIDE;
}

int ClampToMap(const cScrollAxis& axis, cChara& c) {
    cSpan s{c, axis.m_nAxis == AXIS_Y};
    // A body that was pushed reports inside; only a body left unpushed gets the range codes.
    if (s.Start() < axis.m_nMapMin) {
        s.Set(axis.m_nMapMin);
        return CLAMP_INSIDE;
    }
    if (s.End() >= axis.m_nMapMax) {
        s.Set(axis.m_nMapMax - s.Size());
        return CLAMP_INSIDE;
    }
    if (s.Start() < axis.m_nRangeMin) return CLAMP_OUT_OF_RANGE;
    if (s.End() >= axis.m_nRangeMax) return s.vertical ? CLAMP_BELOW_RANGE : CLAMP_OUT_OF_RANGE;
    return CLAMP_INSIDE;
}

int WorldTest(const cScrollAxis& axis, cChara& c) {
    cSpan s{c, axis.m_nAxis == AXIS_Y};
    // The checks go from the widest bound inward and the first match wins: a body below the map
    // returns 5 even though it is also past the range.
    if (s.Start() < 0) {
        s.Set(0);
        return CLAMP_WORLD_EDGE;
    }
    if (s.End() >= axis.m_nOuterLimit) {
        s.Set(axis.m_nOuterLimit - s.Size());
        return s.vertical ? CLAMP_WORLD_BOTTOM : CLAMP_WORLD_EDGE;
    }
    if (s.Start() < axis.m_nMapMin) return CLAMP_OUT_OF_MAP;
    if (s.End() >= axis.m_nMapMax) return s.vertical ? CLAMP_BELOW_MAP : CLAMP_OUT_OF_MAP;
    if (s.Start() < axis.m_nRangeMin) return CLAMP_OUT_OF_RANGE;
    if (s.End() >= axis.m_nRangeMax) return s.vertical ? CLAMP_BELOW_RANGE : CLAMP_OUT_OF_RANGE;
    return CLAMP_INSIDE;
}

int cStageChara::ClampX(cStageWorld& w) { return WorldTest(w.m_axis[AXIS_X], *this); }
int cStageChara::ClampY(cStageWorld& w) { return WorldTest(w.m_axis[AXIS_Y], *this); }

namespace {

// The camera follows the hero on an axis that does not scroll by itself.
void Follow(cScrollAxis& axis, double start, int size) {
    if (axis.m_bAuto) return;
    // Centres the body in the view with integer halves. With extent 320 and size 32, the position
    // is start - 144.
    axis.m_dPosition = start - (axis.m_nExtent / 2 - size / 2);
    axis.Clamp();
}

}  // namespace

int cHero::ClampX(cStageWorld& w) {
    cScrollAxis& axis = w.m_axis[AXIS_X];
    Follow(axis, m_dX, m_nWidth);
    // A flying hero is held in the scroll range and always gets 0; a walker is held in the map and
    // may still get range codes.
    return m_bFlying ? ClampToRange(axis, *this) : ClampToMap(axis, *this);
}

int cHero::ClampY(cStageWorld& w) {
    cScrollAxis& axis = w.m_axis[AXIS_Y];
    Follow(axis, m_dY, m_nHeight);
    return m_bFlying ? ClampToRange(axis, *this) : ClampToMap(axis, *this);
}
