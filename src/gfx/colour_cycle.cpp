/*
 * Advances the colour cycle by one frame, in one of two ways. Under DirectDraw rules at 8 bits it
 * rotates palette groups every sixth call and shows them; with palette cycling off or at another
 * depth it does nothing. Otherwise, including when the graphics are not ready, it rebuilds the
 * ten-entry table from the current levels and then moves each level toward 0 or 255. Reset puts
 * every member back to its default.
 */
#include "gfx/colour_cycle.h"

#include "core/checked_index.h"
#include "gfx/dd.h"

namespace {

// Each channel is masked to its low 8 bits, so 256 would become 0; alpha is always full.
uint32_t Colour(int r, int g, int b) {
    return 0xFF000000u | (static_cast<uint32_t>(r & 0xFF) << 16) | (static_cast<uint32_t>(g & 0xFF) << 8) |
           static_cast<uint32_t>(b & 0xFF);
}

}  // namespace

void cColourCycle::Reset() { *this = cColourCycle{}; }

const COLOURCYCLEENTRY& cColourCycle::Entry(int i) const {
    return At(const_cast<COLOURCYCLEENTRY(&)[10]>(m_aTable), i);
}

void cColourCycle::Step(int nSpeed, bool bPaletteCycling) {
    cGraphics* g = GfxReady();
    if (g && !g->m_bDirect3D) {
        if (!bPaletteCycling || !g->Is8Bit()) return;
        // The counter counts only calls that pass the checks above.
        if (++m_nCounter < 6) return;
        m_nCounter = 0;
        for (int i = 0; i < 8; ++i) {
            // Eight groups of four, from 208..211 to 236..239; each rotates by one place: entry k
            // takes k+1 and the first moves to the end.
            PALETTEENTRY* grp = &g->m_aPalette[208 + 4 * i];
            PALETTEENTRY first = grp[0];
            for (int k = 0; k < 3; ++k) grp[k] = grp[k + 1];
            grp[3] = first;
        }
        DDSetPaletteEntries(g->m_aPalette.data(), 208, 239);
        return;
    }
    // For example, 300 becomes 255 and -5 becomes 0.
    int s = nSpeed < 0 ? 0 : (nSpeed > 255 ? 255 : nSpeed);
    const int* c = m_anLevel;
    // The table is filled before the levels move, so each frame shows the levels left by the
    // previous step.
    m_aTable[0] = {0, 0};
    m_aTable[1] = {Colour(c[0], c[0], c[0]), 7};
    m_aTable[2] = {Colour(c[1], c[1], c[1]), 10};
    m_aTable[3] = {Colour(c[2], 0, 0), 7};
    m_aTable[4] = {Colour(0, c[3], 0), 7};
    m_aTable[5] = {Colour(0, 0, c[4]), 7};
    m_aTable[6] = {Colour(c[5], c[5], 0), 7};
    m_aTable[7] = {Colour(c[6], 0, c[6] / 4), 7};
    m_aTable[8] = {Colour(c[7] / 4, 0, c[7]), 7};
    switch (m_nKind) {
        case 0: m_aTable[9] = {Colour(c[8], 0, 0), 7}; break;
        case 1: m_aTable[9] = {Colour(0, c[8], 0), 7}; break;
        case 2: m_aTable[9] = {Colour(0, 0, c[8]), 7}; break;
        default: m_aTable[9] = {Colour(c[8], c[8], 0), 7}; break;
    }
    for (int i = 0; i < 9; ++i) {
        int& v = m_anLevel[i];
        if (!m_abFalling[i]) {
            // With speed 10, a level of 250 does not rise to 260; it stays at 250, starts falling,
            // and reads 240 on the next step.
            if (v + s >= 255) m_abFalling[i] = true; else v += s;
        } else if (v - s <= 0) {
            m_abFalling[i] = false;
            // Only level 8 turning at the bottom changes the kind, so entry 9 goes red, green,
            // blue, yellow and back to red.
            if (i == 8) m_nKind = (m_nKind + 1) % 4;
        } else {
            v -= s;
        }
    }
}

void CycleColours(int nSpeed, bool bPaletteCycling) {
    if (cGraphics* g = GfxReady()) g->m_ColourCycle.Step(nSpeed, bPaletteCycling);
}
