#include "app/scenes/worldmap_scene.h"

#include "app/frame/frame_services.h"
#include "app/frame/scene_manager.h"
#include "app/play/play_services.h"
#include "audio/sound.h"
#include "core/close_request.h"
#include "core/runtime.h"
#include "data/system_data.h"
#include "data/user/play_data.h"
#include "data/world_map.h"
#include "gfx/gfx_startup.h"
#include "input/input_system.h"

namespace {

constexpr uint16_t kDecide = 1, kCancel = 2, kButton3 = 4, kButton4 = 8;

// Sounds of the system table.
constexpr int kSoundCursor = 0, kSoundDecide = 1, kSoundBuzzer = 3, kSoundToMenu = 4, kSoundRanking = 6;

// The confirmation stands under the hero, centred on his cell.
constexpr int kPopupCentreX = WM_CURSOR_SCREEN_X + WM_CELL / 2;
constexpr int kPopupTop = WM_CURSOR_SCREEN_Y + WM_CELL + 8;
// System words of the confirmation: "ステージに挑む", "やっぱりやめる".
constexpr int kConfirmWords = 10;

cWorldMapData& Map() { return *Runtime().pWorldMap; }
cPlayData& Play() { return *Runtime().pPlayData; }
const cSystemData& Sys() { return *Runtime().pSystemData; }

}  // namespace

cWorldMapScene::cWorldMapScene() : cScene(SCENE_WORLDMAP) {
    m_nOneShotMask = 15;
    SetSteps({[this] { MapStep(); }, [this] { ConfirmStep(); }});
}

cWorldMapScene::~cWorldMapScene() = default;

void cWorldMapScene::Init() {
    cPlayData& play = Play();
    RequestMusic(1, 0);
    FrameEnsureDrawingLayer();
    LoadSystemSurfaces(kWorldMapSurfaces);
    m_Overlay.Create();

    m_nFacing = play.m_nMapFacing >= WMFACE_DOWN && play.m_nMapFacing <= WMFACE_RIGHT ? play.m_nMapFacing : WMFACE_DOWN;
    PlaceCursor({play.m_nMapX, play.m_nMapY});

    // The stage under the cursor is shown from the first frame; only walking
    // onto a point opens its confirmation, and the scene does not walk here.
    m_LastSeen = m_Cursor;
    m_Spot = ActiveSpotAt(Map(), play, m_Cursor.x, m_Cursor.y);
    if (const cWorldMapPosItemData* e = SpotEntry(Map(), m_Spot); e && e->m_nKind == WMENTRY_STAGE)
        SetUpStageDisplay(*e);
    else
        m_Label = {};

    if (play.m_bAutoSave && play.m_nSaveSlot >= 0 && SceneManager().m_nPrevScene == SCENE_STAGE)
        SaveStory(play.m_nSaveSlot);
    m_nSubState = 0;
}

void cWorldMapScene::FadeIn() {
    if (cGraphics* g = GfxReady(); g && g->Is8Bit()) m_Overlay.Redraw();
    Draw();
    if (!SceneFadeIn()) return;
    cPlayData& play = Play();
    const cWorldMapPosItemData* entry = StageEntryAt(Map(), play, m_Cursor.x, m_Cursor.y);
    bool continueReturn = play.m_bContinueReturn != 0;
    // The mark speaks of this one return, wherever it left the cursor: kept,
    // it would pull the hero back after some later visit to the menu.
    play.m_bContinueReturn = 0;
    if (entry) {
        if (continueReturn) {
            if (!StageCleared(*entry, play)) PlaceCursor({play.m_nPrevMapX, play.m_nPrevMapY});
        } else if (SceneManager().m_nPrevScene != SCENE_WORLDMENU && OpensByItself(*entry, play)) {
            // Entered at once, without asking. A story that cannot go on from
            // where it stands ends here.
            m_Spot = ActiveSpotAt(Map(), play, m_Cursor.x, m_Cursor.y);
            RequestSound(kSoundDecide);
            if (LoadSpotStage()) {
                EnterStage();
                return;
            }
            PostCloseRequest();
        }
    }
    GoToState(STATE_MAP);
}

void cWorldMapScene::FadeOut() {
    Play().m_nMapFacing = m_nFacing;
    cScene::FadeOut();
}

void cWorldMapScene::PlaceCursor(cMapCell cell) {
    const cWorldMapData& map = Map();
    if (!map.InMap(cell.x, cell.y)) cell = {map.m_nStartX, map.m_nStartY};
    m_Cursor = cell;
    cPlayData& play = Play();
    play.m_nMapX = cell.x;
    play.m_nMapY = cell.y;
    m_View.Update(map, play, m_Cursor, false);
}

