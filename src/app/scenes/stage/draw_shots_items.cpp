// Items, shots and sword strokes on the screen. An item shows frame 0 or 1
// of its graphic (15 frames each), stretched to its size, with its mark; a
// shot shows its 16 x 16 cell of the shot sheet (the mirrored sheet when it
// faces right), alternating its two frames every 8 frames; a stroke shows
// its frame's rectangle of its sword type's picture.
#include <algorithm>

#include "app/scenes/stage/draw_stage.h"
#include "app/scenes/stage/stage_pictures.h"
#include "data/database.h"
#include "data/stage/item_data.h"
#include "gfx/dd.h"
#include "gfx/gfx_startup.h"
#include "stage/world/stage_world.h"

namespace {

constexpr int kShotCell = 16;
constexpr int kShotsPerColumn = 30;
constexpr int kShotGraphics = 120;

bool Direct3D() {
    cGraphics* g = GfxReady();
    return g && g->m_bDirect3D;
}

// A cell copied to a rectangle, stretched when the sizes differ.
void Put(DDSURFACEDATA* frame, int x, int y, int w, int h, DDSURFACEDATA* src, int sx, int sy, int sw, int sh) {
    if (w == sw && h == sh)
        DDBlt(frame, x, y, w, h, src, sx, sy, 1);
    else
        DDBltStretch(frame, x, y, w, h, src, sx, sy, sw, sh, 1);
}

}  // namespace

void cStageDrawer::DrawItem(DDSURFACEDATA* frame, const cStageItem& item) {
    const cItemData* r = ItemRecordOf(*m_pWorld, item);
    if (!r || r->m_nGraphic == 0 || r->m_bInvisible) return;
    const cGraphicRef ref{r->m_nGraphicSheet, r->m_nGraphic, r->m_nGraphicColumn};
    const cGraphicCell g = ResolveGraphic(ref, item.AnimeFrame(), false, eGraphicRole::Item, m_Db);
    if (!g.bValid) return;
    DDSURFACEDATA* sheet = g.nSheet == SHEET_CHARA_IMAGE ? m_Pictures.CharaImage(g.nSheetIndex, g.bMirrored) : SheetSurface(g);
    if (!sheet) return;
    const int side = item.CellSize();
    const int x = ScreenX(item.CellX()), y = ScreenY(item.CellY());
    Put(frame, x, y, side, side, sheet, g.nSrcX, g.nSrcY, g.nSize, g.nSize);
    if (r->m_bMarkShown) DrawMark(frame, r->m_nMark, x, y, side);
}

void cStageDrawer::DrawShot(DDSURFACEDATA* frame, const cShot& s) {
    if (s.m_set.bInvisible) return;
    const bool right = s.m_nFacing == 1;
    DDSURFACEDATA* sheet = SystemSurface(Direct3D() ? (right ? SS_SHOT_MIRROR : SS_SHOT) : SS_SHOT_DD + (right ? 1 : 0));
    if (!sheet || sheet->IsEmpty()) return;
    const int graphic = std::clamp(s.m_set.nGraphic, 0, kShotGraphics - 1);
    const int framesPerStep = 8 * std::max(1, m_pWorld->Physics().nSubsteps);
    const int anime = (s.m_nAge / framesPerStep) % 2;
    const int sx = (2 * (graphic / kShotsPerColumn) + anime) * kShotCell;
    const int sy = (graphic % kShotsPerColumn) * kShotCell;
    Put(frame, ScreenX(s.m_dX), ScreenY(s.m_dY), s.m_nWidth, s.m_nHeight, sheet, sx, sy, kShotCell, kShotCell);
}

void cStageDrawer::DrawStroke(DDSURFACEDATA* frame, const cShot& s) {
    if (s.m_set.bInvisible || s.m_nSwordType < 0 || s.m_nSwordType >= m_Db.SwordTypeCount()) return;
    const std::vector<cSwordFrameData>& frames = m_Db.m_SwordType[static_cast<size_t>(s.m_nSwordType)].m_Frames;
    if (s.m_nFrame < 0 || s.m_nFrame >= static_cast<int>(frames.size())) return;
    const cSwordFrameData& f = frames[static_cast<size_t>(s.m_nFrame)];
    DDSURFACEDATA* picture = m_Pictures.SwordPicture(s.m_nSwordType, s.m_nFacing == 1);
    if (!picture || f.m_nWidth <= 0 || f.m_nHeight <= 0) return;
    Put(frame, ScreenX(s.m_dX), ScreenY(s.m_dY), s.m_nWidth, s.m_nHeight, picture, f.m_nSrcX, f.m_nSrcY, f.m_nWidth,
        f.m_nHeight);
}
