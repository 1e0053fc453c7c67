// The rows of the challenge list: which stage each row names, its stage key,
// and the cursor with its first visible row (ten rows visible).
#pragma once

#include <string>

class cChallengeCursor {
public:
    static constexpr int kVisibleRows = 10;

    cChallengeCursor() = default;
    cChallengeCursor(int cursor, int top) : m_nCursor(cursor), m_nTop(top) {}

    // Keeps the cursor on one of `rows` rows and the first visible row such
    // that the cursor is visible and no empty rows show below the last one.
    void Fit(int rows);
    // Up and down move by one row and wrap at the ends; left and right move
    // by a page and stop at the ends. True when the cursor moved.
    bool Move(int rows, bool up, bool down, bool left, bool right);

    int Cursor() const { return m_nCursor; }
    int Top() const { return m_nTop; }

private:
    int m_nCursor = 0;
    int m_nTop = 0;
};

// The stored name of row `row` (0-based): "data\stg4\cNN-1.stg4", before its
// revision is resolved.
std::string ChallengeRowStageName(int row);
// The stage key of row `row` ("data\stg4\cNN."), which names its best score
// and its ranking file.
std::string ChallengeRowStageKey(int row);
