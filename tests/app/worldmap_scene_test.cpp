// The world map and its menu driven frame by frame through the scene
// manager, with keys pressed on a fake keyboard, in a game folder of their
// own: stage files on disk, the demo game's pictures when they were built.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>

#include "app/frame/scene_manager.h"
#include "app/play/play_services.h"
#include "app/play/play_session.h"
#include "app/scenes/challenge_scene.h"
#include "app/scenes/scene_factory.h"
#include "app/scenes/worldmap_scene.h"
#include "app/scenes/worldmenu_scene.h"
#include "app/widgets/ranking_overlay.h"
#include "core/close_request.h"
#include "data/game_folder.h"
#include "data/stage/stage_data.h"
#include "data/stage_test_support.h"
#include "data/system_data.h"
#include "data/user/play_data.h"
#include "data/world_map.h"
#include "gfx/gfx_startup.h"
#include "host/host.h"
#include "host/vk_codes.h"
#include "input/input_fake_devices.h"
#include "input/input_system.h"
#include "support/test_runtime.h"
#include "text/sjis_text.h"

namespace {

namespace vk = host::vk;

cWorldMapPosItemData StageEntry(int stage, const char* file, bool noAuto = false) {
    cWorldMapPosItemData e;
    e.m_nKind = WMENTRY_STAGE;
    e.m_nStage = stage;
    e.m_bNoAutoEntry = noAuto ? 1 : 0;
    e.m_nIconRow = stage % 4;
    e.m_strName = Utf8ToSjis("ステージ") + std::to_string(stage);
    e.m_strFile = file;
    return e;
}

cWorldMapPosData PointAt(int x, int y, cWorldMapPosItemData entry) {
    cWorldMapPosData p;
    p.m_nX = x;
    p.m_nY = y;
    p.m_Items.push_back(std::move(entry));
    return p;
}

// Row 7 from the start cell (5, 7): rock at 4, grass at 6, stage 1 at 7
// (opens by itself). Stage 2 at (5, 9) names a file that does not exist,
// stage 3 at (6, 9) a file outside the stage folder; a wall point at (5, 6);
// stage 4 at (5, 8) is cleared and may not be played again.
cWorldMapData TestMap() {
    cWorldMapData map;
    map.SetSize(20, 15);
    map.m_nStartX = 5;
    map.m_nStartY = 7;
    cWorldMapListData grass, rock;
    grass.m_nPicture = 0;
    rock.m_nId = 1;
    rock.m_bBlock = 1;
    rock.m_nPicture = 5;
    map.m_Tiles = {grass, rock};
    map.m_Cells[static_cast<size_t>(7 * map.m_nPitch + 4)] = 1;
    map.m_Points.push_back(PointAt(7, 7, StageEntry(1, "data\\stg4\\meadow-1.stg4")));
    map.m_Points.push_back(PointAt(5, 9, StageEntry(2, "data\\stg4\\nothere-1.stg4", true)));
    map.m_Points.push_back(PointAt(6, 9, StageEntry(3, "..\\..\\meadow-1.stg4", true)));
    cWorldMapPosItemData wall;
    wall.m_nKind = WMENTRY_WALL;
    map.m_Points.push_back(PointAt(5, 6, wall));
    map.m_Points.push_back(PointAt(5, 8, StageEntry(4, "data\\stg4\\meadow-1.stg4")));
    return map;
}

class WorldMapScene : public cGameFolderTest {
protected:
    void SetUp() override {
        cGameFolderTest::SetUp();
        std::error_code ec;
        std::filesystem::copy(std::string(QUORVEL_BUILD_DIR) + "/games/demo/bmp", "bmp",
                              std::filesystem::copy_options::recursive, ec);
        MakeDir("data/stg4");
        MakeDir("user_data/story");
        WriteFile("data/stg4/meadow-1.stg4_576", StageBytes(SmallStage()));

        host::Options o;
        o.headless = true;
        host_ = host::CreateHeadlessHost(o);
        host::Install(host_.get());
        runtime.WithWorldMap(TestMap()).WithInput(keys_).WithScenes(CreateScene);
        cRuntime& rt = *runtime;
        ResetCloseRequests();
        SetPlayDataLimits(rt);
        // As the title's "はじめから" leaves it.
        rt.Session().m_nPlayKind = PLAY_STORY;
        rt.Session().m_bRankingOn = rt.System().m_PlayModes[PLAY_STORY].m_bRanking;
        StartStoryFromBeginning(rt);
        Play().SetFlag(4, 1);
    }
    void TearDown() override {
        runtime->pSceneManager->DestroyAll();
        GfxShutDown(false);
        host::Install(nullptr);
        cGameFolderTest::TearDown();
    }

