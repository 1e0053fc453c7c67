// Playing a replay back in the stage scene: a recording of N frames plays
// exactly N frames with the live attempt's states and then starts again;
// every loop starts from the play record the replay carries; a replay
// records nothing; older replays start from the play record as it stands.
#include "data/data_version.h"
#include "data/user/replay_file.h"
#include "replay_fixture.h"

namespace {

class ReplayPlayback : public cReplayScene {
protected:
    // A live attempt of `frames` frames at the small stage, saved with F1 to
    // `path`; the state hash after each of its play frames.
    std::vector<uint64_t> RecordAndSave(const std::string& path, int frames) {
        savePath = path;
        Enter(Stage1(), 3);
        EXPECT_TRUE(Reach(STAGE_PLAY));
        std::vector<uint64_t> hashes = PlayWithKeys(frames);
        Tap(kF1);
        EXPECT_EQ(saves.size(), 1u);
        Sm().DestroyAll();
        return hashes;
    }

    // The title's replay entry with `path`.
    bool StartReplay(const std::string& path) {
        runtime->Session().m_nGameMode = REPLAY_GAME_MODE;
        runtime->Session().m_nPlayKind = REPLAY_PLAY_KIND;
        if (!LoadReplayForPlay(*runtime, path, ePathTrust::Player)) return false;
        EnterScene();
        return true;
    }

    // Play frames until the replay starts again (at most `limit` frames):
    // the state hash after each.
    std::vector<uint64_t> PlayOneLoop(int limit = 1000) {
        std::vector<uint64_t> hashes;
        EXPECT_TRUE(Reach(STAGE_PLAY));
        for (int i = 0; i < limit; ++i) {
            keys.keys.clear();
            // The viewer's keys are no input of the replayed hero.
            if (i % 2) keys.Press(host::vk::Left);
            Sm().Frame();
            if (State() != STAGE_PLAY) break;
            hashes.push_back(Stage()->World().StateHash());
        }
        keys.keys.clear();
        return hashes;
    }

