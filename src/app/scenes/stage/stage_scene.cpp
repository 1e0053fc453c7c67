#include "app/scenes/stage/stage_scene.h"

#include "app/frame/frame_services.h"
#include "app/frame/game_audio.h"
#include "app/frame/runtime.h"
#include "app/frame/scene_manager.h"
#include "app/frame/window_state.h"
#include "app/play/carried_values.h"
#include "app/play/play_session.h"
#include "app/play/play_start.h"
#include "app/play/replay_services.h"
#include "app/play/stage_totals.h"
#include "app/scenes/stage/stage_pictures.h"
#include "app/scenes/title_menu.h"
#include "app/scenes/title_menu_draw.h"
#include "audio/bgm_player.h"
#include "audio/sound_system.h"
#include "core/checked_index.h"
#include "core/close_request.h"
#include "core/error_box.h"
#include "core/exit_status.h"
#include "core/log.h"
#include "data/database.h"
#include "data/stage/stage_store.h"
#include "data/system_data.h"
#include "data/user/play_data.h"
#include "data/user/replay_data.h"
#include "gfx/gfx_startup.h"
#include "host/host.h"
#include "input/input_system.h"
#include "stage/effects/stage_effect_tables.h"
#include "stage/inspect/state_json.h"
#include "stage/presentation/presentation.h"
#include "stage/world/stage_world.h"

namespace {

constexpr int kBottomLineWord = 26;  // "スペースキーで終了", shown in a test play

}  // namespace

cStageScene::cStageScene(cRuntime& runtime) : cScene(SCENE_STAGE, runtime) {
    SetSteps({[this] { BannerStep(); }, [this] { PlayStep(); }, [this] { PauseStep(); }, [this] { ResultStep(); },
              [this] { ContinueStep(); }, [this] { GameOverStep(); }});
    cRuntime& rt = m_Runtime;
    if (!rt.pDatabase) rt.pDatabase = std::make_shared<cDatabase>();
    if (!rt.pEffectTables) {
        rt.pEffectTables = std::make_shared<cStageEffectTables>();
        rt.pEffectTables->Prepare(*rt.pDatabase);
    }
    cStageContext ctx;
    ctx.pDatabase = rt.pDatabase.get();
    ctx.pSystemData = rt.pSystemData.get();
    ctx.pPlayData = rt.pPlayData.get();
    ctx.pWorking = &rt.Stages().working;
    ctx.pPristine = &rt.Stages().pristine;
    ctx.pCommonPalette = rt.pCommonPalette.get();
    ctx.pServices = this;
    ctx.pEffectTables = rt.pEffectTables.get();
    m_pWorld = std::make_unique<cStageWorld>(ctx);
    m_pPictures = std::make_unique<cStagePictures>();
    m_pDrawer = std::make_unique<cStageDrawer>(*rt.pDatabase, *m_pPictures);
    rt.closeHooks.bStageAbort.store(false);
    rt.pStage = this;
}

cStageScene::~cStageScene() {
    // The effect scratch and the stage's pictures go before the drawing layer does.
    m_pDrawer.reset();
    m_pPictures.reset();
    if (m_Runtime.pStage == this) m_Runtime.pStage = nullptr;
}

void cStageScene::Run() {
    // Menus over the stage read their keys with repeat and one press at a
    // time; play reads the controls as they are.
    if (m_nState >= STAGE_PAUSE && m_nState <= STAGE_GAME_OVER) SceneInputPrologue(m_Runtime, 3);
    if (m_nState == -1) {
        try {
            Init();
        } catch (const char* text) {
            TraceLog("%s", text);
            MarkFatalError();
            PostCloseRequest();
        }
        m_nState = STAGE_FADE_IN;
    }
    if (m_nState >= 0 && m_nState < static_cast<int>(m_aSteps.size())) m_aSteps[m_nState]();
}

void cStageScene::Init() {
    cRuntime& rt = m_Runtime;
    m_Ranking.Clear();
    m_Clear = cStageClear{};
    m_nNextScene = SCENE_TITLE;
    m_bSetUpFailed = false;
    FrameEnsureDrawingLayer(rt);
    // The tint follows the rules of the drawing layer in use.
    if (const cGraphics* g = GfxReady())
        m_pWorld->m_ctx.tintRules = g->m_bDirect3D ? eTintRules::Blend : (g->Is8Bit() ? eTintRules::Palette : eTintRules::None);
    const bool entered = rt.Scenes().m_nPrevScene != SCENE_STAGE;
    m_pPictures->LoadBackgrounds(rt.Stages().working, m_pWorld->m_backs);
    if (entered) {
        if (!m_pPictures->LoadEntryPictures()) PostCloseRequest();
        m_pPictures->PrepareShotSheets();
        m_pPictures->LoadDatabasePictures(*rt.pDatabase);
        // A replay plays from the play record it carries, as it was when
        // its attempt started.
        if (!PlayingReplay(rt)) {
            ResetGameTotals(rt);
            LoseLife(rt);
        }
        // The menus' music plays, not a stage's: the keep-playing rule
        // compares with nothing.
        rt.Play().m_nBgm = 0;
    }
    // A replay starts every loop from the stage it carries, whatever the
    // last loop's commands changed.
    SetUpStage(PlayingReplay(rt), true);
    m_nSubState = 0;
}

