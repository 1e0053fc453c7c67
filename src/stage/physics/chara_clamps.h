// Keeping a character's body inside the scroll range, the map or the world,
// one axis at a time, with the codes the steps act on.
#pragma once

class cChara;
class cScrollAxis;

enum eClampCode {
    CLAMP_INSIDE = 0,
    CLAMP_OUT_OF_RANGE = 1,     // inside the map, outside the scroll range (vertical: above)
    CLAMP_OUT_OF_MAP = 2,       // outside the map (vertical: above it)
    CLAMP_WORLD_EDGE = 3,       // pushed back from the start of the world (or the end, horizontally)
    CLAMP_BELOW_RANGE = 4,      // vertical: below the scroll range
    CLAMP_BELOW_MAP = 5,        // vertical: below the map
    CLAMP_WORLD_BOTTOM = 6,     // vertical: pushed back from the world's end
};

// The body pushed inside [range min, range max); always 0.
int ClampToRange(const cScrollAxis& axis, cChara& c);
// The body pushed inside the map (0 when pushed); otherwise 1 before the
// range, 1 (horizontal) or 4 (vertical) at or past its end, else 0.
int ClampToMap(const cScrollAxis& axis, cChara& c);
// The world test of stage characters (codes above).
int WorldTest(const cScrollAxis& axis, cChara& c);
