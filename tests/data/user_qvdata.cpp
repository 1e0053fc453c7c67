// The player's file kinds through the qvdata tool: dump and build give back
// the same bytes, older files come out in the current layout, and check
// reports what the game would not have written.
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "byte_builder.h"
#include "data/record_filler.h"
#include "data/user/key_config_file.h"
#include "data/user/replay_file.h"
#include "data/user/user_files.h"
#include "user_test_support.h"
#include "support/qvdata_run.h"

namespace {

namespace fs = std::filesystem;

// Copies the string that UserFileBytes serializes into a byte vector, so it compares directly with
// the bytes read back from the tool's output file.
std::vector<uint8_t> Bytes(cDataFileContent& content) {
    std::string s = UserFileBytes(content);
    return std::vector<uint8_t>(s.begin(), s.end());
}

class UserQvdata : public ::testing::Test {
protected:
    void SetUp() override {
        // Every test runs the built qvdata binary, so a missing binary fails here at once instead
        // of as a series of failed commands.
        ASSERT_TRUE(fs::exists(std::string(QUORVEL_BUILD_DIR) + "/qvdata")) << "qvdata is built before the data tests";
        // The process id in the folder name keeps test processes that run at the same time out of
        // each other's files. The remove_all before creating it clears anything left from an
        // earlier run with the same id.
        dir_ = fs::path(::testing::TempDir()) / ("quorvel_user_qvdata_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path Write(const std::string& name, const std::vector<uint8_t>& bytes) {
        fs::path p = dir_ / name;
        usertest::WriteBytes(p.string(), bytes);
        return p;
    }
    // dump, then build from the JSON: the bytes of the built file.
    std::vector<uint8_t> DumpBuild(const fs::path& file, std::string* json = nullptr) {
        // The dump's standard output is the JSON itself. On a nonzero status the test goes on, and
        // the printed output shows why.
        cRun dump = Qvdata("dump '" + file.string() + "'");
        EXPECT_EQ(dump.status, 0) << dump.output;
        if (json) *json = dump.output;
        // The JSON and the rebuilt file sit beside the input with the suffixes added, so inside
        // one test each input file needs its own name.
        fs::path jsonPath = file.string() + ".json", rebuilt = file.string() + ".rebuilt";
        usertest::WriteBytes(jsonPath.string(), std::vector<uint8_t>(dump.output.begin(), dump.output.end()));
        // build takes the JSON path and then the path of the file to write. Its result is read
        // back whatever its status, so a failed build shows up as a byte mismatch as well.
        cRun build = Qvdata("build '" + jsonPath.string() + "' '" + rebuilt.string() + "'");
        EXPECT_EQ(build.status, 0) << build.output;
        return usertest::ReadBytes(rebuilt.string());
    }

    fs::path dir_;
};

TEST_F(UserQvdata, OptionsBootKeyConfigAndRankingsRoundTripByteForByte) {
    // Two seeds give each kind two different fillings, so a field that happens to round-trip for
    // one filling is still checked by the other.
    for (uint32_t seed : {5u, 23u}) {
        cFillOptions fill;
        fill.seed = seed;
        cRecordFile<cOptionData> options;
        cRecordFile<cBootData> boot;
        cRecordFile<cRankingData> ranking;
        cKeyConfigFile keys;
        FillContent(options, fill);
        FillContent(boot, fill);
        FillContent(ranking, fill);
        FillContent(keys, fill);
        struct cFile {
            const char* name;
            std::vector<uint8_t> bytes;
        } files[] = {
            {"Option.dat", Bytes(options)},
            {"Boot.dat", Bytes(boot)},
            {"cave.rkg", Bytes(ranking)},
            {"KeyConfig.dat", Bytes(keys)},
        };
        for (const cFile& f : files) {
            SCOPED_TRACE(std::string(f.name) + " seed " + std::to_string(seed));
            EXPECT_EQ(DumpBuild(Write(f.name, f.bytes)), f.bytes);
        }
    }
}

TEST_F(UserQvdata, AnOldRankingComesOutInTheCurrentLayout) {
    cBytes old;
    // The header is version 180, then two zero words, then a count of three tables. This is the
    // same layout that RankingFile builds in the ranking tests.
    old.U32(180).U32(0).U32(0).U32(3);
    // Each table holds one valid row named "abc" with the value 10 * t, so the values are 0, 10
    // and 20. Only the third table has an order of 0.
    for (int t = 0; t < 3; ++t) old.U32(1).I32(t == 2 ? 0 : 1).U32(0).U32(1).U32(2).I32(1).I32(10 * t).U32(1).Text("abc");
    std::string json;
    std::vector<uint8_t> built = DumpBuild(Write("old.rkg", old.b), &json);
    // The dump names the file's kind. The test looks for the ranking kind in the text rather than
    // parsing the JSON.
    EXPECT_NE(json.find("\"kind\": \"ranking\""), std::string::npos) << json;
    cRecordFile<cRankingData> file;
    cDataReader reader = ReaderOver(built);
    ASSERT_TRUE(LoadDataContent(reader, file)) << reader.Error();
    // An old three-table file is rebuilt with five tables. Tables 0 to 2 keep their single rows,
    // so Table(1) row 0 is 10 * 1.
    ASSERT_EQ(file.record.m_vecTables.size(), 5u);
    EXPECT_EQ(file.record.Table(1).m_vecRows[0].m_nValue, 10);
    // Table 3 did not exist in the old file, so it comes out as a new table of 20 rows.
    EXPECT_EQ(file.record.Table(3).m_vecRows.size(), 20u);
}

TEST_F(UserQvdata, CheckReportsWhatTheGameWouldNotWrite) {
    cRecordFile<cRankingData> ranking;
    ranking.record.Table(0).Insert(0, 100, "a");
    // Row 1 copies row 0 and its value becomes 500. In table 0 a larger value is better, so 500
    // ranked below 100 is the disorder that check must name.
    ranking.record.Table(0).m_vecRows[1] = ranking.record.Table(0).m_vecRows[0];
    ranking.record.Table(0).m_vecRows[1].m_nValue = 500;
    cRun check = Qvdata("check '" + Write("x.rkg", Bytes(ranking)).string() + "'");
    // Findings like this one are warnings, and check still exits with 0.
    EXPECT_EQ(check.status, 0) << check.output;
    EXPECT_NE(check.output.find("row 1 is out of order"), std::string::npos) << check.output;

    // The Option.dat bytes are built by hand so that one field holds a value the runtime would
    // change. The report gives the field's path and both values.
    cRun options = Qvdata("check '" + Write("Option.dat", cBytes().U32(576).U32(4).I32(40).I32(1).I32(11).I32(0).U32(1).Text("aaa").b).string() + "'");
    EXPECT_NE(options.output.find("the runtime changes record.nColorSet: 40 -> 23"), std::string::npos)
        << options.output;

    // The body ends before the data its counts announce, so the file cannot be read. check then
    // exits with 1, unlike the warning cases above.
    cRun damaged = Qvdata("check '" + Write("Boot.dat", cBytes().U32(576).U32(2).I32(1).b).string() + "'");
    EXPECT_EQ(damaged.status, 1) << damaged.output;
}

// Saves and replays embed the stage files' character and stage records; the
// tool handles them through the classes the data layer registers.
TEST_F(UserQvdata, SavesAndReplaysRoundTripByteForByte) {
    // The play record and the replay embed records of classes the data layer registers. Without
    // them the tool could not handle these files, so the test stops here.
    ASSERT_NE(EmbeddedRecordClass(eEmbeddedRecord::CarriedStatus), nullptr);
    ASSERT_NE(EmbeddedRecordClass(eEmbeddedRecord::ReplayStage), nullptr);
    cRecordFile<cPlayData> story;
    story.record.NewGame(5, false);
    story.record.SetStagePath("data\\stg4\\cave-1.stg4_576");
    story.record.RecordBestScore("data\\stg4\\cave.", 1200);
    story.record.SetFlag(3, 1);
    story.record.SetVariable(7, -9);
    story.record.m_SaveTime = cSaveTime{2025, 6, 1, 7, 12, 0, 5, 0};
    story.record.m_vecChallenge.resize(3);
    std::vector<uint8_t> storyBytes = Bytes(story);
    EXPECT_EQ(DumpBuild(Write("Story01.dat", storyBytes)), storyBytes);
    // The same play record written under the challenge file's name must round-trip byte for byte
    // as well.
    EXPECT_EQ(DumpBuild(Write("Challenge.dat", storyBytes)), storyBytes);

    cReplayFile replay;
    // The direction f / 10 gives four runs of ten frames each. The buttons f % 3 change every
    // frame, so the two channels have very different run counts.
    for (int f = 0; f < 40; ++f) replay.m_Recording.Record(static_cast<uint16_t>(f / 10), static_cast<uint16_t>(f % 3));
    replay.m_Recording.m_nSeed = 99;
    // The replay's snapshot is the same story record built above.
    replay.m_Progress = story.record;
    std::vector<uint8_t> replayBytes = Bytes(replay);
    EXPECT_EQ(DumpBuild(Write("cave_00.rpl4_576", replayBytes)), replayBytes);
}

}  // namespace