bool cStageScene::SetUpStage(bool reload, bool firstEntry) {
    cRuntime& rt = m_Runtime;
    cSetStageOptions o;
    o.bReload = reload;
    o.bFirstEntry = firstEntry;
    // A test play starts every attempt as a new game.
    o.bResetPlayRecord = rt.Session().m_bDirectStart != 0;
    StartReplayAttempt(rt, o);
    const bool ok = m_pWorld->SetStage(o);
    if (!ok) {
        if (!m_bSetUpFailed) {
            ErrorBox(m_pWorld->m_strSetUpError);
            PostCloseRequest();
        }
        m_bSetUpFailed = true;
        m_pWorld->Requests().Clear();
        return false;
    }
    PlayRequests();
    if (rt.pInput)
        for (cPlayerInput& p : rt.pInput->m_aPlayer) p.Reset();
    m_nBannerCounter = 0;
    return true;
}

namespace {

constexpr int kGameWaitKind = 0;

}  // namespace

void cStageScene::PlayRequests() {
    cRuntime& rt = m_Runtime;
    for (const cStageRequest& r : m_pWorld->Requests().List()) {
        switch (r.nKind) {
            case REQUEST_SYSTEM_SOUND: RequestSound(rt, r.nA); break;
            case REQUEST_SOUND:
                // Database sound k sits after the system sounds.
                if (r.nA > 0) RequestSound(rt, cSoundSystem::kSystemSounds - 1 + r.nA);
                break;
            case REQUEST_MUSIC:
                if (rt.pBgm) rt.pBgm->SetStageLoop(r.nB != 0);
                RequestMusic(rt, 4, r.nA);
                rt.Play().m_nBgm = r.nA;
                rt.Play().m_bBgmLoop = r.nB;
                break;
            case REQUEST_MUSIC_STOP:
                RequestMusic(rt, 4, 0);
                rt.Play().m_nBgm = 0;
                break;
            case REQUEST_FRAME_RATE:
                // The model keeps the rate above 0; the pacing keeps 60 for anything else too.
                rt.Scenes().m_nFrameRate = r.nA > 0 ? r.nA : 60;
                break;
            case REQUEST_STAGE_PALETTE:
                if (cGraphics* g = GfxReady(); g && g->Is8Bit()) DDSetPaletteEntries(g->m_aPalette.data(), 0, 255);
                m_bRebuildShotSheets = true;
                break;
            case REQUEST_RESET_DRAWING:
                // The picture list starts empty with the model; the bitmaps
                // already loaded stay for the pictures shown again.
                if (m_pDrawer) m_pDrawer->Overlays().ForgetMessageWindows();
                break;
            case REQUEST_VIEW_MASK:
                // The hero's view is drawn from the hero's shape and sight;
                // its hole is made again whenever the radius differs.
                break;
            case REQUEST_ERROR_BOX:
                // A code error of a flow: the model already limits it to one box per flow start.
                ErrorBox(At(m_pWorld->Requests().Texts(), r.nA));
                break;
            case REQUEST_GAME_WAIT:
                // "ゲームウエイト": the game stands still for its time; the
                // requests after it are served when it ends.
                if (Wait(kGameWaitKind, false, r.nA, false) == eWaitEnd::Aborted) PostCloseRequest();
                break;
            case REQUEST_ITEM_SIGN:
                // The pick-up sign rises over the hero in the display list of
                // messages and signs, which the messages bring.
                break;
            default: TraceLog("stage request %d left unplayed", r.nKind); break;
        }
    }
    m_pWorld->Requests().Clear();
}

void cStageScene::FadeIn() {
    DrawStage(cDrawStageFlags{});
    if (SceneFadeIn(m_Runtime)) GoToState(STAGE_BANNER);
}

