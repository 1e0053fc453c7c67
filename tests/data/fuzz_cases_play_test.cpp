// The kept inputs of the load-and-play fuzzers (tests/data/fuzz_cases/stage
// and .../replay) read and played headless the way fuzz_stage_play and
// fuzz_replay_play play them, in the built demo game: each one loads or is
// refused, and what loads plays without an error the runtime would close on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "data/game_path.h"
#include "data/stage/stage_data.h"
#include "data/stage/stage_file.h"
#include "data/user/play_data.h"
#include "data/user/replay_data.h"
#include "data/user/replay_file.h"
#include "fuzz_project.h"
#include "headless_play.h"
#include "stage_play_input.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFrames = 300;
constexpr uint16_t kLeft = 1, kRight = 2, kJump = 1;

std::vector<uint8_t> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), {});
}

// A stage file with a play script behind it, as fuzz_stage_play reads one.
std::vector<uint8_t> WithScript(std::vector<uint8_t> bytes, const std::vector<uint8_t>& script) {
    bytes.insert(bytes.end(), script.begin(), script.end());
    bytes.push_back(static_cast<uint8_t>(script.size() & 0xFF));
    bytes.push_back(static_cast<uint8_t>(script.size() >> 8));
    return bytes;
}

TEST(FuzzCases, StageInputsSplitIntoTheStageAndItsScript) {
    struct cCase {
        const char* what;
        std::vector<uint8_t> bytes;
        size_t stageSize;
        uint32_t seed;
        size_t frames;
        cStageInput first;
    };
    const std::vector<cCase> cases = {
        {"too short for a length", {7}, 1, 0, 0, {}},
        {"no script", {1, 2, 3, 0, 0}, 3, 0, 0, {}},
        {"seed and two runs", {9, 9, 0x2A, 0, 0, 0, 0x32, 0x05, 0x01, 0x01, 0, 0, 10, 0}, 2, 42, 5, {2, 0x105}},
        {"a run cut short is not read", {9, 0x2A, 0, 0, 0, 0x32, 5, 6, 0}, 1, 42, 0, {}},
        {"a length beyond the input takes it all", {0x10, 0, 0, 0, 0x01, 0, 0, 0xFF, 0xFF}, 0, 0x10, 1, {1, 0}},
    };
    for (const cCase& c : cases) {
        const cStagePlayInput in = SplitStagePlayInput(c.bytes.data(), c.bytes.size(), 600);
        EXPECT_EQ(in.stage, c.bytes.data()) << c.what;
        EXPECT_EQ(in.stageSize, c.stageSize) << c.what;
        EXPECT_EQ(in.seed, c.seed) << c.what;
        EXPECT_EQ(in.frames.size(), c.frames) << c.what;
        EXPECT_EQ(ScriptFrame(in, 0), c.first) << c.what;
    }
    // The script repeats; runs past the frames played are not read.
    const std::vector<uint8_t> twoRuns = {0, 0, 0, 0, 0x01, 0, 0, 0x02, 0, 0, 10, 0};
    const cStagePlayInput in = SplitStagePlayInput(twoRuns.data(), twoRuns.size(), 600);
    EXPECT_EQ(ScriptFrame(in, 3).wDir, 2);
    EXPECT_EQ(ScriptFrame(in, 4).wDir, 1);
    EXPECT_EQ(SplitStagePlayInput(twoRuns.data(), twoRuns.size(), 1).frames.size(), 1u);
}

// The built demo game's project, its folder current as the fuzzers run in it.
class FuzzCasesPlay : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = fs::current_path();
        const fs::path demo = fs::path(QUORVEL_BUILD_DIR) / "games" / "demo";
        ASSERT_TRUE(fs::is_directory(demo / "data" / "stg4")) << "the demo game is not built";
        fs::current_path(demo);
        ForgetGamePathCache();
        ASSERT_TRUE(project_.LoadFromCurrentFolder());
    }
    void TearDown() override {
        std::error_code ec;
        fs::current_path(previous_, ec);
        ForgetGamePathCache();
    }
    std::vector<uint8_t> DemoStage(const char* name) const { return ReadBytes(fs::path("data") / "stg4" / name); }

    cFuzzProject project_;
    fs::path previous_;
};

TEST_F(FuzzCasesPlay, EveryKeptStageAndReplayInputPlaysWithoutAnError) {
    const fs::path root = fs::path(QUORVEL_SOURCE_DIR) / "tests" / "data" / "fuzz_cases";
    int replayed = 0;
    for (const char* kind : {"stage", "replay"}) {
        for (const auto& file : fs::directory_iterator(root / kind)) {
            const std::vector<uint8_t> bytes = ReadBytes(file.path());
            const cHeadlessPlay play = std::string(kind) == "stage"
                                           ? PlayStageInput(project_, bytes.data(), bytes.size(), kFrames)
                                           : PlayReplayInput(project_, bytes.data(), bytes.size(), kFrames);
            EXPECT_FALSE(play.fatal) << file.path() << " after " << play.frames << " frames: " << play.fatalText;
            if (play.loaded) {
                EXPECT_GT(play.setUps, 0) << file.path();
            }
            ++replayed;
        }
    }
    RecordProperty("played", replayed);
}

TEST_F(FuzzCasesPlay, ADemoStageWithAScriptPlaysInFreePlay) {
    const std::vector<uint8_t> stage = DemoStage("meadow.stg4_576");
    ASSERT_FALSE(stage.empty());
    // Seed 5; right for 16 frames, then right with a jump for 8.
    const std::vector<uint8_t> bytes = WithScript(stage, {5, 0, 0, 0, 0xF2, 0, 0, 0x72, kJump, 0});
    const cHeadlessPlay play = PlayStageInput(project_, bytes.data(), bytes.size(), kFrames);
    EXPECT_TRUE(play.loaded);
    EXPECT_FALSE(play.fatal) << play.fatalText;
    EXPECT_EQ(play.frames, kFrames);
    EXPECT_GE(play.setUps, 1);

    // A stage cut short fails the damage check: refused, not played.
    std::vector<uint8_t> cut(stage.begin(), stage.end() - 1);
    const cHeadlessPlay damaged = PlayStageInput(project_, WithScript(cut, {}).data(), cut.size() + 2, kFrames);
    EXPECT_FALSE(damaged.loaded);
    EXPECT_EQ(damaged.frames, 0);
}

TEST_F(FuzzCasesPlay, ARecordedDemoReplayPlaysBackAndStartsAgainAtItsEnd) {
    cStageData stage;
    ASSERT_EQ(LoadStage(fs::absolute("data/stg4/meadow.stg4_576").string(), false, stage, project_.context, {},
                        nullptr, ePathTrust::Player),
              1);
    cReplayData recording;
    recording.m_nSeed = 7;
    for (int f = 0; f < 100; ++f) recording.Record(f < 60 ? kRight : kLeft, f % 20 < 5 ? kJump : 0);
    cPlayData start;
    start.NewGame(3, false);
    const std::string path = project_.Scratch() + "/control.rpl4_576";
    ASSERT_TRUE(SaveReplayFile(path, stage, recording, start, project_.context.rules));
    const std::vector<uint8_t> bytes = ReadBytes(path);

    const cHeadlessPlay play = PlayReplayInput(project_, bytes.data(), bytes.size(), kFrames);
    EXPECT_TRUE(play.loaded);
    EXPECT_FALSE(play.fatal) << play.fatalText;
    // The recording's end takes a frame of the loop to start the replay again.
    EXPECT_GE(play.setUps, 3);
    EXPECT_GT(play.frames, kFrames - 5);
}

}  // namespace
