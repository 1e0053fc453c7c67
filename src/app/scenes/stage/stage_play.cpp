// The stage's own states around play: the start banner, the play frame with
// the pause key, the hero's death and what follows it, and the end of a
// cleared stage.
#include <algorithm>

#include "app/frame/game_audio.h"
#include "app/frame/runtime.h"
#include "app/play/carried_values.h"
#include "app/play/play_session.h"
#include "app/play/replay_services.h"
#include "app/play/stage_result.h"
#include "app/play/stage_totals.h"
#include "app/scenes/stage/stage_scene.h"
#include "core/close_request.h"
#include "core/requests.h"
#include "data/stage/stage_store.h"
#include "data/system_data.h"
#include "data/user/play_data.h"
#include "gfx/dd.h"
#include "gfx/gfx_startup.h"
#include "host/vk_codes.h"
#include "input/input_system.h"
#include "stage/presentation/display_list.h"
#include "stage/world/stage_world.h"

namespace {

// System sound numbers for the replay-save keys.
constexpr int kSoundDecide = 1, kSoundRefuse = 3;
// The counter is raised before the test, so the banner shows on calls 1 to 79, and the 80th call
// goes on to play.
constexpr int kBannerFrames = 80;
constexpr int kSoundExtraLife = 15;
// After each extra life, a wait of kind 4 lasting 30 frames lets the sign rise.
constexpr int kExtraLifeWaitKind = 4, kExtraLifeWaitFrames = 30;

// The banners of the word picture.
struct cBanner {
    // sx, sy are the source in the word picture; w, h the size; x, y the place on the back buffer.
    int sx, sy, w, h, x, y;
};
constexpr cBanner kStageBanner{0, 0, 128, 32, 256, 224};
constexpr cBanner kStartBanner{0, 32, 80, 32, 280, 224};
constexpr cBanner kReplayBanner{0, 64, 128, 32, 256, 224};
// The digits start where the stage banner ends: 256 + 128 = 384.
constexpr int kDigitsX = 384, kDigitsY = 224, kDigitSheetY = 160;

void DrawBanner(const cBanner& b) {
    DDSURFACEDATA* word = SystemSurface(SS_WORD);
    if (word) DDBlt(DDBackBuffer(), b.x, b.y, b.w, b.h, word, b.sx, b.sy, 1);
}

}  // namespace

// Draws the stage each frame with a banner over it. The replay banner comes before the stage's own
// banners. A direct start skips the banner and goes straight to play. When it ends, the hero is
// set to fly or stand, and the counter is reset for the next banner.
void cStageScene::BannerStep() {
    cRuntime& rt = m_Runtime;
    DrawStage(cDrawStageFlags{});
    if (rt.Session().m_bDirectStart == 0 && ++m_nBannerCounter < kBannerFrames) {
        const cStageData& stage = rt.Stages().working;
        if (PlayingReplay(rt)) {
            DrawBanner(kReplayBanner);
        } else if (stage.m_bStartBanner1) {
            DrawBanner(kStageBanner);
            if (DDSURFACEDATA* word = SystemSurface(SS_WORD))
                DDBltNumber(DDBackBuffer(), kDigitsX, kDigitsY, 32, 32, word, 0, kDigitSheetY, 1,
                            std::max(0, rt.Play().m_nSubStage), 1, false);
        } else if (stage.m_bStartBanner2) {
            DrawBanner(kStartBanner);
        }
        return;
    }
    if (cHero* hero = m_pWorld->Hero()) hero->m_anime.SetBaseState(hero->m_bFlying ? BASE_FLY : BASE_STAND);
    m_nBannerCounter = 0;
    GoToState(STAGE_PLAY);
}

// The order within a frame is: abort, pause key, replay-save keys, input, the model's frame, its
// requests, stage clear, drawing, then the hero's death.
void cStageScene::PlayStep() {
    cRuntime& rt = m_Runtime;
    if (Aborted()) {
        PostCloseRequest();
        return;
    }
    // The pause opens before this frame's input is read, so the model does not advance on the
    // frame the key is pressed.
    if (rt.pInput && rt.pInput->IsKeyDown(host::vk::Space)) {
        RequestSound(rt, SOUND_PAUSE);
        OpenPause();
        DrawStage(cDrawStageFlags{});
        return;
    }
    if (AskSaveReplay()) return;
    cStageInput input;
    if (PlayingReplay(rt)) {
        // The recording is over: the replay starts again from the stage's beginning.
        if (PlayBackReplayFrame(rt, input.wDir, input.wButton)) {
            RestartReplay();
            DrawStage(cDrawStageFlags{});
            return;
        }
    } else if (rt.pInput) {
        const cPlayerInput& p = rt.Input().Player1();
        input.wDir = p.m_wDir;
        input.wButton = p.m_wButton;
    }
    const eFrameResult result = m_pWorld->StageFrame(input);
    // Requests are served before drawing, so this frame's sounds and music start with it.
    PlayRequests();
    if (result == eFrameResult::StageClear) {
        EndStage();
        DrawStage(cDrawStageFlags{});
        return;
    }
    cDrawStageFlags flags;
    flags.bFull = true;
    flags.bFrozen = false;
    flags.bPlayTiming = true;
    DrawStage(flags);
    // Death is handled after the frame is drawn, once the model reports that the death is over.
    if (m_pWorld->HeroDeathOver()) AfterHeroDeath();
}

