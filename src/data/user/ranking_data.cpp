/*
 * Keeps a stage's rankings, one table per genre, each a list of rows ordered best first. Position
 * finds where a value would rank, and Insert puts a row there and drops the last one, so a table
 * keeps the row count it was built with. A load reads the tables through Tail, which rejects files
 * with too many rows or tables, then AfterLoad and FixUpAfterLoad add a new table for each genre
 * the file lacks.
 */
#include "data/user/ranking_data.h"

#include "core/checked_index.h"
#include "core/log.h"
#include "data/record_io.h"
#include "data/user/user_file_io.h"

void cRankingRow::RegisterFields(uint32_t) {
    Field("bValid", m_bValid);
    Field("nValue", m_nValue);
    Text("strName", m_strName);
}

cRankingTable::cRankingTable() : m_vecRows(RANKING_NEW_ROWS) {}

cRankingTable cRankingTable::NewTable(int genre) {
    cRankingTable table;
    // Only clear time ranks the smaller value higher.
    table.m_bLargerIsBetter = genre == 2 ? 0 : 1;
    return table;
}

void cRankingTable::RegisterFields(uint32_t) { Field("bLargerIsBetter", m_bLargerIsBetter); }

void cRankingTable::Tail(cRecordIO& io) {
    io.ChildList("rows", m_vecRows);
    // The count is checked only after ChildList has read the rows, so Reject sees the size the
    // file claimed.
    if (m_vecRows.size() > static_cast<size_t>(RANKING_MAX_ROWS))
        io.Reject(FormatText("a ranking table holds %zu rows, at most %d are taken", m_vecRows.size(),
                                RANKING_MAX_ROWS));
}

// Example with larger values better and rows 900, 500, then invalid: 700 beats 900? No; beats 500?
// Yes, so 1. A value of 500 beats neither, so it lands on the first invalid row, 2.
int cRankingTable::Position(int32_t value) const {
    for (size_t i = 0; i < m_vecRows.size(); ++i) {
        const cRankingRow& row = At(m_vecRows, static_cast<long long>(i));
        if (!row.m_bValid) return static_cast<int>(i);
        if (m_bLargerIsBetter ? value > row.m_nValue : value < row.m_nValue) return static_cast<int>(i);
    }
    return -1;
}

void cRankingTable::Insert(int position, int32_t value, const std::string& name) {
    // The -1 that Position gives for a value that ranks nowhere falls here, so its result can be
    // passed straight in.
    if (!InRange(m_vecRows, position)) return;
    cRankingRow row;
    row.m_bValid = 1;
    row.m_nValue = value;
    row.m_strName = name;
    // With 20 rows the insert makes 21, and pop_back drops the worst row, which is now last.
    m_vecRows.insert(m_vecRows.begin() + position, std::move(row));
    m_vecRows.pop_back();
}

int RankingPosition(const cRankingTable& table, int32_t value) { return table.Position(value); }

cRankingData::cRankingData() {
    // Tables are built in genre order, so a table's index is its genre.
    for (int genre = 0; genre < RANKING_GENRE_COUNT; ++genre) m_vecTables.push_back(cRankingTable::NewTable(genre));
}

void cRankingData::Tail(cRecordIO& io) {
    io.ChildList("tables", m_vecTables);
    // The result screen and the ranking view walk the five genres; a file with
    // more tables than genres is not one this game wrote.
    if (m_vecTables.size() > static_cast<size_t>(RANKING_GENRE_COUNT))
        io.Reject(FormatText("a ranking holds %zu tables, there are %d genres", m_vecTables.size(),
                                RANKING_GENRE_COUNT));
}

void cRankingData::AddMissingTables() {
    // Starts at the current count and adds only the missing genres, each with its own order; a
    // full list is left as it is.
    for (size_t genre = m_vecTables.size(); genre < static_cast<size_t>(RANKING_GENRE_COUNT); ++genre)
        m_vecTables.push_back(cRankingTable::NewTable(static_cast<int>(genre)));
}

void cRankingData::AfterLoad(const cLoadContext& context) {
    // Files from before the HP and SP genres hold three tables.
    if (context.nVersion <= 180) {
        AddMissingTables();
        At(m_vecTables, 3).m_bLargerIsBetter = 1;
        At(m_vecTables, 4).m_bLargerIsBetter = 1;
    }
}

// Runs for every version, so a file of any version ends with a table for every genre.
void cRankingData::FixUpAfterLoad(const cLoadContext& context) { AddMissingTables(); }

cRankingTable& cRankingData::Table(int genre) { return At(m_vecTables, genre); }

const cRankingTable& cRankingData::Table(int genre) const { return At(m_vecTables, genre); }