    cSceneManager& Sm() { return runtime->Scenes(); }
    cPlayData& Play() { return runtime->Play(); }
    cWorldMapScene* Map() { return dynamic_cast<cWorldMapScene*>(Sm().Current()); }
    cWorldMenuScene* Menu() { return dynamic_cast<cWorldMenuScene*>(Sm().Current()); }

    // Enters scene `scene` as if coming from `previous`.
    void Enter(int scene, int previous) {
        Sm().m_nScene = scene;
        Sm().m_nPrevScene = previous;
    }
    // Frames until `done` holds (at most `limit`); false when it never did.
    bool RunUntil(const std::function<bool()>& done, int limit = 200) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Sm().Frame();
        }
        return done();
    }
    bool MapReady() {
        return RunUntil([this] { return Map() && Map()->m_nState == cWorldMapScene::STATE_MAP; });
    }
    // Holds the keys for one frame, then lets them go for one.
    void Tap(std::initializer_list<int> pressed) {
        for (int k : pressed) keys_.Press(k);
        Sm().Frame();
        for (int k : pressed) keys_.Release(k);
        Sm().Frame();
    }

    cFakeInputDevices keys_;
    std::unique_ptr<host::Host> host_;
    cTestRuntime runtime;
};

TEST_F(WorldMapScene, WalkingBlockingAndTheConfirmation) {
    Enter(SCENE_WORLDMAP, SCENE_TITLE);
    ASSERT_TRUE(MapReady());
    EXPECT_EQ(Map()->Cursor(), (cMapCell{5, 7}));

    Tap({vk::Left});  // rock
    EXPECT_EQ(Map()->Cursor(), (cMapCell{5, 7}));
    EXPECT_EQ(Map()->Facing(), WMFACE_LEFT);
    Tap({vk::Up});  // the wall point
    EXPECT_EQ(Map()->Cursor(), (cMapCell{5, 7}));
    EXPECT_EQ(Map()->Facing(), WMFACE_UP);
    Tap({vk::Right, vk::Down});  // right before down
    EXPECT_EQ(Map()->Cursor(), (cMapCell{6, 7}));
    EXPECT_EQ(Play().m_nPrevMapX, 5);
    EXPECT_EQ(Play().m_nMapX, 6);

    // Stage 1 opens by itself as the hero steps on it.
    Tap({vk::Right});
    ASSERT_EQ(Map()->m_nState, cWorldMapScene::STATE_CONFIRM);
    EXPECT_TRUE(Map()->StageLoaded());
    EXPECT_EQ(Map()->Popup().Cursor(), 1);
    EXPECT_EQ(Map()->Popup().Text(), " " + Utf8ToSjis("ステージに挑む") + "\n " + Utf8ToSjis("やっぱりやめる"));
    EXPECT_EQ(Play().m_strStageKey, "data\\stg4\\meadow.");
    EXPECT_TRUE(boxes.empty());

    Tap({vk::KeyA + ('X' - 'A')});
    EXPECT_EQ(Map()->m_nState, cWorldMapScene::STATE_MAP);
    // Standing on it does not open it again; decide does.
    Tap({});
    EXPECT_EQ(Map()->m_nState, cWorldMapScene::STATE_MAP);
    Tap({vk::KeyA + ('Z' - 'A')});
    ASSERT_EQ(Map()->m_nState, cWorldMapScene::STATE_CONFIRM);
    // "やっぱりやめる" decided: back to the map.
    Tap({vk::KeyA + ('Z' - 'A')});
    EXPECT_EQ(Map()->m_nState, cWorldMapScene::STATE_MAP);
    // Off and back on: it opens by itself again.
    Tap({vk::Left});
    Tap({vk::Right});
    ASSERT_EQ(Map()->m_nState, cWorldMapScene::STATE_CONFIRM);
    Tap({vk::Up});
    EXPECT_EQ(Map()->Popup().Cursor(), 0);
    Tap({vk::KeyA + ('Z' - 'A')});
    ASSERT_TRUE(RunUntil([this] { return Sm().m_nScene == SCENE_STAGE; }));
    EXPECT_EQ(Sm().m_nPrevScene, SCENE_WORLDMAP);
    EXPECT_EQ(Play().m_nStage, 1);
    EXPECT_EQ(Play().m_nSubStage, 1);
    EXPECT_EQ(Play().m_nEnteredPoint, 0);
    EXPECT_EQ(Play().m_nMapFacing, WMFACE_RIGHT);
    EXPECT_EQ(Play().m_strStageKey, "data\\stg4\\meadow.");
}

