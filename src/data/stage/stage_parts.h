// The small records of a stage file: an off-screen removal rule, a scrolling
// background layer and one text.
#pragma once

#include <cstdint>
#include <string>

#include "data/data_record.h"

// Off-screen removal rule: per side (left, right, above, below) a switch and
// a distance in blocks beyond the screen.
class cStageSubData : public cDataRecord {
public:
    int32_t m_bSide[4] = {};
    int32_t m_nDistance[4] = {};

    cStageSubData() = default;
    // All four sides on at `distance`.
    static cStageSubData AllSides(int32_t distance);

    void RegisterFields(uint32_t version) override;
};

class cStageBackData : public cDataRecord {
public:
    int32_t m_bVisible = 1;
    int32_t m_bFillColour = 0;    // a solid colour instead of the bitmap
    int32_t m_nFillPalNum = 16;   // its palette entry
    int32_t m_nLayer = 0;         // 0 behind the characters, 1 in front
    double m_dScrollX = 0.1;      // scroll ratio, or automatic scroll speed
    double m_dScrollY = 0.1;
    int32_t m_bAutoX = 0;
    int32_t m_bAutoY = 0;
    double m_dPosX = 0.0;         // automatic scroll positions
    double m_dPosY = 0.0;
    std::string m_strFile;

    void RegisterFields(uint32_t version) override;
    void AfterLoad(const cLoadContext& context) override;
};

class cStageTextData : public cDataRecord {
public:
    std::string m_strText;

    void RegisterFields(uint32_t version) override;
};
