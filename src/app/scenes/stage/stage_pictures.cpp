/*
 * Loads and keeps the pictures a stage draws with. Background layers go into the eight system
 * slots 55 to 62 in one batch, and their sizes go to the background model. The shot sheets are
 * copied cell by cell into two work surfaces. Character images, swords and effects of the
 * databases are held in three vectors read through Get by computed index. SheetSurface maps a
 * graphic cell to a system surface, depending on whether Direct3D is in use.
 */
#include "app/scenes/stage/stage_pictures.h"

#include <algorithm>
#include <string>

#include "core/log.h"
#include "data/database.h"
#include "data/stage/stage_data.h"
#include "gfx/gfx_startup.h"
#include "stage/map/background_model.h"
#include "text/sjis_text.h"

namespace {

// Layer n (1 to 8) uses system surface 54 + n.
constexpr int kBackgroundSlots = 8;
constexpr int kShotCell = 16;
// A 16-dot shot cell centred in a 32-dot work cell leaves a margin of (32 - 16) / 2 = 8 dots,
// which is the offset added in PrepareShotSheets.
constexpr int kWorkCell = 32;

// A picture of the databases, keyed or not, mirrored in cells of `mirrorW`.
std::unique_ptr<DDSURFACEDATA> LoadPicture(const std::string& file, int mirrorW, const char* failure) {
    // An empty name gives null without a log line.
    if (file.empty()) return nullptr;
    auto sd = std::make_unique<DDSURFACEDATA>();
    // On failure, the given message is logged with the file name in UTF-8, and null is returned.
    if (!DDCreateSurfaceFromFile(sd.get(), file.c_str(), true, 0, mirrorW, 0)) {
        ReportLog(failure, ToUtf8Lenient(file).c_str());
        return nullptr;
    }
    return sd;
}

// Without ready graphics this answers false, and the DirectDraw sheets are chosen.
bool Direct3DRules() {
    cGraphics* g = GfxReady();
    return g && g->m_bDirect3D;
}

}  // namespace

cStagePictures::~cStagePictures() { Release(); }

// Null entries are skipped; each list is emptied after its surfaces are released.
void cStagePictures::Release() {
    for (auto* list : {&m_vCharaImages, &m_vSwords, &m_vEffects}) {
        for (Surface& s : *list)
            if (s) DDReleaseSurface(s.get());
        list->clear();
    }
}

// All eight slots get a name, empty for a layer that is a solid colour or has no picture. They are
// loaded together, and each picture layer's size is then read back from its slot.
void cStagePictures::LoadBackgrounds(const cStageData& stage, cBackgroundModel& backs) {
    SURFACETABLE* table = SystemSurfaceTable();
    if (!table) return;
    std::vector<int> slots;
    for (int layer = 1; layer <= kBackgroundSlots; ++layer) {
        const size_t i = static_cast<size_t>(layer - 1);
        const bool picture = i < stage.m_vBacks.size() && !stage.m_vBacks[i].m_bFillColour &&
                             !stage.m_vBacks[i].m_strFile.empty();
        SetBackgroundSlot(table, layer, picture ? stage.m_vBacks[i].m_strFile.c_str() : "", false);
        slots.push_back(54 + layer);
    }
    LoadSystemSurfaces(slots.data(), static_cast<int>(slots.size()));
    for (size_t i = 0; i < stage.m_vBacks.size(); ++i) {
        const cStageBackData& b = stage.m_vBacks[i];
        if (b.m_bFillColour || b.m_strFile.empty()) continue;
        // A layer past the eighth has no slot, so it is logged as not loaded and gets size 0.
        const DDSURFACEDATA* sd = i < kBackgroundSlots ? SystemSurface(55 + static_cast<int>(i)) : nullptr;
        const bool loaded = sd && !sd->IsEmpty();
        if (!loaded) {
            ReportLog("background picture %s of layer %zu did not load; the layer is left out",
                      ToUtf8Lenient(b.m_strFile).c_str(), i + 1);
        }
        backs.SetPictureSize(b.m_strFile, loaded ? sd->nWidth : 0, loaded ? sd->nHeight : 0);
    }
}

bool cStagePictures::LoadEntryPictures() { return LoadSystemSurfaces(kStageEntrySurfaces); }

