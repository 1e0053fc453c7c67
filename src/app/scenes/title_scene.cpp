/*
 * Runs the title screen. Init loads the pictures, picks the enabled menu rows and renders them
 * once into m_Menu. Each frame then runs MenuStep in state 1, or SaveListStep in state 2 while the
 * save list is shown for "continue". Both steps draw the frame before acting on a decision, and
 * Choose turns the chosen entry into a session game mode and a requested scene. A failed picture
 * load or surface creation posts a close request.
 */
#include "app/scenes/title_scene.h"

#include "app/frame/game_audio.h"
#include "app/frame/runtime.h"
#include "app/frame/scene_manager.h"
#include "app/play/play_session.h"
#include "app/play/play_start.h"
#include "app/play/progress.h"
#include "app/scenes/title_menu_draw.h"
#include "app/scenes/title_requests.h"
#include "core/checked_index.h"
#include "core/close_request.h"
#include "core/log.h"
#include "core/requests.h"
#include "data/system_data.h"
#include "data/user/play_data.h"
#include "gfx/dd.h"
#include "gfx/font.h"
#include "gfx/gfx_startup.h"
#include "input/input_system.h"

namespace {
constexpr uint16_t kDecide = 1;
constexpr int kScreenW = 640, kScreenH = 480;
// The save list takes the menu's place, centred.
constexpr int kSaveListX = (kScreenW - cSaveList::kWidth) / 2;
constexpr int kSaveListY = 240;
constexpr int kWindowFrameColour = 240;
}  // namespace

cTitleScene::cTitleScene(cRuntime& runtime) : cScene(SCENE_TITLE, runtime) {
    m_nOneShotMask = 3;
    SetSteps({[this] { MenuStep(); }, [this] { SaveListStep(); }});
}

// m_Menu is created in BuildMenuSurface and released here.
cTitleScene::~cTitleScene() { DDReleaseSurface(&m_Menu); }

void cTitleScene::Init() {
    RequestMusic(m_Runtime, 0, 0);
    if (!LoadSystemSurfaces(kTitleSurfaces)) PostCloseRequest();
    const cSystemData& sys = m_Runtime.System();
    m_aEntries = EnabledMenuEntries(sys.m_TitleMenu);
    // The cursor starts on the entry whose index equals the session's game mode. The modes set in
    // this file (0 new story, 1 continue, 2 challenge, 3 free, 4 replay) match the entry indices,
    // so returning from free play puts the cursor on the free-play row. An entry that is not shown
    // gives row 0.
    m_nCursor = MenuRowOf(m_aEntries, m_Runtime.Session().m_nGameMode);
    if (!BuildMenuSurface()) PostCloseRequest();
}

bool cTitleScene::BuildMenuSurface() {
    const cSystemData& sys = m_Runtime.System();
    DDSURFACEDATA* picture = SystemSurface(SS_GAME_MODE);
    bool pictureMode = sys.m_bTitleMenuPicture != 0;
    if (pictureMode && (!picture || picture->IsEmpty())) {
        // The menu picture is optional; without it the texts stand in.
        ReportLog("bmp\\GameMode.bmp がないのでタイトルメニューを文字で表示します");
        pictureMode = false;
    }
    // The picture's width is read only in picture mode, where picture has just been checked to be
    // non-null.
    m_Layout = TitleMenuLayout(sys.m_TitleMenu, m_aEntries, pictureMode, pictureMode ? picture->nWidth : 0);
    if (!DDCreateSurface(&m_Menu, m_Layout.width, m_Layout.height, true, 1)) return false;
    if (pictureMode) {
        for (size_t i = 0; i < m_aEntries.size(); ++i)
            DDBlt(&m_Menu, 32, 32 * static_cast<int>(i), picture->nWidth, 32, picture, 0, 32 * m_aEntries[i], 1);
        return true;
    }
    // In text mode the window frame is drawn one pixel in from each edge, inside the 2 extra
    // pixels that the layout adds to the height.
    if (DDSURFACEDATA* window = SystemSurface(SS_WINDOW))
        DDBltFramed(&m_Menu, 1, 1, m_Layout.width - 2, m_Layout.height - 2, window, 1, kWindowFrameColour);
    if (cFont* f = AppFont(2))
        for (size_t i = 0; i < m_aEntries.size(); ++i)
            f->DrawText(&m_Menu, 32, 32 * static_cast<int>(i), MenuEntryText(sys.m_TitleMenu, m_aEntries[i]).c_str());
    return true;
}

