// Parameters of the movement commands (kinds 2 to 7) and of the warp.
#pragma once

#include <cstdint>

#include "data/data_record.h"

class cEdMove : public cDataRecord {
public:
    uint8_t m_nAimMode = 0;        // 0 by direction, 1 to target coordinates (warp: 0..2)
    uint8_t m_nDirection = 0;      // direction code 0..12; kind 4: turn sense 0..3
    int16_t m_nAngle = 0;
    int16_t m_nAngleStep = 0;
    uint8_t m_bMirrorAngle = 0;
    uint8_t m_bUseX = 0;
    uint8_t m_bUseY = 0;
    int16_t m_nTargetBlockX = 0;
    int16_t m_nTargetBlockY = 0;
    int16_t m_nTargetDotX = 0;
    int16_t m_nTargetDotY = 0;
    uint8_t m_nCoordMode = 0;      // 0 from placement, 1 relative, 2 absolute, 3 screen
    uint8_t m_bStopOnArrival = 0;
    uint8_t m_bFreezeX = 0;
    uint8_t m_bFreezeY = 0;
    uint8_t m_bMirrorX = 0;
    uint8_t m_bMirrorY = 0;
    uint8_t m_bReverseOnTurn = 0;
    uint8_t m_bSnapOnArrival = 0;
    uint8_t m_bKeepFacing = 0;
    uint8_t m_nTimeRule = 0;
    int16_t m_nSpeed = 0;
    int16_t m_nSpeedStep = 0;
    int16_t m_nDistance = 0;       // kind 4: end angle
    int16_t m_nDistanceStep = 0;
    uint8_t m_nDistanceUnit = 0;   // 1 dots, otherwise hbl
    int16_t m_nRadius = 0;         // kind 4: radius (hbl); kind 6: homing delay
    int16_t m_nRadiusStep = 0;
    uint8_t m_bInertia = 0;
    int16_t m_nInertiaLimit = 0;
    double m_dReverseFactor = 1.0;
    uint8_t m_bNoMoveAnime = 0;

    void RegisterFields(uint32_t version) override;
    void AfterLoad(const cLoadContext& context) override;
};
