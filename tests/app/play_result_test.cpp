// The stage result flow in every game mode: the next part, what a clear
// stores, and the scene that follows.
#include <filesystem>

#include "app/frame/scene.h"
#include "app/play/play_start.h"
#include "app/play/stage_result.h"
#include "core/checked_index.h"
#include "data/stage/stage_store.h"
#include "data/user/user_files.h"
#include "play_fixture.h"

namespace {

// The result tests use this fixture; EnterStory leaves a story game at a point's stage with a
// total score of 1200, which the tests then expect as the recorded best.
class PlayResult : public cPlayFixture {
protected:
    // A story game entered through point `point` with stage `file` loaded.
    void EnterStory(const std::string& file, int stage, int clearAction) {
        SetMode(0, 0);
        StartStoryFromBeginning(Rt());
        // The stage number given here is the flag a full clear sets (flag 12 in the first test, 3
        // in the multi-part one); the clear action picks what follows.
        int point = AddPoint(6, 6, stage, file, clearAction);
        std::string loaded;
        // Resolves the point's first item to a stage file and loads it; a missing file stops the
        // test here.
        ASSERT_TRUE(LoadPointStage(Rt(), At(Map().m_Points, point).m_Items[0], loaded));
        StartStage(Rt(), loaded, point, 0);
        Play().m_nTotalScore = 1200;
    }
};

TEST_F(PlayResult, StoryClearsTheStageAndActsByTheEntry) {
    WriteStage("data/stg4/cave.stg4_576");
    struct Case {
        int clearAction;
        int scene;
        int roundClears;
        int flag0;
    } cases[] = {
        {0, SCENE_WORLDMAP, 0, 1},
        {7, SCENE_WORLDMAP, 0, 1},
        {1, SCENE_WORLDMAP, 1, 0},  // round clear: every flag, flag 0 too, goes back to 0
        {2, SCENE_TITLE, 0, 1},     // game end
    };
    for (const Case& c : cases) {
        // Points are cleared so each case enters through a fresh list.
        Map().m_Points.clear();
        EnterStory("data\\stg4\\cave.stg4", 12, c.clearAction);
        Play().m_nMapX = 9;
        // A high flag and a moved map position make a round clear's reset visible.
        Play().SetFlag(300, 1);
        cStageClear clear;
        // Actions 0 and 7 return to the map, 1 is a round clear that also returns to the map, and
        // 2 goes to the title.
        EXPECT_EQ(StageResultFlow(Rt(), clear), c.scene) << c.clearAction;
        EXPECT_FALSE(clear.bNextPartLoaded);
        EXPECT_EQ(Play().m_nRoundClears, c.roundClears) << c.clearAction;
        EXPECT_EQ(Play().Flag(0), c.flag0) << c.clearAction;
        // The clear sets the stage's flag 12, but a round clear wipes it again with the rest.
        EXPECT_EQ(Play().Flag(12), c.clearAction == 1 ? 0 : 1) << c.clearAction;
        EXPECT_EQ(Play().Flag(300), c.clearAction == 1 ? 0 : 1) << c.clearAction;
        // A round clear puts the map position at 4; the other actions leave it at 9.
        EXPECT_EQ(Play().m_nMapX, c.clearAction == 1 ? 4 : 9) << c.clearAction;
        // Every action records 1200 as the stage's best and as the sum of bests.
        EXPECT_EQ(Play().BestScore("data\\stg4\\cave."), 1200);
        EXPECT_EQ(Play().m_nBestScoreSum, 1200);
    }
}

TEST_F(PlayResult, StoryGoesOnToTheNextPartWhileItsFileExists) {
    WriteStage("data/stg4/cave-1.stg4_576", "one");
    WriteStage("data/stg4/cave-2.stg4_576", "two");
    EnterStory("data\\stg4\\cave-1.stg4", 3, 0);
    ASSERT_EQ(Play().m_bMultiPart, 1);

    cStageClear clear;
    clear.nNextPart = 2;
    // Part 2 exists, so the flow loads it and stays in the stage scene. The stage flag stays unset
    // until the last part, and the key drops the part number so both parts share it.
    EXPECT_EQ(StageResultFlow(Rt(), clear), SCENE_STAGE);
    EXPECT_TRUE(clear.bNextPartLoaded);
    EXPECT_EQ(Play().m_nSubStage, 2);
    EXPECT_EQ(Rt().Stages().pristine.m_strName, "two");
    EXPECT_EQ(Play().Flag(3), 0);
    EXPECT_EQ(Play().m_strStageKey, "data\\stg4\\cave.");

    // The third part is missing: the whole stage counts as cleared, sub-stage back to 2.
    clear.nNextPart = 3;
    // With no cave-3, flag 3 is set and the best score is stored under the shared key.
    EXPECT_EQ(StageResultFlow(Rt(), clear), SCENE_WORLDMAP);
    EXPECT_FALSE(clear.bNextPartLoaded);
    EXPECT_EQ(Play().m_nSubStage, 2);
    EXPECT_EQ(Play().Flag(3), 1);
    EXPECT_EQ(Play().BestScore("data\\stg4\\cave."), 1200);
}

// Each row clears one challenge stage. A lower score keeps that stage's best, and m_nBestScoreSum
// adds the per-stage bests: 800 + 100 + 50 = 950.
TEST_F(PlayResult, ChallengeRecordsTheRowAndWritesTheProgress) {
    SetMode(2, 1);
    Sys().m_bChallengeAllOpen = 0;
    Play().NewGame(0, false);
    struct Case {
        int stage;
        int32_t score;
        int opened;
        int32_t best;
        int32_t sum;
    } cases[] = {
        {1, 500, 2, 500, 500},
        {1, 300, 2, 500, 500},   // a lower score changes neither best nor sum
        {1, 800, 2, 800, 800},
        {3, 100, 3, 100, 900},   // the last stage keeps the count at the project's 3
        {2, 50, 3, 50, 950},
    };
    for (const Case& c : cases) {
        // Every row uses the same single-part key, so no clear looks for a next part.
        Play().m_strStageKey = "x.";
        Play().m_bMultiPart = 0;
        Play().m_nStage = c.stage;
        Play().m_nTotalScore = c.score;
        cStageClear clear;
        EXPECT_EQ(StageResultFlow(Rt(), clear), SCENE_CHALLENGE) << c.stage << " " << c.score;
        // Clearing stage 1 opens 2; clearing stage 3 or 2 leaves the count at 3.
        EXPECT_EQ(Play().m_nChallengeOpen, c.opened) << c.stage << " " << c.score;
        EXPECT_EQ(ChallengeBestScore(Rt(), c.stage - 1), c.best) << c.stage << " " << c.score;
        EXPECT_TRUE(IsChallengeCleared(Rt(), c.stage - 1));
        EXPECT_EQ(Play().m_nBestScoreSum, c.sum) << c.stage << " " << c.score;
    }
    cPlayData onDisk;
    // The flow itself wrote the progress file that is read back here.
    ASSERT_EQ(LoadChallengeProgress(onDisk), eUserFileLoad::Loaded);
    EXPECT_EQ(onDisk.m_nChallengeOpen, 3);
    EXPECT_EQ(onDisk.m_nBestScoreSum, 950);
    EXPECT_EQ(onDisk.m_vecChallenge.size(), 3u);
}

TEST_F(PlayResult, FreePlayRepeatsASingleStageAndEndsAMultiPartOneAtTheTitle) {
    WriteStage("data/stg4/solo.stg4_576");
    WriteStage("data/stg4/duo-1.stg4_576", "first");
    WriteStage("data/stg4/duo-2.stg4_576", "second");
    SetMode(3, 2);

    // solo has no part 2, so asking for it repeats the stage without loading anything.
    ASSERT_TRUE(StartFreePlay(Rt(), "data\\stg4\\solo.stg4_576", false));
    cStageClear clear;
    clear.nNextPart = 2;
    EXPECT_EQ(StageResultFlow(Rt(), clear), SCENE_STAGE);
    EXPECT_FALSE(clear.bNextPartLoaded);

    ASSERT_TRUE(StartFreePlay(Rt(), "data\\stg4\\duo-1.stg4_576", false));
    // duo-1 has a second part, which is loaded as the pristine stage.
    EXPECT_EQ(StageResultFlow(Rt(), clear), SCENE_STAGE);
    EXPECT_TRUE(clear.bNextPartLoaded);
    EXPECT_EQ(Rt().Stages().pristine.m_strName, "second");
    clear.nNextPart = 0;
    // With no part to follow, the multi-part free play ends at the title and the sub-stage stays
    // 2.
    EXPECT_EQ(StageResultFlow(Rt(), clear), SCENE_TITLE);
    EXPECT_EQ(Play().m_nSubStage, 2);

    // A direct start repeats its stage whatever follows it.
    ASSERT_TRUE(StartFreePlay(Rt(), "data\\stg4\\duo-1.stg4_576", false));
    Session().m_bDirectStart = 1;
    clear.nNextPart = 2;
    EXPECT_EQ(StageResultFlow(Rt(), clear), SCENE_STAGE);
    // Part 2 is on disk and asked for, yet nothing is loaded.
    EXPECT_FALSE(clear.bNextPartLoaded);
}

TEST_F(PlayResult, FreePlayRestartsFromTheRememberedFileAndRefusesReplays) {
    WriteStage("data/stg4/solo.stg4_001", "old");
    SetMode(3, 2);
    EXPECT_FALSE(RestartFreePlay(Rt()));  // nothing was started
    // The path without a revision suffix resolves here to solo.stg4_001.
    ASSERT_TRUE(StartFreePlay(Rt(), "data\\stg4\\solo.stg4", true));
    EXPECT_EQ(Rt().Stages().pristine.m_strName, "old");
    Play().m_nTotalScore = 500;
    WriteStage("data/stg4/solo.stg4_002", "new");
    // Forgets the cached path so the restart resolves the file again and finds revision 002.
    ForgetGamePathCache();
    ASSERT_TRUE(RestartFreePlay(Rt()));
    EXPECT_EQ(Rt().Stages().pristine.m_strName, "new");  // read again, at its newest revision
    // Restarting resets the score and keeps the unsuffixed path in the session.
    EXPECT_EQ(Play().m_nTotalScore, 0);
    EXPECT_EQ(Rt().Session().m_strFilePath, "data\\stg4\\solo.stg4");

    // A replay chosen as a stage is refused without closing the program.
    MakeDir("user_data/rpl4");
    WriteFile("user_data/rpl4/solo_00.rpl4_576", {0x40, 0x02, 0, 0, 1, 2, 3, 4});
    boxes.clear();
    // A player-chosen replay path is refused with one message box and no close request, and the
    // stage loaded earlier stays.
    EXPECT_FALSE(StartFreePlay(Rt(), "user_data\\rpl4\\solo_00.rpl4_576", false, ePathTrust::Player));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("の読み込みに失敗しました"), std::string::npos) << boxes[0];
    EXPECT_EQ(CloseRequestCount(), 0);
    EXPECT_EQ(Rt().Stages().pristine.m_strName, "new");
}

