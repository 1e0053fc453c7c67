// The screens over the frozen stage: the pause menu, the result screen, the
// continue menu after a miss in story play and the game-over screen.
#include "app/frame/game_audio.h"
#include "app/frame/runtime.h"
#include "app/play/play_session.h"
#include "app/play/ranking_services.h"
#include "app/play/replay_services.h"
#include "app/play/stage_result.h"
#include "app/scenes/stage/stage_scene.h"
#include "app/widgets/ranking_view.h"
#include "core/close_request.h"
#include "data/stage/stage_store.h"
#include "data/system_data.h"
#include "data/user/option_data.h"
#include "data/user/play_data.h"
#include "gfx/dd.h"
#include "gfx/gfx_startup.h"
#include "host/vk_codes.h"
#include "input/input_system.h"
#include "stage/world/stage_world.h"

namespace {

// Placement of the pause and continue menus, centred at x 320 with their top at y 272.
constexpr int kMenuCentreX = 320, kMenuTop = 272;
constexpr int kPauseWords = 19;     // "しゅうりょう", "つづける", "リトライ"
constexpr int kContinueWords = 22;  // "リトライ", "マップへ戻る"
constexpr int kRankingHintWord = 27;
constexpr int kSoundDecide = 1;
// The result counter grows by 4 a frame up to 200; the banner is whole at 96, so it grows for 24
// frames and the screen is ready after 50.
constexpr int kResultBannerEnd = 96, kResultCounterEnd = 200, kResultCounterStep = 4;
constexpr int kRankingX = 336, kRankingY = 224;
constexpr int kBottomLineY = 456;

// Without an options record the rank mode counts as the manual-ask mode.
int RankMode(const cRuntime& rt) { return rt.pOptions ? rt.pOptions->m_nRankMode : RANK_MODE_MANUAL_ASK; }
// In the two manual modes the player registers a ranking entry with the key F1 + 2 on the result
// screen; in the other modes a new entry is registered as the result screen is left.
bool ManualRanking(const cRuntime& rt) { return RankMode(rt) == RANK_MODE_MANUAL_ASK || RankMode(rt) == RANK_MODE_MANUAL_FIXED; }

bool KeyDown(const cRuntime& rt, int vk) { return rt.pInput && rt.pInput->IsKeyDown(vk); }

}  // namespace

void cStageScene::PauseStep() {
    cRuntime& rt = m_Runtime;
    // F1/F2 save the attempt from the menus too; the dialog's frame does nothing else.
    if (AskSaveReplay()) return;
    if (m_nSubState == 0) {
        m_bPauseRetry = IsRetryOffered(rt);
        m_Popup = cPopupMenu::FromWords(rt.System(), kPauseWords, m_bPauseRetry ? 3 : 2, kMenuCentreX, kMenuTop);
        m_Popup.SetCursor(1);
        m_nSubState = 1;
    }
    const cPopupMenu::eAction action = rt.pInput ? m_Popup.Step(rt, rt.Input().Player1()) : cPopupMenu::kNone;
    if (action == cPopupMenu::kDecide) {
        switch (m_Popup.Cursor()) {
            case 0:
                if (rt.Session().m_bDirectStart != 0) PostCloseRequest();
                // The title opens on the game mode that was played (the session keeps it).
                LeaveTo(SCENE_TITLE);
                break;
            case 1: Resume(); break;
            default:
                // The retry line: the play record goes back to the stage start, the stage is set
                // up again and the start banner follows.
                RestoreStageStart(rt, true);
                SetUpStage(true, false);
                GoToState(STAGE_BANNER);
                break;
        }
    } else if (action == cPopupMenu::kCancel) {
        Resume();
        if (!m_bPauseRetry) m_nSubState = 0;
    }
    DrawStage(cDrawStageFlags{});
    // A choice above may have left the pause state; the menu is drawn only while it is still open.
    if (m_nState == STAGE_PAUSE) m_Popup.Draw(DDBackBuffer());
}

void cStageScene::Resume() {
    // Back to the state and sub-state kept for the pause menu's return; buttons still held are
    // kept from the hero until released.
    m_nState = m_nSavedState;
    m_nSubState = m_nSavedSubState;
    HoldBackButtons();
}

