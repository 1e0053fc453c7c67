// A character type of a palette, or a character placed in a stage (the hero
// start is the first placed character whose computer flag is 0 and whose
// graphic is not 0).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/data_record.h"
#include "data/stage/block_data.h"
#include "data/stage/condition_data.h"
#include "data/stage/flow_data.h"

// Groups 0 .. 35 of the fields, and group 36: the flow list. The number after
// a member below is its inheritance group (the byte of m_vInherit that says
// whether a placed character takes it from its palette entry); "from N" is
// the file version that brought the member.
constexpr size_t CHARA_INHERIT_GROUPS = 37;

class cCharaData : public cDataRecord {
public:
    uint8_t m_nInheritFrom = INHERIT_NONE;
    int16_t m_nInheritIndex = 0;
    std::string m_strName;              // group 0
    uint8_t m_nCondMode = 0;            // group 4, with the conditions
    uint8_t m_bLatch = 0;
    uint8_t m_nFacing = 0;              // 5: 0 left, 1 right
    uint8_t m_nChainCount = 0;          // 6: further copies of a placement
    int16_t m_nChainOffsetX = 0;        // 7
    int16_t m_nChainStepX = 0;          // 7
    int16_t m_nChainOffsetY = 0;        // 8
    int16_t m_nChainStepY = 0;          // 8
    uint8_t m_bChainMirrorX = 0;        // 7
    uint8_t m_bChainMirrorY = 0;        // 8
    int16_t m_nGraphic = 0;             // 9
    uint8_t m_nGraphicSheet = 1;        // 9
    int16_t m_nGraphicColumn = 0;       // 9
    int16_t m_nAnimeSet = 0;            // 10: animation-set database entry
    uint8_t m_nZ = 3;                   // 11: 0..7
    uint8_t m_bTransparent = 0;         // 12
    int16_t m_nCharaEffect = 0;         // 13: character effect at creation
    uint8_t m_nCharaEffectMode = 0;     // 13 (from 196)
    uint8_t m_bCharaEffectRepeat = 1;   // 13
    int16_t m_nDeathEffect = 0;         // 14
    uint8_t m_nDeathEffectMode = 0;     // 14 (from 196)
    uint8_t m_bMarkShown = 0;           // 15
    int16_t m_nMark = 0;                // 15: 0..119
    uint8_t m_bComputer = 1;            // 1: 0 player, 1 computer
    uint8_t m_nKeyPlayer = 0;           // 1
    uint8_t m_nGroup = 1;               // 2: 0..7
    uint8_t m_nCharaId = 0;             // 3: 0..99
    uint8_t m_nFlying = 0;              // 17: 0 walks, 1..3 flies
    uint8_t m_bFixedFacing = 1;         // 16
    uint8_t m_nInvincible = 0;          // 18: 0..2
    uint8_t m_nInvincibleDisplay = 0;   // 18 (from 285)
    uint8_t m_bBlockChara = 0;          // 19
    uint8_t m_nGiant = 1;               // 20: 1..10
    uint8_t m_bSyncScroll = 0;          // 21 (from 210)
    uint8_t m_nViewShape = 0;           // 22: 0..4
    uint8_t m_nSight = 0;               // 22: 0..40 (hbl)
    int32_t m_nMaxHP = 10;              // 23
    int32_t m_nMaxSP = 0;               // 24
    int16_t m_nStop = 10;               // 31: 0..200
    uint8_t m_nBodyBox = 0;             // 25: 0..3 (from 201)
    int32_t m_nPower = 0;               // 26
    int8_t m_nImpact = 0;               // 27: -20..20
    int16_t m_nHitEffect = 0;           // 28: effect database entry
    int32_t m_nDefence = 0;             // 29 (from 168)
    uint8_t m_nImpactResist = 0;        // 30: 0..20
    int32_t m_nScore = 0;               // 34
    uint8_t m_bSpare = 1;               // 35: never read by play
    uint8_t m_bGroupActivation = 0;     // 33
    int16_t m_nActivationMark = 0;      // 33: 0..59
    uint8_t m_nActivityRange = 0;       // 32: 0..3
    uint8_t m_nWakeRule = 0;            // 32: 0..2
    // Tail.
    uint16_t m_nX = 0;
    uint16_t m_nY = 0;
    int32_t m_nCarriedItem = -1;        // index into the stage's placed items; -1 none
    std::vector<uint8_t> m_vInherit = std::vector<uint8_t>(CHARA_INHERIT_GROUPS, 0);
    std::vector<cConditionData> m_vConditions;
    std::vector<cFlowData> m_vFlows;

    // The empty character: entry 0 of every character palette.
    static cCharaData Empty() { return cCharaData{}; }
    // A hero start: placed, played by the player and drawn.
    bool IsHeroStart() const { return m_bComputer == 0 && m_nGraphic != 0; }

    void RegisterFields(uint32_t version) override;
    void Tail(cRecordIO& io) override;
    void AfterLoad(const cLoadContext& context) override;
    void FixUpAfterLoad(const cLoadContext& context) override;
    void BeforeSave(const cLoadRules& rules) override;

    void ApplyInheritance(const cLoadRules& rules);
    // References that designate nothing are cleared; settings are clamped
    // into the ranges play uses them in.
    void Validate(const cLoadRules& rules);
    void CopyGroup(size_t group, const cCharaData& from);
};
