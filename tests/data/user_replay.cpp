// Replays: recording and playback of input runs, and the replay file with its
// stage, recording and play record snapshot.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "byte_builder.h"
#include "data/user/replay_file.h"
#include "user_test_support.h"

namespace {

using usertest::cFakeEmbeddedClasses;
using usertest::cFakeStage;

// One frame of recorded input: a direction and a set of buttons.
struct cFrame {
    uint16_t dir, buttons;
    bool operator==(const cFrame&) const = default;
};

// The direction changes every 7 frames, cycling through 0, 2, 4, 0, 1, 2 and so on. The buttons
// switch between 0 and 0x81 every 3 frames. Both channels therefore form runs that are shorter
// than the input.
std::vector<cFrame> SomeInput(int frames) {
    std::vector<cFrame> input;
    for (int f = 0; f < frames; ++f)
        input.push_back({static_cast<uint16_t>((f / 7) % 3 == 0 ? 0 : 1 << ((f / 7) % 4)),
                         static_cast<uint16_t>((f / 3) % 2 ? 0x81 : 0)});
    return input;
}

std::vector<cFrame> PlayAll(cReplayData& r, int limit) {
    std::vector<cFrame> out;
    cFrame f{};
    while (static_cast<int>(out.size()) < limit && !r.PlayBack(f.dir, f.buttons)) out.push_back(f);
    return out;
}

TEST(UserReplay, AnAttemptOfNFramesPlaysExactlyNFrames) {
    std::vector<cFrame> input = SomeInput(100);
    cReplayData r;
    for (const cFrame& f : input) r.Record(f.dir, f.buttons);
    EXPECT_EQ(r.Frames(), 100);
    EXPECT_LT(r.m_vecDirValues.size(), 100u);  // runs, not frames
    EXPECT_EQ(PlayAll(r, 1000), input);
    uint16_t d = 0xFFFF, b = 0xFFFF;
    // Once the recording is exhausted, PlayBack leaves both outputs as they were.
    EXPECT_TRUE(r.PlayBack(d, b));
    EXPECT_EQ(d, 0xFFFF);  // nothing written once exhausted
    // And again from the start.
    r.ResetPlayback();
    EXPECT_EQ(PlayAll(r, 1000), input);
}

TEST(UserReplay, PlaybackEndsWithTheShorterChannel) {
    // Only a damaged file has channels of different lengths; playback ends
    // when either runs out, and Frames() says how many frames that is.
    cReplayData r;
    // The direction runs cover 3 + 4 = 7 frames, but the button run covers only 2, so playback
    // lasts 2 frames.
    r.m_vecDirValues = {1, 2};
    r.m_vecDirLengths = {3, 4};
    r.m_vecButtonValues = {5};
    r.m_vecButtonLengths = {2};
    EXPECT_EQ(r.Frames(), 2);
    EXPECT_EQ(PlayAll(r, 100).size(), 2u);
}

TEST(UserReplay, PlaybackNeverReadsPastTheValuesOrTheLengths) {
    // The loader refuses such lists; a recording made another way still
    // plays only the runs that have both a value and a length.
    cReplayData r;
    // There are three direction values but one length, giving a single run of 2 frames. The button
    // run of 5 frames outlasts it, so 2 frames play.
    r.m_vecDirValues = {1, 2, 4};
    r.m_vecDirLengths = {2};
    r.m_vecButtonValues = {3};
    r.m_vecButtonLengths = {5, 5, 5};
    EXPECT_EQ(PlayAll(r, 100).size(), 2u);
    r.ResetPlayback();
    // With five lengths, only the three runs that have a value play, one frame each. The button
    // run of 5 frames outlasts them, so 3 frames play.
    r.m_vecDirLengths = {1, 1, 1, 1, 1};
    EXPECT_EQ(PlayAll(r, 100).size(), 3u);
}

TEST(UserReplay, RunsOfNoLengthPlayOneFrameInsteadOfForever) {
    cReplayData r;
    r.m_vecDirValues = {1, 2};
    // Lengths of 0 and -4 each count as a run of one frame.
    r.m_vecDirLengths = {0, -4};
    r.m_vecButtonValues = {3};
    r.m_vecButtonLengths = {5};
    std::vector<cFrame> played = PlayAll(r, 100);
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0], (cFrame{1, 3}));
    EXPECT_EQ(played[1], (cFrame{2, 3}));
}

// A replay file of `version`: the fake stage, the recording, the snapshot.
std::vector<uint8_t> ReplayFile(uint32_t version, std::vector<int16_t> dirs, std::vector<int32_t> dirLengths) {
    cBytes b;
    b.U32(version);
    // This is the fake stage record, which loads with a width of 32 and the name "stage".
    b.U32(1).I32(32).U32(1).Text("stage").U32(2).I32(1).I32(0);
    // Only versions from 173 on have the closing value after the stage.
    if (version >= 173) b.U32(123456789);
    // -77 is the recording's seed.
    b.U32(1).I32(-77).U32(0);
    b.U32(static_cast<uint32_t>(dirs.size()));
    for (int16_t v : dirs) b.U16(static_cast<uint16_t>(v));
    // One button value, 0x10, comes between the direction values and the direction lengths. The
    // single button length of 5 follows at the end.
    b.U32(1).U16(0x10);
    b.U32(static_cast<uint32_t>(dirLengths.size()));
    for (int32_t n : dirLengths) b.I32(n);
    b.U32(1).I32(5);
    return b.b;
}

