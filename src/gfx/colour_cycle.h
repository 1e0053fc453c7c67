// Colour cycling, once per frame: the ten-entry colour table of the
// invincibility display (Direct3D rules) or the rotation of palette entries
// 208 to 239 (DirectDraw rules at 8 bits).
#pragma once

#include <cstdint>

struct COLOURCYCLEENTRY {
    uint32_t dwColor = 0;  // 0xFFRRGGBB
    int nBlend = 0;        // colour operation of DDBltEx (7 add, 10 subtract)
};

class cColourCycle {
public:
    // `nSpeed` is system data field 34, `bPaletteCycling` field 35.
    void Step(int nSpeed, bool bPaletteCycling);
    void Reset();
    const COLOURCYCLEENTRY& Entry(int i) const;

    COLOURCYCLEENTRY m_aTable[10];
    int m_anLevel[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
    bool m_abFalling[9] = {false, false, false, false, false, false, false, false, false};
    int m_nKind = 0;
    int m_nCounter = 0;
};

// Runs one step of the drawing layer's cycle (cGraphics::m_ColourCycle)
// for the current frame.
void CycleColours(int nSpeed, bool bPaletteCycling);
