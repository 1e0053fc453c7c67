// A block type of a palette, or a block placed in a stage.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/data_record.h"
#include "data/stage/condition_data.h"

// Inheritance sources of palette records and placed objects.
enum eInheritFrom : uint8_t { INHERIT_NONE = 0, INHERIT_COMMON = 1, INHERIT_STAGE = 2 };

constexpr size_t BLOCK_INHERIT_GROUPS = 11;

class cBlockData : public cDataRecord {
public:
    uint8_t m_nInheritFrom = INHERIT_NONE;
    int16_t m_nInheritIndex = 0;
    std::string m_strName;            // group 0
    uint8_t m_nCondMode = 0;          // group 1, with the conditions
    uint8_t m_bLatch = 0;
    int16_t m_nGraphic = 0;           // group 2: 0 = empty cell
    uint8_t m_nGraphicSheet = 0;
    int16_t m_nGraphicColumn = 0;
    uint8_t m_nLayer = 0;             // group 3: 0 behind the characters, 1 in front
    uint8_t m_bHidden = 0;            // group 4
    uint8_t m_bMarkShown = 0;         // group 5
    int16_t m_nMark = 0;
    uint8_t m_nHitType = 1;           // group 6: 0 no hit, 1 solid, 2 kills the hero
    uint8_t m_nPassGroup = 255;       // group 7: 255 none
    uint8_t m_nFootEffect = 0;        // group 8
    int32_t m_nFootParam = 0;
    uint8_t m_nItemPalette = 0;       // group 9: 0 none, 1 common, 2 stage
    int16_t m_nItemIndex = 0;
    uint8_t m_bSummonProof = 0;       // group 10
    // Tail.
    uint16_t m_nX = 0;                // map column of a placement
    uint16_t m_nY = 0;                // map row
    std::vector<uint8_t> m_vInherit = std::vector<uint8_t>(BLOCK_INHERIT_GROUPS, 0);
    std::vector<cConditionData> m_vConditions;

    // The empty block: entry 0 of every block palette.
    static cBlockData Empty() { return cBlockData{}; }

    void RegisterFields(uint32_t version) override;
    void Tail(cRecordIO& io) override;
    void FixUpAfterLoad(const cLoadContext& context) override;
    void BeforeSave(const cLoadRules& rules) override;

    // Copies the groups whose mask byte is set from the palette entry named
    // by the inheritance source (nothing when it names none).
    void ApplyInheritance(const cLoadRules& rules);
    // Clears references that designate nothing and makes an empty cell
    // neither solid nor summon-proof.
    void Validate(const cLoadRules& rules);
    void CopyGroup(size_t group, const cBlockData& from);
};
