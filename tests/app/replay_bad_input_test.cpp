// Replay files come from other players: a file that is cut short, lies
// about its counts, carries a stage or a play record that does not parse,
// or holds no frame is refused with a message and changes nothing (the
// title stays); one whose runs are odd but readable plays safely. Nothing
// crashes, closes the program or reads past a list.
#include <fstream>
#include <iterator>

#include "core/log.h"
#include "data/byte_builder.h"
#include "data/user/replay_file.h"
#include "replay_fixture.h"

namespace {

// The recording as the file stores it.
struct cRuns {
    int32_t seed = 7;
    std::vector<int16_t> dirs{2, 0, 1};
    std::vector<int16_t> buttons{0, 1};
    std::vector<int32_t> dirLengths{30, 10, 20};
    std::vector<int32_t> buttonLengths{40, 20};
    // Counts written instead of the true ones (-1: the true one).
    int64_t dirCount = -1, buttonCount = -1, dirLengthCount = -1, buttonLengthCount = -1;

    std::vector<uint8_t> Bytes() const {
        cBytes b;
        b.U32(1).I32(seed).U32(0);
        auto count = [&](int64_t lie, size_t n) { b.U32(static_cast<uint32_t>(lie >= 0 ? lie : static_cast<int64_t>(n))); };
        count(dirCount, dirs.size());
        for (int16_t v : dirs) b.U16(static_cast<uint16_t>(v));
        count(buttonCount, buttons.size());
        for (int16_t v : buttons) b.U16(static_cast<uint16_t>(v));
        count(dirLengthCount, dirLengths.size());
        for (int32_t n : dirLengths) b.I32(n);
        count(buttonLengthCount, buttonLengths.size());
        for (int32_t n : buttonLengths) b.I32(n);
        return b.b;
    }
};

class ReplayBadInput : public cReplayScene {
protected:
    void SetUp() override {
        cReplayScene::SetUp();
        // The parts of a good file: the version and stage, the recording, the play record.
        cStageData stage = Stage1();
        cReplayData recording;
        for (int f = 0; f < 60; ++f) recording.Record(0, 0);
        cPlayData start;
        start.NewGame(3, false);
        ASSERT_TRUE(SaveReplayFile("user_data\\rpl4\\good.rpl4_576", stage, recording, start));
        const std::vector<uint8_t> whole = Read("user_data/rpl4/good.rpl4_576");
        // The stage ends where a stage file of it would; the recording of one
        // run per channel takes 40 bytes.
        const size_t stageEnd = StageBytes(stage).size();
        const size_t recordingSize = 40;
        ASSERT_GT(whole.size(), stageEnd + recordingSize);
        head.assign(whole.begin(), whole.begin() + static_cast<long>(stageEnd));
        tail.assign(whole.begin() + static_cast<long>(stageEnd + recordingSize), whole.end());
        cRuns same;
        same.seed = 0;
        same.dirs = same.buttons = {0};
        same.dirLengths = same.buttonLengths = {60};
        ASSERT_EQ(Compose(same.Bytes()), whole) << "the parts put together again";
    }

    static std::vector<uint8_t> Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::vector<uint8_t> Compose(const std::vector<uint8_t>& recording) const {
        std::vector<uint8_t> bytes = head;
        bytes.insert(bytes.end(), recording.begin(), recording.end());
        bytes.insert(bytes.end(), tail.begin(), tail.end());
        return bytes;
    }

