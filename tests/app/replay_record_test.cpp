// Recording attempts at a stage and F1 / F2: which attempt each key saves,
// the refusal without an attempt, and the stage standing still while the
// save dialog is open.
#include "app/play/replay_save_keys.h"
#include "data/user/replay_file.h"
#include "replay_fixture.h"

namespace {

using eAction = cReplaySaveKeys::eAction;

// Keys held frame after frame: what each frame asks for.
TEST(ReplaySaveKeys, WhichBufferAndHowOftenARefusalSounds) {
    struct Case {
        const char* name;
        bool f1, f2, hasCurrent, hasPrevious;
        int frames;
        int saves, refusals, buffer;
    } cases[] = {
        {"F1 saves the current attempt", true, false, true, true, 1, 1, 0, 0},
        {"F2 saves the attempt before it", false, true, true, true, 1, 1, 0, 1},
        {"F1 and F2 together save the current attempt", true, true, true, true, 1, 1, 0, 0},
        {"F1 without an attempt: refused once per 60 frames", true, false, false, true, 130, 0, 3, 0},
        {"F2 without an attempt before: refused", false, true, true, false, 59, 0, 1, 1},
        {"no key: nothing", false, false, false, false, 100, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cReplaySaveKeys keys;
        int saves = 0, refusals = 0, buffer = -1;
        for (int f = 0; f < c.frames; ++f) {
            const cReplaySaveKeys::cStep step = keys.Step(c.f1, c.f2, c.hasCurrent, c.hasPrevious);
            if (step.action == eAction::None) continue;
            (step.action == eAction::Save ? saves : refusals) += 1;
            buffer = step.buffer;
        }
        EXPECT_EQ(saves, c.saves);
        EXPECT_EQ(refusals, c.refusals);
        if (saves + refusals > 0) EXPECT_EQ(buffer, c.buffer);
    }
}

TEST(ReplaySaveKeys, AKeyStillHeldAfterTheDialogCountsOnlyOnceLetGo) {
    cReplaySaveKeys keys;
    ASSERT_EQ(keys.Step(true, false, true, true).action, eAction::Save);
    keys.DialogClosed();
    for (int f = 0; f < 100; ++f) EXPECT_EQ(keys.Step(true, false, true, true).action, eAction::None);
    EXPECT_EQ(keys.Step(false, false, true, true).action, eAction::None);
    EXPECT_EQ(keys.Step(false, true, true, true).action, eAction::Save);
}

class ReplayRecord : public cReplayScene {};

TEST_F(ReplayRecord, AnAttemptIsRecordedFrameByFrameWithItsStartAndSeed) {
    Enter(Stage1(), 3);
    ASSERT_TRUE(Reach(STAGE_PLAY));
    const int before = PlayFrames();
    PlayWithKeys(40);
    const cReplayData& current = *runtime->pReplay[0];
    EXPECT_EQ(current.Frames(), PlayFrames());
    EXPECT_EQ(PlayFrames() - before, 40);
    EXPECT_GT(current.m_vecDirValues.size(), 2u) << "directions as runs";
    EXPECT_LT(current.m_vecDirValues.size(), 40u);
    EXPECT_EQ(static_cast<uint32_t>(current.m_nSeed), Stage()->World().m_nSeed);
    // The play record as the attempt started.
    EXPECT_EQ(ReplayStart(*runtime, 0).m_nLives, runtime->Play().m_nStartLives);
    EXPECT_EQ(ReplayStart(*runtime, 0).m_strStageKey, "data\\stg4\\small.");
    EXPECT_TRUE(runtime->pReplay[1]->Empty()) << "no attempt before the first";
}

TEST_F(ReplayRecord, F2RightAfterARetrySavesTheAttemptBeforeTheRetry) {
    Enter(Stage1(), 3);  // free play offers the retry
    ASSERT_TRUE(Reach(STAGE_PLAY));
    PlayWithKeys(30);
    const int32_t seed = runtime->pReplay[0]->m_nSeed;
    const int64_t frames = runtime->pReplay[0]->Frames();
    const std::vector<int16_t> dirs = runtime->pReplay[0]->m_vecDirValues;

    Tap(host::vk::Space);
    ASSERT_EQ(State(), STAGE_PAUSE);
    Sm().Frame();
    Tap(host::vk::Down);
    Sm().Frame();
    Tap(kZ);  // "リトライ"
    ASSERT_TRUE(Reach(STAGE_PLAY));
    EXPECT_TRUE(runtime->pReplay[0]->Empty());

    Tap(kF2);
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0].buffer, 1);
    const cReplayData& previous = *runtime->pReplay[1];
    EXPECT_EQ(previous.m_nSeed, seed);
    EXPECT_EQ(previous.Frames(), frames);
    EXPECT_EQ(previous.m_vecDirValues, dirs);
}

