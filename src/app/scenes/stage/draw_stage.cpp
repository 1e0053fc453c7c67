/*
 * Draws one stage frame by running the kDrawOrder table step by step over a cFrameToDraw, each
 * step painting over the ones before it. m_pWorld is set only for the length of DrawStage, and the
 * helpers, ScreenX/Y, backgrounds and blocks, read the model through it. A step can end the frame
 * early through bStop. Blocks are placed on a 32-pixel grid from the floored camera, and
 * background pictures are tiled from the placement the background model gives.
 */
#include "app/scenes/stage/draw_stage.h"

#include <cmath>

#include "app/scenes/stage/stage_pictures.h"
#include "gfx/dd.h"
#include "gfx/gfx_startup.h"
#include "stage/math/stage_math.h"
#include "stage/world/stage_world.h"

namespace {

// The screen size bounds the fills and the tiling loops.
constexpr int kScreenW = 640, kScreenH = 480;
constexpr int kEmptyFill = 16;        // palette entry of a stage without background
// A picture width or height of 0 would never advance x or y, so this count also ends each tiling
// loop.
constexpr int kMaxTiles = 1000;       // per row and per column of a picture layer
// 21 columns of 32 give 672 pixels, enough for 640 plus a partly scrolled column; 16 rows give
// 512, enough for 480 plus up to 31 pixels of offset.
constexpr int kBlockRows = 16, kBlockColumns = 21;
constexpr int kBottomLineY = 456;

// One call of DrawStage: what it draws from and onto.
struct cFrameToDraw {
    cStageDrawer& drawer;
    const cStageWorld& world;
    const cDrawStageFlags& flags;
    const cDrawStageScene& scene;
    DDSURFACEDATA* frame;
    bool bStop = false;  // the hidden stage behind the pause menu ends the frame early
};

// A description and a function. The table's captureless lambdas convert to the function pointer.
struct cDrawStep {
    const char* szName;
    void (*draw)(cFrameToDraw& f);
};

// The order of a frame; the frame-rate display is drawn by the frame cycle
// after the scene.
const cDrawStep kDrawOrder[] = {
    {"the whole frame goes to the virtual back buffer while a screen effect runs",
     [](cFrameToDraw& f) { DDSetVirtualBackBuffer(f.world.m_screenEffect.Active()); }},
    {"back background layers", [](cFrameToDraw& f) { f.drawer.DrawBackgrounds(f.frame, 0); }},
    {"paused with the stage hidden: front background layers and the tint, then nothing more",
     [](cFrameToDraw& f) {
         // Applies only when paused, when the stage hides behind the pause menu, and when the call
         // is not a full draw, which the play frame sets.
         if (!f.scene.bPaused || !f.scene.bHideWhilePaused || f.flags.bFull) return;
         f.drawer.DrawBackgrounds(f.frame, 1);
         f.drawer.Overlays().DrawTint(f.frame, f.world);
         // The loop in DrawStage stops right after this step.
         f.bStop = true;
     }},
    {"back pictures (the picture list, layer 0)",
     [](cFrameToDraw& f) { f.drawer.Overlays().DrawPictures(f.frame, f.world, PICTURE_BACK); }},
    {"back blocks", [](cFrameToDraw& f) { f.drawer.DrawBlocks(f.frame, 0); }},
    {"hero, items, characters and shots, in order or layer by layer of Z",
     [](cFrameToDraw& f) { f.drawer.DrawObjects(f.frame, f.scene.bDrawByZ); }},
    {"front background layers", [](cFrameToDraw& f) { f.drawer.DrawBackgrounds(f.frame, 1); }},
    {"front blocks", [](cFrameToDraw& f) { f.drawer.DrawBlocks(f.frame, 1); }},
    {"the hero's view", [](cFrameToDraw& f) { f.drawer.Overlays().DrawHeroView(f.frame, f.world); }},
    {"front pictures (the picture list, layer 1)",
     [](cFrameToDraw& f) { f.drawer.Overlays().DrawPictures(f.frame, f.world, PICTURE_FRONT); }},
    {"running effects", [](cFrameToDraw& f) { f.drawer.DrawRunningEffects(f.frame); }},
    {"display list of messages and signs", [](cFrameToDraw& f) { f.drawer.Overlays().DrawDisplayList(f.frame, f.world); }},
    {"the running screen effect", [](cFrameToDraw& f) { f.drawer.DrawScreenEffectStep(f.frame); }},
    {"HUD bar and time", [](cFrameToDraw& f) { f.drawer.Overlays().DrawHud(f.frame, f.world); }},
    {"bottom text line",
     [](cFrameToDraw& f) {
         // The text is drawn only when the flag is set, and DrawBottomLine also skips empty text.
         if (f.flags.bBottomLine) f.drawer.DrawBottomLine(f.frame, f.scene.strBottomLine);
     }},
    {"screen tint", [](cFrameToDraw& f) { f.drawer.Overlays().DrawTint(f.frame, f.world); }},
};

// Floors before truncating, so -0.5 gives -1 and not 0, which keeps the block grid in step left of
// and above the origin.
int Floor(double v) { return stage_math::TruncToInt(std::floor(v)); }

}  // namespace

