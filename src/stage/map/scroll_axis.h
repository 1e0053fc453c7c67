// One camera axis (horizontal or vertical): where the screen's edge stands
// in the world, the scroll range that bounds it, the map area, the world's
// end, and automatic scrolling.
#pragma once

class cStageData;

// World layout: the map sits inside a margin of this many empty blocks.
constexpr int WORLD_MARGIN_BLOCKS = 10;
constexpr int WORLD_MARGIN = WORLD_MARGIN_BLOCKS * 32;

enum eAxis { AXIS_X = 0, AXIS_Y = 1 };

class cScrollAxis {
public:
    double m_dPosition = 0.0;   // world coordinate of the screen's left (top) edge
    int m_bAtLimit = 0;         // the last clamp moved the position
    int m_nAxis = AXIS_X;
    int m_nExtent = 640;        // visible size
    int m_nRangeMin = 0;        // position stays in [min, max - extent]
    int m_nRangeMax = 0;
    int m_nMapMin = WORLD_MARGIN;
    int m_nMapMax = 0;
    int m_nMargin = WORLD_MARGIN_BLOCKS;
    int m_nOuterLimit = 0;      // the end of the world
    int m_nCells = 0;           // grid cells along this axis
    int m_nStride = 0;          // horizontal axis: row stride of the grid
    int m_nStrideLog2 = 0;
    double m_dAutoSpeed = 0.0;  // dots per sub-step
    int m_bAuto = 0;

    // Axis for a map `blocks` long (width or height), without its range.
    void SetUp(int axis, int blocks);
    // Speed in tenths of a dot per frame.
    void SetAutoScroll(bool on, int speed, int substeps);
    void SetRange(bool lowOn, int lowBlock, bool highOn, int highBlock);
    // Keeps the position inside the range; records whether it moved.
    void Clamp();
    void AutoScrollStep();
    // Puts the camera so that a span [start, start + size) is centred.
    void CentreOn(double start, int size);

    template <class V>
    void VisitState(V& v) {
        v("position", m_dPosition);
        v("atLimit", m_bAtLimit);
        v("axis", m_nAxis);
        v("extent", m_nExtent);
        v("rangeMin", m_nRangeMin);
        v("rangeMax", m_nRangeMax);
        v("mapMin", m_nMapMin);
        v("mapMax", m_nMapMax);
        v("margin", m_nMargin);
        v("outerLimit", m_nOuterLimit);
        v("cells", m_nCells);
        v("stride", m_nStride);
        v("strideLog2", m_nStrideLog2);
        v("autoSpeed", m_dAutoSpeed);
        v("auto", m_bAuto);
    }
};

// The grid's row stride for a map `width` blocks wide: the smallest power of
// two that holds width + 20 columns (the number of halvings of width + 19).
int GridStrideLog2(int width);
