/*
 * Holds the camera arithmetic for one axis. SetUp turns a map length in blocks into dot bounds (32
 * dots per block, with a margin of WORLD_MARGIN_BLOCKS on each side). SetRange narrows the scroll
 * range inside those bounds. AutoScrollStep and CentreOn move the position and then clamp it.
 * GridStrideLog2 is shared with the block grid so both agree on the row stride.
 */
#include "stage/map/scroll_axis.h"

#include <algorithm>

// Counts the bits of width + 19. Example: width 12 gives 31, five halvings, so the stride is 32,
// exactly 12 + 20 columns.
int GridStrideLog2(int width) {
    long long columns = static_cast<long long>(width) + 2 * WORLD_MARGIN_BLOCKS - 1;
    int log2 = 0;
    while (columns > 0) {
        columns >>= 1;
        ++log2;
    }
    return log2;
}

namespace {
int ClampToInt(long long v) { return static_cast<int>(std::clamp<long long>(v, 0, 0x7FFFFFFFLL)); }
}  // namespace

void cScrollAxis::SetUp(int axis, int blocks) {
    m_nAxis = axis;
    m_nExtent = axis == AXIS_X ? 640 : 480;
    m_nMargin = WORLD_MARGIN_BLOCKS;
    // Example: 100 blocks give 120 cells, an outer limit of 3840, and map bounds 320 to 3520.
    m_nCells = ClampToInt(static_cast<long long>(blocks) + 2 * WORLD_MARGIN_BLOCKS);
    m_nOuterLimit = ClampToInt(static_cast<long long>(m_nCells) * 32);
    m_nMapMin = WORLD_MARGIN;
    m_nMapMax = ClampToInt((static_cast<long long>(blocks) + WORLD_MARGIN_BLOCKS) * 32);
    if (axis == AXIS_X) {
        m_nStrideLog2 = GridStrideLog2(blocks);
        m_nStride = 1 << m_nStrideLog2;
    } else {
        m_nStrideLog2 = 0;
        m_nStride = 0;
    }
    m_nRangeMin = m_nMapMin;
    m_nRangeMax = m_nMapMax;
    m_dPosition = 0.0;
    m_bAtLimit = 0;
    m_bAuto = 0;
    m_dAutoSpeed = 0.0;
}

void cScrollAxis::SetAutoScroll(bool on, int speed, int substeps) {
    if (on) {
        m_bAuto = 1;
        // Example: speed 10 with 4 sub-steps gives 0.25 dots per sub-step. A sub-step count of 0
        // or less counts as 1.
        m_dAutoSpeed = speed * 0.1 / (substeps > 0 ? substeps : 1);
    } else {
        m_bAuto = 0;
        m_dAutoSpeed = 0.0;
    }
}

void cScrollAxis::SetRange(bool lowOn, int lowBlock, bool highOn, int highBlock) {
    m_nRangeMin = lowOn ? ClampToInt(m_nMapMin + static_cast<long long>(lowBlock) * 32) : m_nMapMin;
    if (highOn) {
        // The +32 takes in the whole high block, and the max keeps the range from inverting.
        m_nRangeMax = ClampToInt(m_nMapMin + static_cast<long long>(highBlock) * 32 + 32);
        m_nRangeMax = std::max(m_nRangeMax, m_nRangeMin);
    } else {
        m_nRangeMax = m_nMapMax;
    }
}

void cScrollAxis::Clamp() {
    // At a limit whenever a bound decides the position, so that characters
    // synchronised with auto-scroll stop at the end of the range.
    m_bAtLimit = 0;
    if (m_dPosition < m_nRangeMin) {
        m_dPosition = m_nRangeMin;
        m_bAtLimit = 1;
    } else if (m_dPosition + m_nExtent >= m_nRangeMax) {
        m_dPosition = m_nRangeMax - m_nExtent;
        // A range shorter than the extent pins the position at the minimum.
        if (m_dPosition < m_nRangeMin) m_dPosition = m_nRangeMin;
        m_bAtLimit = 1;
    }
}

void cScrollAxis::AutoScrollStep() {
    m_dPosition += m_dAutoSpeed;
    Clamp();
}

void cScrollAxis::CentreOn(double start, int size) {
    // Integer halving: start 1000 and size 33 on the x axis give 1000 + 16 - 320 = 696.
    m_dPosition = start + size / 2 - m_nExtent / 2;
    Clamp();
}