void cStageDrawer::DrawStage(const cStageWorld& world, const cDrawStageFlags& flags, const cDrawStageScene& scene,
                             DDSURFACEDATA* frame) {
    // With no frame nothing is drawn and m_pWorld is left as it was.
    if (!frame) return;
    m_pWorld = &world;
    cFrameToDraw f{*this, world, flags, scene, frame};
    for (const cDrawStep& step : kDrawOrder) {
        step.draw(f);
        if (f.bStop) break;
    }
    // Cleared, so a DrawBackgroundLayers call outside DrawStage returns false.
    m_pWorld = nullptr;
}

bool cStageDrawer::DrawBackgroundLayers(DDSURFACEDATA* frame) {
    if (!m_pWorld) return false;
    bool drawn = DrawBackgrounds(frame, 0);
    // The call comes first in the expression, so the front pass is drawn even when the back pass
    // already drew.
    drawn = DrawBackgrounds(frame, 1) || drawn;
    return drawn;
}

bool cStageDrawer::DrawBackgrounds(DDSURFACEDATA* frame, int pass) {
    const cStageWorld& w = *m_pWorld;
    const std::vector<cBackgroundLayer>& layers = w.m_backs.m_vLayers;
    bool anyShown = false;
    for (const cBackgroundLayer& l : layers) anyShown = anyShown || l.bShown;
    // With no shown layer, the back pass fills the screen and stops at once.
    if (pass == 0 && !anyShown) {
        DDFillRect(frame, 0, 0, kScreenW, kScreenH, kEmptyFill);
        return false;
    }
    const double camX = w.m_axis[AXIS_X].m_dPosition, camY = w.m_axis[AXIS_Y].m_dPosition;
    bool drawn = false;
    for (size_t i = 0; i < layers.size(); ++i) {
        const cBackgroundLayer& l = layers[i];
        // Layer 0 belongs to the back pass and every nonzero layer to the front pass.
        if ((l.nLayer != 0 ? 1 : 0) != pass || !l.Usable()) continue;
        if (l.bFill) {
            // Only the low 8 bits of the fill colour are used; for example, 0x1234 fills with
            // entry 0x34.
            DDFillRect(frame, 0, 0, kScreenW, kScreenH, static_cast<uint32_t>(l.nFillColour) & 0xFF);
            drawn = true;
            continue;
        }
        // Only the first eight layers have a picture slot.
        DDSURFACEDATA* picture = i < 8 ? SystemSurface(SS_BACK1 + static_cast<int>(i)) : nullptr;
        if (!picture || picture->IsEmpty()) continue;
        const cLayerPlacement p = cBackgroundModel::Place(l, camX, camY);
        // The first layer of the back pass covers the screen; the others show what is behind them.
        const int keyed = pass == 0 && !drawn ? 0 : 1;
        const int pw = l.nPictureWidth, ph = l.nPictureHeight;
        int rows = 0;
        // Tiles start at the placement and repeat until they pass the screen edge; for example, a
        // start of -20 with a 100-wide picture gives columns at -20, 80, and so on up to 580,
        // which is 7 columns.
        for (int y = p.nStartY; y < kScreenH && rows < kMaxTiles; y += ph, ++rows) {
            int columns = 0;
            for (int x = p.nStartX; x < kScreenW && columns < kMaxTiles; x += pw, ++columns)
                DDBlt(frame, x, y, pw, ph, picture, 0, 0, keyed);
        }
        drawn = true;
    }
    // Shown layers that drew nothing still leave the back pass filled.
    if (pass == 0 && !drawn) DDFillRect(frame, 0, 0, kScreenW, kScreenH, kEmptyFill);
    return drawn;
}

