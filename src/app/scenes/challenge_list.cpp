/*
 * Keeps the challenge list's cursor and first visible row within the row count, and maps a 0-based
 * row to its 1-based challenge stage name and key.
 */
#include "app/scenes/challenge_list.h"

#include <algorithm>

#include "data/stage/stage_file.h"
#include "data/user/play_data.h"

void cChallengeCursor::Fit(int rows) {
    if (rows <= 0) {
        m_nCursor = m_nTop = 0;
        return;
    }
    m_nCursor = std::clamp(m_nCursor, 0, rows - 1);
    // With 25 rows the top can reach 15, so the last page shows rows 15 to 24 without blanks. The
    // two checks below then bring the cursor into view.
    m_nTop = std::clamp(m_nTop, 0, std::max(0, rows - kVisibleRows));
    if (m_nCursor < m_nTop) m_nTop = m_nCursor;
    if (m_nCursor >= m_nTop + kVisibleRows) m_nTop = m_nCursor - kVisibleRows + 1;
}

bool cChallengeCursor::Move(int rows, bool up, bool down, bool left, bool right) {
    if (rows <= 0) return false;
    int before = m_nCursor;
    // Adding rows - 1 makes row 0 wrap up to the last row.
    if (up) m_nCursor = (m_nCursor + rows - 1) % rows;
    else if (down) m_nCursor = (m_nCursor + 1) % rows;
    else if (left) m_nCursor = std::max(0, m_nCursor - kVisibleRows);
    else if (right) m_nCursor = std::min(rows - 1, m_nCursor + kVisibleRows);
    Fit(rows);
    return m_nCursor != before;
}

std::string ChallengeRowStageName(int row) { return ChallengeStageName(row + 1); }

std::string ChallengeRowStageKey(int row) { return cPlayData::StageKeyOf(ChallengeRowStageName(row)); }
