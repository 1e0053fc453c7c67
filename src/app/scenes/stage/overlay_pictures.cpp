// The picture list: bitmaps of the picture database loaded the first time a
// command shows them, drawn at their world place or where they were fixed.
#include <algorithm>

#include "app/scenes/stage/stage_overlays.h"
#include "core/checked_index.h"
#include "core/log.h"
#include "data/database.h"
#include "data/game_path.h"
#include "gfx/dd.h"
#include "stage/presentation/placement.h"
#include "stage/world/stage_world.h"
#include "text/sjis_text.h"

// The database is held by reference, so it must outlive these overlays.
cStageOverlays::cStageOverlays(const cDatabase& db) : m_Db(db) {}

// Every surface is released when the overlays go.
cStageOverlays::~cStageOverlays() { Release(); }

// Each window surface is passed to DDReleaseSurface before the vector drops the objects.
void cStageOverlays::ForgetMessageWindows() {
    for (cWindow& w : m_vWindows)
        if (w.surface) DDReleaseSurface(w.surface.get());
    m_vWindows.clear();
}

// The hole radius goes back to 0, so the next DrawHeroView builds a new hole.
void cStageOverlays::Release() {
    for (cPicture& p : m_vPictures)
        if (p.surface) DDReleaseSurface(p.surface.get());
    m_vPictures.clear();
    ForgetMessageWindows();
    if (m_pHole) DDReleaseSurface(m_pHole.get());
    m_pHole.reset();
    m_nHoleRadius = 0;
}

// Number 0 and numbers from PictureCount up are refused. The vector grows to number + 1 as needed,
// and bTried limits each picture to one load attempt: after a failure, the log line is written
// once and later calls return false.
bool cStageOverlays::PictureSize(int number, int& width, int& height) {
    if (number <= 0 || number >= m_Db.PictureCount()) return false;
    if (static_cast<size_t>(number) >= m_vPictures.size()) m_vPictures.resize(static_cast<size_t>(number) + 1);
    cPicture& p = m_vPictures[static_cast<size_t>(number)];
    if (!p.bTried) {
        p.bTried = true;
        const std::string& file = m_Db.m_Picture[static_cast<size_t>(number)].m_strFile;
        std::string disk;
        auto surface = std::make_unique<DDSURFACEDATA>();
        if (!file.empty() && ResolveGamePath(file, disk) && DDCreateSurfaceFromFile(surface.get(), file.c_str(), true, 0))
            p.surface = std::move(surface);
        else
            ReportLog("%s 読み込み失敗！ (picture %d is not shown)", ToUtf8Lenient(file).c_str(), number);
    }
    if (!p.surface) return false;
    width = p.surface->nWidth;
    height = p.surface->nHeight;
    return true;
}

// Only pictures already loaded through PictureSize can appear; a number past the vector or without
// a surface is skipped.
void cStageOverlays::DrawPictures(DDSURFACEDATA* frame, const cStageWorld& w, int layer) {
    for (const cPictureItem& pic : w.m_present.vPictures) {
        if (pic.nLayer != layer || pic.nPicture <= 0 || static_cast<size_t>(pic.nPicture) >= m_vPictures.size()) continue;
        DDSURFACEDATA* s = m_vPictures[static_cast<size_t>(pic.nPicture)].surface.get();
        if (!s) continue;
        // Screen coordinates are used only for a picture both fixed on screen and placed; any
        // other picture goes from its world place through ScreenX and ScreenY.
        const bool fixed = pic.bFixedOnScreen && pic.bPlaced;
        const int x = fixed ? pic.nScreenX : ScreenX(w, pic.dX);
        const int y = fixed ? pic.nScreenY : ScreenY(w, pic.dY);
        // A scaled picture stretches its whole bitmap to nWidth x nHeight; otherwise it is drawn
        // at its own size.
        if (pic.bScaled)
            DDBltStretch(frame, x, y, pic.nWidth, pic.nHeight, s, 0, 0, s->nWidth, s->nHeight, 1);
        else
            DDBlt(frame, x, y, s->nWidth, s->nHeight, s, 0, 0, 1);
    }
}
