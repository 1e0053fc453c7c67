#include "app/widgets/ranking_overlay.h"

#include "app/play/ranking_services.h"
#include "app/widgets/ranking_view.h"
#include "core/runtime.h"
#include "data/user/play_data.h"
#include "gfx/dd.h"
#include "gfx/graphics.h"

cRankingOverlay::~cRankingOverlay() { DDReleaseSurface(&m_Surface); }

void cRankingOverlay::Create() { DDCreateSurface(&m_Surface, kWidth, kHeight, true, 1); }

void cRankingOverlay::Load(std::string_view stageKey, int modeKind) {
    m_nModeKind = modeKind;
    LoadStageRanking(stageKey, m_Ranking);
    cPlayData& play = *Runtime().pPlayData;
    play.m_nRankGenre = ShownGenreFrom(modeKind, play.m_nRankGenre);
    Redraw();
}

void cRankingOverlay::NextGenre() {
    cPlayData& play = *Runtime().pPlayData;
    play.m_nRankGenre = NextShownGenre(m_nModeKind, play.m_nRankGenre);
    Redraw();
}

void cRankingOverlay::Redraw() {
    const cGraphics* g = GfxReady();
    if (!g || m_Surface.IsEmpty()) return;
    ClearToTransparent(*g, m_Surface);
    DrawRanking(&m_Surface, 1, 1, m_Ranking, Runtime().pPlayData->m_nRankGenre, -1, m_nModeKind);
}
