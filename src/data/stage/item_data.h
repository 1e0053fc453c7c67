// An item type of a palette, or an item placed in a stage.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/data_record.h"
#include "data/stage/block_data.h"
#include "data/stage/condition_data.h"
#include "data/stage/flow_data.h"

// Groups 0 .. 11 of the fields, and group 12: the command list. The number
// after a member below is its inheritance group (the byte of m_vInherit that
// says whether a placed item takes it from its palette entry).
constexpr size_t ITEM_INHERIT_GROUPS = 13;

class cItemData : public cDataRecord {
public:
    uint8_t m_nInheritFrom = INHERIT_NONE;
    int16_t m_nInheritIndex = 0;
    std::string m_strName;          // group 0
    uint8_t m_nCondMode = 0;        // 1, with the conditions
    uint8_t m_bLatch = 0;           // 1
    int16_t m_nOffsetX = 0;         // 2: dots added to a summoned item's position
    int16_t m_nOffsetY = 0;         // 3
    int16_t m_nGraphic = 0;         // 4: 0 = the item does nothing
    uint8_t m_nGraphicSheet = 2;    // 4
    int16_t m_nGraphicColumn = 0;   // 4
    uint8_t m_nZ = 6;               // 5: 0..7
    uint8_t m_bInvisible = 0;       // 6
    uint8_t m_bMarkShown = 0;       // 7
    int16_t m_nMark = 0;            // 7
    uint8_t m_bShowSign = 1;        // 10
    uint8_t m_nTakeType = 0;        // 9: 0 once, 1 every touch, 2 never
    uint8_t m_nSize = 1;            // 8: 1..
    int16_t m_nSound = 0;           // 11
    // Tail.
    uint16_t m_nX = 0;
    uint16_t m_nY = 0;
    std::vector<uint8_t> m_vInherit = std::vector<uint8_t>(ITEM_INHERIT_GROUPS, 0);
    std::vector<cConditionData> m_vConditions;
    std::vector<cCommandData> m_vCommands;  // family COMMAND_FAMILY_ITEM

    // The empty item: entry 0 of every item palette.
    static cItemData Empty() { return cItemData{}; }

    void RegisterFields(uint32_t version) override;
    void Tail(cRecordIO& io) override;
    void FixUpAfterLoad(const cLoadContext& context) override;
    void BeforeSave(const cLoadRules& rules) override;

    void ApplyInheritance(const cLoadRules& rules);
    void Validate(const cLoadRules& rules);
    void CopyGroup(size_t group, const cItemData& from);

private:
    void TakeCommandsIntoItemFamily(cRecordIO& io);
};