void cWorldMapScene::MapStep() {
    cPlayerInput& in = Player1Input();
    cPlayData& play = Play();
    const cWorldMapData& map = Map();

    cMapStep step = StepForDirections(in.m_wDir);
    if (step.Pressed()) {
        play.m_nPrevMapX = m_Cursor.x;
        play.m_nPrevMapY = m_Cursor.y;
        m_nFacing = step.facing;
        play.m_nMapFacing = m_nFacing;
        PlaceCursor(MoveOnMap(map, play, m_Cursor, step));
    }
    PlayCursorSound(in, 3, kSoundCursor);

    bool arrived = !(m_Cursor == m_LastSeen);
    m_LastSeen = m_Cursor;
    m_Spot = ActiveSpotAt(map, play, m_Cursor.x, m_Cursor.y);
    const cWorldMapPosItemData* entry = SpotEntry(map, m_Spot);
    if (!entry || entry->m_nKind != WMENTRY_STAGE) {
        m_Spot = {};
        m_Label = {};
    } else {
        int modeKind = RankingModeKind();
        if (arrived) {
            SetUpStageDisplay(*entry);
            if (OpensByItself(*entry, play)) {
                OpenConfirmation();
                return;
            }
        }
        if (in.m_wButton & kDecide) {
            // A cleared stage that may not be played again: nothing at all.
            if (MayBeChosen(*entry, play)) {
                OpenConfirmation();
                return;
            }
        } else if ((in.m_wButton & kButton3) && RankingsOn()) {
            RequestSound(kSoundRanking);
            play.m_bRankOverlay = play.m_bRankOverlay ? 0 : 1;
        } else if ((in.m_wButton & kButton4) && RankingsOn() && ShownGenreCount(modeKind) >= 2) {
            RequestSound(kSoundRanking);
            m_Overlay.NextGenre();
        }
    }
    if (in.m_wButton & kCancel) {
        RequestSound(kSoundToMenu);
        RequestScene(SCENE_WORLDMENU);
    }
    Draw();
}

void cWorldMapScene::OpenConfirmation() {
    GoToState(STATE_CONFIRM);
    ConfirmStep();
}

void cWorldMapScene::ConfirmStep() {
    if (m_nSubState == 0) {
        RequestSound(kSoundDecide);
        LoadSpotStage();
        m_Popup = cPopupMenu::FromWords(kConfirmWords, 2, kPopupCentreX, kPopupTop);
        m_Popup.SetCursor(1);
        m_Popup.m_nDecideSound = -1;
        m_nSubState = 1;
        Draw();
        return;
    }
    switch (m_Popup.Step(Player1Input())) {
        case cPopupMenu::kDecide:
            if (m_Popup.Cursor() != 0) {
                RequestSound(kSoundDecide);
                GoToState(STATE_MAP);
            } else if (StageLoaded()) {
                RequestSound(kSoundDecide);
                EnterStage();
            } else {
                // The message was shown as the popup opened; the map goes on.
                RequestSound(kSoundBuzzer);
            }
            break;
        case cPopupMenu::kCancel: GoToState(STATE_MAP); break;
        default: break;
    }
    Draw();
}

void cWorldMapScene::Draw() {
    m_View.DrawFrame(Map(), Play(), Sys(), m_nFacing, m_Label, OverlayShown() ? m_Overlay.Surface() : nullptr);
    if (m_nState == STATE_CONFIRM && m_nSubState == 1) m_Popup.Draw(DDBackBuffer());
}

void cWorldMapScene::SetUpStageDisplay(const cWorldMapPosItemData& entry) {
    cPlayData& play = Play();
    play.SetStagePath(entry.m_strFile);
    m_Label.bShown = true;
    m_Label.strName = entry.m_strName;
    m_Label.nBestScore = BestScoreOf(play.m_strStageKey);
    if (RankingsOn()) m_Overlay.Load(play.m_strStageKey, RankingModeKind());
}

bool cWorldMapScene::OverlayShown() const {
    return m_Label.bShown && Play().m_bRankOverlay != 0 && RankingsOn();
}

bool cWorldMapScene::LoadSpotStage() {
    m_strLoadedPath.clear();
    const cWorldMapPosItemData* entry = SpotEntry(Map(), m_Spot);
    return entry && LoadPointStage(*entry, m_strLoadedPath);
}

void cWorldMapScene::EnterStage() {
    Play().m_nMapFacing = m_nFacing;
    StartStage(m_strLoadedPath, m_Spot.nPoint, m_Spot.nEntry);
    RequestScene(SCENE_STAGE);
}
