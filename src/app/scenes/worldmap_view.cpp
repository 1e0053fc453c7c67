/*
 * Draws the world map in two layers. Update rebuilds an off-screen map surface (SS_BLANK_VIDEO)
 * from tiles and point icons, but only when the view's top-left cell changes or a redraw is
 * forced. DrawFrame then builds each frame in the back buffer: fill colour, the background picture
 * offset by the view, the cached map surface, the hero at a fixed screen cell, and then the lives
 * box, stage label and ranking overlay. m_View is set by Update and read both by the surface
 * drawing and by the background offset, so Update should run before DrawFrame. m_nWalk advances
 * once per DrawFrame.
 */
#include "app/scenes/worldmap_view.h"

#include <algorithm>
#include <cstdio>

#include "data/system_data.h"
#include "data/user/play_data.h"
#include "data/world_map.h"
#include "gfx/colour_cycle.h"
#include "gfx/gfx_startup.h"
#include "text/sjis_text.h"

namespace {

// Where the ranking overlay stands.
constexpr int kOverlayX = 367;
constexpr int kOverlayY = 64;
// The stage label is centred under the hero's cell.
constexpr int kLabelCentreX = WM_CURSOR_SCREEN_X + WM_CELL / 2;
constexpr int kLabelY = 204;
constexpr int kLabelYWithScore = 184;
constexpr int kLabelLine = 20;
// The lives box at the top right.
constexpr int kLivesRight = 605;
constexpr int kLivesBoxY = 17;
constexpr int kLivesTextY = 19;
constexpr int kLivesBoxHeight = 20;
// Cells of the accessory picture.
constexpr int kLifeIconX = 64;
constexpr int kLifeIconY = 32;
constexpr int kGlyph = 16;

// snprintf returns the number of characters it writes, so 123 gives 3; a negative value also
// counts its minus sign.
int DigitCount(int32_t value) {
    char text[16];
    return std::snprintf(text, sizeof text, "%d", value);
}

// A line of text in a window of its measured size, centred on `centreX`.
void CentredTextWindow(DDSURFACEDATA* bb, cFont* font, int centreX, int y, const std::string& sjis) {
    // Without a font or with empty text, nothing is drawn.
    if (!font || sjis.empty()) return;
    FONTSIZE size = font->Measure(sjis.c_str());
    // The left edge sits half the measured width left of the centre: a 48-pixel line centred on
    // 320 starts at 296.
    font->DrawTextWindow(bb, centreX - size.cx / 2, y, 0, 0, sjis.c_str());
}

}  // namespace

// Gives pixel coordinates in the accessory picture. Walk frames 41 to 79 take the cell one to the
// right, so facing left at frame 50 gives (64 + WM_CELL, 96), while frame 40 still uses the first
// step.
cMapCell cWorldMapView::HeroSource(int facing, int walkFrame) {
    cMapCell s;
    switch (facing) {
        case WMFACE_UP: s = {64, 64}; break;
        case WMFACE_LEFT: s = {64, 96}; break;
        case WMFACE_RIGHT: s = {0, 96}; break;
        // Down, and any facing value not listed above, uses this cell.
        default: s = {0, 64}; break;
    }
    if (walkFrame > kWalkSecondStep) s.x += WM_CELL;
    return s;
}

void cWorldMapView::Update(const cWorldMapData& map, const cPlayData& play, cMapCell cursor, bool force) {
    cMapCell view = ViewTopLeft(cursor);
    // m_bDrawn starts false, so the first call always draws; after that an unchanged view is
    // skipped unless forced.
    if (!force && m_bDrawn && view == m_View) return;
    // The view is recorded before the surface check, but m_bDrawn stays false when there is no
    // surface, so the next call tries again.
    m_View = view;
    DDSURFACEDATA* surface = SystemSurface(SS_BLANK_VIDEO);
    if (!surface || surface->IsEmpty()) return;
    DrawMapSurface(surface, map, play);
    m_bDrawn = true;
}

void cWorldMapView::DrawMapSurface(DDSURFACEDATA* surface, const cWorldMapData& map, const cPlayData& play) const {
    // Clearing first keeps chips of the previous view out of cells that get no tile this time.
    if (const cGraphics* g = GfxReady()) ClearToTransparent(*g, *surface);
    DDSURFACEDATA* chips = SystemSurface(SS_WORLD_MAP_CHIP);
    for (int row = 0; row < WM_VIEW_ROWS; ++row)
        for (int col = 0; col < WM_VIEW_COLUMNS; ++col) {
            const cWorldMapListData* tile = TileTypeAt(map, m_View.x + col, m_View.y + row);
            if (!tile || tile->m_nPicture < 0 || !chips) continue;
            // Chips are laid out five to a row: picture 7 is taken from column 2, row 1.
            DDBlt(surface, col * WM_CELL, row * WM_CELL, WM_CELL, WM_CELL, chips, (tile->m_nPicture % 5) * WM_CELL,
                  (tile->m_nPicture / 5) * WM_CELL, 1);
        }
    DDSURFACEDATA* icons = SystemSurface(SS_WORLD_EVENT);
    if (!icons) return;
    for (size_t i = 0; i < map.m_Points.size(); ++i) {
        const cWorldMapPosData& point = map.m_Points[i];
        int col = point.m_nX - m_View.x, row = point.m_nY - m_View.y;
        // Points outside the visible window are skipped.
        if (col < 0 || row < 0 || col >= WM_VIEW_COLUMNS || row >= WM_VIEW_ROWS) continue;
        // Of two points on one cell only the one that counts is shown.
        cMapSpot spot = ActiveSpotAt(map, play, point.m_nX, point.m_nY);
        if (spot.nPoint != static_cast<int>(i)) continue;
        const cWorldMapPosItemData* e = SpotEntry(map, spot);
        if (!e) continue;
        // A cleared stage takes its icon from the column one cell to the right; the row comes from
        // the entry.
        int column = StageCleared(*e, play) ? WM_CELL : 0;
        DDBlt(surface, col * WM_CELL, row * WM_CELL, WM_CELL, WM_CELL, icons, column, e->m_nIconRow * WM_CELL, 1);
    }
}

