// cShot: a shot in flight, or a sword stroke that follows its user through
// the frames of its sword type. Both live in the stage's shot list; what
// they do to characters and to other shots is the combat's business.
#pragma once

#include <cstdint>
#include <vector>

#include "stage/chara/chara.h"

class cEdShot;

enum eOrbit {
    ORBIT_STRAIGHT = 0,
    ORBIT_AIM_HERO = 1,
    ORBIT_AIM_NEAREST = 2,
    ORBIT_AIM_TARGET = 3,
    ORBIT_HOME_HERO = 4,
    ORBIT_HOME_NEAREST = 5,
    ORBIT_HOME_TARGET = 6,
    ORBIT_HOME_NEAREST_CHANGING = 7,
    ORBIT_WAVE = 8,
    ORBIT_FALL = 9,
    ORBIT_KINDS = 10,
};

// What a shot keeps of the shot command that made it.
struct cShotSetting {
    int32_t nGraphic = 0;          // shot picture 0..119
    int32_t nZ = 0;
    int32_t bInvisible = 0;
    int32_t nOrbit = ORBIT_STRAIGHT;
    int32_t anOrbitParam[3] = {};
    int32_t bSync = 0;             // moves along with the auto-scroll
    int32_t nSpeed = 0;            // tenths of a dot per frame, and its step per series
    int32_t nSpeedStep = 0;
    int32_t bStayAtRangeEnd = 0;
    int32_t nBlockMode = 0;        // 1 passes through blocks
    int32_t bPierce = 0;
    int32_t bCancellable = 0;
    int32_t nCancelStrength = 0;
    int32_t nDamage = 0;
    int32_t nImpact = 0;
    int32_t nHitEffect = 0;
    int32_t nItemPalette = 0;      // 0 none, 1 common palette, 2 stage palette
    int32_t nItemIndex = 0;

    static cShotSetting From(const cEdShot& e);
    bool Harms() const { return nDamage != 0 || nImpact != 0 || nItemPalette != 0; }

    template <class V>
    void VisitState(V& v) {
        v("graphic", nGraphic); v("z", nZ); v("invisible", bInvisible); v("orbit", nOrbit);
        v("orbitParam", anOrbitParam); v("sync", bSync); v("speed", nSpeed); v("speedStep", nSpeedStep);
        v("stayAtRangeEnd", bStayAtRangeEnd); v("blockMode", nBlockMode); v("pierce", bPierce);
        v("cancellable", bCancellable); v("cancelStrength", nCancelStrength); v("damage", nDamage);
        v("impact", nImpact); v("hitEffect", nHitEffect); v("itemPalette", nItemPalette); v("itemIndex", nItemIndex);
    }
};

class cShot {
public:
    int32_t m_nSerial = 0;
    int32_t m_bComputer = 1;       // fired by a computer character (the hero's shots: 0)
    int32_t m_nGroup = 0;          // 0..7; also its pass group for blocks
    int32_t m_bMoving = 1;         // 0: a sword stroke
    int32_t m_nUserSerial = 0;     // the character that made it (strokes follow it)
    int32_t m_nTargetSerial = 0;   // the user's target, kept for the orbits that steer at it
    int32_t m_nMultiplier = 0;     // the series that fired it
    int32_t m_nFacing = 0;         // 0 left, 1 right
    int32_t m_bFlying = 1;         // 0 once a falling orbit dropped it
    double m_dX = 0.0, m_dY = 0.0; // top-left of the drawn rectangle, world dots
    int32_t m_nSize = 1;           // scale, at least 1
    int32_t m_nWidth = 16;         // drawn size (a shot: 16 x size square)
    int32_t m_nHeight = 16;
    cCharaBox m_body;              // against blocks
    cCharaBox m_hit;               // against characters and other shots
    double m_dVX = 0.0, m_dVY = 0.0;    // dots per sub-step
    double m_dAX = 0.0, m_dAY = 0.0;    // acceleration per sub-step
    double m_dAlpha = 0.0;              // acceleration amount (0: none)
    double m_dMoveX = 0.0, m_dMoveY = 0.0;  // displacement of the running sub-step
    int32_t m_bLifetime = 0;
    int32_t m_nLifetime = 0;       // sub-steps left
    int32_t m_bRange = 0;
    int32_t m_nRange = 0;          // sub-steps left
    // Orbit state.
    int32_t m_nOrbitStep = 0;      // steps since creation
    int32_t m_bOrbitDone = 0;
    int32_t m_nOrbitStart = 0;     // steering starts, aiming or falling happens at this step
    int32_t m_nOrbitEnd = 0;       // steering ends
    double m_dOrbitSpeed = 0.0;    // dots per sub-step
    int32_t m_bSteered = 0;        // an accelerating homing shot took its first velocity
    double m_dWavePhase = 0.0;     // sub-steps along the wave
    double m_dWaveX = 0.0, m_dWaveY = 0.0;  // the wave's sideways direction
    std::vector<int32_t> m_vHit;   // serials of the characters it already hit
    // Sword strokes.
    int32_t m_nSwordType = 0;
    int32_t m_nFrame = 0;
    int32_t m_nFrameTick = 0;
    int32_t m_nAge = 0;            // sub-steps lived; the drawing animates by it
    int32_t m_bOnScreen = 0;
    int32_t m_bGone = 0;           // left the list; its slot returns at the next compaction
    cShotSetting m_set;

    // Box edges in world dots (closed intervals).
    cBoxEdges HitEdges() const { return Edges(m_hit); }
    cBoxEdges BodyEdges() const { return Edges(m_body); }
    cBoxEdges Edges(const cCharaBox& b) const;
    double CentreX() const { return m_dX + m_nWidth / 2; }
    double CentreY() const { return m_dY + m_nHeight / 2; }
    bool HasHit(int32_t serial) const;
    // Sets the scale: the boxes are multiplied from their unscaled values.
    void SetSize(int size);

    template <class V>
    void VisitState(V& v) {
        v("serial", m_nSerial); v("computer", m_bComputer); v("group", m_nGroup); v("moving", m_bMoving);
        v("user", m_nUserSerial); v("target", m_nTargetSerial); v("multiplier", m_nMultiplier);
        v("facing", m_nFacing); v("flying", m_bFlying); v("x", m_dX); v("y", m_dY); v("size", m_nSize);
        v("w", m_nWidth); v("h", m_nHeight); v.Object("body", m_body); v.Object("hit", m_hit);
        v("vx", m_dVX); v("vy", m_dVY); v("ax", m_dAX); v("ay", m_dAY); v("alpha", m_dAlpha);
        v("moveX", m_dMoveX); v("moveY", m_dMoveY); v("lifetimeOn", m_bLifetime); v("lifetime", m_nLifetime);
        v("rangeOn", m_bRange); v("range", m_nRange); v("orbitStep", m_nOrbitStep); v("orbitDone", m_bOrbitDone);
        v("orbitStart", m_nOrbitStart); v("orbitEnd", m_nOrbitEnd); v("orbitSpeed", m_dOrbitSpeed);
        v("steered", m_bSteered); v("wavePhase", m_dWavePhase); v("waveX", m_dWaveX); v("waveY", m_dWaveY);
        v("hitList", m_vHit); v("swordType", m_nSwordType); v("frame", m_nFrame); v("frameTick", m_nFrameTick);
        v("age", m_nAge); v("onScreen", m_bOnScreen); v("gone", m_bGone); v.Object("setting", m_set);
    }
};