    // A replay file of the small stage whose recording holds `frames` frames
    // and whose play record is `start`.
    void WriteReplay(const std::string& gamePath, const cPlayData& start, int frames) {
        cStageData stage = Stage1();
        cReplayData recording;
        recording.m_nSeed = 4242;
        for (int f = 0; f < frames; ++f) recording.Record(static_cast<uint16_t>((f / 4) % 2 ? 2 : 0), 0);
        cPlayData snapshot = start;
        ASSERT_TRUE(SaveReplayFile(gamePath, stage, recording, snapshot));
    }
};

TEST_F(ReplayPlayback, NFramesPlayAsTheLiveAttemptPlayedThemAndThenStartAgain) {
    const int n = 75;
    const std::vector<uint64_t> live = RecordAndSave("user_data\\rpl4\\small_00.rpl4_576", n);
    ASSERT_EQ(live.size(), static_cast<size_t>(n));

    ASSERT_TRUE(StartReplay("user_data\\rpl4\\small_00.rpl4_576"));
    EXPECT_EQ(runtime->pReplay[0]->Frames(), n);
    const std::vector<uint16_t> runs(runtime->pReplay[0]->m_vecDirValues.begin(),
                                     runtime->pReplay[0]->m_vecDirValues.end());
    EXPECT_EQ(PlayOneLoop(), live) << "exactly N frames, each as the attempt played it";
    EXPECT_EQ(State(), STAGE_BANNER) << "then the stage starts again";
    EXPECT_EQ(PlayFrames(), 0);
    EXPECT_EQ(PlayOneLoop(), live) << "and plays the same again";

    // Playback recorded nothing and F1 offers nothing.
    EXPECT_EQ(runtime->pReplay[0]->Frames(), n);
    EXPECT_EQ(std::vector<uint16_t>(runtime->pReplay[0]->m_vecDirValues.begin(),
                                    runtime->pReplay[0]->m_vecDirValues.end()),
              runs);
    EXPECT_TRUE(runtime->pReplay[1]->Empty());
    ASSERT_TRUE(Reach(STAGE_PLAY));
    Tap(kF1);
    EXPECT_EQ(saves.size(), 1u) << "only the live attempt's save";
}

// Pausing during the live attempt (with a button held through the resume)
// and pausing while watching change nothing the replay shows.
TEST_F(ReplayPlayback, PausesInTheAttemptOrInThePlaybackChangeNothing) {
    savePath = "user_data\\rpl4\\paused.rpl4_576";
    Enter(Stage1(), 3);
    ASSERT_TRUE(Reach(STAGE_PLAY));
    std::vector<uint64_t> live = PlayWithKeys(20);
    Tap(host::vk::Space);
    ASSERT_EQ(State(), STAGE_PAUSE);
    Sm().Frame();
    keys.Press(kX);  // cancel resumes; X stays held
    Sm().Frame();
    ASSERT_EQ(State(), STAGE_PLAY);
    for (int i = 0; i < 10; ++i) {
        Sm().Frame();
        live.push_back(Stage()->World().StateHash());
    }
    keys.keys.clear();
    for (uint64_t h : PlayWithKeys(20)) live.push_back(h);
    Tap(kF1);
    Sm().DestroyAll();

    ASSERT_TRUE(StartReplay("user_data\\rpl4\\paused.rpl4_576"));
    ASSERT_TRUE(Reach(STAGE_PLAY));
    std::vector<uint64_t> played;
    for (int i = 0; i < 50; ++i) {
        if (i == 15) {
            // The viewer pauses and resumes with a button held.
            Tap(host::vk::Space);
            ASSERT_EQ(State(), STAGE_PAUSE);
            Sm().Frame();
            keys.Press(kX);
            Sm().Frame();
            ASSERT_EQ(State(), STAGE_PLAY);
        }
        Sm().Frame();
        played.push_back(Stage()->World().StateHash());
    }
    keys.keys.clear();
    EXPECT_EQ(played, live);
}

// Every loop starts from the play record the replay carries, not from a new
// game's: lives, score and variables as the recorded attempt had them.
TEST_F(ReplayPlayback, EveryLoopStartsFromThePlayRecordTheReplayCarries) {
    cPlayData start;
    start.NewGame(9, false);
    start.m_nLives = 7;
    start.m_nTotalScore = 1234;
    start.SetVariable(5, 42);
    start.SetStagePath("data\\stg4\\small.stg4_576");
    WriteReplay("user_data\\rpl4\\carried.rpl4_576", start, 30);
    runtime->Play().NewGame(3, false);

    ASSERT_TRUE(StartReplay("user_data\\rpl4\\carried.rpl4_576"));
    for (int loop = 0; loop < 2; ++loop) {
        SCOPED_TRACE(loop);
        ASSERT_TRUE(Reach(STAGE_PLAY));
        EXPECT_EQ(Stage()->World().m_nSeed, 4242u) << "the replay's seed";
        cPlayData& play = runtime->Play();
        EXPECT_EQ(play.m_nLives, 7);
        EXPECT_EQ(play.m_nTotalScore, 1234);
        EXPECT_EQ(play.Variable(5), 42);
        EXPECT_EQ(play.m_nStartLives, 7);
        // What the stage does to them is undone by the next loop.
        play.m_nLives = 1;
        play.m_nTotalScore = 5;
        play.SetVariable(5, 999);
        EXPECT_EQ(PlayOneLoop().size(), 30u);
    }
}

TEST_F(ReplayPlayback, AVersion172ReplayStartsFromThePlayRecordAsItStands) {
    cPlayData start;
    start.m_nTotalScore = 1234;
    {
        cScopedSaveVersion old(172);
        WriteReplay("user_data\\rpl4\\old.rpl4_172", start, 20);
    }
    cPlayData& play = runtime->Play();
    play.NewGame(5, false);
    play.m_nTotalScore = 77;
    play.SetVariable(3, 33);
    ASSERT_TRUE(StartReplay("user_data\\rpl4\\old.rpl4_172"));
    EXPECT_EQ(play.m_nTotalScore, 77);
    ASSERT_TRUE(Reach(STAGE_PLAY));
    EXPECT_EQ(play.m_nTotalScore, 77);
    EXPECT_EQ(play.Variable(3), 33);
    EXPECT_EQ(PlayOneLoop().size(), 20u);
    ASSERT_TRUE(Reach(STAGE_PLAY));
    EXPECT_EQ(play.m_nTotalScore, 77);
}

// The hero's death in a replay starts the replay again (no life is lost,
// no continue menu).
TEST_F(ReplayPlayback, TheHerosDeathStartsTheReplayAgain) {
    cStageData lethal = Stage1();
    for (cBlockData& b : lethal.m_vBlocks) b.m_nHitType = 2;
    cReplayData recording;
    for (int f = 0; f < 600; ++f) recording.Record(0, 0);
    cPlayData start;
    start.NewGame(3, false);
    ASSERT_TRUE(SaveReplayFile("user_data\\rpl4\\pit.rpl4_576", lethal, recording, start));
    ASSERT_TRUE(StartReplay("user_data\\rpl4\\pit.rpl4_576"));
    ASSERT_TRUE(Reach(STAGE_PLAY));
    ASSERT_TRUE(RunUntil([&] { return State() != STAGE_PLAY; }));
    EXPECT_EQ(State(), STAGE_BANNER);
    EXPECT_LT(PlayFrames(), 600);
    EXPECT_EQ(runtime->Play().m_nLives, 2);
    EXPECT_FALSE(Stage()->World().HeroDead());
}

// A clear in a replay shows the result screen; once the viewer confirms,
// the replay starts again from its beginning and its play record (the
// clear's totals and carried values are not kept).
TEST_F(ReplayPlayback, TheClearStartsTheReplayAgainAfterTheResultScreen) {
    cPlayData start;
    start.NewGame(4, false);
    start.m_nTotalScore = 600;
    start.SetStagePath("data\\stg4\\small.stg4_576");
    WriteReplay("user_data\\rpl4\\clear.rpl4_576", start, 300);
    ASSERT_TRUE(StartReplay("user_data\\rpl4\\clear.rpl4_576"));
    ASSERT_TRUE(Reach(STAGE_PLAY));
    for (int i = 0; i < 20; ++i) Sm().Frame();
    runtime->Play().m_nStageScore = 250;
    Stage()->World().m_nEndRequest = END_CLEAR;
    ASSERT_TRUE(RunUntil([&] { return State() != STAGE_PLAY; }));
    ASSERT_EQ(State(), STAGE_RESULT);
    EXPECT_EQ(runtime->Play().m_nTotalScore, 850);
    for (int i = 0; i < 60; ++i) Sm().Frame();
    keys.Press(kZ);
    ASSERT_TRUE(RunUntil([&] { return State() == STAGE_BANNER; }));
    keys.keys.clear();
    EXPECT_EQ(Sm().m_nScene, SCENE_STAGE);
    EXPECT_EQ(PlayFrames(), 0);
    EXPECT_EQ(runtime->Play().m_nTotalScore, 600);
    EXPECT_EQ(runtime->Play().m_nStageScore, 0);
    EXPECT_EQ(PlayOneLoop().size(), 300u) << "the whole recording again";
}

}  // namespace