TEST_F(WorldMapScene, StagesThatCannotBeReadKeepTheMapRunning) {
    Enter(SCENE_WORLDMAP, SCENE_TITLE);
    ASSERT_TRUE(MapReady());
    Tap({vk::Down});
    Tap({vk::Down});  // (5, 9): a missing file, no automatic entry
    ASSERT_EQ(Map()->Cursor(), (cMapCell{5, 9}));
    EXPECT_EQ(Map()->m_nState, cWorldMapScene::STATE_MAP);
    Tap({vk::KeyA + ('Z' - 'A')});
    ASSERT_EQ(Map()->m_nState, cWorldMapScene::STATE_CONFIRM);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "ステージファイル data\\stg4\\nothere-1.stg4 が読み込めません！");
    EXPECT_FALSE(Map()->StageLoaded());
    // "ステージに挑む" with nothing loaded changes nothing.
    Tap({vk::Up});
    Tap({vk::KeyA + ('Z' - 'A')});
    EXPECT_EQ(Map()->m_nState, cWorldMapScene::STATE_CONFIRM);
    Tap({vk::KeyA + ('X' - 'A')});
    EXPECT_EQ(Map()->m_nState, cWorldMapScene::STATE_MAP);

    // A name outside the stage folder is never opened.
    Tap({vk::Right});
    ASSERT_EQ(Map()->Cursor(), (cMapCell{6, 9}));
    Tap({vk::KeyA + ('Z' - 'A')});
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1], "ステージファイル ..\\..\\meadow-1.stg4 が読み込めません！");
    EXPECT_FALSE(Map()->StageLoaded());
    EXPECT_EQ(CloseRequestCount(), 0);
    Tap({vk::KeyA + ('X' - 'A')});

    // A cleared stage that is not enterable again refuses silently.
    Tap({vk::Left});
    Tap({vk::Up});
    ASSERT_EQ(Map()->Cursor(), (cMapCell{5, 8}));
    Tap({vk::KeyA + ('Z' - 'A')});
    EXPECT_EQ(Map()->m_nState, cWorldMapScene::STATE_MAP);
    EXPECT_EQ(boxes.size(), 2u);
}

TEST_F(WorldMapScene, AutomaticEntryAndItsExceptions) {
    // Back from the menu on an uncleared stage: no automatic entry.
    Play().m_nMapX = 7;
    Enter(SCENE_WORLDMAP, SCENE_WORLDMENU);
    ASSERT_TRUE(MapReady());
    EXPECT_EQ(Sm().m_nScene, SCENE_WORLDMAP);
    Sm().DestroyAll();

    // Left through the continue menu's return: back to the previous cell.
    Play().m_bContinueReturn = 1;
    Play().m_nPrevMapX = 6;
    Play().m_nPrevMapY = 7;
    Enter(SCENE_WORLDMAP, SCENE_STAGE);
    ASSERT_TRUE(MapReady());
    EXPECT_EQ(Map()->Cursor(), (cMapCell{6, 7}));
    EXPECT_EQ(Play().m_bContinueReturn, 0);
    Sm().DestroyAll();

    // From the title onto it: the stage starts without asking.
    Play().m_nMapX = 7;
    Enter(SCENE_WORLDMAP, SCENE_TITLE);
    ASSERT_TRUE(RunUntil([this] { return Sm().m_nScene == SCENE_STAGE; }));
    EXPECT_EQ(Play().m_nStage, 1);
    EXPECT_EQ(CloseRequestCount(), 0);
}

