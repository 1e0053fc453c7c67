/*
 * Runs the world map. In STATE_MAP the hero walks cell by cell; a stage point either opens a
 * two-word confirmation popup in STATE_CONFIRM, or is entered at once when the fade-in ends.
 * PlaceCursor keeps the cursor cell in step with the play record's map position, and the stage
 * under the cursor drives the label and ranking overlay through SetUpStageDisplay. LoadSpotStage
 * loads the stage into m_strLoadedPath before EnterStage starts it and requests the stage scene.
 */
#include "app/scenes/worldmap_scene.h"

#include "app/frame/frame_services.h"
#include "app/frame/game_audio.h"
#include "app/frame/runtime.h"
#include "app/frame/scene_manager.h"
#include "app/play/play_services.h"
#include "app/play/play_session.h"
#include "core/close_request.h"
#include "data/system_data.h"
#include "data/user/play_data.h"
#include "data/world_map.h"
#include "gfx/gfx_startup.h"
#include "input/input_system.h"

namespace {

// Bit values tested against m_wButton: kButton3 toggles the ranking overlay, and kButton4 moves it
// to the next genre.
constexpr uint16_t kDecide = 1, kCancel = 2, kButton3 = 4, kButton4 = 8;

// Sounds of the system table.
constexpr int kSoundCursor = 0, kSoundDecide = 1, kSoundBuzzer = 3, kSoundToMenu = 4, kSoundRanking = 6;

// The confirmation stands under the hero, centred on his cell.
constexpr int kPopupCentreX = WM_CURSOR_SCREEN_X + WM_CELL / 2;
// The popup's top is 8 pixels below the hero's cell, at 224 + 32 + 8 = 264, and its centre x is
// 288 + 16 = 304.
constexpr int kPopupTop = WM_CURSOR_SCREEN_Y + WM_CELL + 8;
// System words of the confirmation: "ステージに挑む", "やっぱりやめる".
constexpr int kConfirmWords = 10;

}  // namespace

cWorldMapScene::cWorldMapScene(cRuntime& runtime) : cScene(SCENE_WORLDMAP, runtime), m_Overlay(runtime) {
    m_nOneShotMask = 15;
    SetSteps({[this] { MapStep(); }, [this] { ConfirmStep(); }});
}

cWorldMapScene::~cWorldMapScene() = default;

void cWorldMapScene::Init() {
    cPlayData& play = m_Runtime.Play();
    const cWorldMapData& map = m_Runtime.WorldMap();
    RequestMusic(m_Runtime, 1, 0);
    FrameEnsureDrawingLayer(m_Runtime);
    LoadSystemSurfaces(kWorldMapSurfaces);
    m_Overlay.Create();

    // A facing outside 0..3 in the record falls back to facing down.
    m_nFacing = play.m_nMapFacing >= WMFACE_DOWN && play.m_nMapFacing <= WMFACE_RIGHT ? play.m_nMapFacing : WMFACE_DOWN;
    PlaceCursor({play.m_nMapX, play.m_nMapY});

    // The stage under the cursor is shown from the first frame; only walking
    // onto a point opens its confirmation, and the scene does not walk here.
    m_LastSeen = m_Cursor;
    m_Spot = ActiveSpotAt(map, play, m_Cursor.x, m_Cursor.y);
    if (const cWorldMapPosItemData* e = SpotEntry(map, m_Spot); e && e->m_nKind == WMENTRY_STAGE)
        SetUpStageDisplay(*e);
    else
        m_Label = {};

    // The story is auto-saved only on return from the stage scene, and only when the record has a
    // non-negative save slot.
    if (play.m_bAutoSave && play.m_nSaveSlot >= 0 && m_Runtime.Scenes().m_nPrevScene == SCENE_STAGE)
        SaveStory(m_Runtime, play.m_nSaveSlot);
    // The confirmation's setup branch in ConfirmStep runs when m_nSubState is 0.
    m_nSubState = 0;
}