void cTitleScene::FadeIn() {
    Draw();
    cScene::FadeIn();
}

void cTitleScene::FadeOut() {
    Draw();
    cScene::FadeOut();
    TraceSceneHandOver(m_Runtime.Scenes(), SCENE_TITLE);
}

void cTitleScene::Draw() {
    DDSURFACEDATA* bb = DDBackBuffer();
    if (!bb) return;
    CycleMenuColours(m_Runtime.System());
    DDFill(bb, 16);
    if (DDSURFACEDATA* title = SystemSurface(SS_TITLE)) DDBlt(bb, 0, 0, kScreenW, kScreenH, title, 0, 0, 0);
    // While state 2 runs, the save list replaces both the menu and its cursor.
    if (m_nState == 2) {
        m_SaveList.Draw(bb, kSaveListX, kSaveListY);
        return;
    }
    DDBlt(bb, m_Layout.x, m_Layout.y, m_Menu.nWidth, m_Menu.nHeight, &m_Menu, 0, 0, 1);
    // The cursor sits at the menu's left edge, 32 pixels per row: with the default layout, row 2
    // is drawn at y = 240 + 64 = 304.
    DrawMenuCursor(bb, m_Layout.x, m_Layout.y + 32 * m_nCursor);
}

void cTitleScene::Choose(int entry) {
    switch (entry) {
        case TITLE_NEW_STORY:
            SetTitleGameMode(m_Runtime, 0, 0);
            StartStoryFromBeginning(m_Runtime);
            RequestScene(SCENE_WORLDMAP);
            break;
        case TITLE_CONTINUE: {
            m_SaveList.Refresh();
            int slot = m_Runtime.Play().m_nSaveSlot;
            // The list opens on the record's last save slot, or on slot 0 when that slot number is
            // negative.
            m_SaveList.SetCursor(slot >= 0 ? slot : 0);
            GoToState(2);
            break;
        }
        case TITLE_CHALLENGE:
            SetTitleGameMode(m_Runtime, 2, 1);
            LoadChallengeProgress(m_Runtime);
            RequestScene(SCENE_CHALLENGE);
            break;
        case TITLE_FREE:
            SetTitleGameMode(m_Runtime, 3, 2);
            // The free-play mode is set before the dialog opens; choosing a replay file there
            // switches the mode to replay inside the handler. The stage scene is requested only
            // when the handler answers 1.
            if (SendRequest(UM_OPENSTAGE)) RequestScene(SCENE_STAGE);
            break;
        case TITLE_REPLAY:
            SetTitleGameMode(m_Runtime, 4, 3);
            if (SendRequest(UM_OPENREPLAY)) RequestScene(SCENE_STAGE);
            break;
        case TITLE_OPTIONS: RequestScene(SCENE_OPTION); break;
        case TITLE_QUIT: PostCloseRequest(); break;
        default: break;
    }
}

void cTitleScene::MenuStep() {
    const cPlayerInput& in = m_Runtime.Input().Player1();
    m_nCursor = WrapMenuCursor(m_nCursor, static_cast<int>(m_aEntries.size()), (in.m_wDir & DIR_UP) != 0,
                               (in.m_wDir & DIR_DOWN) != 0);
    PlayCursorSound(m_Runtime, in, 2, 0);
    // The frame is drawn before a choice: a file dialog opens over it.
    Draw();
    if (in.m_wButton & kDecide) {
        RequestSound(m_Runtime, 1);
        // m_nCursor is a row, so At maps it back to the entry index that Choose switches on.
        Choose(At(m_aEntries, m_nCursor));
    }
}

void cTitleScene::SaveListStep() {
    const cPlayerInput& in = m_Runtime.Input().Player1();
    cSaveList::eAction action = m_SaveList.Step(m_Runtime, in);
    Draw();
    if (action == cSaveList::kDecide) {
        int slot = m_SaveList.Cursor();
        // An unused slot, or one that does not load, gives sound 3 and the list stays. The game
        // mode becomes "continue" only after a successful load.
        if (m_SaveList.IsUsed(slot) && LoadStory(m_Runtime, slot) == eUserFileLoad::Loaded) {
            RequestSound(m_Runtime, 1);
            SetTitleGameMode(m_Runtime, 1, 0);
            RequestScene(SCENE_WORLDMAP);
        } else {
            RequestSound(m_Runtime, 3);
        }
    } else if (action == cSaveList::kCancel) {
        RequestSound(m_Runtime, 2);
        // Cancel returns to the menu state, with the menu cursor where it was before.
        GoToState(1);
    }
}