void cStageDrawer::DrawBlocks(DDSURFACEDATA* frame, int layer) {
    const cStageWorld& w = *m_pWorld;
    // The camera is floored, and FloorDiv keeps negative positions on the grid; for example, camX
    // 70 gives col0 2 and offX 6, and camX -10 gives col0 -1 and offX 22.
    const int camX = Floor(w.m_axis[AXIS_X].m_dPosition), camY = Floor(w.m_axis[AXIS_Y].m_dPosition);
    const int col0 = static_cast<int>(stage_math::FloorDiv(camX, 32));
    const int row0 = static_cast<int>(stage_math::FloorDiv(camY, 32));
    const int offX = camX - col0 * 32, offY = camY - row0 * 32;
    for (int r = 0; r < kBlockRows; ++r) {
        for (int c = 0; c < kBlockColumns; ++c) {
            const int index = w.m_grid.IndexOf(col0 + c, row0 + r);
            // Cells outside the grid give a negative index and are skipped.
            if (index < 0) continue;
            const cBlockCell& cell = w.m_grid.Cell(index);
            // Whether its conditions hold was found by the last sub-step.
            if (cell.nGraphic == 0 || cell.nLayer != layer || cell.bHidden || !cell.bActive) continue;
            const int x = c * 32 - offX, y = r * 32 - offY;
            const cGraphicRef ref{cell.nGraphicSheet, cell.nGraphic, cell.nGraphicColumn};
            const cGraphicCell g = ResolveGraphic(ref, 0, false, eGraphicRole::Block, m_Db);
            DDSURFACEDATA* sheet = g.nSheet == SHEET_CHARA_IMAGE ? m_Pictures.CharaImage(g.nSheetIndex, g.bMirrored)
                                                                 : SheetSurface(g);
            if (g.bValid && sheet) {
                if (g.nSize == 32)
                    DDBlt(frame, x, y, 32, 32, sheet, g.nSrcX, g.nSrcY, 1);
                else
                    DDBltStretch(frame, x, y, 32, 32, sheet, g.nSrcX, g.nSrcY, g.nSize, g.nSize, 1);
            }
            // The mark is drawn even when the block graphic did not resolve.
            if (cell.bMarkShown) DrawMark(frame, cell.nMark, x, y, 32);
        }
    }
}

// Marks run down columns of 15 cells, 32 pixels each; for example, mark 17 is at source x 32, y
// 64. Negative marks and a missing sheet draw nothing.
void cStageDrawer::DrawMark(DDSURFACEDATA* frame, int mark, int x, int y, int size) {
    cGraphics* g = GfxReady();
    DDSURFACEDATA* sheet = SystemSurface(g && g->m_bDirect3D ? SS_MARK : SS_MARK_DD);
    if (!sheet || mark < 0) return;
    const int sx = mark / 15 * 32, sy = mark % 15 * 32;
    if (size == 32)
        DDBlt(frame, x, y, 32, 32, sheet, sx, sy, 1);
    else
        DDBltStretch(frame, x, y, size, size, sheet, sx, sy, 32, 32, 1);
}

void cStageDrawer::DrawBottomLine(DDSURFACEDATA* frame, const std::string& text) {
    cFont* font = AppFont(1);
    if (text.empty() || !font) return;
    // Centred on the screen; for example, text 200 pixels wide starts at x 220.
    font->DrawText(frame, (kScreenW - font->Measure(text.c_str()).cx) / 2, kBottomLineY, text.c_str());
}

int cStageDrawer::ScreenX(double worldX) const {
    const cScrollAxis& a = m_pWorld->m_axis[AXIS_X];
    if (a.m_bAuto) return stage_math::TruncToInt(worldX) - stage_math::TruncToInt(a.m_dPosition);
    return stage_math::TruncToInt(worldX - a.m_dPosition);
}

int cStageDrawer::ScreenY(double worldY) const {
    const cScrollAxis& a = m_pWorld->m_axis[AXIS_Y];
    if (a.m_bAuto) return stage_math::TruncToInt(worldY) - stage_math::TruncToInt(a.m_dPosition);
    return stage_math::TruncToInt(worldY - a.m_dPosition);
}
