// The authoring form of a stage's placements: the map as rows of characters
// and a legend that says which palette entries each character places. Only
// the JSON form knows it; the build turns it into placed blocks, characters
// and items, each inheriting every group from its palette entry.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/data_record.h"

class cRecordIO;
class cStageData;

class cMapKey : public cDataRecord {
public:
    std::string m_strChar;     // the character in the map (one character)
    uint8_t m_nFrom = 2;       // 1 common palette, 2 stage palette
    int16_t m_nBlock = -1;     // palette entries placed in the cell; -1 none
    int16_t m_nChara = -1;
    int16_t m_nItem = -1;

    void RegisterFields(uint32_t version) override;
};

// Appends the placements of `rows` (top row first, one character per map
// cell; ' ' and '.' are empty unless the legend names them) to the stage's
// placed lists. Problems are refused through `io`.
void ExpandStageMap(cStageData& stage, const std::vector<std::string>& rows, const std::vector<cMapKey>& legend,
                    cRecordIO& io);