TEST_F(WorldMapScene, AnAutomaticEntryThatCannotBeReadCloses) {
    runtime->pWorldMap->m_Points[1].m_Items[0].m_bNoAutoEntry = 0;
    Play().m_nMapY = 9;
    Enter(SCENE_WORLDMAP, SCENE_TITLE);
    ASSERT_TRUE(MapReady());
    EXPECT_EQ(CloseRequestCount(), 1);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(Sm().m_nScene, SCENE_WORLDMAP);
}

TEST_F(WorldMapScene, RankingOverlayAndGenre) {
    Play().m_nMapX = 7;
    Enter(SCENE_WORLDMAP, SCENE_WORLDMENU);
    ASSERT_TRUE(MapReady());
    ASSERT_EQ(Play().m_bRankOverlay, 0);
    EXPECT_FALSE(Map()->OverlayShown());
    Tap({vk::KeyA + ('C' - 'A')});
    EXPECT_EQ(Play().m_bRankOverlay, 1);
    EXPECT_TRUE(Map()->OverlayShown());
    int genre = Play().m_nRankGenre;
    Tap({vk::KeyA + ('V' - 'A')});
    EXPECT_EQ(Play().m_nRankGenre, NextShownGenre(runtime->System(), PLAY_STORY, genre));
    // Off the stage point the overlay hides; the setting stays.
    Tap({vk::Left});
    EXPECT_FALSE(Map()->OverlayShown());
    EXPECT_EQ(Play().m_bRankOverlay, 1);
    // Without rankings for story, button 3 does nothing.
    runtime->pSystemData->m_PlayModes[PLAY_STORY].m_bRanking = 0;
    runtime->Session().m_bRankingOn = 0;
    Tap({vk::Right});
    Tap({vk::KeyA + ('X' - 'A')});  // closes the confirmation that opened
    Tap({vk::KeyA + ('C' - 'A')});
    EXPECT_EQ(Play().m_bRankOverlay, 1);
    EXPECT_FALSE(Map()->OverlayShown());
}

TEST_F(WorldMapScene, TheRankingOverlayHoldsTheGenreHintUnderTheTable) {
    Enter(SCENE_WORLDMAP, SCENE_WORLDMENU);
    ASSERT_TRUE(MapReady());  // the drawing layer and the fonts are up
    runtime->pSystemData->m_PlayModes[PLAY_STORY].m_Genres = {1, 1, 0, 0, 0};
    runtime->pSystemData->m_Words.resize(25);
    runtime->pSystemData->m_Words[24] = "C V";
    cRankingOverlay overlay(*runtime);
    overlay.Create();
    overlay.Load("data\\stg4\\meadow.", PLAY_STORY);
    DDSURFACEDATA* surface = overlay.Surface();
    ASSERT_NE(surface, nullptr);
    // Below the framed box: only the hint can have drawn there.
    const uint32_t key = surface->pixels.front();
    int drawn = 0;
    for (int y = kRankingBoxHeight + 2; y < surface->nHeight; ++y)
        for (int x = 0; x < surface->nWidth; ++x)
            drawn += surface->pixels[static_cast<size_t>(y * surface->nWidth + x)] != key;
    EXPECT_GT(drawn, 0);
}

