// Rankings: where a value enters a table, how it is inserted, the file with
// its older three-table form, and the bounds on what a file may claim.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "byte_builder.h"
#include "data/user/ranking_data.h"
#include "data/user/user_files.h"
#include "user_test_support.h"

namespace {

// The table gets `rows` rows, all default and invalid. The first values.size() rows are then made
// valid, named r0, r1 and so on. values must not be longer than rows.
cRankingTable TableOf(int32_t larger, std::vector<int32_t> values, size_t rows = 20) {
    cRankingTable t;
    t.m_bLargerIsBetter = larger;
    t.m_vecRows.assign(rows, cRankingRow());
    for (size_t i = 0; i < values.size(); ++i) {
        t.m_vecRows[i].m_bValid = 1;
        t.m_vecRows[i].m_nValue = values[i];
        t.m_vecRows[i].m_strName = "r" + std::to_string(i);
    }
    return t;
}

TEST(UserRanking, PositionRanksEqualValuesBelowAndFindsFreeRows) {
    struct Case {
        const char* what;
        cRankingTable table;
        int32_t value;
        int expected;
    } cases[] = {
        {"empty table", TableOf(1, {}), 0, 0},
        {"larger is better, beats the second", TableOf(1, {500, 300, 100}), 400, 1},
        {"equal ranks below", TableOf(1, {500, 300, 100}), 300, 2},
        {"below all, free row", TableOf(1, {500, 300, 100}), 50, 3},
        {"clear time: smaller is better", TableOf(0, {1000, 2000, 3000}), 1500, 1},
        {"clear time equal to the third goes fourth", TableOf(0, {1000, 2000, 3000}), 3000, 3},
        {"score 0 enters a table with a free row", TableOf(1, {5, 4, 3}), 0, 3},
        {"full table whose lowest is 0 refuses 0", TableOf(1, std::vector<int32_t>(20, 0)), 0, -1},
        {"full table, beats the last", TableOf(1, std::vector<int32_t>(20, 7)), 8, 0},
        {"a table of no rows", TableOf(1, {}, 0), 99, -1},
    };
    // Tracing "equal ranks below": 300 matches row 1, so the new value goes to row 2. A full table
    // refuses a value that does not strictly beat its last row, which is why 0 against twenty
    // zeros gives -1. A table with no rows always gives -1.
    for (const Case& c : cases) EXPECT_EQ(RankingPosition(c.table, c.value), c.expected) << c.what;
}

TEST(UserRanking, InsertShiftsDownAndDropsTheLastRow) {
    std::vector<int32_t> full;
    // The values run from 2000 down to 100, in steps of 100, across 20 rows.
    for (int i = 20; i >= 1; --i) full.push_back(i * 100);
    cRankingTable t = TableOf(1, full);
    // 1550 falls after 2000, 1900, 1800, 1700 and 1600, which fill rows 0 to 4, so its position is
    // 5.
    int pos = t.Position(1550);
    ASSERT_EQ(pos, 5);
    t.Insert(pos, 1550, "new");
    ASSERT_EQ(t.m_vecRows.size(), 20u);
    EXPECT_EQ(t.m_vecRows[5].m_nValue, 1550);
    EXPECT_EQ(t.m_vecRows[5].m_strName, "new");
    EXPECT_EQ(t.m_vecRows[5].m_bValid, 1);
    EXPECT_EQ(t.m_vecRows[6].m_nValue, 1500);
    EXPECT_EQ(t.m_vecRows[19].m_nValue, 200);  // 100 fell out
    // Positions -1 and 20 lie outside the 20 rows. Both inserts change nothing, so row 19 still
    // holds 200.
    t.Insert(-1, 5, "x");
    t.Insert(20, 5, "x");
    EXPECT_EQ(t.m_vecRows[19].m_nValue, 200);
}

TEST(UserRanking, NewRankingHasFiveTablesOfTwentyInvalidRows) {
    cRankingData r;
    ASSERT_EQ(r.m_vecTables.size(), 5u);
    // Table 2 is the only one where the smaller value is better.
    const int32_t orders[] = {1, 1, 0, 1, 1};
    for (int g = 0; g < 5; ++g) {
        EXPECT_EQ(r.Table(g).m_bLargerIsBetter, orders[g]);
        ASSERT_EQ(r.Table(g).m_vecRows.size(), 20u);
        EXPECT_EQ(r.Table(g).m_vecRows[19].m_bValid, 0);
    }
}

// A ranking file: version, the empty body of the ranking, the tables.
std::vector<uint8_t> RankingFile(uint32_t version, const std::vector<std::pair<int32_t, int>>& tables) {
    cBytes b;
    // The version is followed by two zero words and the table count. Each table then has U32(1),
    // its order, U32(0) and its row count.
    b.U32(version).U32(0).U32(0).U32(static_cast<uint32_t>(tables.size()));
    for (auto [order, rows] : tables) {
        b.U32(1).I32(order).U32(0).U32(static_cast<uint32_t>(rows));
        // Only rows 0 and 1 are valid and named "abc". Row r holds the value 1000 - r, so the
        // values stay in descending order.
        for (int r = 0; r < rows; ++r) b.U32(2).I32(r < 2 ? 1 : 0).I32(1000 - r).U32(1).Text(r < 2 ? "abc" : "");
    }
    return b.b;
}

TEST(UserRanking, Version180FileWithThreeTablesLoadsAsFive) {
    usertest::cTempUserDir dir;
    // Play kind 0 reads from the story folder. The key's directory part does not appear in the
    // path, which ends in story/cave.rkg.
    usertest::WriteBytes(dir.Disk("story/cave.rkg"), RankingFile(180, {{1, 20}, {1, 20}, {0, 20}}));
    cRankingData r;
    ASSERT_EQ(LoadRanking(0, "data\\stg4\\cave.", r), eUserFileLoad::Loaded);
    ASSERT_EQ(r.m_vecTables.size(), 5u);
    EXPECT_EQ(r.Table(0).m_vecRows[0].m_strName, "abc");
    EXPECT_EQ(r.Table(2).m_bLargerIsBetter, 0);
    for (int g : {3, 4}) {
        EXPECT_EQ(r.Table(g).m_bLargerIsBetter, 1);
        ASSERT_EQ(r.Table(g).m_vecRows.size(), 20u);
        EXPECT_EQ(r.Table(g).m_vecRows[0].m_bValid, 0);
    }
    // Saved back it is a five-table version-576 file.
    ASSERT_TRUE(SaveRanking(0, "data\\stg4\\cave.", r));
    std::vector<uint8_t> saved = usertest::ReadBytes(dir.Disk("story/cave.rkg"));
    // The version is read as the low two bytes, little-endian.
    EXPECT_EQ(saved[0] | (saved[1] << 8), 576);
    // Byte 12 is the low byte of the table count, found after the version and the two zero words.
    EXPECT_EQ(saved[12], 5);

    // Tables 3 and 4 of an old file rank the larger value higher, whatever the
    // file says.
    usertest::WriteBytes(dir.Disk("story/five.rkg"), RankingFile(180, {{1, 2}, {1, 2}, {0, 2}, {0, 2}, {0, 2}}));
    ASSERT_EQ(LoadRanking(0, "five.", r), eUserFileLoad::Loaded);
    EXPECT_EQ(r.Table(2).m_bLargerIsBetter, 0);
    EXPECT_EQ(r.Table(3).m_bLargerIsBetter, 1);
    EXPECT_EQ(r.Table(4).m_bLargerIsBetter, 1);
    EXPECT_EQ(r.Table(4).m_vecRows.size(), 2u);

    // Version 181 with three tables: the fourth and fifth are new tables too.
    usertest::WriteBytes(dir.Disk("free/cave.rkg"), RankingFile(181, {{1, 20}, {1, 20}, {0, 20}}));
    ASSERT_EQ(LoadRanking(2, "cave.", r), eUserFileLoad::Loaded);
    EXPECT_EQ(r.m_vecTables.size(), 5u);
}

TEST(UserRanking, RoundTripKeepsEachTablesRowCount) {
    usertest::cTempUserDir dir;
    // The row counts 3, 0 and 25 differ from the default 20. Saving the file must write exactly
    // these bytes back.
    std::vector<uint8_t> file = RankingFile(576, {{1, 20}, {1, 3}, {0, 20}, {1, 0}, {1, 25}});
    usertest::WriteBytes(dir.Disk("challenge/c01.rkg"), file);
    cRankingData r;
    ASSERT_EQ(LoadRanking(1, "data\\stg4\\c01.", r), eUserFileLoad::Loaded);
    EXPECT_EQ(r.Table(1).m_vecRows.size(), 3u);
    EXPECT_EQ(r.Table(4).m_vecRows.size(), 25u);
    ASSERT_TRUE(SaveRanking(1, "data\\stg4\\c01.", r));
    EXPECT_EQ(usertest::ReadBytes(dir.Disk("challenge/c01.rkg")), file);
}

TEST(UserRanking, CountsBeyondWhatTheGameWritesAreRefused) {
    usertest::cTempUserDir dir;
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"six tables", RankingFile(576, {{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}})},
        {"a table of 1001 rows", RankingFile(576, {{1, 20}, {1, 1001}})},
    };
    for (const Case& c : cases) {
        usertest::WriteBytes(dir.Disk("story/bad.rkg"), c.bytes);
        cRankingData r;
        // An entry is put in first, so a damaged load can be seen to replace the whole ranking
        // rather than leave it as it was.
        r.Table(0).Insert(0, 5, "old");
        EXPECT_EQ(LoadRanking(0, "bad.", r), eUserFileLoad::Damaged) << c.what;
        // A new ranking stands in for it.
        EXPECT_EQ(r.m_vecTables.size(), 5u) << c.what;
        EXPECT_EQ(r.Table(0).m_vecRows[0].m_bValid, 0) << c.what;
    }
    // The other play kinds have no ranking file.
    cRankingData r;
    // Play kind 3 has no ranking file. Loading reports Missing, and saving returns false.
    EXPECT_EQ(LoadRanking(3, "cave.", r), eUserFileLoad::Missing);
    EXPECT_FALSE(SaveRanking(3, "cave.", r));
}

}  // namespace
