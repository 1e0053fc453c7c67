// The objects of the stage on the screen: the hero, items, characters (each
// through its character effect, with its mark) and shots (their pictures in
// draw_shots_items.cpp), the running effects and the screen effect.
// Everything is read from the model as the last play frame left it.
#include <algorithm>

#include "app/scenes/stage/draw_stage.h"
#include "app/scenes/stage/stage_pictures.h"
#include "core/checked_index.h"
#include "core/log.h"
#include "data/database.h"
#include "data/stage/common_palette_data.h"
#include "data/stage/stage_data.h"
#include "gfx/dd.h"
#include "gfx/effects/chara_effect_draw.h"
#include "gfx/gfx_startup.h"
#include "stage/world/stage_world.h"

namespace {

// byZ mode draws layers 0 to 7. The hero's Z is clamped into that range, but items, characters and
// shots whose Z lies outside it match no layer and are not drawn in that mode.
constexpr int kZLayers = 8;

// An item with no record counts as layer 6.
int ItemZ(const cStageWorld& w, const cStageItem& item) {
    const cItemData* r = ItemRecordOf(w, item);
    return r ? r->m_nZ : 6;
}

}  // namespace

// Without byZ the order is: hero, then all items, characters and shots, each in container order.
// With byZ the same four kinds are drawn for each layer from 0 upward, so a higher layer covers a
// lower one. A z of -1 passed to the lambdas means every layer.
void cStageDrawer::DrawObjects(DDSURFACEDATA* frame, bool byZ) {
    const cStageWorld& w = *m_pWorld;
    const cHero* hero = w.Hero();
    // Gone, carried and inactive items are skipped.
    auto items = [&](int z) {
        for (const cStageItem& item : w.m_vItems)
            if (!item.m_bGone && !item.m_bCarried && item.m_bActive && (z < 0 || ItemZ(w, item) == z))
                DrawItem(frame, item);
    };
    auto shots = [&](int z) {
        w.m_shots.ForEachLive([&](const cShot& s) {
            // Moving shots use the shot sheet. Shots that are not moving are drawn as sword
            // strokes.
            if (z >= 0 && s.m_set.nZ != z) return;
            if (s.m_bMoving)
                DrawShot(frame, s);
            else
                DrawStroke(frame, s);
        });
    };
    auto charas = [&](int z) {
        w.m_charas.ForEachLive([&](const cStageChara& c) {
            // Removed characters are still passed here, so that DrawCharacter can show what their
            // effect draws.
            if ((c.m_bActive || c.m_bRemoved) && (z < 0 || c.m_status.nZ == z)) DrawCharacter(frame, c);
        });
    };
    if (!byZ) {
        if (hero) DrawCharacter(frame, *hero);
        items(-1);
        charas(-1);
        shots(-1);
        return;
    }
    for (int z = 0; z < kZLayers; ++z) {
        if (hero && std::clamp(hero->m_status.nZ, 0, kZLayers - 1) == z) DrawCharacter(frame, *hero);
        items(z);
        charas(z);
        shots(z);
    }
}