// The challenge list shares the world map's fixture: the same keys, scenes
// and pictures.
TEST_F(WorldMapScene, TheChallengeListsRankingOverlayCursorAndReturn) {
    cSystemData& sys = *runtime->pSystemData;
    sys.m_nChallengeCount = 3;
    sys.m_bChallengeAllOpen = 1;
    sys.m_PlayModes[PLAY_CHALLENGE].m_bRanking = 1;
    sys.m_PlayModes[PLAY_CHALLENGE].m_Genres = {1, 0, 1, 0, 0};
    runtime->Session().m_nPlayKind = PLAY_CHALLENGE;
    SetPlayDataLimits(*runtime);
    Enter(SCENE_CHALLENGE, SCENE_TITLE);
    auto list = [this] { return dynamic_cast<cChallengeScene*>(Sm().Current()); };
    ASSERT_TRUE(RunUntil([&] { return list() && list()->m_nState == 1; }));

    Tap({vk::KeyA + ('C' - 'A')});
    EXPECT_EQ(Play().m_bRankOverlay, 1);
    int genre = Play().m_nRankGenre;
    Tap({vk::KeyA + ('V' - 'A')});
    EXPECT_EQ(Play().m_nRankGenre, NextShownGenre(runtime->System(), PLAY_CHALLENGE, genre));
    EXPECT_NE(Play().m_nRankGenre, genre);

    // Without rankings for challenges, button 3 does nothing.
    sys.m_PlayModes[PLAY_CHALLENGE].m_bRanking = 0;
    Tap({vk::KeyA + ('C' - 'A')});
    EXPECT_EQ(Play().m_bRankOverlay, 1);

    // The cursor is remembered for the next visit.
    Tap({vk::Down});
    Tap({vk::Down});
    Tap({vk::KeyA + ('X' - 'A')});
    ASSERT_TRUE(RunUntil([this] { return Sm().m_nScene == SCENE_TITLE; }));
    EXPECT_EQ(runtime->Session().m_nChallengeCursor, 2);
}

TEST_F(WorldMapScene, MenuSavesIntoTheThirdSlotAndSwitchesAutosave) {
    const int Z = vk::KeyA + ('Z' - 'A'), X = vk::KeyA + ('X' - 'A');
    Enter(SCENE_WORLDMAP, SCENE_TITLE);
    ASSERT_TRUE(MapReady());
    Tap({vk::Right});
    Tap({X});
    ASSERT_TRUE(RunUntil([this] { return Menu() && Menu()->m_nState == cWorldMenuScene::STATE_MENU; }));
    EXPECT_EQ(Sm().m_nPrevScene, SCENE_WORLDMAP);
    ASSERT_EQ(Menu()->Entries().size(), 4u);

    // Autosave before any save: the message, and autosave stays off.
    Tap({vk::Down});
    Tap({Z});
    ASSERT_EQ(Menu()->m_nState, cWorldMenuScene::STATE_AUTOSAVE);
    EXPECT_EQ(Menu()->Popup().Text(), runtime->System().Word(16));
    Tap({Z});
    EXPECT_EQ(Menu()->m_nState, cWorldMenuScene::STATE_MENU);
    EXPECT_EQ(Play().m_bAutoSave, 0);

    // Save into the third row.
    Tap({vk::Up});
    Tap({Z});
    ASSERT_EQ(Menu()->m_nState, cWorldMenuScene::STATE_SAVE);
    EXPECT_EQ(Menu()->SaveList().Cursor(), 0);
    Tap({vk::Down});
    Tap({vk::Down});
    Tap({Z});
    EXPECT_EQ(Menu()->Popup().Cursor(), 1);
    Tap({Z});  // "やっぱりやめる"
    EXPECT_FALSE(std::filesystem::exists("user_data/story/Story03.dat"));
    Tap({Z});
    Tap({vk::Up});
    Tap({Z});  // "セーブする"
    EXPECT_TRUE(std::filesystem::exists("user_data/story/Story03.dat"));
    EXPECT_EQ(Play().m_nSaveSlot, 2);
    EXPECT_TRUE(Menu()->SaveList().IsUsed(2));
    Tap({X});
    EXPECT_EQ(Menu()->m_nState, cWorldMenuScene::STATE_MENU);

    // Autosave on: the slot in use is written, with autosave on in it.
    Tap({vk::Down});
    Tap({Z});
    ASSERT_EQ(Menu()->m_nState, cWorldMenuScene::STATE_AUTOSAVE);
    EXPECT_EQ(Menu()->Popup().Cursor(), 1);
    Tap({vk::Up});
    Tap({Z});
    EXPECT_EQ(Play().m_bAutoSave, 1);
    cPlayData saved;
    ASSERT_EQ(LoadStorySlot(2, saved), eUserFileLoad::Loaded);
    EXPECT_EQ(saved.m_bAutoSave, 1);
    EXPECT_EQ(saved.m_nMapX, 6);

    // Back to the map: cursor where it was, no automatic entry.
    Tap({X});
    ASSERT_TRUE(MapReady());
    EXPECT_EQ(Map()->Cursor(), (cMapCell{6, 7}));
}

