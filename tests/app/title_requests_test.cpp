// The title's starts through a file: a replay loaded for playback (or left
// alone when it cannot be), and --free / --replay at start-up.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/play/play_start.h"
#include "app/play/replay_services.h"
#include "app/scenes/title_requests.h"
#include "data/stage/stage_store.h"
#include "data/user/replay_data.h"
#include "data/user/replay_file.h"
#include "play_fixture.h"

namespace {

// Every test starts from a known stage named before, its stage key and a total score of 11, so a
// failed load can be shown to leave them all in place.
class TitleRequests : public cPlayFixture {
protected:
    void SetUp() override {
        cPlayFixture::SetUp();
        // What stands before a replay is chosen: another stage, another game.
        Rt().Stages().pristine = SmallStage();
        Rt().Stages().pristine.m_strName = "before";
        // Copies the pristine stage into the working one, so both carry the name before.
        Rt().Stages().RestoreWorking();
        Play().m_strStageKey = "data\\stg4\\before.";
        Play().m_nTotalScore = 11;
    }

    // A replay of a small stage named `stageName` with a recording of three
    // runs and a snapshot whose total score is 55.
    void WriteReplay(const std::string& gamePath, const std::string& stageName, bool withHero = true) {
        cStageData stage = SmallStage();
        stage.m_strName = stageName;
        // Clearing the characters leaves the stage without a hero, which loading refuses.
        if (!withHero) stage.m_vCharas.clear();
        cReplayData recording;
        recording.m_nSeed = 99;
        for (int f = 0; f < 30; ++f) recording.Record(static_cast<uint16_t>(f < 10 ? 0 : 2), f < 20 ? 0 : 1);
        cPlayData snapshot;
        snapshot.m_strStageKey = "data\\stg4\\" + stageName + ".";
        snapshot.m_nTotalScore = 55;
        // ASSERT_TRUE here returns only from this helper; the calling test goes on.
        ASSERT_TRUE(SaveReplayFile(gamePath, stage, recording, snapshot));
    }

    void ExpectUnchanged() {
        EXPECT_EQ(Rt().Stages().pristine.m_strName, "before");
        EXPECT_EQ(Rt().Stages().working.m_strName, "before");
        EXPECT_EQ(Play().m_strStageKey, "data\\stg4\\before.");
        EXPECT_EQ(Play().m_nTotalScore, 11);
        // Replay slot 0 may be absent, or present but empty; either counts as untouched.
        EXPECT_TRUE(!runtime->pReplay[0] || runtime->pReplay[0]->Empty());
        EXPECT_EQ(Rt().Session().m_strFilePath, "");
    }
};

}  // namespace

// A good replay replaces both stage copies, takes the stage key and score from its snapshot, fills
// slot 0 with seed 99 and thirty frames, and records its path, all with no message box.
TEST_F(TitleRequests, AReplayBringsItsStageRecordingAndPlayRecord) {
    WriteReplay("user_data\\rpl4\\cave_00.rpl4_576", "cave");
    ASSERT_TRUE(LoadReplayForPlay(Rt(), "user_data\\rpl4\\cave_00.rpl4_576", ePathTrust::GameData));
    EXPECT_EQ(Rt().Stages().pristine.m_strName, "cave");
    EXPECT_EQ(Rt().Stages().working.m_strName, "cave");
    EXPECT_EQ(Play().m_strStageKey, "data\\stg4\\cave.");
    EXPECT_EQ(Play().m_nTotalScore, 55);
    ASSERT_TRUE(runtime->pReplay[0]);
    EXPECT_EQ(runtime->pReplay[0]->m_nSeed, 99);
    EXPECT_EQ(runtime->pReplay[0]->Frames(), 30);
    EXPECT_EQ(runtime->pReplay[0]->m_nDirRun, 0u) << "playback starts at the beginning";
    EXPECT_EQ(Rt().Session().m_strFilePath, "user_data\\rpl4\\cave_00.rpl4_576");
    EXPECT_TRUE(boxes.empty());
}

TEST_F(TitleRequests, AReplayThatCannotBeReadChangesNothing) {
    WriteReplay("user_data\\rpl4\\cave_00.rpl4_576", "cave");
    // The backslash game path is found through the forward-slash host path, so the file saved
    // above is the one cut to half its size.
    auto size = std::filesystem::file_size("user_data/rpl4/cave_00.rpl4_576");
    std::filesystem::resize_file("user_data/rpl4/cave_00.rpl4_576", size / 2);

    struct Case {
        const char* path;
        ePathTrust trust;
    } cases[] = {
        {"user_data\\rpl4\\cave_00.rpl4_576", ePathTrust::GameData},  // cut in half
        {"user_data\\rpl4\\none.rpl4_576", ePathTrust::GameData},     // not there
        {"..\\outside.rpl4_576", ePathTrust::GameData},              // outside the game folder
    };
    // Boxes are cleared for each case, so each failure must raise exactly one box and leave all of
    // the fixture's state as set up.
    for (const Case& c : cases) {
        boxes.clear();
        EXPECT_FALSE(LoadReplayForPlay(Rt(), c.path, c.trust)) << c.path;
        ExpectUnchanged();
        ASSERT_EQ(boxes.size(), 1u) << c.path;
        EXPECT_NE(boxes[0].find("が読み込めません！"), std::string::npos) << boxes[0];
    }
    EXPECT_EQ(CloseRequestCount(), 0) << "the title stays; nothing closes";
}

