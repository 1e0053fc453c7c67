// Parameters of the shot, sword and summon commands (kinds 11 to 15).
#pragma once

#include <cstdint>

#include "data/data_record.h"

class cEdShot : public cDataRecord {
public:
    uint8_t m_nCount = 1;            // shots (or summoned objects) per formation
    uint8_t m_nFormation = 0;        // 0 直進A, 1 直進B, 2 拡散, 3 落雷, 4 爆発, 5 包囲
    int16_t m_nFormParam[3] = {};
    uint8_t m_nDirection = 0;
    uint8_t m_bAim = 0;
    int16_t m_nAngle = 0;
    int16_t m_nAngleStep = 0;
    uint8_t m_bMirrorAngle = 0;
    int16_t m_nSpread = 0;
    uint8_t m_bTurnWithAngle = 0;
    uint8_t m_nSeries = 0;           // series fired together, minus one
    int16_t m_nOffsetX = 0;
    int16_t m_nOffsetXStep = 0;
    int16_t m_nOffsetY = 0;
    int16_t m_nOffsetYStep = 0;
    uint8_t m_bMirrorOffsetX = 0;
    uint8_t m_bMirrorOffsetY = 0;
    int16_t m_nGraphic = 0;          // shot picture 0..119
    uint8_t m_nZ = 0;
    uint8_t m_bInvisible = 0;
    uint8_t m_bUserGroup = 0;
    uint8_t m_nGroup = 0;
    uint8_t m_nReserved1 = 0;
    uint8_t m_nSize = 1;             // at least 1
    uint8_t m_nReserved2 = 0;
    uint8_t m_nOrbit = 0;            // shots: orbit 0..9; sword: sword type
    int16_t m_nOrbitParam[3] = {};
    uint8_t m_bSync = 0;
    int16_t m_nSpeed = 0;
    int16_t m_nSpeedStep = 0;
    uint8_t m_bAccelerate = 0;
    int16_t m_nAccel = 0;
    int16_t m_nAccelStep = 0;
    int16_t m_nRange = 0;            // hbl; summons: lifetime in tenths
    uint8_t m_bRange = 0;
    int16_t m_nRangeStep = 0;
    uint8_t m_bStayAtRangeEnd = 0;
    uint8_t m_bLifetime = 0;
    int16_t m_nLifetime = 0;
    int16_t m_nLifetimeStep = 0;
    uint8_t m_nBlockMode = 0;        // 1 passes through blocks
    uint8_t m_bPierce = 0;
    uint8_t m_bCancellable = 0;
    uint8_t m_nCancelStrength = 0;
    int32_t m_nDamage = 0;
    int16_t m_nReserved3 = 0;
    int8_t m_nImpact = 0;
    int16_t m_nHitEffect = 0;
    uint8_t m_nItemPalette = 0;      // 0 none, 1 common, 2 stage
    int16_t m_nItemIndex = 0;
    uint8_t m_nBlockSummonMode = 0;
    uint8_t m_bKeepClearOfHero = 0;
    uint8_t m_bKeepClearOfCharas = 0;
    uint8_t m_nPalette = 0;          // summons: 0 common, 1 stage
    int16_t m_nPaletteIndex = 0;
    uint8_t m_nGroupMode = 0;
    uint8_t m_nReserved4 = 0;
    uint8_t m_bReverseFacing = 0;

    void RegisterFields(uint32_t version) override;
    void AfterLoad(const cLoadContext& context) override;
    void FixUpAfterLoad(const cLoadContext& context) override;
};