TEST_F(WorldMapScene, AutosaveOnTheReturnFromAStageAndTheWayToTheTitle) {
    Play().m_nSaveSlot = 4;
    Play().m_bAutoSave = 1;
    Play().m_nMapX = 6;
    Enter(SCENE_WORLDMAP, SCENE_STAGE);
    ASSERT_TRUE(MapReady());
    cPlayData saved;
    ASSERT_EQ(LoadStorySlot(4, saved), eUserFileLoad::Loaded);
    EXPECT_EQ(saved.m_nMapX, 6);

    // No autosave when the map is entered from its menu.
    std::filesystem::remove("user_data/story/Story05.dat");
    Sm().DestroyAll();
    Enter(SCENE_WORLDMAP, SCENE_WORLDMENU);
    ASSERT_TRUE(MapReady());
    EXPECT_FALSE(std::filesystem::exists("user_data/story/Story05.dat"));

    const int Z = vk::KeyA + ('Z' - 'A'), X = vk::KeyA + ('X' - 'A');
    Tap({X});
    ASSERT_TRUE(RunUntil([this] { return Menu() && Menu()->m_nState == cWorldMenuScene::STATE_MENU; }));
    Tap({vk::Up});  // wraps to "タイトルへ"
    Tap({Z});
    ASSERT_EQ(Menu()->m_nState, cWorldMenuScene::STATE_TITLE);
    EXPECT_EQ(Menu()->Popup().Cursor(), 1);
    Tap({X});
    EXPECT_EQ(Menu()->m_nState, cWorldMenuScene::STATE_MENU);
    Tap({Z});
    Tap({vk::Up});
    Tap({Z});
    ASSERT_TRUE(RunUntil([this] { return Sm().m_nScene == SCENE_TITLE; }));
    EXPECT_EQ(Sm().m_nPrevScene, SCENE_WORLDMENU);
}

TEST_F(WorldMapScene, OnlyEnabledMenuEntriesAreShown) {
    auto& menu = runtime->pSystemData->m_MapMenu;
    for (auto& e : menu) e.m_bEnable = 0;
    Enter(SCENE_WORLDMENU, SCENE_WORLDMAP);
    ASSERT_TRUE(RunUntil([this] { return Menu() && Menu()->m_nState == cWorldMenuScene::STATE_MENU; }));
    EXPECT_EQ(Menu()->Entries(), std::vector<int>{0});
    Sm().DestroyAll();
    menu[1].m_bEnable = 1;
    menu[3].m_bEnable = 1;
    Enter(SCENE_WORLDMENU, SCENE_WORLDMAP);
    ASSERT_TRUE(RunUntil([this] { return Menu() && Menu()->m_nState == cWorldMenuScene::STATE_MENU; }));
    EXPECT_EQ(Menu()->Entries(), (std::vector<int>{1, 3}));
    // Cancel is the way back to the map.
    Tap({vk::KeyA + ('X' - 'A')});
    ASSERT_TRUE(RunUntil([this] { return Sm().m_nScene == SCENE_WORLDMAP; }));
}