void cWorldMapScene::FadeIn() {
    // In 8-bit graphics mode the overlay surface is redrawn before the frame is drawn.
    if (cGraphics* g = GfxReady(); g && g->Is8Bit()) m_Overlay.Redraw();
    Draw();
    // While SceneFadeIn returns false this call only draws; the entry checks below run once it
    // returns true.
    if (!SceneFadeIn(m_Runtime)) return;
    cPlayData& play = m_Runtime.Play();
    const cWorldMapData& map = m_Runtime.WorldMap();
    const cWorldMapPosItemData* entry = StageEntryAt(map, play, m_Cursor.x, m_Cursor.y);
    bool continueReturn = play.m_bContinueReturn != 0;
    // The mark speaks of this one return, wherever it left the cursor: kept,
    // it would pull the hero back after some later visit to the menu.
    play.m_bContinueReturn = 0;
    if (entry) {
        if (continueReturn) {
            // On a continue return with the stage still not cleared, the hero is moved back to the
            // cell he stepped from, which MapStep records before each step. If the stage is
            // cleared he stays where he is.
            if (!StageCleared(*entry, play)) PlaceCursor({play.m_nPrevMapX, play.m_nPrevMapY});
        } else if (m_Runtime.Scenes().m_nPrevScene != SCENE_WORLDMENU && OpensByItself(*entry, play)) {
            // Entered at once, without asking. A story that cannot go on from
            // where it stands ends here.
            m_Spot = ActiveSpotAt(map, play, m_Cursor.x, m_Cursor.y);
            RequestSound(m_Runtime, kSoundDecide);
            if (LoadSpotStage()) {
                EnterStage();
                return;
            }
            // When the load fails, the close request is posted and the state below still switches
            // to the map.
            PostCloseRequest();
        }
    }
    GoToState(STATE_MAP);
}

void cWorldMapScene::FadeOut() {
    // The facing is written back to the record so that the next Init can restore it.
    m_Runtime.Play().m_nMapFacing = m_nFacing;
    cScene::FadeOut();
}

void cWorldMapScene::PlaceCursor(cMapCell cell) {
    const cWorldMapData& map = m_Runtime.WorldMap();
    // A cell outside the map falls back to the map's start cell, which is also written to the
    // record.
    if (!map.InMap(cell.x, cell.y)) cell = {map.m_nStartX, map.m_nStartY};
    m_Cursor = cell;
    cPlayData& play = m_Runtime.Play();
    play.m_nMapX = cell.x;
    play.m_nMapY = cell.y;
    m_View.Update(map, play, m_Cursor, false);
}

void cWorldMapScene::MapStep() {
    cPlayerInput& in = m_Runtime.Input().Player1();
    cPlayData& play = m_Runtime.Play();
    const cWorldMapData& map = m_Runtime.WorldMap();

    cMapStep step = StepForDirections(in.m_wDir);
    if (step.Pressed()) {
        // The previous cell is recorded before the move, even when the target is blocked and the
        // hero stays put.
        play.m_nPrevMapX = m_Cursor.x;
        play.m_nPrevMapY = m_Cursor.y;
        m_nFacing = step.facing;
        play.m_nMapFacing = m_nFacing;
        PlaceCursor(MoveOnMap(map, play, m_Cursor, step));
    }
    PlayCursorSound(m_Runtime, in, 3, kSoundCursor);

    // Arrival means the cell changed since the last frame, so standing still on a stage never
    // reopens its confirmation by itself.
    bool arrived = !(m_Cursor == m_LastSeen);
    m_LastSeen = m_Cursor;
    m_Spot = ActiveSpotAt(map, play, m_Cursor.x, m_Cursor.y);
    const cWorldMapPosItemData* entry = SpotEntry(map, m_Spot);
    // Off a stage point the label is cleared and m_Spot emptied, which also hides the overlay,
    // since OverlayShown needs a shown label.
    if (!entry || entry->m_nKind != WMENTRY_STAGE) {
        m_Spot = {};
        m_Label = {};
    } else {
        int modeKind = RankingModeKind(m_Runtime.Session());
        // The label and overlay are rebuilt only on arrival; while the hero stays on the cell they
        // are reused.
        if (arrived) {
            SetUpStageDisplay(*entry);
            if (OpensByItself(*entry, play)) {
                OpenConfirmation();
                return;
            }
        }
        // Decide is checked before buttons 3 and 4, so it takes priority when pressed in the same
        // frame.
        if (in.m_wButton & kDecide) {
            // A cleared stage that may not be played again: nothing at all.
            if (MayBeChosen(*entry, play)) {
                OpenConfirmation();
                return;
            }
        } else if ((in.m_wButton & kButton3) && RankingsOn(m_Runtime.Session())) {
            RequestSound(m_Runtime, kSoundRanking);
            // The overlay switch is kept in the play record rather than in the scene.
            play.m_bRankOverlay = play.m_bRankOverlay ? 0 : 1;
        } else if ((in.m_wButton & kButton4) && RankingsOn(m_Runtime.Session()) &&
                   ShownGenreCount(m_Runtime.System(), modeKind) >= 2) {
            RequestSound(m_Runtime, kSoundRanking);
            m_Overlay.NextGenre();
        }
    }
    // Cancel goes to the world menu from any cell, but it is not reached in a frame that opened
    // the confirmation.
    if (in.m_wButton & kCancel) {
        RequestSound(m_Runtime, kSoundToMenu);
        RequestScene(SCENE_WORLDMENU);
    }
    Draw();
}