TEST_F(PlayResult, ReplayStartsAgainFromTheStageStart) {
    SetMode(4, 3);
    Play().m_nLives = 3;
    Play().m_nTotalScore = 100;
    Play().SetVariable(7, 70);
    // The snapshot holds lives 3, score 100 and variable 7 at 70, which the flow brings back
    // below.
    TakeStageStartSnapshot(Rt());
    Play().m_nLives = 1;
    Play().m_nTotalScore = 900;
    Play().SetVariable(7, 99);
    Play().SetFlag(40, 1);
    cStageClear clear;
    EXPECT_EQ(StageResultFlow(Rt(), clear), SCENE_STAGE);
    EXPECT_EQ(Play().m_nLives, 3);
    EXPECT_EQ(Play().m_nTotalScore, 100);
    EXPECT_EQ(Play().Variable(7), 70);
    EXPECT_EQ(Play().Flag(40), 1);  // flags never come back
}

// A point's stage is any relative name inside the game folder; a name
// without a folder that is not found as given is looked for in data\stg4.
TEST_F(PlayResult, PointStagesResolveInsideTheGameFolder) {
    // Each case adds its own point; a refused name shows exactly one message box.
    MakeDir("elsewhere");
    WriteStage("elsewhere/cave.stg4_576", "elsewhere");
    WriteStage("meadow.stg4_576", "top");
    WriteStage("data/stg4/meadow.stg4_576", "stage folder");
    WriteStage("data/stg4/forest.stg4_576", "forest");
    struct Case {
        const char* file;
        const char* loadedName;  // "" refused
    } cases[] = {
        {"elsewhere\\cave.stg4", "elsewhere"},
        {"meadow.stg4", "top"},            // found as given
        {"forest.stg4", "forest"},         // found in the stage folder
        {"data\\stg4\\forest", "forest"},
        {"data\\stg4\\..\\..\\elsewhere\\cave.stg4", ""},
        {"..\\cave.stg4", ""},
        {"missing.stg4", ""},
    };
    for (const Case& c : cases) {
        int point = AddPoint(1, 1, 1, c.file);
        std::string loaded;
        boxes.clear();
        const bool ok = LoadPointStage(Rt(), At(Map().m_Points, point).m_Items[0], loaded);
        // A case should load exactly when its expected name is not empty; a path that climbs out
        // with .. is refused even where the file exists.
        EXPECT_EQ(ok, *c.loadedName != '\0') << c.file;
        if (ok) {
            EXPECT_EQ(Rt().Stages().pristine.m_strName, c.loadedName) << c.file;
        } else {
            ASSERT_EQ(boxes.size(), 1u) << c.file;
            EXPECT_NE(boxes[0].find("が読み込めません"), std::string::npos) << boxes[0];
        }
    }
    EXPECT_EQ(CloseRequestCount(), 0);
}