TEST_F(WorldMapScene, TheBackgroundPictureScrollsWithTheView) {
    ASSERT_TRUE(std::filesystem::exists("bmp/WorldBack.bmp")) << "the demo game's pictures are built before this test";
    cWorldMapData& map = *runtime->pWorldMap;
    map.m_bBackPicture = 1;
    map.m_Cells[static_cast<size_t>(2 * map.m_nPitch + 3)] = 99;  // no tile type: the picture shows
    Play().m_nMapX = 0;
    Play().m_nMapY = 0;
    Enter(SCENE_WORLDMAP, SCENE_WORLDMENU);
    ASSERT_TRUE(MapReady());
    Sm().Frame();
    const DDSURFACEDATA* bb = DDBackBuffer();
    const DDSURFACEDATA* back = SystemSurface(SS_WORLD_BACK);
    ASSERT_FALSE(bb->IsIndexed());
    ASSERT_FALSE(back->IsEmpty());
    auto rgb = [](const DDSURFACEDATA* s, int x, int y) { return s->pixels[static_cast<size_t>(y * s->nWidth + x)] & 0xFFFFFFu; };
    // Every pixel of the screen cell at (x, y) equals the picture's cell at (px, py).
    auto sameCell = [&](int x, int y, int px, int py) {
        for (int r = 0; r < 32; ++r)
            for (int c = 0; c < 32; ++c)
                if (rgb(bb, x + c, y + r) != rgb(back, px + c, py + r)) return false;
        return true;
    };
    // The view's top-left cell is (-9, -7): the map and its picture begin at (288, 224).
    EXPECT_EQ(rgb(bb, 100, 100), GfxReady()->PalPixel(16) & 0xFFFFFFu);
    EXPECT_EQ(rgb(bb, 300, 200), GfxReady()->PalPixel(16) & 0xFFFFFFu);
    EXPECT_TRUE(sameCell(384, 288, 96, 64));
    // Ten cells to the right (view (1, -7)) the picture stays under its cells.
    for (int i = 0; i < 10; ++i) Tap({vk::Right});
    ASSERT_EQ(Map()->Cursor(), (cMapCell{10, 0}));
    EXPECT_TRUE(sameCell(64, 288, 96, 64));
    EXPECT_EQ(rgb(bb, 100, 100), GfxReady()->PalPixel(16) & 0xFFFFFFu);
}

TEST_F(WorldMapScene, PointIconsOnTheMapSurface) {
    ASSERT_TRUE(std::filesystem::exists("bmp/WorldEvent.bmp")) << "the demo game's pictures are built before this test";
    cWorldMapData& map = *runtime->pWorldMap;
    cWorldMapPosItemData cleared = StageEntry(4, "data\\stg4\\meadow-1.stg4", true), other = cleared, hidden = cleared;
    cleared.m_nIconRow = 1;
    other.m_nIconRow = 3;
    hidden.m_nNeedFlag = 30;
    map.m_Points.push_back(PointAt(8, 7, cleared));
    map.m_Points.push_back(PointAt(8, 7, other));
    map.m_Points.push_back(PointAt(9, 7, hidden));
    Enter(SCENE_WORLDMAP, SCENE_WORLDMENU);
    ASSERT_TRUE(MapReady());
    const DDSURFACEDATA* surface = SystemSurface(SS_BLANK_VIDEO);
    const DDSURFACEDATA* icons = SystemSurface(SS_WORLD_EVENT);
    ASSERT_FALSE(surface->IsIndexed());
    auto at = [](const DDSURFACEDATA* s, int x, int y) { return s->pixels[static_cast<size_t>(y * s->nWidth + x)]; };
    const DDSURFACEDATA* chips = SystemSurface(SS_WORLD_MAP_CHIP);
    // The view starts at cell (-4, 0): cell (8, 7) is at (384, 224), cell (9, 7) beside it.
    int wrongIcon = 0, wrongGrass = 0;
    for (int r = 0; r < 32; ++r)
        for (int c = 0; c < 32; ++c) {
            uint32_t icon = at(icons, 32 + c, 32 + r), grass = at(chips, c, r);
            uint32_t expected = GfxReady()->IsTransparent(icon) ? grass : icon;
            wrongIcon += at(surface, 384 + c, 224 + r) != expected;
            wrongGrass += at(surface, 416 + c, 224 + r) != grass;
        }
    EXPECT_EQ(wrongIcon, 0) << "the first point's cleared icon over the grass, alone";
    EXPECT_EQ(wrongGrass, 0) << "an invisible point shows its tile";
}

}  // namespace
