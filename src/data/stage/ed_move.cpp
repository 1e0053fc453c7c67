/*
 * Reads and writes the movement parameter record. Fields that were added in later versions are
 * read only from files of that version or newer. After loading, AfterLoad sets those same members
 * to their old meaning for older files.
 */
#include "data/stage/ed_move.h"

void cEdMove::RegisterFields(uint32_t version) {
    Field("nAimMode", m_nAimMode);
    Field("nDirection", m_nDirection);
    Field("nAngle", m_nAngle);
    Field("nAngleStep", m_nAngleStep);
    // This version gate must match the threshold in AfterLoad (158 here; 159 and 162 below).
    // Otherwise an old file keeps a value it never contained.
    if (version >= 158) Field("bMirrorAngle", m_bMirrorAngle);
    Field("bUseX", m_bUseX);
    Field("bUseY", m_bUseY);
    Field("nTargetBlockX", m_nTargetBlockX);
    Field("nTargetBlockY", m_nTargetBlockY);
    Field("nTargetDotX", m_nTargetDotX);
    Field("nTargetDotY", m_nTargetDotY);
    Field("nCoordMode", m_nCoordMode);
    Field("bStopOnArrival", m_bStopOnArrival);
    Field("bFreezeX", m_bFreezeX);
    Field("bFreezeY", m_bFreezeY);
    Field("bMirrorX", m_bMirrorX);
    Field("bMirrorY", m_bMirrorY);
    Field("bReverseOnTurn", m_bReverseOnTurn);
    Field("bSnapOnArrival", m_bSnapOnArrival);
    if (version >= 162) Field("bKeepFacing", m_bKeepFacing);
    Field("nTimeRule", m_nTimeRule);
    Field("nSpeed", m_nSpeed);
    Field("nSpeedStep", m_nSpeedStep);
    Field("nDistance", m_nDistance);
    Field("nDistanceStep", m_nDistanceStep);
    if (version >= 159) Field("nDistanceUnit", m_nDistanceUnit);
    Field("nRadius", m_nRadius);
    Field("nRadiusStep", m_nRadiusStep);
    Field("bInertia", m_bInertia);
    Field("nInertiaLimit", m_nInertiaLimit);
    Field("dReverseFactor", m_dReverseFactor);
    if (version >= 162) Field("bNoMoveAnime", m_bNoMoveAnime);
}

// Each threshold here repeats a gate in RegisterFields. For example, a version 160 file has its
// own mirror flag and distance unit, but gets 0 for bKeepFacing and bNoMoveAnime.
void cEdMove::AfterLoad(const cLoadContext& context) {
    // Members an older file did not have may hold the values of a reused list
    // element; they get what an old editor meant.
    const uint32_t v = context.nVersion;
    if (v < 158) m_bMirrorAngle = 0;
    if (v < 159) m_nDistanceUnit = 0;
    if (v < 162) {
        m_bKeepFacing = 0;
        m_bNoMoveAnime = 0;
    }
}