TEST_F(ReplayRecord, F1AndF2TogetherSaveTheCurrentAttempt) {
    Enter(Stage1(), 3);
    ASSERT_TRUE(Reach(STAGE_PLAY));
    PlayWithKeys(10);
    keys.Press(kF1);
    keys.Press(kF2);
    Sm().Frame();
    keys.keys.clear();
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0].buffer, 0);
}

TEST_F(ReplayRecord, NoDialogWithoutAnAttemptAndNoneWhenReplaysAreOff) {
    Enter(Stage1(), 3);
    ASSERT_TRUE(Reach(STAGE_PLAY));
    PlayWithKeys(5);
    Tap(kF2);  // no attempt before this one
    EXPECT_TRUE(saves.empty());

    runtime->System().m_bReplay = 0;
    Sm().DestroyAll();
    const int before0 = runtime->pReplay[0] ? runtime->pReplay[0]->Frames() : 0;
    const int before1 = runtime->pReplay[1] ? runtime->pReplay[1]->Frames() : 0;
    Enter(Stage1(), 3);
    ASSERT_TRUE(Reach(STAGE_PLAY));
    PlayWithKeys(5);
    Tap(kF1);
    EXPECT_TRUE(saves.empty());
    // The attempts recorded before stay as they were; nothing is added.
    EXPECT_EQ(runtime->pReplay[0] ? runtime->pReplay[0]->Frames() : 0, before0) << "nothing is recorded";
    EXPECT_EQ(runtime->pReplay[1] ? runtime->pReplay[1]->Frames() : 0, before1) << "nothing is recorded";
}

// F1 is served on the pause menu and on the result screen too: the attempt
// that cleared the stage can be kept from its result screen, with the
// clear's frame as its last.
TEST_F(ReplayRecord, F1OnThePauseMenuAndTheResultScreenSavesTheAttempt) {
    Enter(Stage1(), 3);
    ASSERT_TRUE(Reach(STAGE_PLAY));
    PlayWithKeys(10);
    Tap(host::vk::Space);
    ASSERT_EQ(State(), STAGE_PAUSE);
    const int64_t paused = runtime->pReplay[0]->Frames();
    Tap(kF1);
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0].buffer, 0);
    EXPECT_EQ(saves[0].recordedFrames, paused);
    EXPECT_EQ(State(), STAGE_PAUSE) << "the menu stays open";
    Tap(kX);  // resumes
    ASSERT_TRUE(RunUntil([&] { return State() == STAGE_PLAY; }));

    PlayWithKeys(10);
    Stage()->World().m_nEndRequest = END_CLEAR;
    ASSERT_TRUE(RunUntil([&] { return State() != STAGE_PLAY; }));
    ASSERT_EQ(State(), STAGE_RESULT);
    const int64_t cleared = runtime->pReplay[0]->Frames();
    EXPECT_EQ(cleared, PlayFrames()) << "the clear's frame is the recording's last";
    Tap(kF1);
    ASSERT_EQ(saves.size(), 2u);
    EXPECT_EQ(saves[1].recordedFrames, cleared);
    EXPECT_EQ(State(), STAGE_RESULT);
}

