/*
 * Draws the pieces the menu scenes share onto a given surface. Each drawing step is skipped when
 * its target surface, its font or the SS_ACCESSORY sheet is not available.
 */
#include "app/scenes/title_menu_draw.h"

#include "data/system_data.h"
#include "gfx/colour_cycle.h"
#include "gfx/dd.h"
#include "gfx/font.h"
#include "gfx/gfx_startup.h"

namespace {
constexpr int kScreenW = 640, kScreenH = 480;
// Where the cursor sheet keeps its cells.
constexpr int kMenuCursorX = 0, kMenuCursorY = 0;
// Cell corners on the SS_ACCESSORY sheet; the blits below copy 32 x 32 or 16 x 16 pixels from
// them.
constexpr int kPopupCursorX = 64, kPopupCursorY = 0;
constexpr int kClearMarkX = 96, kClearMarkY = 0;
}  // namespace

void DrawMenuBackground(DDSURFACEDATA* dst) {
    if (!dst) return;
    DDFill(dst, 16);
    if (cFont* f = AppFont(2)) f->DrawWindow(dst, 0, 0, kScreenW, kScreenH);
}

void DrawCentredText(DDSURFACEDATA* dst, int font, int y, const std::string& sjis) {
    cFont* f = AppFont(font);
    if (!dst || !f || sjis.empty()) return;
    // The text is centred by its measured width: a 200-pixel text starts at x = (640 - 200) / 2 =
    // 220.
    int w = f->Measure(sjis.c_str()).cx;
    f->DrawText(dst, (kScreenW - w) / 2, y, sjis.c_str(), true);
}

void DrawMenuCursor(DDSURFACEDATA* dst, int x, int y) {
    if (DDSURFACEDATA* sheet = SystemSurface(SS_ACCESSORY))
        DDBlt(dst, x, y, 32, 32, sheet, kMenuCursorX, kMenuCursorY, 1);
}

void DrawPopupCursor(DDSURFACEDATA* dst, int x, int y) {
    if (DDSURFACEDATA* sheet = SystemSurface(SS_ACCESSORY))
        DDBlt(dst, x, y, 16, 16, sheet, kPopupCursorX, kPopupCursorY, 1);
}

void DrawClearMark(DDSURFACEDATA* dst, int x, int y) {
    if (DDSURFACEDATA* sheet = SystemSurface(SS_ACCESSORY))
        DDBlt(dst, x, y, 32, 32, sheet, kClearMarkX, kClearMarkY, 1);
}

void CycleMenuColours(const cSystemData& sys) {
    // The on/off setting is converted to bool, so any nonzero value turns the colour cycle on.
    CycleColours(sys.m_nColourCycleSpeed, sys.m_bColourCycle != 0);
}