TEST_F(TitleRequests, AReplayWithoutAHeroIsRefusedAndTheTitleStays) {
    // A stage without characters is refused with its own message rather than the read-failure one.
    WriteReplay("user_data\\rpl4\\empty.rpl4_576", "empty", false);
    EXPECT_FALSE(LoadReplayForPlay(Rt(), "user_data\\rpl4\\empty.rpl4_576", ePathTrust::GameData));
    ExpectUnchanged();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "主人公が配置されていないのでプレイできません！");
    EXPECT_EQ(CloseRequestCount(), 0);
}

TEST_F(TitleRequests, CommandLineStartsGoStraightToTheStage) {
    WriteStage("data/stg4/meadow.stg4_575", "meadow 575");
    WriteStage("data/stg4/meadow.stg4_576", "meadow 576");
    // Rankings are turned off for free play here, and the session's ranking flag must follow.
    Sys().m_PlayModes[PLAY_FREE].m_bRanking = 0;
    std::string exact = (std::filesystem::current_path() / "data/stg4/meadow.stg4_575").string();

    // Started from the title, a stage file runs as game mode 3, play kind 2, and the previous
    // scene records the title.
    ASSERT_TRUE(StartFromCommandLine(Rt(), exact, ""));
    EXPECT_EQ(Sm().m_nScene, SCENE_STAGE);
    EXPECT_EQ(Sm().m_nPrevScene, SCENE_TITLE);
    EXPECT_EQ(Session().m_nGameMode, 3);
    EXPECT_EQ(Session().m_nPlayKind, 2);
    EXPECT_EQ(Session().m_bRankingOn, 0);
    EXPECT_EQ(Session().m_bDirectStart, 0) << "not the editor's test play: the free-play lives and rankings apply";
    EXPECT_EQ(Rt().Stages().pristine.m_strName, "meadow 575") << "the file named, not its newest revision";
    EXPECT_EQ(Play().m_nLivesAtStart, 3);

    // A name without a revision takes the newest.
    Sm().m_nScene = SCENE_TITLE;
    std::string bare = (std::filesystem::current_path() / "data/stg4/meadow.stg4").string();
    ASSERT_TRUE(StartFromCommandLine(Rt(), bare, ""));
    EXPECT_EQ(Rt().Stages().pristine.m_strName, "meadow 576");

    // --replay wins over --free; a replay is game mode 4, play kind 3.
    Sm().m_nScene = SCENE_TITLE;
    WriteReplay("user_data\\rpl4\\cave_00.rpl4_576", "cave");
    std::string replay = (std::filesystem::current_path() / "user_data/rpl4/cave_00.rpl4_576").string();
    ASSERT_TRUE(StartFromCommandLine(Rt(), exact, replay));
    EXPECT_EQ(Sm().m_nScene, SCENE_STAGE);
    EXPECT_EQ(Session().m_nGameMode, 4);
    EXPECT_EQ(Session().m_nPlayKind, 3);
    EXPECT_EQ(Rt().Stages().pristine.m_strName, "cave");
}

TEST_F(TitleRequests, ACommandLineFileThatDoesNotLoadLeavesTheTitle) {
    // A missing file still returns true and keeps the title scene. The message names it without
    // the _576 suffix, as missing.stg4.
    ASSERT_TRUE(StartFromCommandLine(Rt(), "/nowhere/missing.stg4_576", ""));
    EXPECT_EQ(Sm().m_nScene, SCENE_TITLE);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("missing.stg4 が読み込めません！"), std::string::npos) << boxes[0];

    // A stage file named alone on the command line started the stage first: left alone.
    Sm().m_nScene = SCENE_STAGE;
    Session().m_nGameMode = 3;
    Session().m_bDirectStart = 1;
    // With the stage scene already current and direct start set, neither file is tried: the flag
    // stays 1 and no second box appears.
    ASSERT_TRUE(StartFromCommandLine(Rt(), "/nowhere/missing.stg4_576", "/nowhere/x.rpl4_576"));
    EXPECT_EQ(Session().m_bDirectStart, 1);
    EXPECT_EQ(boxes.size(), 1u);
    // Two empty paths ask for nothing and still return true.
    EXPECT_TRUE(StartFromCommandLine(Rt(), "", ""));
}