// Builds one character image and draws it through the character effect. The mark, the gauges and,
// for the hero, the hero's boxes are then drawn at the same place and size.
void cStageDrawer::DrawCharacter(DDSURFACEDATA* frame, const cChara& c) {
    const bool effect = c.m_effect.Active();
    // A dead or transparent character shows only what its effect draws.
    if ((c.m_bRemoved || c.m_status.bTransparent) && !effect) return;
    cGraphicRef ref = c.m_status.graphic;
    const int set = c.m_anime.m_nAnimeSet;
    // The animation set adds column offsets for flying, block and invincible characters. The sum
    // is made in long long and clamped to int16, so a column of 30000 plus 5000 becomes 32767
    // instead of wrapping.
    if (set >= 0 && set < m_Db.AnimeSetCount()) {
        const cAnimeSetData& s = m_Db.m_AnimeSet[static_cast<size_t>(set)];
        long long column = ref.nColumn;
        if (c.m_bFlying) column += s.m_nParam3;
        if (c.m_bBlockChara) column += s.m_nParam2;
        if (c.m_status.nInvincible != 0) column += s.m_nParam1;
        ref.nColumn = static_cast<int16_t>(std::clamp<long long>(column, INT16_MIN, INT16_MAX));
    }
    // A negative shown value is treated as 0.
    const int value = std::max(0, c.m_anime.ShownValue());
    const cSheetSizes sizes = m_Pictures.CharaSheetSizes();
    const cGraphicCell g =
        ResolveGraphic(ref, value, c.m_status.nFacing == 1, eGraphicRole::Character, m_Db, &sizes);
    if (!g.bValid) {
        // The key joins sheet and number, so sheet 2, graphic 15 gives 200015, and each pair is
        // logged once.
        if (m_LeftOut.First(BAD_CHARA_INDEX, ref.nSheet * 100000LL + ref.nNumber))
            ReportLog("graphic %d of sheet %d shows no picture; the character is not drawn", ref.nNumber, ref.nSheet);
        return;
    }
    cCharaEffectImage image;
    image.pSheet = g.nSheet == SHEET_CHARA_IMAGE ? m_Pictures.CharaImage(g.nSheetIndex, g.bMirrored) : SheetSurface(g);
    if (!image.pSheet) return;
    // Giant is held to 1..10; for example, giant 3 draws a 96 x 96 image at scale 3, and the mark
    // and gauges take the same 96.
    const int giant = std::clamp(c.Giant(), 1, 10);
    image.nCellX = g.nSrcX;
    image.nCellY = g.nSrcY;
    image.nCellW = image.nCellH = g.nSize;
    image.nX = ScreenX(c.CellX());
    image.nY = ScreenY(c.CellY());
    image.nWidth = image.nHeight = 32 * giant;
    image.dScale = giant;
    cCharaEffectPose pose;
    // Without an active effect the pose stays default-built.
    if (effect) c.m_effect.m_State.FillPose(pose);
    DrawCharaEffect(frame, image, pose, m_CharaScratch);
    if (c.m_status.bMarkShown) DrawMark(frame, c.m_status.nMark, image.nX, image.nY, 32 * giant);
    m_Overlays.DrawCharaGauges(frame, c, image.nX, image.nY, 32 * giant);
    // The cast to cHero is reached only after IsHero reports true.
    if (c.IsHero()) m_Overlays.DrawHeroBoxes(frame, *m_pWorld, static_cast<const cHero&>(c), image.nX, image.nY);
}

// Effect numbers must lie in 1..count-1, so effect 0 is also logged and skipped. A negative value
// hides the effect. A fixed-screen effect uses its screen position as given; the others convert
// their world position.
void cStageDrawer::DrawRunningEffects(DDSURFACEDATA* frame) {
    for (const cRunningEffect& e : m_pWorld->m_vEffects) {
        if (e.nEffect < 1 || e.nEffect >= m_Db.EffectCount()) {
            if (m_LeftOut.First(BAD_EFFECT, e.nEffect))
                ReportLog("effect %d is past the database; it is not drawn", e.nEffect);
            continue;
        }
        if (e.nValue < 0) continue;
        const cEffectData& rec = m_Db.m_Effect[static_cast<size_t>(e.nEffect)];
        DDSURFACEDATA* picture = m_Pictures.EffectPicture(e.nEffect);
        if (!picture || rec.m_nWidth <= 0 || rec.m_nHeight <= 0) continue;
        const int x = e.bFixedScreen ? e.nScreenX : ScreenX(e.dX);
        const int y = e.bFixedScreen ? e.nScreenY : ScreenY(e.dY);
        // Frames lie side by side; for example, value 3 of a 48-wide effect starts at source x
        // 144.
        const int sx = e.nValue * rec.m_nWidth;
        if (e.bScaled)
            DDBltStretch(frame, x, y, e.nWidth, e.nHeight, picture, sx, 0, rec.m_nWidth, rec.m_nHeight, 1);
        else
            DDBlt(frame, x, y, rec.m_nWidth, rec.m_nHeight, picture, sx, 0, 1);
    }
}

// The hero's centre is passed to the screen effect when there is a hero. The drawer itself is
// passed as the background painter, so the effect can call DrawBackgroundLayers while m_pWorld is
// set.
void cStageDrawer::DrawScreenEffectStep(DDSURFACEDATA* frame) {
    const cStageWorld& w = *m_pWorld;
    if (!w.m_screenEffect.Active()) return;
    cScreenEffectPose pose;
    w.m_screenEffect.m_State.FillPose(pose);
    cScreenEffectView view;
    if (const cHero* h = w.Hero()) {
        view.nHeroX = ScreenX(h->m_dX + h->m_nWidth / 2.0);
        view.nHeroY = ScreenY(h->m_dY + h->m_nHeight / 2.0);
    }
    view.pBackgrounds = this;
    DrawScreenEffect(frame, pose, view, m_ScreenScratch);
}