// Each work sheet is cleared to transparent even when its source is missing. The copy covers only
// the cells that fit both sheets: a source 256 dots wide (16 cells) into a work sheet 256 dots
// wide (8 cells) copies 8 columns.
void cStagePictures::PrepareShotSheets() {
    cGraphics* g = GfxReady();
    if (!g) return;
    const bool d3d = g->m_bDirect3D;
    // Under DirectDraw, the mirrored shot sheet is the surface just after the plain one.
    const int sources[2] = {d3d ? SS_SHOT : SS_SHOT_DD, d3d ? SS_SHOT_MIRROR : SS_SHOT_DD + 1};
    const int targets[2] = {SS_BLANK_256A, SS_BLANK_256B};
    for (int k = 0; k < 2; ++k) {
        DDSURFACEDATA* src = SystemSurface(sources[k]);
        DDSURFACEDATA* dst = SystemSurface(targets[k]);
        if (!dst || dst->IsEmpty()) continue;
        ClearToTransparent(*g, *dst);
        if (!src || src->IsEmpty()) continue;
        const int columns = std::min(src->nWidth / kShotCell, dst->nWidth / kWorkCell);
        const int rows = std::min(src->nHeight / kShotCell, dst->nHeight / kWorkCell);
        for (int cy = 0; cy < rows; ++cy)
            for (int cx = 0; cx < columns; ++cx)
                DDBlt(dst, cx * kWorkCell + 8, cy * kWorkCell + 8, kShotCell, kShotCell, src, cx * kShotCell,
                      cy * kShotCell, 1);
    }
}

// Release runs first, so a second call replaces everything. Each record adds exactly two entries,
// even when loads fail, which keeps the indices 2e and 2e + 1 in step with the database.
void cStagePictures::LoadDatabasePictures(const cDatabase& db) {
    Release();
    for (const cBmpCharaExcData& e : db.m_BmpCharaExc) {
        // With the cell-width flag set, the mirror works in cells of 32 times the given width: a
        // width of 2 mirrors 64-dot cells.
        const int cell = e.m_bCellWidth && e.m_nCellWidth > 0 ? 32 * e.m_nCellWidth : 32;
        m_vCharaImages.push_back(LoadPicture(e.m_strFile, 0, "専用bmp %s 読み込み失敗！"));
        // The mirrored copy faces right: every cell turned in place.
        m_vCharaImages.push_back(m_vCharaImages.back() ? LoadPicture(e.m_strFile, cell, "専用bmp %s 読み込み失敗！")
                                                       : nullptr);
    }
    for (const cSwordTypeData& s : db.m_SwordType) {
        m_vSwords.push_back(LoadPicture(s.m_strFile, 0, "ソード %s 読み込み失敗！"));
        m_vSwords.push_back(LoadPicture(s.m_strFile2, 0, "ソード %s 読み込み失敗！"));
    }
    for (size_t n = 0; n < db.m_Effect.size(); ++n) {
        // Effect numbers that are shown start at 1.
        m_vEffects.push_back(n == 0 ? nullptr : LoadPicture(db.m_Effect[n].m_strFile, 0, "エフェクト %s 読み込み失敗！"));
    }
}

// Any index below 0 or past the end gives null; long long keeps 2 * entry + 1 from overflowing
// int.
DDSURFACEDATA* cStagePictures::Get(std::vector<Surface>& list, long long index) {
    if (index < 0 || index >= static_cast<long long>(list.size())) return nullptr;
    return list[static_cast<size_t>(index)].get();
}

DDSURFACEDATA* cStagePictures::CharaImage(int entry, bool mirrored) {
    return Get(m_vCharaImages, 2LL * entry + (mirrored ? 1 : 0));
}

DDSURFACEDATA* cStagePictures::EffectPicture(int number) { return Get(m_vEffects, number); }

DDSURFACEDATA* cStagePictures::SwordPicture(int type, bool right) { return Get(m_vSwords, 2LL * type + (right ? 1 : 0)); }

// Reads the plain sheets SS_CHARA1 + 2i; a sheet that is not loaded keeps the default values of
// cSheetSizes.
cSheetSizes cStagePictures::CharaSheetSizes() const {
    cSheetSizes sizes;
    for (int i = 0; i < 8; ++i) {
        const DDSURFACEDATA* sd = SystemSurface(SS_CHARA1 + 2 * i);
        if (!sd || sd->IsEmpty()) continue;
        sizes.anCharaWidth[i] = sd->nWidth;
        sizes.anCharaHeight[i] = sd->nHeight;
    }
    return sizes;
}

// Character sheets come in plain and mirrored pairs: sheet 3 mirrored under Direct3D is SS_CHARA1
// + 7. An index outside 0 to 7 gives null.
DDSURFACEDATA* SheetSurface(const cGraphicCell& cell) {
    const bool d3d = Direct3DRules();
    switch (cell.nSheet) {
        case SHEET_BLOCKS: return SystemSurface(d3d ? SS_BLOCK : SS_BLOCK_DD);
        case SHEET_CHARAS: {
            if (cell.nSheetIndex < 0 || cell.nSheetIndex >= 8) return nullptr;
            const int plain = (d3d ? SS_CHARA1 : SS_CHARA1_DD) + 2 * cell.nSheetIndex;
            return SystemSurface(plain + (cell.bMirrored ? 1 : 0));
        }
        case SHEET_ITEMS: return SystemSurface(d3d ? SS_ITEM : SS_ITEM_DD);
        // Shot cells come from the work sheets filled by PrepareShotSheets, under either rule set.
        case SHEET_SHOTS: return SystemSurface(cell.bMirrored ? SS_BLANK_256B : SS_BLANK_256A);
        default: return nullptr;
    }
}
