/*
 * Tests the challenge list: row numbers turned into stage file names and keys, a remembered cursor
 * and first row fitted to the rows offered, and cursor moves that wrap and page.
 */
#include <gtest/gtest.h>

#include "app/scenes/challenge_list.h"

TEST(ChallengeList, RowsNameTheirStagesAndKeys) {
    // The file number is the row plus one with at least two digits: row 0 gives c01, row 99 gives
    // c100.
    EXPECT_EQ(ChallengeRowStageName(0), "data\\stg4\\c01-1.stg4");
    EXPECT_EQ(ChallengeRowStageName(39), "data\\stg4\\c40-1.stg4");
    EXPECT_EQ(ChallengeRowStageKey(0), "data\\stg4\\c01.");
    EXPECT_EQ(ChallengeRowStageKey(99), "data\\stg4\\c100.");
}

TEST(ChallengeList, RememberedCursorFitsTheRowsOffered) {
    struct Case {
        int cursor, top, rows;
        int wantCursor, wantTop;
    } cases[] = {
        {35, 0, 40, 35, 26},   // scrolled so that the cursor shows
        {5, 30, 40, 5, 5},     // the first row follows a cursor above it
        {12, 8, 40, 12, 8},    // kept as it was
        {20, 15, 3, 2, 0},     // fewer rows opened than remembered
        {3, 2, 0, 0, 0},       // nothing offered
        {-4, -2, 40, 0, 0},
        {39, 35, 40, 39, 30},  // no empty rows under the last one
    };
    // The cases show ten rows at once: cursor 35 moves the first row to 35 - 9 = 26, and the first
    // row never passes rows - 10, so 35 becomes 30.
    for (const Case& c : cases) {
        cChallengeCursor cur(c.cursor, c.top);
        cur.Fit(c.rows);
        EXPECT_EQ(cur.Cursor(), c.wantCursor) << c.cursor << "," << c.top << " of " << c.rows;
        EXPECT_EQ(cur.Top(), c.wantTop) << c.cursor << "," << c.top << " of " << c.rows;
    }
}

TEST(ChallengeList, CursorWrapsAndPages) {
    cChallengeCursor cur;
    // The first flag moves up and wraps from row 0 to 39, the second down and wraps back to 0.
    EXPECT_TRUE(cur.Move(40, true, false, false, false));
    EXPECT_EQ(cur.Cursor(), 39);
    EXPECT_EQ(cur.Top(), 30);
    EXPECT_TRUE(cur.Move(40, false, true, false, false));
    EXPECT_EQ(cur.Cursor(), 0);
    EXPECT_EQ(cur.Top(), 0);
    // A page down moves the cursor ten rows and the first row only far enough to show it: 10 - 9 =
    // 1.
    EXPECT_TRUE(cur.Move(40, false, false, false, true));
    EXPECT_EQ(cur.Cursor(), 10);
    EXPECT_EQ(cur.Top(), 1);
    cur.Move(40, false, false, false, true);
    cur.Move(40, false, false, false, true);
    cur.Move(40, false, false, false, true);
    EXPECT_EQ(cur.Cursor(), 39) << "a page stops at the last row";
    // Move reports false when nothing changed: a page down at the last row, no rows, or a single
    // row.
    EXPECT_FALSE(cur.Move(40, false, false, false, true));
    cur.Move(40, false, false, true, false);
    EXPECT_EQ(cur.Cursor(), 29);
    EXPECT_EQ(cur.Top(), 29) << "the first row follows the cursor up";
    EXPECT_FALSE(cur.Move(0, true, false, false, false));
    cChallengeCursor one;
    EXPECT_FALSE(one.Move(1, true, false, false, false));
    EXPECT_EQ(one.Cursor(), 0);
}