void cStageScene::FadeOut() {
    DrawStage(cDrawStageFlags{});
    if (!SceneFadeOut(m_Runtime)) return;
    cRuntime& rt = m_Runtime;
    cSceneManager& sm = rt.Scenes();
    // A single free stage is played again from its file.
    if (rt.Session().m_nGameMode == 3 && rt.Play().m_bMultiPart == 0 && m_nNextScene == SCENE_STAGE) {
        if (!RestartFreePlay(rt)) PostCloseRequest();
    }
    sm.m_nScene = m_nNextScene;
    sm.m_nPrevScene = SCENE_STAGE;
    sm.m_nFrameRate = 60;
    m_nState = -1;
    TraceSceneHandOver(sm, SCENE_STAGE);
}

void cStageScene::LeaveTo(int scene) {
    m_nNextScene = scene;
    GoToState(STAGE_FADE_OUT);
}

cCarriedIntoStage cStageScene::RestoreCarriedValues(cCharaData& heroStart) {
    cCarriedIntoStage into;
    const cCarriedStageValues stage = ::RestoreCarriedValues(m_Runtime, heroStart);
    into.bTimeLeft = stage.bTimeLeft;
    into.nTimeLeft = stage.nTimeLeft;
    into.bBgm = stage.bBgm;
    into.nBgm = stage.nBgm;
    const cCarriedHpSp hpSp = CarriedHpSp(m_Runtime);
    into.bHp = hpSp.bHp;
    into.nHp = hpSp.nHp;
    into.bSp = hpSp.bSp;
    into.nSp = hpSp.nSp;
    return into;
}

void cStageScene::OnFrameInput(const cStageInput& input) {
    // A recording holds the input as the hero got it.
    RecordReplayFrame(m_Runtime, input.wDir, input.wButton);
    if (!m_Runtime.pInput) return;
    // So do the histories (and, in playback, the keypad direction follows
    // the replayed directions).
    cPlayerInput& p = m_Runtime.Input().Player1();
    p.m_wDir = input.wDir;
    p.m_wButton = input.wButton;
    p.m_nKeypad = KeypadDirection(input.wDir);
    p.RecordHistory();
    p.UpdateKeyRuns();
}

cDrawStageScene cStageScene::DrawSceneInfo() const {
    cDrawStageScene s;
    s.bPaused = m_nState == STAGE_PAUSE;
    s.bHideWhilePaused = m_Runtime.pSystemData && m_Runtime.System().m_bPauseHideStage != 0;
    s.bDrawByZ = m_Runtime.Stages().working.m_bDrawByZ != 0;
    if (m_Runtime.Session().m_bDirectStart != 0 && m_Runtime.pSystemData)
        s.strBottomLine = m_Runtime.System().Word(kBottomLineWord);
    return s;
}

void cStageScene::DrawStage(const cDrawStageFlags& flags) {
    if (!FrameEnsureDrawingLayer(m_Runtime)) return;
    if (m_bRebuildShotSheets) {
        m_pPictures->PrepareShotSheets();
        m_bRebuildShotSheets = false;
    }
    if (m_Runtime.pSystemData) CycleMenuColours(m_Runtime.System());
    m_pDrawer->DrawStage(*m_pWorld, flags, DrawSceneInfo(), DDBackBuffer());
}

eWaitEnd cStageScene::Wait(int kind, bool waitForKey, int count, bool noDelay) {
    const eWaitEnd end = RunStageWait(m_Runtime, MakeStageWait(kind, waitForKey, count, noDelay), *this);
    // The game goes on only while the program is in front.
    host::Host* h = host::TryGet();
    while (h && !g_bActive.load() && !Aborted() && !h->FrameLimitReached()) h->SleepMs(1);
    return end;
}

void cStageScene::DrawFrozen(DDSURFACEDATA*) { DrawStage(cDrawStageFlags{}); }

void cStageScene::WaitFrame() { AdvanceWaitFrame(*m_pWorld); }

void cStageScene::RunWait(int kind, bool waitForKey, int count, bool noDelay) {
    // What the stage asked for before the wait (a message's sound) is heard as it begins.
    PlayRequests();
    Wait(kind, waitForKey, count, noDelay);
}

bool cStageScene::PictureSize(int number, int& width, int& height) {
    return m_pDrawer->Overlays().PictureSize(number, width, height);
}

bool cStageScene::Aborted() const { return m_Runtime.closeHooks.bStageAbort.load(); }

void cStageScene::KeyEnded() { HoldBackButtons(); }

void cStageScene::HoldBackButtons() {
    // A replay's input already is what the hero got: nothing the viewer
    // holds is the hero's.
    if (!PlayingReplay(m_Runtime)) m_pWorld->HoldBackButtons();
}

std::string cStageScene::StateJsonMembers() const { return StageStateJsonMembers(*m_pWorld); }

void cStageScene::Digest(long& playFrames, uint64_t& stateHash) {
    playFrames = m_pWorld->m_nPlayFrames;
    stateHash = m_pWorld->StateHash();
}