TEST(UserReplay, FileRoundTripWithStageRecordingAndSnapshot) {
    cFakeEmbeddedClasses fakes;
    usertest::cTempUserDir dir;
    cFakeStage stage;
    stage.m_nWidth = 64;
    // A name outside ASCII checks that the stage text keeps its bytes through save and load.
    stage.m_strName = "洞窟";
    cReplayData rec;
    rec.m_nSeed = 123456;
    for (const cFrame& f : SomeInput(50)) rec.Record(f.dir, f.buttons);
    cPlayData snapshot;
    snapshot.NewGame(3, false);
    snapshot.m_strStageKey = "data\\stg4\\cave.";
    snapshot.SetVariable(9, 99);

    ASSERT_TRUE(SaveReplayFile("user_data\\rpl4\\cave_00.rpl4_576", stage, rec, snapshot));
    std::vector<uint8_t> bytes = usertest::ReadBytes(dir.Disk("rpl4/cave_00.rpl4_576"));

    cFakeStage stage2;
    cReplayData rec2;
    // The playback position is set away from the start, so the load can be seen to reset it to 0.
    rec2.m_nDirRun = 3;
    cPlayData progress;
    ASSERT_EQ(LoadReplayFile("user_data\\rpl4\\cave_00.rpl4_576", stage2, rec2, progress), eUserFileLoad::Loaded);
    EXPECT_EQ(stage2.m_nWidth, 64);
    EXPECT_EQ(stage2.m_strName, "洞窟");
    EXPECT_EQ(stage2.m_nTrailer, 123456789u);
    EXPECT_EQ(rec2.m_nSeed, 123456);
    EXPECT_EQ(rec2.m_nDirRun, 0u);
    EXPECT_EQ(PlayAll(rec2, 1000), SomeInput(50));
    EXPECT_EQ(progress.m_strStageKey, "data\\stg4\\cave.");
    EXPECT_EQ(progress.Variable(9), 99);

    ASSERT_TRUE(SaveReplayFile("user_data\\rpl4\\again.rpl4_576", stage2, rec2, progress));
    // Saving the loaded parts under a new name must give back the first file's bytes exactly.
    EXPECT_EQ(usertest::ReadBytes(dir.Disk("rpl4/again.rpl4_576")), bytes);
}

TEST(UserReplay, FileLayoutOfTheRecording) {
    cFakeEmbeddedClasses fakes;
    cFakeStage stage;
    cReplayData rec;
    cPlayData progress;
    cDataReader reader = ReaderOver(ReplayFile(172, {4, 8}, {10, 20}));
    cReplayFileRef file(stage, rec, progress);
    ASSERT_TRUE(LoadDataContent(reader, file)) << reader.Error();
    // The whole file is consumed, so the builder's layout matches what the loader reads.
    EXPECT_EQ(reader.Remaining(), 0u);
    EXPECT_EQ(stage.m_nWidth, 32);
    EXPECT_EQ(rec.m_nSeed, -77);
    EXPECT_EQ(rec.m_vecDirValues, (std::vector<int16_t>{4, 8}));
    EXPECT_EQ(rec.m_vecButtonValues, (std::vector<int16_t>{0x10}));
    EXPECT_EQ(rec.m_vecDirLengths, (std::vector<int32_t>{10, 20}));
    EXPECT_EQ(rec.m_vecButtonLengths, (std::vector<int32_t>{5}));
    // A version-172 file carries no snapshot.
    EXPECT_FALSE(file.m_bHadProgress);
}

TEST(UserReplay, OldReplaysKeepTheProgressAndBadOnesChangeNothing) {
    cFakeEmbeddedClasses fakes;
    usertest::cTempUserDir dir;
    cFakeStage stage;
    cReplayData rec;
    rec.m_nSeed = 1;
    cPlayData progress;
    progress.m_nStage = 42;

    // Version 172: no closing value after the stage, no snapshot.
    usertest::WriteBytes(dir.Disk("rpl4/old.rpl4_172"), ReplayFile(172, {4}, {10}));
    // The recording is replaced, but the progress record stays as it was because the file has no
    // snapshot.
    ASSERT_EQ(LoadReplayFile("user_data\\rpl4\\old.rpl4_172", stage, rec, progress), eUserFileLoad::Loaded);
    EXPECT_EQ(rec.m_nSeed, -77);
    EXPECT_EQ(progress.m_nStage, 42);

    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"more direction values than lengths", ReplayFile(172, {4, 8, 1}, {10, 20})},
        {"fewer direction values than lengths", ReplayFile(172, {4}, {10, 20})},
        {"truncated", [] {
             auto b = ReplayFile(172, {4, 8}, {10, 20});
             b.resize(b.size() - 3);
             return b;
         }()},
        {"version 173 without the snapshot", ReplayFile(173, {4}, {10})},
    };
    for (const Case& c : cases) {
        usertest::WriteBytes(dir.Disk("rpl4/bad.rpl4_576"), c.bytes);
        // The seed is reset to 5 before each damaged case, so any change a failed load made to the
        // recording would show.
        rec.m_nSeed = 5;
        EXPECT_EQ(LoadReplayFile("user_data\\rpl4\\bad.rpl4_576", stage, rec, progress), eUserFileLoad::Damaged)
            << c.what;
        EXPECT_EQ(rec.m_nSeed, 5) << c.what;
        EXPECT_EQ(progress.m_nStage, 42) << c.what;
    }
    // A file that does not exist is reported as Missing, not as Damaged.
    EXPECT_EQ(LoadReplayFile("user_data\\rpl4\\none.rpl4_576", stage, rec, progress), eUserFileLoad::Missing);
}

}  // namespace
