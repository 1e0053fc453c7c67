// Rankings at a stage clear: which clears rank, where the values go, the
// registration into the stage's file, and the genre helpers the menus use.
#include "app/play/play_start.h"
#include "app/play/ranking_services.h"
#include "app/widgets/ranking_view.h"
#include "data/byte_builder.h"
#include "data/user/user_files.h"
#include "play_fixture.h"

namespace {

// A ranking file: version, the empty body of the ranking, the tables with
// their rows (valid, value, name).
struct cRow {
    // Row fields in file order; Rows gives 1 to filled rows and 0 with an empty name to padding
    // rows.
    int32_t valid;
    int32_t value;
    std::string name;
};
// Builds the bytes field by field: version, two zero words for the empty body, then the table
// count; per table a 1, its order flag, a 0 and the row count; per row a 2, valid, value, a 1 and
// the name. The tests pass order 1 where larger values rank higher and 0 for clear time, where 999
// outranks 1000.
std::vector<uint8_t> RankingFile(uint32_t version, const std::vector<std::pair<int32_t, std::vector<cRow>>>& tables) {
    cBytes b;
    b.U32(version).U32(0).U32(0).U32(static_cast<uint32_t>(tables.size()));
    for (const auto& [order, rows] : tables) {
        b.U32(1).I32(order).U32(0).U32(static_cast<uint32_t>(rows.size()));
        for (const cRow& r : rows) b.U32(2).I32(r.valid).I32(r.value).U32(1).Text(r.name);
    }
    return b.b;
}

// Pads to count rows and fills the first ones in order, named r0, r1 and so on, so values must not
// outnumber count. Rows({1000, 999}) gives r0 = 1000, r1 = 999 and 18 empty rows.
std::vector<cRow> Rows(std::vector<int32_t> values, size_t count = 20) {
    std::vector<cRow> rows(count, cRow{0, 0, ""});
    for (size_t i = 0; i < values.size(); ++i) rows[i] = cRow{1, values[i], "r" + std::to_string(i)};
    return rows;
}

class PlayRanking : public cPlayFixture {
protected:
    // Story mode with rankings on and the stage key data\stg4\cave.; the values per genre are
    // score 1000, time 12, clear time 999, HP 5 and SP 9.
    void SetUp() override {
        cPlayFixture::SetUp();
        SetMode(0, 0);
        Session().m_bRankingOn = 1;
        // Genre 4 is hidden in story, so its position stays -1 even where the stage offers it.
        Sys().m_PlayModes[0].m_Genres = {1, 1, 1, 1, 0};
        Play().NewGame(3, false);
        Play().SetStagePath("data\\stg4\\cave.stg4_576");
        Play().m_nTotalScore = 1000;
        Play().m_nTimeSum = 12;
        Play().m_nClearTimeSum = 999;
        Play().m_nHpSum = 5;
        Play().m_nSpSum = 9;
        // A fixed name under the manual mode lets Register write zzz without asking.
        runtime->pOptions->m_nRankMode = RANK_MODE_MANUAL_FIXED;
        runtime->pOptions->m_strRankName = "zzz";
    }
    // Every genre offered by the stage, so the mode's genre list alone decides.
    const std::vector<int32_t> allGenres{1, 1, 1, 1, 1};
};

TEST_F(PlayRanking, PositionsOfAClearInAnOldFileAndRegistration) {
    // Version 180: three tables; score 1000 ties the first row and ranks
    // under it, clear time 999 beats 1000.
    WriteFile("user_data/story/cave.rkg",
              RankingFile(180, {{1, Rows({1000, 999})}, {1, Rows({})}, {0, Rows({1000, 2000})}}));
    cStageRanking result;
    std::vector<int32_t> stageRankings{1, 0, 1, 1, 1};  // the stage leaves out remaining time
    EXPECT_TRUE(result.ComputeClearPositions(Rt(), 0, stageRankings));
    // Score 1000 ties r0 and goes under it at row 1; clear time 999 beats 1000 and takes row 0; HP
    // has no table in the old file and starts at row 0.
    const int expected[] = {1, -1, 0, 0, -1};  // SP is not shown in story
    for (int g = 0; g < 5; ++g) EXPECT_EQ(result.m_anPosition[g], expected[g]) << g;
    EXPECT_EQ(result.m_anValue[2], 999);

    EXPECT_TRUE(result.Register(Rt(), {}));
    EXPECT_FALSE(result.Register(Rt(), {}));  // once per result
    cRankingData saved;
    ASSERT_EQ(LoadRanking(0, "data\\stg4\\cave.", saved), eUserFileLoad::Loaded);
    // The version-180 file held three tables; after registration all five are there.
    ASSERT_EQ(saved.m_vecTables.size(), 5u);
    EXPECT_EQ(saved.Table(0).m_vecRows[0].m_strName, "r0");
    EXPECT_EQ(saved.Table(0).m_vecRows[1].m_strName, "zzz");
    EXPECT_EQ(saved.Table(0).m_vecRows[1].m_nValue, 1000);
    EXPECT_EQ(saved.Table(0).m_vecRows[2].m_nValue, 999);
    // The stage left remaining time out, so its empty table gets no row.
    EXPECT_EQ(saved.Table(1).m_vecRows[0].m_bValid, 0);
    EXPECT_EQ(saved.Table(2).m_vecRows[0].m_nValue, 999);
    EXPECT_EQ(saved.Table(2).m_vecRows[1].m_nValue, 1000);
    EXPECT_EQ(saved.Table(3).m_vecRows[0].m_nValue, 5);
    EXPECT_EQ(saved.Table(3).m_bLargerIsBetter, 1);
    // Inserting zzz at row 1 pushes r1 (999) to row 2 and keeps the table at 20 rows.
    EXPECT_EQ(saved.Table(0).m_vecRows.size(), 20u);
    const int rows[] = {1, -1, 0, 0, -1};
    // Registered rows equal the computed positions, with -1 where nothing was written.
    for (int g = 0; g < 5; ++g) EXPECT_EQ(result.m_anRegisteredRow[g], rows[g]) << g;
}

TEST_F(PlayRanking, OnlyAFinalClearWithRankingsOnRanks) {
    WriteStage("data/stg4/duo-1.stg4_576");
    WriteStage("data/stg4/duo-2.stg4_576");
    Play().SetStagePath("data\\stg4\\duo-1.stg4_576");
    cStageRanking result;
    EXPECT_FALSE(result.ComputeClearPositions(Rt(), 2, allGenres));  // part 2 follows
    // A refused clear leaves every position at -1.
    for (int g = 0; g < 5; ++g) EXPECT_EQ(result.m_anPosition[g], -1);
    EXPECT_TRUE(result.ComputeClearPositions(Rt(), 3, allGenres));   // no part 3: the last
    EXPECT_TRUE(result.ComputeClearPositions(Rt(), 0, allGenres));

    SetMode(4, 3);  // a replay's clear
    EXPECT_FALSE(result.ComputeClearPositions(Rt(), 0, allGenres));
    SetMode(0, 0);
    Session().m_bRankingOn = 0;
    EXPECT_FALSE(result.ComputeClearPositions(Rt(), 0, allGenres));
    // Register fails when the last computation ranked nothing.
    EXPECT_FALSE(result.Register(Rt(), {}));
    // A direct start always ranks, with the test-play genres.
    Session().m_bDirectStart = 1;
    SetMode(3, 2);
    // Only genre 4 is shown in mode 3, so genre 0 stays -1 though the stage offers it.
    Sys().m_PlayModes[3].m_Genres = {0, 0, 0, 0, 1};
    EXPECT_TRUE(result.ComputeClearPositions(Rt(), 0, allGenres));
    EXPECT_EQ(result.m_anPosition[0], -1);
    EXPECT_EQ(result.m_anPosition[4], 0);
}

// Twenty zero scores fill the table: a score of 0 only ties the last row and is refused, while 1
// takes row 0.
TEST_F(PlayRanking, AFullTableRefusesWhatDoesNotBeatItsLastRow) {
    Play().m_nTotalScore = 0;
    WriteFile("user_data/story/cave.rkg",
              RankingFile(576, {{1, Rows(std::vector<int32_t>(20, 0))}, {1, Rows({})}, {0, Rows({})},
                                {1, Rows({})}, {1, Rows({})}}));
    // Only the score genre is shown, so it alone decides whether the clear ranks.
    Sys().m_PlayModes[0].m_Genres = {1, 0, 0, 0, 0};
    cStageRanking result;
    EXPECT_FALSE(result.ComputeClearPositions(Rt(), 0, allGenres));
    EXPECT_FALSE(result.Register(Rt(), {}));

    Play().m_nTotalScore = 1;
    EXPECT_TRUE(result.ComputeClearPositions(Rt(), 0, allGenres));
    EXPECT_EQ(result.m_anPosition[0], 0);
    runtime->pOptions->m_nRankMode = RANK_MODE_AUTO_ASK;
    Play().m_strRankName = "ab";  // no dialog can run here: the last name is used
    EXPECT_TRUE(result.Register(Rt(), {}));
    cRankingData saved;
    // The bare key loads the same story file that the first test loads with the full key.
    ASSERT_EQ(LoadRanking(0, "cave.", saved), eUserFileLoad::Loaded);
    EXPECT_EQ(saved.Table(0).m_vecRows[0].m_strName, "ab");
    // One zero drops off; row 19 still holds 0 and the table stays at 20 rows.
    EXPECT_EQ(saved.Table(0).m_vecRows[19].m_nValue, 0);
    EXPECT_EQ(saved.Table(0).m_vecRows.size(), 20u);
}

TEST_F(PlayRanking, ADamagedRankingFileIsLeftAloneUntilARegistration) {
    WriteFile("user_data/story/cave.rkg", {0x40, 0x02, 0x00, 0x00, 0x09});
    cRankingData ranking;
    // A file that does not parse loads as Damaged with an empty ranking.
    EXPECT_EQ(LoadStageRanking(Session(), "data\\stg4\\cave.", ranking), eUserFileLoad::Damaged);
    EXPECT_EQ(ranking.Table(0).m_vecRows[0].m_bValid, 0);
    cStageRanking result;
    // The empty ranking lets the clear take row 0 of the score table.
    EXPECT_TRUE(result.ComputeClearPositions(Rt(), 0, allGenres));
    EXPECT_EQ(result.m_anPosition[0], 0);
    EXPECT_TRUE(result.Register(Rt(), {}));
    EXPECT_EQ(LoadStageRanking(Session(), "data\\stg4\\cave.", ranking), eUserFileLoad::Loaded);
}

// Mode 1 shows genres 1 and 3. ShownGenreFrom keeps a shown genre or moves to the next shown one
// with wrap-around (2 gives 3, 4 gives 1). NextShownGenre moves on (1 gives 3, 3 gives 1). An
// out-of-range 9 gives the first shown genre.
TEST_F(PlayRanking, GenreHelpersWalkTheShownGenres) {
    Sys().m_PlayModes[1].m_Genres = {0, 1, 0, 1, 0};
    struct Case {
        int from;
        int shownFrom;
        int next;
    } cases[] = {{0, 1, 1}, {1, 1, 3}, {2, 3, 3}, {3, 3, 1}, {4, 1, 1}, {9, 1, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(ShownGenreFrom(Sys(), 1, c.from), c.shownFrom) << c.from;
        EXPECT_EQ(NextShownGenre(Sys(), 1, c.from), c.next) << c.from;
    }
    EXPECT_EQ(ShownGenreCount(Sys(), 1), 2);
    Sys().m_PlayModes[1].m_Genres = {0, 0, 0, 0, 0};
    EXPECT_EQ(ShownGenreCount(Sys(), 1), 0);
    // With nothing shown, both helpers return the genre they were given.
    EXPECT_EQ(ShownGenreFrom(Sys(), 1, 2), 2);
    EXPECT_EQ(NextShownGenre(Sys(), 1, 2), 2);
    EXPECT_EQ(GenreWord(Sys(), 2), Sys().Word(7));

    SetMode(4, 3);
    // Replay mode has no ranking file kind (-1); mode (2, 1) gives 1 for the file kind and the
    // mode kind.
    EXPECT_EQ(RankingFileKind(Session()), -1);
    SetMode(2, 1);
    EXPECT_EQ(RankingFileKind(Session()), 1);
    EXPECT_EQ(RankingModeKind(Session()), 1);
}

TEST(PlayRankingText, ClearTimeShowsMinutesSecondsAndHundredths) {
    struct Case {
        int32_t value;
        const char* text;
    } cases[] = {{0, "00:00.00"}, {6123, "01:01.23"}, {599999, "99:59.99"}, {1234567, "205:45.67"}, {-5, "00:00.00"}};
    for (const Case& c : cases) EXPECT_EQ(ClearTimeText(c.value), c.text) << c.value;
}

}  // namespace