void cStageScene::ResultStep() {
    cRuntime& rt = m_Runtime;
    const cStageData& stage = rt.Stages().working;
    // With the stage's skip flag no key is read and no ranking is shown, and the screen ends by
    // itself once the counter is ready; without a banner that is its first frame.
    const bool skip = stage.m_bSkipResultWait != 0;
    if (!skip) {
        // The attempt that cleared the stage can still be saved here.
        if (AskSaveReplay()) return;
        if (KeyDown(rt, host::vk::Space)) {
            OpenPause();
            DrawStage(cDrawStageFlags{});
            return;
        }
        if (KeyDown(rt, host::vk::F1 + 2) && ManualRanking(rt)) {
            m_Ranking.Register(rt, [this](DDSURFACEDATA*) { DrawStage(cDrawStageFlags{}); });
        }
    }
    // A new entry not yet registered in a manual mode swaps the bottom line for a hint centred on
    // the 640-pixel width.
    const bool hint = m_Ranking.m_bNewEntry && !m_Ranking.m_bRegistered && ManualRanking(rt);
    cDrawStageFlags flags;
    flags.bBottomLine = !hint;
    DrawStage(flags);
    DDSURFACEDATA* bb = DDBackBuffer();
    if (hint) {
        if (cFont* font = AppFont(1)) {
            const std::string& word = rt.System().Word(kRankingHintWord);
            font->DrawText(bb, (640 - font->Measure(word.c_str()).cx) / 2, kBottomLineY, word.c_str());
        }
    }
    if (stage.m_bResultBanner) {
        if (m_nResultCounter < kResultCounterEnd) m_nResultCounter += kResultCounterStep;
        if (DDSURFACEDATA* word = SystemSurface(SS_WORD)) {
            // "CLEAR!" grows in from its centre, then stands whole.
            const int shown = std::min(m_nResultCounter, kResultBannerEnd);
            // The banner's 128×32 picture scales with the counter: at 48, w = 64 and h = 16, drawn
            // centred on (320, 208); from 96 on it is whole.
            const int w = 128 * shown / kResultBannerEnd, h = 32 * shown / kResultBannerEnd;
            if (w > 0 && h > 0) DDBltStretch(bb, 320 - w / 2, 208 - h / 2, w, h, word, 0, 96, 128, 32, 1);
        }
    } else {
        m_nResultCounter = kResultCounterEnd;
    }
    const bool ready = m_nResultCounter >= kResultCounterEnd;
    if (ready && !skip && RankingsOn(rt.Session()) && RankingFileKind(rt.Session()) != -1) {
        const int modeKind = RankingModeKind(rt.Session());
        const int genre = ShownGenreFrom(rt.System(), modeKind, rt.Play().m_nRankGenre);
        DrawRanking(bb, kRankingX, kRankingY, m_Ranking.m_Ranking, genre, m_Ranking.m_anPosition[genre], modeKind,
                    rt.System());
    }
    // Bit 0 of player 1's buttons as held this frame.
    const bool decide = rt.pInput && (rt.Input().Player1().m_wButton & 1u) != 0;
    if (!ready || (!skip && !decide)) return;
    // In an automatic mode a new entry is registered on the way out; otherwise a confirm press
    // plays the decide sound.
    if (m_Ranking.m_bNewEntry && !ManualRanking(rt))
        m_Ranking.Register(rt, [this](DDSURFACEDATA*) { DrawStage(cDrawStageFlags{}); });
    else if (decide)
        RequestSound(rt, kSoundDecide);
    FinishResult();
}

// Fills m_Clear with at most one hero entry, none without a hero, and leaves to the scene the
// result flow returns.
void cStageScene::FinishResult() {
    cRuntime& rt = m_Runtime;
    m_Clear.bStoreCarried = rt.Stages().working.m_bStoreCarried != 0;
    m_Clear.heroes.clear();
    if (const cHero* hero = m_pWorld->Hero()) {
        // The hero's status block with its values now.
        m_HeroAtClear = hero->m_record;
        hero->m_status.ToRecord(m_HeroAtClear);
        cCarrySource src;
        src.pStatus = &m_HeroAtClear;
        src.nHp = hero->m_status.nHP;
        src.nSp = hero->m_status.nSP;
        src.nCharaEffect = static_cast<int16_t>(hero->m_nCharaEffect);
        src.nCharaEffectMode = hero->m_effect.m_nRunMode;
        src.nCharaEffectRepeat = hero->m_effect.m_bRepeat ? 1 : 0;
        src.nTimeLeft = m_pWorld->m_nTimeLeft;
        src.nLives = rt.Play().m_nLives;
        src.nBgm = rt.Play().m_nBgm;
        m_Clear.heroes.push_back(src);
    }
    const int next = StageResultFlow(rt, m_Clear);
    // A new part starts without the recordings of the last one.
    if (m_Clear.bNextPartLoaded) ClearReplayRecordings(rt);
    LeaveTo(next);
}

void cStageScene::ContinueStep() {
    cRuntime& rt = m_Runtime;
    if (AskSaveReplay()) return;
    // Built once per entry; cancel is switched off, so only a choice ends the menu, and the cursor
    // starts on the retry line.
    if (m_nSubState == 0) {
        m_Popup = cPopupMenu::FromWords(rt.System(), kContinueWords, 2, kMenuCentreX, kMenuTop);
        m_Popup.SetCursor(0);
        m_Popup.m_bCancelAllowed = false;
        m_nSubState = 1;
    }
    const cPopupMenu::eAction action = rt.pInput ? m_Popup.Step(rt, rt.Input().Player1()) : cPopupMenu::kNone;
    if (action == cPopupMenu::kDecide) {
        if (m_Popup.Cursor() == 0) {
            // Unlike the pause menu's retry, the play record is not put back to the stage start
            // first.
            SetUpStage(true, false);
            GoToState(STAGE_BANNER);
        } else {
            // The same flag the stage-pending scene sets so that the stage does not start again by
            // itself on the map.
            rt.Play().m_bContinueReturn = 1;
            LeaveTo(SCENE_WORLDMAP);
        }
    }
    DrawStage(cDrawStageFlags{});
    if (m_nState == STAGE_CONTINUE) m_Popup.Draw(DDBackBuffer());
}

void cStageScene::GameOverStep() {
    cRuntime& rt = m_Runtime;
    if (KeyDown(rt, host::vk::Space)) {
        OpenPause();
        DrawStage(cDrawStageFlags{});
        return;
    }
    DrawStage(cDrawStageFlags{});
    // The banner is the 144×32 area at (0, 128) of the word surface, drawn at (248, 224) when the
    // stage data asks for it.
    if (rt.Stages().working.m_bGameOverBanner)
        if (DDSURFACEDATA* word = SystemSurface(SS_WORD)) DDBlt(DDBackBuffer(), 248, 224, 144, 32, word, 0, 128, 1);
    if (rt.pInput && (rt.Input().Player1().m_wButton & 1u)) {
        RequestSound(rt, kSoundDecide);
        LeaveTo(SCENE_TITLE);
    }
}