    std::vector<uint8_t> head, tail;
};

TEST_F(ReplayBadInput, DamagedFilesAreRefusedWithAMessageAndChangeNothing) {
    const std::vector<uint8_t> good = Compose(cRuns{}.Bytes());
    auto cut = [&](size_t keep) { return std::vector<uint8_t>(good.begin(), good.begin() + static_cast<long>(keep)); };
    auto with = [&](auto change) {
        cRuns r;
        change(r);
        return Compose(r.Bytes());
    };
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"the version alone", cut(4)},
        {"cut inside the stage", cut(head.size() / 2)},
        {"cut inside the recording", cut(head.size() + 10)},
        {"cut inside the play record", cut(good.size() - 3)},
        {"bytes after the play record", [&] {
             auto b = good;
             b.insert(b.end(), {1, 2, 3, 4});
             return b;
         }()},
        {"a stage that does not parse", [&] {
             auto b = good;
             std::fill(b.begin() + 4, b.begin() + 40, 0xFF);
             return b;
         }()},
        {"half a play record", cut(good.size() - tail.size() / 2)},
        {"a play record with a field more", [&] {
             auto b = good;
             b[good.size() - tail.size()] += 1;  // its field count
             return b;
         }()},
        {"a direction count of 2^32 - 1", with([](cRuns& r) { r.dirCount = 0xFFFFFFFF; })},
        {"a run-length count of 2^31", with([](cRuns& r) { r.dirLengthCount = 0x80000000; })},
        {"more button values than lengths", with([](cRuns& r) { r.buttons.push_back(4); })},
        {"fewer direction values than lengths", with([](cRuns& r) { r.dirs.pop_back(); })},
        {"a recording of zero frames", with([](cRuns& r) {
             r.dirs.clear();
             r.dirLengths.clear();
             r.buttons.clear();
             r.buttonLengths.clear();
         })},
    };
    cPlayData& play = runtime->Play();
    play.m_nTotalScore = 321;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.clear();
        WriteFile("user_data/rpl4/bad.rpl4_576", c.bytes);
        ForgetGamePathCache();
        EXPECT_FALSE(LoadReplayForPlay(*runtime, "user_data\\rpl4\\bad.rpl4_576", ePathTrust::Player));
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_NE(boxes[0].find("が読み込めません！"), std::string::npos) << boxes[0];
        EXPECT_EQ(play.m_nTotalScore, 321);
        EXPECT_TRUE(!runtime->pReplay[0] || runtime->pReplay[0]->Empty());
    }
    EXPECT_EQ(CloseRequestCount(), 0);
}

// Runs that the game never records but a file may hold: each plays 600
// frames without reading past its lists.
TEST_F(ReplayBadInput, OddRunsPlaySafely) {
    ASSERT_TRUE(ReportLogOpen((std::filesystem::current_path() / "Report_Game.txt").string()));
    struct Case {
        const char* name;
        std::vector<int32_t> dirLengths;
        std::vector<int32_t> buttonLengths;
        int64_t frames;  // as the recording counts them
    } cases[] = {
        {"runs of length 0 play one frame", {0, 0, 0}, {0, 0}, 2},
        {"a run of length 2^31 (stored negative) plays one frame", {INT32_MIN, 5, 5}, {INT32_MIN, 10}, 11},
        {"a run of the longest length holds on", {INT32_MAX, 1, 1}, {INT32_MAX, 1}, int64_t{INT32_MAX} + 1},
        {"channels of different lengths end with the shorter", {100, 100, 100}, {10, 10}, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cRuns r;
        r.dirLengths = c.dirLengths;
        r.buttonLengths = c.buttonLengths;
        WriteFile("user_data/rpl4/odd.rpl4_576", Compose(r.Bytes()));
        ForgetGamePathCache();
        runtime->Session().m_nGameMode = REPLAY_GAME_MODE;
        ASSERT_TRUE(LoadReplayForPlay(*runtime, "user_data\\rpl4\\odd.rpl4_576", ePathTrust::Player));
        EXPECT_EQ(runtime->pReplay[0]->Frames(), c.frames);
        EnterScene();
        for (int i = 0; i < 600; ++i) Sm().Frame();
        EXPECT_TRUE(State() == STAGE_PLAY || State() == STAGE_BANNER);
        const cReplayData& replay = *runtime->pReplay[0];
        EXPECT_LE(replay.m_nDirRun, replay.m_vecDirValues.size());
        EXPECT_LE(replay.m_nButtonRun, replay.m_vecButtonValues.size());
        Sm().DestroyAll();
    }
    EXPECT_EQ(CloseRequestCount(), 0);
    std::ifstream in(ReportLogPath());
    const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(log.find("err V["), std::string::npos) << log;
}

}  // namespace
