/*
 * Runs the challenge list scene. Init starts its music, loads the menu surfaces (posting a close
 * request when they fail), restores the cursor and first row from the play session and loads the
 * ranking of the row under the cursor. Each frame ListStep moves the cursor, then starts the
 * chosen stage, leaves for the title, toggles the ranking overlay or switches its genre, and
 * redraws. Remember writes the cursor back to the session before either scene change, so a return
 * lands on the same row.
 */
#include "app/scenes/challenge_scene.h"

#include <cstdio>

#include "app/frame/game_audio.h"
#include "app/frame/runtime.h"
#include "app/frame/scene_manager.h"
#include "app/play/play_session.h"
#include "app/play/play_start.h"
#include "app/play/progress.h"
#include "app/play/ranking_services.h"
#include "app/scenes/title_menu.h"
#include "app/scenes/title_menu_draw.h"
#include "core/checked_index.h"
#include "core/close_request.h"
#include "data/system_data.h"
#include "data/user/play_data.h"
#include "gfx/dd.h"
#include "gfx/font.h"
#include "gfx/gfx_startup.h"
#include "input/input_system.h"
#include "text/sjis_text.h"

namespace {
constexpr int kTitleY = 32, kTotalY = 88;
constexpr int kRowX = 64, kRowY = 160, kRowH = 32;
constexpr int kCursorX = 32;
constexpr int kOverlayX = 292, kOverlayY = 108;
constexpr uint16_t kDecide = 1, kCancel = 2, kButton3 = 4, kButton4 = 8;
constexpr int kModeKind = 1;  // the challenge's mode settings
}  // namespace

cChallengeScene::cChallengeScene(cRuntime& runtime) : cScene(SCENE_CHALLENGE, runtime), m_Overlay(runtime) {
    m_nOneShotMask = 15;
    SetSteps({[this] { ListStep(); }});
}

cChallengeScene::~cChallengeScene() = default;

void cChallengeScene::Init() {
    RequestMusic(m_Runtime, 2, 0);
    if (!LoadSystemSurfaces(kMenuSurfaces)) PostCloseRequest();
    const cPlaySession& session = m_Runtime.Session();
    m_nRows = ChallengeRowsOffered(m_Runtime);
    m_Cursor = cChallengeCursor(session.m_nChallengeCursor, session.m_nChallengeTop);
    // A remembered cursor beyond a shorter list is pulled back in range before ShowRanking uses
    // it.
    m_Cursor.Fit(m_nRows);
    m_Overlay.Create();
    ShowRanking();
}

void cChallengeScene::FadeIn() {
    Draw();
    cScene::FadeIn();
}

void cChallengeScene::FadeOut() {
    Draw();
    cScene::FadeOut();
    TraceSceneHandOver(m_Runtime.Scenes(), SCENE_CHALLENGE);
}

bool cChallengeScene::RankingsOn() const {
    // Reads the ranking setting of the challenge entry (kModeKind) in the project's play modes.
    return At(m_Runtime.System().m_PlayModes, kModeKind).m_bRanking != 0;
}

bool cChallengeScene::OverlayShown() const {
    // The overlay needs rankings on, the player's toggle set and at least one row.
    return RankingsOn() && m_Runtime.Play().m_bRankOverlay && m_nRows > 0;
}

void cChallengeScene::ShowRanking() {
    if (m_nRows > 0 && RankingsOn()) m_Overlay.Load(ChallengeRowStageKey(m_Cursor.Cursor()), kModeKind);
}

void cChallengeScene::Remember() {
    cPlaySession& session = m_Runtime.Session();
    session.m_nChallengeCursor = m_Cursor.Cursor();
    session.m_nChallengeTop = m_Cursor.Top();
}

void cChallengeScene::ListStep() {
    cPlayData& play = m_Runtime.Play();
    const cPlayerInput& in = m_Runtime.Input().Player1();
    uint16_t dir = in.m_wDir;
    // Only one direction counts per frame, tested up, down, left, right. The ranking is reloaded
    // only when the cursor actually moved.
    if (m_Cursor.Move(m_nRows, dir & DIR_UP, dir & DIR_DOWN, dir & DIR_LEFT, dir & DIR_RIGHT)) ShowRanking();
    PlayCursorSound(m_Runtime, in, 3, 0);

    // Decide needs a row. If StartChallengeStage fails, the scene stays and the cursor is not
    // remembered.
    if ((in.m_wButton & kDecide) && m_nRows > 0) {
        if (StartChallengeStage(m_Runtime, m_Cursor.Cursor())) {
            Remember();
            RequestScene(SCENE_STAGE);
        }
    } else if (in.m_wButton & kCancel) {
        RequestSound(m_Runtime, 2);
        Remember();
        RequestScene(SCENE_TITLE);
    } else if ((in.m_wButton & kButton3) && RankingsOn()) {
        RequestSound(m_Runtime, 6);
        play.m_bRankOverlay = !play.m_bRankOverlay;
    } else if ((in.m_wButton & kButton4) && RankingsOn() && ShownGenreCount(m_Runtime.System(), kModeKind) >= 2) {
        RequestSound(m_Runtime, 6);
        m_Overlay.NextGenre();
    }
    Draw();
}

void cChallengeScene::Draw() {
    DDSURFACEDATA* bb = DDBackBuffer();
    // Without a back buffer nothing is drawn this frame.
    if (!bb) return;
    const cSystemData& sys = m_Runtime.System();
    const cPlayData& play = m_Runtime.Play();
    CycleMenuColours(sys);
    DrawMenuBackground(bb);
    DrawCentredText(bb, 2, kTitleY, MenuEntryText(sys.m_TitleMenu, TITLE_CHALLENGE));
    char text[256];
    // The total line appears only with its setting on and a positive sum of best scores.
    if (sys.m_bChallengeShowTotal && play.m_nBestScoreSum > 0) {
        std::snprintf(text, sizeof text, "%s%d", sys.Word(4).c_str(), play.m_nBestScoreSum);
        DrawCentredText(bb, 2, kTotalY, text);
    }
    cFont* f = AppFont(2);
    const std::string& world = sys.Word(0);
    // The marks are placed by the world word's character count at 32 pixels each: with a
    // 2-character word the clear mark sits at x 192 and the best score at x 256.
    int n = SjisCharacters(world);
    for (int i = 0; i < cChallengeCursor::kVisibleRows; ++i) {
        int row = m_Cursor.Top() + i;
        // Fewer rows than a page: drawing stops after the last row.
        if (row >= m_nRows) break;
        int y = kRowY + kRowH * i;
        if (f) {
            std::snprintf(text, sizeof text, "%s%d", world.c_str(), row + 1);
            f->DrawText(bb, kRowX, y, text);
        }
        if (IsChallengeCleared(m_Runtime, row)) DrawClearMark(bb, (n + 4) * 32, y);
        if (f && sys.m_bChallengeShowBest) {
            std::snprintf(text, sizeof text, "%d", ChallengeBestScore(m_Runtime, row));
            f->DrawText(bb, n * 32 + 192, y, text);
        }
    }
    if (m_nRows > 0) DrawMenuCursor(bb, kCursorX, kRowY + kRowH * (m_Cursor.Cursor() - m_Cursor.Top()));
    DDSURFACEDATA* overlay = m_Overlay.Surface();
    if (OverlayShown() && overlay)
        DDBlt(bb, kOverlayX, kOverlayY, overlay->nWidth, overlay->nHeight, overlay, 0, 0, 1);
}