void cWorldMapView::DrawFrame(const cWorldMapData& map, const cPlayData& play, const cSystemData& sys, int facing,
                              const cWorldMapStageLabel& label, DDSURFACEDATA* overlay) {
    DDSURFACEDATA* bb = DDBackBuffer();
    if (!bb) return;
    CycleColours(sys.m_nColourCycleSpeed, sys.m_bColourCycle != 0);

    // The map's colour value is clamped into 0..255 before the fill.
    DDFill(bb, static_cast<uint32_t>(std::clamp(map.m_nBackColour, 0, 255)));
    if (map.m_bBackPicture) {
        DDSURFACEDATA* back = SystemSurface(SS_WORLD_BACK);
        if (back && !back->IsEmpty()) {
            // The copy rectangle is derived from the view, so the picture moves with the map.
            cBackCopy c = BackgroundCopy(m_View);
            DDBlt(bb, c.dx, c.dy, 640, 480, back, c.sx, c.sy, 0);
        }
    }
    if (DDSURFACEDATA* surface = SystemSurface(SS_BLANK_VIDEO)) DDBlt(bb, 0, 0, 640, 480, surface, 0, 0, 1);

    if (DDSURFACEDATA* accessory = SystemSurface(SS_ACCESSORY)) {
        cMapCell s = HeroSource(facing, m_nWalk);
        DDBlt(bb, WM_CURSOR_SCREEN_X, WM_CURSOR_SCREEN_Y, WM_CELL, WM_CELL, accessory, s.x, s.y, 1);
    }
    // The counter wraps at kWalkFrames even when there is no accessory picture to draw the hero
    // from.
    m_nWalk = (m_nWalk + 1) % kWalkFrames;

    if (sys.m_bMapShowLives) DrawLives(bb, play);
    if (label.bShown) DrawStageLabel(bb, sys, label);
    if (overlay) DDBlt(bb, kOverlayX, kOverlayY, overlay->nWidth, overlay->nHeight, overlay, 0, 0, 1);
}

void cWorldMapView::DrawLives(DDSURFACEDATA* bb, const cPlayData& play) const {
    cFont* font = AppFont(1);
    if (!font) return;
    // Lives at or above UNLIMITED_LIVES are shown as a single infinity glyph.
    bool unlimited = play.m_nLives >= UNLIMITED_LIVES;
    // Converted once, on the first call.
    static const std::string infinity = Utf8ToSjis("∞");
    std::string text = unlimited ? infinity : std::to_string(play.m_nLives);
    int digits = unlimited ? 1 : DigitCount(play.m_nLives);
    // The box grows leftwards from x 605, with one glyph for the icon plus one per digit: 12 lives
    // give x 573 and a width of 48.
    int x = kLivesRight - kGlyph * digits;
    font->DrawWindow(bb, x, kLivesBoxY, (digits + 1) * kGlyph, kLivesBoxHeight);
    if (DDSURFACEDATA* accessory = SystemSurface(SS_ACCESSORY))
        DDBlt(bb, x, kLivesTextY, kGlyph, kGlyph, accessory, kLifeIconX, kLifeIconY, 1);
    font->DrawText(bb, x + kGlyph, kLivesTextY, text.c_str());
}

void cWorldMapView::DrawStageLabel(DDSURFACEDATA* bb, const cSystemData& sys, const cWorldMapStageLabel& label) const {
    cFont* font = AppFont(1);
    // The score line appears only when the option is on and the best score is positive; the name
    // then moves up from y 204 to 184, and the score takes y 204.
    bool score = sys.m_bMapShowBest != 0 && label.nBestScore > 0;
    int y = score ? kLabelYWithScore : kLabelY;
    CentredTextWindow(bb, font, kLabelCentreX, y, label.strName);
    if (!score) return;
    char line[512];
    std::snprintf(line, sizeof line, "%s%d", sys.Word(2).c_str(), static_cast<int>(label.nBestScore));
    CentredTextWindow(bb, font, kLabelCentreX, y + kLabelLine, line);
}