void cWorldMapScene::OpenConfirmation() {
    GoToState(STATE_CONFIRM);
    // The first ConfirmStep runs in the same frame, so the stage loads and the popup appears at
    // once.
    ConfirmStep();
}

void cWorldMapScene::ConfirmStep() {
    if (m_nSubState == 0) {
        RequestSound(m_Runtime, kSoundDecide);
        // The stage is loaded as the popup opens; the result is checked only when entering is
        // chosen, through StageLoaded.
        LoadSpotStage();
        m_Popup = cPopupMenu::FromWords(m_Runtime.System(), kConfirmWords, 2, kPopupCentreX, kPopupTop);
        // Row 1 is preselected. With m_nDecideSound at -1, the scene plays its own sounds in the
        // code below.
        m_Popup.SetCursor(1);
        m_Popup.m_nDecideSound = -1;
        m_nSubState = 1;
        Draw();
        return;
    }
    switch (m_Popup.Step(m_Runtime, m_Runtime.Input().Player1())) {
        case cPopupMenu::kDecide:
            // Any row but 0 goes back to the map; row 0 enters the stage.
            if (m_Popup.Cursor() != 0) {
                RequestSound(m_Runtime, kSoundDecide);
                GoToState(STATE_MAP);
            } else if (StageLoaded()) {
                RequestSound(m_Runtime, kSoundDecide);
                EnterStage();
            } else {
                // The message was shown as the popup opened; the map goes on.
                RequestSound(m_Runtime, kSoundBuzzer);
            }
            break;
        case cPopupMenu::kCancel: GoToState(STATE_MAP); break;
        default: break;
    }
    Draw();
}

void cWorldMapScene::Draw() {
    m_View.DrawFrame(m_Runtime.WorldMap(), m_Runtime.Play(), m_Runtime.System(), m_nFacing, m_Label,
                     OverlayShown() ? m_Overlay.Surface() : nullptr);
    // The popup is drawn only after sub-state 0 has built it.
    if (m_nState == STATE_CONFIRM && m_nSubState == 1) m_Popup.Draw(DDBackBuffer());
}

void cWorldMapScene::SetUpStageDisplay(const cWorldMapPosItemData& entry) {
    cPlayData& play = m_Runtime.Play();
    // SetStagePath must come first, because the best score and the ranking load below read
    // play.m_strStageKey after it.
    play.SetStagePath(entry.m_strFile);
    m_Label.bShown = true;
    m_Label.strName = entry.m_strName;
    m_Label.nBestScore = BestScoreOf(m_Runtime, play.m_strStageKey);
    if (RankingsOn(m_Runtime.Session())) m_Overlay.Load(play.m_strStageKey, RankingModeKind(m_Runtime.Session()));
}

bool cWorldMapScene::OverlayShown() const {
    // The overlay needs three things: a shown stage label, the record's overlay switch, and
    // rankings on for the session.
    return m_Label.bShown && m_Runtime.Play().m_bRankOverlay != 0 && RankingsOn(m_Runtime.Session());
}

bool cWorldMapScene::LoadSpotStage() {
    // The path is cleared first, so a failed or skipped load leaves no path from an earlier stage.
    m_strLoadedPath.clear();
    const cWorldMapPosItemData* entry = SpotEntry(m_Runtime.WorldMap(), m_Spot);
    // Returns false without loading anything when the spot has no active entry.
    return entry && LoadPointStage(m_Runtime, *entry, m_strLoadedPath);
}

void cWorldMapScene::EnterStage() {
    // The facing is stored before the stage starts, so the record already holds it when the map
    // returns.
    m_Runtime.Play().m_nMapFacing = m_nFacing;
    StartStage(m_Runtime, m_strLoadedPath, m_Spot.nPoint, m_Spot.nEntry);
    RequestScene(SCENE_STAGE);
}