TEST_F(PlayResult, ChallengeStageStartGivesTheChallengeLives) {
    WriteStage("data/stg4/c02-1.stg4_576");
    SetMode(2, 1);
    Play().m_nLives = 0;
    // Index 0 looks for c01, which is missing, so one message box appears.
    EXPECT_FALSE(StartChallengeStage(Rt(), 0));  // c01 is missing
    ASSERT_EQ(boxes.size(), 1u);
    // Index 1 starts stage 2 at its first part, c02-1, and the key drops the part number.
    EXPECT_TRUE(StartChallengeStage(Rt(), 1));
    EXPECT_EQ(Play().m_nStage, 2);
    EXPECT_EQ(Play().m_nSubStage, 1);
    EXPECT_EQ(Play().m_strStageKey, "data\\stg4\\c02.");
    EXPECT_EQ(Play().m_bMultiPart, 1);
    // The start count includes the life in use, one more than m_nLives; the 0 set earlier is not
    // carried into a challenge.
    EXPECT_EQ(Play().m_nLivesAtStart, 4);
    EXPECT_EQ(Play().m_nLives, 3);
    Sys().m_UnlimitedLives[1] = 1;
    EXPECT_TRUE(StartChallengeStage(Rt(), 1));
    // Unlimited lives for mode 1 replace the count.
    EXPECT_EQ(Play().m_nLives, UNLIMITED_LIVES);
}

TEST_F(PlayResult, StoryStageStartLives) {
    struct Case {
        int carry;
        int unlimited;
        int32_t remaining;
        int32_t atStart;
    } cases[] = {
        {1, 0, 2, 3},                     // the remaining lives and the one in use
        {1, 1, 2, UNLIMITED_LIVES},
        {0, 0, 2, 5},                     // the story setting every time
        {1, 0, UNLIMITED_LIVES, UNLIMITED_LIVES},
    };
    // With carrying on, the start count is the remaining lives plus the one in use (2 gives 3),
    // unless the remaining count is already unlimited. Without carrying it is 5 each time, and
    // unlimited lives override both.
    for (const Case& c : cases) {
        Sys().m_bStoryCarryLives = c.carry;
        Sys().m_UnlimitedLives[0] = c.unlimited;
        Play().m_nLives = c.remaining;
        StartStage(Rt(), "data\\stg4\\cave.stg4_576", -1, -1);
        EXPECT_EQ(Play().m_nLivesAtStart, c.atStart) << c.carry << c.unlimited << " " << c.remaining;
        // Each start resets the sub-stage to 1.
        EXPECT_EQ(Play().m_nSubStage, 1);
    }
}

}  // namespace