// While the dialog is open the stage stands where it stood; afterwards it
// goes on from that very frame, and the dialog's frame is no frame of the
// recording.
TEST_F(ReplayRecord, TheStageStandsStillWhileTheDialogIsOpen) {
    Enter(Stage1(), 3);
    ASSERT_TRUE(Reach(STAGE_PLAY));
    PlayWithKeys(20);
    const int frames = PlayFrames();
    const uint64_t hash = Stage()->World().StateHash();
    const int64_t recorded = runtime->pReplay[0]->Frames();

    keys.Press(kF1);
    Sm().Frame();
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0].playFrames, frames);
    EXPECT_EQ(saves[0].stateHash, hash);
    EXPECT_EQ(saves[0].recordedFrames, recorded);
    EXPECT_EQ(PlayFrames(), frames) << "the dialog's frame plays nothing";
    EXPECT_EQ(Stage()->World().StateHash(), hash);
    EXPECT_EQ(runtime->pReplay[0]->Frames(), recorded);

    // F1 still held plays on and does not open the dialog again.
    Sm().Frame();
    EXPECT_EQ(PlayFrames(), frames + 1);
    EXPECT_EQ(runtime->pReplay[0]->Frames(), recorded + 1);
    for (int i = 0; i < 5; ++i) Sm().Frame();
    EXPECT_EQ(saves.size(), 1u);
    keys.Release(kF1);
}

// Each attempt keeps the stage it was played on: entered from the map, the
// next stage's F2 saves the last attempt at the stage before with that
// stage and under its name (never with the stage that plays now).
TEST_F(ReplayRecord, F2OnTheNextStageSavesTheLastAttemptWithItsOwnStage) {
    savePath = "user_data\\rpl4\\before.rpl4_576";
    Enter(Stage1(), 3);
    ASSERT_TRUE(Reach(STAGE_PLAY));
    PlayWithKeys(25);
    Sm().DestroyAll();
    cStageData other = Stage1();
    other.m_strName = "other";
    Enter(other, 3);
    runtime->Play().SetStagePath("data\\stg4\\other.stg4_576");
    ASSERT_TRUE(Reach(STAGE_PLAY));
    EXPECT_EQ(runtime->pReplay[1]->Frames(), 25);
    EXPECT_EQ(ProposedReplayName(*runtime, 1), "small_00.rpl4_576");
    EXPECT_EQ(ProposedReplayName(*runtime, 0), "other_00.rpl4_576");
    Tap(kF2);
    ASSERT_EQ(saves.size(), 1u);
    cStageData stage;
    cReplayData recording;
    cPlayData start;
    ASSERT_EQ(LoadReplayFile(savePath, stage, recording, start), eUserFileLoad::Loaded);
    EXPECT_EQ(stage.m_strName, "small");
    EXPECT_EQ(recording.Frames(), 25);
    EXPECT_EQ(start.m_strStageKey, "data\\stg4\\small.");
}

// A replay watched from the title is no attempt of the player's: the stage
// played next has nothing to save with F2.
TEST_F(ReplayRecord, AWatchedReplayIsNoAttemptToSave) {
    savePath = "user_data\\rpl4\\small_00.rpl4_576";
    Enter(Stage1(), 3);
    ASSERT_TRUE(Reach(STAGE_PLAY));
    PlayWithKeys(10);
    Tap(kF1);
    Sm().DestroyAll();
    runtime->Session().m_nGameMode = REPLAY_GAME_MODE;
    ASSERT_TRUE(LoadReplayForPlay(*runtime, savePath, ePathTrust::Player));
    EnterScene();
    ASSERT_TRUE(Reach(STAGE_PLAY));
    for (int i = 0; i < 20; ++i) Sm().Frame();
    Sm().DestroyAll();
    saves.clear();
    Enter(Stage1(), 3);
    ASSERT_TRUE(Reach(STAGE_PLAY));
    Tap(kF2);
    EXPECT_TRUE(saves.empty());
}

}  // namespace
