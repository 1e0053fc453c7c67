// F1's save on the main thread through the dialog as a script answers it:
// the replay written under the proposed name; nothing written when the
// player cancels or says no to writing over a file; a file that cannot be
// written is told, and the recording stays for another try.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/dialog/replay_save_request.h"
#include "app/frame/frame_services.h"
#include "app/play/replay_services.h"
#include "core/close_request.h"
#include "data/game_folder.h"
#include "data/stage/stage_store.h"
#include "data/stage_test_support.h"
#include "data/user/play_data.h"
#include "data/user/replay_data.h"
#include "data/user/replay_file.h"
#include "gfx/gfx_startup.h"
#include "support/scripted_headless.h"

namespace {

class ReplaySaveRequest : public cGameFolderTest {
protected:
    void SetUp() override {
        cGameFolderTest::SetUp();
        ResetCloseRequests();
        MakeDir("user_data/rpl4");
        cRuntime& rt = *runtime;
        rt.Stages().pristine = SmallStage();
        rt.Stages().RestoreWorking();
        rt.Play().SetStagePath("data\\stg4\\cave.stg4_576");
        cReplayData& current = ReplayRecording(rt, 0);
        current.m_nSeed = 31;
        for (int f = 0; f < 90; ++f) current.Record(static_cast<uint16_t>(f < 45 ? 2 : 1), 0);
        ReplayStart(rt, 0).NewGame(3, false);
        ReplayStart(rt, 0).m_nTotalScore = 500;
        ReplayAttempt(rt, 0).stage = std::make_shared<const cStageData>(SmallStage());
    }
    void TearDown() override {
        GfxShutDown(false);
        cGameFolderTest::TearDown();
    }

    // Runs the save of buffer 0 with the dialog driven by `script`.
    int Save(const std::string& script) {
        cScriptedHeadless host;
        EXPECT_TRUE(host.Start(runtime, script, 200));
        EXPECT_TRUE(FrameEnsureDrawingLayer(*runtime));
        const int result = SaveReplayThroughDialog(*runtime, 0);
        GfxShutDown(false);
        return result;
    }
    static std::string Contents(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    cTestRuntime runtime;
};

TEST_F(ReplaySaveRequest, TheProposedNameIsWrittenAndReadsBack) {
    ASSERT_EQ(Save("3 Return\n"), 1);
    cStageData stage;
    cReplayData recording;
    cPlayData start;
    ASSERT_EQ(LoadReplayFile("user_data\\rpl4\\cave_00.rpl4_576", stage, recording, start), eUserFileLoad::Loaded);
    EXPECT_EQ(recording.m_nSeed, 31);
    EXPECT_EQ(recording.Frames(), 90);
    EXPECT_EQ(start.m_nTotalScore, 500);
    EXPECT_EQ(stage.m_strName, "small");
    EXPECT_TRUE(boxes.empty());
    // The next save proposes the next name.
    ForgetGamePathCache();
    EXPECT_EQ(ProposedReplayName(*runtime, 0), "cave_01.rpl4_576");
}

TEST_F(ReplaySaveRequest, CancelOrNoToWritingOverLeavesEveryFileAsItWas) {
    ASSERT_EQ(Save("3 Escape\n"), 0);
    EXPECT_TRUE(std::filesystem::is_empty("user_data/rpl4"));

    // Every proposed name is taken: the dialog proposes the last and asks.
    for (int i = 0; i <= 8; ++i)
        for (int j = 0; j <= 8; ++j)
            std::ofstream("user_data/rpl4/cave_" + std::to_string(i) + std::to_string(j) + ".rpl4_576") << "mine";
    ForgetGamePathCache();
    answerYes = false;
    ASSERT_EQ(Save("3 Return\n6 Escape\n"), 0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "cave_88.rpl4_576 は既に存在します。\n上書きしますか？");
    EXPECT_EQ(Contents("user_data/rpl4/cave_88.rpl4_576"), "mine");

    boxes.clear();
    answerYes = true;
    ASSERT_EQ(Save("3 Return\n"), 1);
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_NE(Contents("user_data/rpl4/cave_88.rpl4_576"), "mine");
}

TEST_F(ReplaySaveRequest, AFileThatCannotBeWrittenIsToldAndTheRecordingStays) {
    std::filesystem::remove_all("user_data/rpl4");
    std::ofstream("user_data/rpl4") << "a file where the folder should be";
    ForgetGamePathCache();
    ASSERT_EQ(Save("3 Return\n"), 0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("を保存できませんでした！"), std::string::npos) << boxes[0];
    EXPECT_EQ(CloseRequestCount(), 0) << "the stage goes on";
    EXPECT_EQ(ReplayRecording(*runtime, 0).Frames(), 90);
    EXPECT_EQ(ReplayRecording(*runtime, 0).m_nSeed, 31);
}

}  // namespace
