/*
 * Keeps one stage's ranking pre-drawn on a surface of its own. Create makes the surface. Load
 * reads the rankings and moves the play record's genre to one the mode shows, and NextGenre
 * advances that genre. Both end in Redraw, which clears the surface and draws the table at (1, 1).
 */
#include "app/widgets/ranking_overlay.h"

#include "app/frame/runtime.h"
#include "app/play/play_session.h"
#include "app/play/ranking_services.h"
#include "app/widgets/ranking_view.h"
#include "data/user/play_data.h"
#include "gfx/dd.h"
#include "gfx/graphics.h"

cRankingOverlay::~cRankingOverlay() { DDReleaseSurface(&m_Surface); }

void cRankingOverlay::Create() { DDCreateSurface(&m_Surface, kWidth, kHeight, true, 1); }

void cRankingOverlay::Load(std::string_view stageKey, int modeKind) {
    m_nModeKind = modeKind;
    LoadStageRanking(m_Runtime.Session(), stageKey, m_Ranking);
    cPlayData& play = m_Runtime.Play();
    play.m_nRankGenre = ShownGenreFrom(m_Runtime.System(), modeKind, play.m_nRankGenre);
    Redraw();
}

void cRankingOverlay::NextGenre() {
    cPlayData& play = m_Runtime.Play();
    play.m_nRankGenre = NextShownGenre(m_Runtime.System(), m_nModeKind, play.m_nRankGenre);
    Redraw();
}

void cRankingOverlay::Redraw() {
    const cGraphics* g = GfxReady();
    // Without graphics or a surface nothing is drawn, so a Load before Create only stores the
    // data.
    if (!g || m_Surface.IsEmpty()) return;
    ClearToTransparent(*g, m_Surface);
    DrawRanking(&m_Surface, 1, 1, m_Ranking, m_Runtime.Play().m_nRankGenre, -1, m_nModeKind, m_Runtime.System());
}