// The state and sub-state are kept so that the pause can return to them.
void cStageScene::OpenPause() {
    m_nSavedState = m_nState;
    m_nSavedSubState = m_nSubState;
    EnterScreen(STAGE_PAUSE);
}

void cStageScene::EnterScreen(int state) {
    GoToState(state);
    if (state == STAGE_RESULT) m_nResultCounter = 0;
    // A button held as the screen opens counts only once it is released.
    if (m_Runtime.pInput) m_Runtime.Input().Player1().m_bOneShot = 1;
}

// Only active while recording with input present. A refused key only plays a sound and lets the
// frame play on. A save shows the dialog and returns true, so the frame is not played.
bool cStageScene::AskSaveReplay() {
    cRuntime& rt = m_Runtime;
    if (!RecordingReplays(rt) || !rt.pInput) return false;
    const cReplaySaveKeys::cStep step =
        m_SaveKeys.Step(rt.pInput->IsKeyDown(host::vk::F1), rt.pInput->IsKeyDown(host::vk::F1 + 1),
                        HasReplayRecording(rt, 0), HasReplayRecording(rt, 1));
    if (step.action == cReplaySaveKeys::eAction::Refuse) RequestSound(rt, kSoundRefuse);
    if (step.action != cReplaySaveKeys::eAction::Save) return false;
    RequestSound(rt, kSoundDecide);
    // The dialog opens over the stage as it stands; the stage waits for it
    // and then goes on from this very frame (the attempt's recording is
    // left as it was).
    DrawStage(cDrawStageFlags{});
    SendRequest(UM_SAVEREPLAY, step.buffer);
    m_SaveKeys.DialogClosed();
    // The keys that answered the dialog are no buttons of the hero's.
    HoldBackButtons();
    DrawStage(cDrawStageFlags{});
    return true;
}

void cStageScene::RestartReplay() {
    cRuntime& rt = m_Runtime;
    RestoreStageStart(rt, true);
    SetUpStage(true, true);
    GoToState(STAGE_BANNER);
}

// A replay restarts from its stage start. Otherwise a life is lost; game over opens its screen. In
// game modes 0 and 1 with story continue on, the continue screen follows; otherwise the stage is
// set up again and its banner shown.
void cStageScene::AfterHeroDeath() {
    cRuntime& rt = m_Runtime;
    if (PlayingReplay(rt)) {
        RestartReplay();
        return;
    }
    if (LoseLife(rt) == eLoseLife::GameOver) {
        EnterScreen(STAGE_GAME_OVER);
        return;
    }
    if (rt.Stages().working.m_bTakeOverCarried) ForgetCarriedValues(rt);
    RestoreStageStart(rt, false);
    const int mode = rt.Session().m_nGameMode;
    if ((mode == 0 || mode == 1) && rt.System().m_bStoryContinue != 0) {
        EnterScreen(STAGE_CONTINUE);
        return;
    }
    SetUpStage(true, false);
    GoToState(STAGE_BANNER);
}

// The values are gathered before AddStageTotals returns the number of lives earned. Each life gets
// a sound and a sign, which is removed after its wait; an abort stops the loop.
void cStageScene::EndStage() {
    cRuntime& rt = m_Runtime;
    const cStageWorld& w = *m_pWorld;
    cStageResultValues values;
    values.bTimeLimit = w.m_bNoTimeLimit == 0;
    values.nTimeLeft = w.m_nTimeLeft;
    values.nClearTime = w.m_nClearTime;
    if (const cHero* hero = w.Hero()) {
        values.nHeroHp = hero->m_status.nHP;
        values.nHeroSp = hero->m_status.nSP;
    }
    const int lives = AddStageTotals(rt, values);
    for (int i = 0; i < lives && !Aborted(); ++i) {
        GrantExtraLife(rt);
        RequestSound(rt, kSoundExtraLife);
        // The sign rises over the hero while the game waits.
        const int32_t sign = AddExtraLifeSign(*m_pWorld);
        Wait(kExtraLifeWaitKind, false, kExtraLifeWaitFrames, false);
        m_pWorld->m_present.RemoveDisplay(sign);
    }
    if (Aborted()) PostCloseRequest();
    m_Clear = cStageClear{};
    // The next part is stored before the ranking positions are computed from it.
    m_Clear.nNextPart = w.m_nNextPart;
    m_Ranking.ComputeClearPositions(rt, m_Clear.nNextPart, rt.Stages().working.m_vRankings);
    EnterScreen(STAGE_RESULT);
}
