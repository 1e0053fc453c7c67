// Conditions (variable, status and distance tests) and key conditions (one
// step of a key sequence). Flows, blocks, characters and items carry lists of
// them; the behaviour layer evaluates them.
#pragma once

#include <cstdint>
#include <vector>

#include "data/data_record.h"

class cConditionData : public cDataRecord {
public:
    uint8_t m_nType = 0;          // kind_names.h: ConditionTypeName
    int32_t m_nValue = 0;         // compared constant; type 7: distance in hbl
    int32_t m_nRandomLow = 0;
    int32_t m_nRandomHigh = 0;
    uint8_t m_nOwner = 0;         // 0 self, 1 target, 2 system
    uint8_t m_nItem = 0;          // status number
    uint8_t m_nSubject = 0;       // type 4: 0 a status, 1 a variable
    uint8_t m_nVarList = 0;       // 0 common, 1 stage
    int16_t m_nIndex = 0;         // variable index, or type 5's compared value
    uint8_t m_nSource = 0;        // type 4: 0 constant, 1 random, 2 status, 3 variable
    uint8_t m_nSourceOwner = 0;
    uint8_t m_nSourceItem = 0;
    uint8_t m_nSourceList = 0;
    int16_t m_nSourceIndex = 0;
    uint8_t m_nCompare = 0;       // 0 = .. 5 <; types 6 and 7: 0 holds, 1 does not
    uint8_t m_bPercent = 0;
    uint8_t m_nDistanceMode = 0;  // 0 横 .. 6 円

    void RegisterFields(uint32_t version) override;
    void Tail(cRecordIO& io) override;
    void AfterLoad(const cLoadContext& context) override;
};

// Number of key requirements of a key condition: ten direction states, then
// nine button states.
constexpr size_t KEY_CONDITION_KEYS = 19;

class cKeyCondData : public cDataRecord {
public:
    uint8_t m_bRelative = 0;
    int16_t m_nMin = 0;
    int16_t m_nMax = 0;
    uint8_t m_bAnyLength = 0;
    uint8_t m_nCombination = 0;   // 0 every key, 1 at least one, 2 exactly one
    // 0 not tested, 1 held, 2 released; never shorter than KEY_CONDITION_KEYS
    // once loaded with the runtime's fix-ups.
    std::vector<uint8_t> m_vKeys = std::vector<uint8_t>(KEY_CONDITION_KEYS, 0);

    void RegisterFields(uint32_t version) override;
    void Tail(cRecordIO& io) override;
    void FixUpAfterLoad(const cLoadContext& context) override;
};
