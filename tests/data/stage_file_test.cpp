// Stage files on disk: the newest revision, the damage check and the load on
// the loader thread.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "byte_builder.h"
#include "core/close_request.h"
#include "core/thread.h"
#include "data/stage/stage_file.h"
#include "data/stage/stage_store.h"
#include "game_folder.h"
#include "stage_test_support.h"

namespace {

// Each test gets the game folder set up by cGameFolderTest, plus an empty data/stg4 folder to
// write stage files into.
class StageFiles : public cGameFolderTest {
protected:
    void SetUp() override {
        cGameFolderTest::SetUp();
        // The close-request count is shared state, so it is reset first; otherwise requests from
        // an earlier test would show up in the CloseRequestCount checks here.
        ResetCloseRequests();
        MakeDir("data/stg4");
    }
};

// FindStageFile puts "stg4_" plus a three-digit revision in place of the part after the last dot,
// and picks the highest revision on disk. The result keeps the caller's spelling and separators,
// so "DATA\\STG4\\A.stg4" gives "DATA\\STG4\\A.stg4_012".
TEST_F(StageFiles, FindStageFileTakesTheHighestRevision) {
    std::vector<uint8_t> bytes = StageBytes(SmallStage());
    WriteFile("data/stg4/a.stg4_001", bytes);
    WriteFile("data/stg4/a.stg4_012", bytes);
    // The _1000 file is passed over even though 1000 is larger than 12, because only three-digit
    // revisions count.
    WriteFile("data/stg4/a.stg4_1000", bytes);  // not three digits
    // This name has the highest revision, 999, but it is not taken for "a": the whole name before
    // the dot must match.
    WriteFile("data/stg4/ab.stg4_999", bytes);  // another stage
    WriteFile("data/stg4/B-1.STG4_007", bytes);
    struct cCase {
        const char* base;
        const char* found;
    };
    // Each case gives the base name passed in and the path expected back, or nullptr when nothing
    // should be found.
    const cCase cases[] = {
        {"data\\stg4\\a.stg4", "data\\stg4\\a.stg4_012"},
        {"data\\stg4\\a.anything", "data\\stg4\\a.stg4_012"},
        {"data/stg4/a.stg4_576", "data/stg4/a.stg4_012"},   // only the part after the last dot goes
        {"DATA\\STG4\\A.stg4", "DATA\\STG4\\A.stg4_012"},  // names match without case
        {"data\\stg4\\b-1.stg4", "data\\stg4\\b-1.stg4_007"},
        {"data\\stg4\\c.stg4", nullptr},
        {"data\\nowhere\\a.stg4", nullptr},
        {"..\\a.stg4", nullptr},                           // outside the game folder
    };
    for (const cCase& c : cases) {
        std::optional<std::string> found = FindStageFile(c.base);
        if (!c.found) {
            // value_or("") only serves the failure message; the expectation itself is that nothing
            // was found.
            EXPECT_FALSE(found) << c.base << " -> " << found.value_or("");
        } else {
            EXPECT_EQ(found.value_or("(none)"), c.found) << c.base;
        }
    }
    // The world-map name joins the base, "-", the number and ".stg4". The challenge name pads its
    // number to two digits, so 3 becomes "c03-1.stg4".
    EXPECT_EQ(WorldMapStageName("data\\stg4\\b", 1), "data\\stg4\\b-1.stg4");
    EXPECT_EQ(ChallengeStageName(3), "data\\stg4\\c03-1.stg4");
    // The name found is one the loaders resolve.
    cStageData s;
    // Passing true with a base name makes LoadStage pick the revision itself; 1 means the stage
    // was read.
    EXPECT_EQ(LoadStage("data\\stg4\\a.stg4", true, s, {}), 1);
    EXPECT_EQ(s.m_strName, "small");
}

// From version 174 on, a file must end with the closing value. Older versions, missing files and
// files too short to hold a version all pass. Each damaged file shows one message and requests one
// close.
TEST_F(StageFiles, DamageCheckLooksForTheClosingValueFrom174) {
    std::vector<uint8_t> good = StageBytes(SmallStage());
    // Dropping the last four bytes removes the closing value, which is the file's final u32.
    std::vector<uint8_t> cut(good.begin(), good.end() - 4);
    std::vector<uint8_t> v173 = cut;  // a version-173 file without its closing value
    // The version is a little-endian u32. The saved 576 is 0x0240, stored as bytes 64, 2, 0, 0;
    // writing 173 and 0 over the first two bytes turns it into 173.
    v173[0] = 173;
    v173[1] = 0;
    std::vector<uint8_t> v174 = v173;
    v174[0] = 174;
    WriteFile("data/stg4/good.stg4_576", good);
    WriteFile("data/stg4/cut.stg4_576", cut);
    WriteFile("data/stg4/old.stg4_173", v173);
    WriteFile("data/stg4/old.stg4_174", v174);
    WriteFile("data/stg4/tiny.stg4_576", {1, 2});
    EXPECT_TRUE(CheckStageFile("data\\stg4\\good.stg4_576"));
    EXPECT_TRUE(CheckStageFile("data\\stg4\\old.stg4_173"));
    // A missing file passes here; LoadStage reports it later with status NotFound.
    EXPECT_TRUE(CheckStageFile("data\\stg4\\missing.stg4_576"));
    EXPECT_TRUE(CheckStageFile("data\\stg4\\tiny.stg4_576"));
    // None of the passing checks may leave a message or request a close.
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(CloseRequestCount(), 0);
    EXPECT_FALSE(CheckStageFile("data\\stg4\\old.stg4_174"));
    EXPECT_FALSE(CheckStageFile("data\\stg4\\cut.stg4_576"));
    // Two failed checks leave two messages; the first one names the path of the 174 file.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0], "ステージファイル data\\stg4\\old.stg4_174 が破損しています！");
    EXPECT_EQ(CloseRequestCount(), 2);

    // LoadStage runs the check first and reads nothing from a damaged file.
    cStageData s;
    cStageLoadResult result;
    // Given a result pointer, LoadStage reports the reason along with its return of 0.
    EXPECT_EQ(LoadStage("data\\stg4\\cut.stg4_576", false, s, {}, {}, &result), 0);
    EXPECT_EQ(result.status, eStageLoad::Damaged);
    EXPECT_TRUE(s.m_vBlocks.empty());
}

// LoadStageForPlay reads the file on the loader thread thLoad. Meanwhile it keeps calling the
// serve callback on the caller's thread: true keeps it waiting, false gives up.
TEST_F(StageFiles, LoadStageReadsOnTheLoaderThreadWhileTheCallerServes) {
    // A stage large enough that the caller waits for it.
    cStageData big = SmallStage();
    // The stage has 60000 blocks, 60 full rows of 1000. That is enough that the read lasts through
    // at least one serve call.
    big.m_nWidth = 1000;
    big.m_nHeight = 200;
    for (int i = 0; i < 60000; ++i) {
        cBlockData b = big.m_palette.vBlocks[1];
        // Block i stands at column i % 1000, row i / 1000; for example, block 1234 sits at x 234,
        // y 1.
        b.m_nX = static_cast<uint16_t>(i % 1000);
        b.m_nY = static_cast<uint16_t>(i / 1000);
        big.m_vBlocks.push_back(b);
    }
    WriteFile("data/stg4/big.stg4_576", StageBytes(big));

    const std::thread::id caller = std::this_thread::get_id();
    // The callback only runs on the caller's thread, but the counter is atomic so it can be read
    // safely after the load.
    std::atomic<int> served{0};
    bool onCaller = true;
    cStageLoadResult result;
    cStageRecords stages;
    ASSERT_EQ(LoadStageForPlay(stages, "data\\stg4\\big.stg4", true, {},
                               [&] {
                                   ++served;
                                   // A single call from another thread turns onCaller false, and
                                   // it stays false.
                                   onCaller = onCaller && std::this_thread::get_id() == caller;
                                   return true;
                               },
                               &result),
              1)
        << result.error;
    EXPECT_GT(served.load(), 0);
    EXPECT_TRUE(onCaller);
    EXPECT_EQ(result.status, eStageLoad::Loaded);
    // result.path holds the revision that was resolved from the base name.
    EXPECT_EQ(result.path, "data\\stg4\\big.stg4_576");
    // 60024 is the 60000 added blocks plus the 24 ground blocks of SmallStage.
    EXPECT_EQ(stages.pristine.m_vBlocks.size(), 60024u);
    EXPECT_EQ(stages.working.m_vBlocks.size(), 60024u);
    // The loader thread has finished by the time LoadStageForPlay returns.
    EXPECT_FALSE(thLoad.IsRunning());

    // Play changes the working copy; a restart takes the pristine one again.
    stages.working.m_vBacks.clear();
    // RestoreWorking copies the pristine stage over the working one, so the cleared back list has
    // its one entry again.
    stages.RestoreWorking();
    EXPECT_EQ(stages.working.m_vBacks.size(), 1u);

    // The program closes while the stage is read: the wait ends, nothing is kept.
    cStageData target;
    // The callback refuses on its first call, so the wait ends with status Quit. Nothing reaches
    // target, and the thread is stopped before LoadStage returns.
    EXPECT_EQ(LoadStage("data\\stg4\\big.stg4_576", false, target, {}, [] { return false; }, &result), 0);
    EXPECT_EQ(result.status, eStageLoad::Quit);
    EXPECT_TRUE(target.m_vBlocks.empty());
    EXPECT_FALSE(thLoad.IsRunning());
}

// A file that cannot be found gives NotFound; a file that exists but cannot be read gives Failed.
TEST_F(StageFiles, LoadStageTellsMissingFromBroken) {
    // The file is version 576 but declares 99 fields, one more than that version has. It still
    // ends with the trailer, so it passes the damage check and fails only in the reader.
    WriteFile("data/stg4/bad.stg4_576", cBytes().U32(576).U32(99).U32(STAGE_TRAILER).b);
    cStageData s;
    cStageLoadResult result;
    EXPECT_EQ(LoadStage("data\\stg4\\none.stg4", true, s, {}, {}, &result), 0);
    EXPECT_EQ(result.status, eStageLoad::NotFound);
    EXPECT_EQ(LoadStage("data\\stg4\\none.stg4_576", false, s, {}, {}, &result), 0);
    EXPECT_EQ(result.status, eStageLoad::NotFound);
    EXPECT_EQ(LoadStage("data\\stg4\\bad.stg4_576", false, s, {}, {}, &result), 0);
    EXPECT_EQ(result.status, eStageLoad::Failed);
    // The reader's own error text is passed through in result.error.
    EXPECT_NE(result.error.find("declares 99 fields"), std::string::npos) << result.error;
    // StageLoadMessage picks its text by status and fills in result.path. Setting the status to
    // NotFound by hand shows the other text for the same path.
    EXPECT_EQ(StageLoadMessage(result), "ステージファイル data\\stg4\\bad.stg4_576 の読み込みに失敗しました！");
    result.status = eStageLoad::NotFound;
    EXPECT_EQ(StageLoadMessage(result), "ステージファイル data\\stg4\\bad.stg4_576 が読み込めません！");
    // Unlike a damaged file, a file that fails to load requests no close.
    EXPECT_EQ(CloseRequestCount(), 0);
}

// SmallStage's hero is m_vCharas[0], with m_bComputer 0 and graphic 1. With its graphic set to 0,
// the stage has no hero start: CheckHeroStart returns false, shows a message and requests one
// close.
TEST_F(StageFiles, PlayNeedsAHeroStart) {
    cStageData s = SmallStage();
    EXPECT_TRUE(CheckHeroStart(s));
    s.m_vCharas[0].m_nGraphic = 0;  // a player character without a graphic is no hero start
    EXPECT_FALSE(CheckHeroStart(s));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "主人公が配置されていないのでプレイできません！");
    EXPECT_EQ(CloseRequestCount(), 1);
}

}  // namespace
