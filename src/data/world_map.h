// The world map of story mode ("data\\WorldMap.dat"): cells of tile
// numbers, tile types, and the points where stages are entered.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/data_record.h"

// A tile type: identifier, blocks movement, picture number.
class cWorldMapListData : public cDataRecord {
public:
    int32_t m_nId = 0;
    int32_t m_bBlock = 0;
    int32_t m_nPicture = 0;
    std::string m_strName;
    std::string m_strText;
    void RegisterFields(uint32_t version) override;
};

// One entry of a point: a stage (or a wall) with the conditions under
// which it is the point's active entry.
class cWorldMapPosItemData : public cDataRecord {
public:
    int32_t m_nKind = 0;          // 0 stage, 2 blocks movement
    int32_t m_nIconRow = 0;
    int32_t m_nStage = 0;         // stage number, and the flag that marks it cleared
    int32_t m_bNoAutoEntry = 0;
    int32_t m_bEnterCleared = 0;
    int32_t m_nClearAction = 0;   // 1 round clear, 2 game end, else back to the map
    int32_t m_nNeedFlag = 0;
    int32_t m_nVarNum = 0;
    int32_t m_nVarValue = 0;
    int32_t m_nVarCompare = 0;
    int32_t m_nMinTotalScore = 0;  // files from version 209 on
    std::string m_strName;
    std::string m_strFile;
    void RegisterFields(uint32_t version) override;
};

// A point on a cell of the map.
class cWorldMapPosData : public cDataRecord {
public:
    int32_t m_nX = 0;
    int32_t m_nY = 0;
    std::string m_strName;
    std::vector<cWorldMapPosItemData> m_Items;
    void RegisterFields(uint32_t version) override;
    void Tail(cRecordIO& io) override;
};

class cWorldMapData : public cDataRecord {
public:
    // A map is at most this many cells wide or high.
    static constexpr int kMaxSide = 1 << 16;

    cWorldMapData();

    int32_t m_nWidth = 20;
    int32_t m_nHeight = 15;
    int32_t m_nPitch = 32;        // smallest power of two not below the width
    int32_t m_nPitchShift = 5;
    int32_t m_nStartX = 9;
    int32_t m_nStartY = 7;
    int32_t m_nBackColour = 16;   // palette entry
    int32_t m_bBackPicture = 0;
    std::string m_strName;
    std::string m_strBackFile;
    std::vector<cWorldMapListData> m_Tiles;
    std::vector<int32_t> m_Cells;  // m_nPitch x m_nHeight, row by row
    std::vector<cWorldMapPosData> m_Points;
    std::vector<cWorldMapPosData> m_Points2;

    void RegisterFields(uint32_t version) override;
    // Refuses a map whose sizes and cell list disagree: every cell index of
    // the game is computed from them.
    void Tail(cRecordIO& io) override;
    // The start cell clamped into the map; points outside it removed.
    void FixUpAfterLoad(const cLoadContext& context) override;

    // Rebuilds the cells for a new size (the cells inside both the old and
    // the new rectangle are kept, the rest are 0). A side of 0 is refused
    // with "SetSize()で 0 を指定しました！".
    bool SetSize(int width, int height);

    static int PitchShiftFor(int width);
    // The cell at (x, y) (index-checked).
    int32_t Cell(int x, int y) const;
    bool InMap(int x, int y) const { return x >= 0 && y >= 0 && x < m_nWidth && y < m_nHeight; }
    // Why the sizes and the cells disagree; empty when they agree.
    std::string SizeProblem() const;
};
