// Rankings: one file per stage key and play kind, five tables (one per
// genre: score, remaining time, clear time, remaining HP, remaining SP), each
// a list of rows ordered best first.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/data_record.h"

inline constexpr int RANKING_GENRE_COUNT = 5;
inline constexpr int RANKING_NEW_ROWS = 20;
// Rankings are written by the game only, with 20 rows; a table that claims
// more than this is damage.
inline constexpr int RANKING_MAX_ROWS = 1000;

class cRankingRow : public cDataRecord {
public:
    int32_t m_bValid = 0;
    int32_t m_nValue = 0;
    std::string m_strName;

    void RegisterFields(uint32_t version) override;
};

class cRankingTable : public cDataRecord {
public:
    // 1: a larger value ranks higher; 0: a smaller one does (clear time).
    int32_t m_bLargerIsBetter = 1;
    std::vector<cRankingRow> m_vecRows;

    cRankingTable();
    // A new table of the genre: 20 invalid rows and the genre's order.
    static cRankingTable NewTable(int genre);

    void RegisterFields(uint32_t version) override;
    void Tail(cRecordIO& io) override;

    // The first row that is not valid or that `value` beats strictly, or -1.
    // An equal value therefore ranks below the one already there.
    int Position(int32_t value) const;
    // Puts the row at `position`, moving that row and the later ones down and
    // dropping the last, so the row count stays. Nothing for a position
    // outside the table.
    void Insert(int position, int32_t value, const std::string& name);
};

class cRankingData : public cDataRecord {
public:
    std::vector<cRankingTable> m_vecTables;

    // A new ranking: five new tables.
    cRankingData();

    void Tail(cRecordIO& io) override;
    void AfterLoad(const cLoadContext& context) override;
    // A table missing from a damaged file is a new table: every genre has one.
    void FixUpAfterLoad(const cLoadContext& context) override;
    void AddMissingTables();

    // The table of `genre` (0..4), through the checked access.
    cRankingTable& Table(int genre);
    const cRankingTable& Table(int genre) const;
};

// RankingPosition (table, value) as the result screen asks it.
int RankingPosition(const cRankingTable& table, int32_t value);
