// Flow definitions and their commands: what a character (or an item) does,
// as the editor stored it. The behaviour layer builds its running flows from
// these records.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/data_record.h"
#include "data/stage/condition_data.h"
#include "data/stage/ed_move.h"
#include "data/stage/ed_shot.h"

class cFlowData;

// Flow groups index fixed tables of this many entries (0 = no group).
constexpr int FLOW_GROUPS = 27;

class cCommandData : public cDataRecord {
public:
    uint8_t m_nFamily = 0;        // COMMAND_FAMILY_FLOW or COMMAND_FAMILY_ITEM
    uint8_t m_nKind = 0;          // kind_names.h
    int16_t m_nWaitBase = 0;      // running time in tenths: base + step x multiplier
    int16_t m_nWaitStep = 0;
    uint8_t m_bParallel = 0;
    int16_t m_nSound = 0;
    uint8_t m_bSoundOnScreen = 1;
    int16_t m_nWindUp = 0;        // animation played before the command
    std::string m_strText;        // message text or program of "コードの実行"
    std::optional<cEdMove> m_oMove;
    std::optional<cEdShot> m_oShot;
    std::vector<cFlowData> m_vFlows;  // the item flow change's flows
    // Parameters p0, p1, ...; once loaded with the runtime's fix-ups never
    // shorter than the kind reads (CommandParamCount).
    std::vector<int32_t> m_vParams;
    // Not stored: the kind was given by name in the JSON form (an item
    // places such commands in the item family).
    bool m_bKindByName = false;

    cCommandData();
    cCommandData(const cCommandData&);
    cCommandData(cCommandData&&) noexcept;
    cCommandData& operator=(const cCommandData&);
    cCommandData& operator=(cCommandData&&) noexcept;
    ~cCommandData() override;

    // The flow-command kind this command runs (-1 for the item flow change
    // and unknown kinds).
    int FlowKind() const;
    // Parameter i, or 0 past the end of the list.
    int32_t Param(size_t i) const { return i < m_vParams.size() ? m_vParams[i] : 0; }

    void RegisterFields(uint32_t version) override;
    void Tail(cRecordIO& io) override;
    void AfterLoad(const cLoadContext& context) override;
    void FixUpAfterLoad(const cLoadContext& context) override;
};

class cFlowData : public cDataRecord {
public:
    uint8_t m_nId = 0;
    uint8_t m_nGroup = 0;          // 0 none, 1 .. FLOW_GROUPS - 1
    uint8_t m_bDisabled = 0;
    uint8_t m_nCondMode = 0;       // 0 all conditions, 1 at least one
    uint8_t m_bCondLatch = 0;
    uint8_t m_nTrigger = 0;        // kind_names.h: TriggerName
    uint8_t m_nKeyTolerance = 0;
    uint8_t m_nKeyLevelMode = 0;   // 0 edge, otherwise level
    std::vector<cConditionData> m_vConditions;
    std::vector<cKeyCondData> m_vKeyConds;
    std::vector<cCommandData> m_vCommands;

    void RegisterFields(uint32_t version) override;
    void Tail(cRecordIO& io) override;
    void AfterLoad(const cLoadContext& context) override;
    void FixUpAfterLoad(const cLoadContext& context) override;
};

// Removes the disabled flows from a list that was just read (the load
// context says whether the project keeps them).
void DropDisabledFlows(std::vector<cFlowData>& flows, const cLoadContext& context);
