/*
 * Reads and writes the shot, sword and summon parameter record. Fields added in later versions are
 * read only from files of that version or newer. AfterLoad rebuilds what an older file lacked, in
 * some cases from its other fields. FixUpAfterLoad then forces the size and the hit effect into
 * ranges the runtime can use.
 */
#include "data/stage/ed_shot.h"

#include "data/stage/load_rules.h"

// The version gates here are 158, 197, 211 and 213. Each one has a matching default in AfterLoad.
void cEdShot::RegisterFields(uint32_t version) {
    Field("nCount", m_nCount);
    Field("nFormation", m_nFormation);
    Field("nFormParam", m_nFormParam);
    Field("nDirection", m_nDirection);
    Field("bAim", m_bAim);
    Field("nAngle", m_nAngle);
    Field("nAngleStep", m_nAngleStep);
    if (version >= 158) Field("bMirrorAngle", m_bMirrorAngle);
    Field("nSpread", m_nSpread);
    Field("bTurnWithAngle", m_bTurnWithAngle);
    Field("nSeries", m_nSeries);
    Field("nOffsetX", m_nOffsetX);
    Field("nOffsetXStep", m_nOffsetXStep);
    Field("nOffsetY", m_nOffsetY);
    Field("nOffsetYStep", m_nOffsetYStep);
    Field("bMirrorOffsetX", m_bMirrorOffsetX);
    Field("bMirrorOffsetY", m_bMirrorOffsetY);
    Field("nGraphic", m_nGraphic);
    Field("nZ", m_nZ);
    Field("bInvisible", m_bInvisible);
    Field("bUserGroup", m_bUserGroup);
    Field("nGroup", m_nGroup);
    Field("nReserved1", m_nReserved1);
    Field("nSize", m_nSize);
    Field("nReserved2", m_nReserved2);
    Field("nOrbit", m_nOrbit);
    Field("nOrbitParam", m_nOrbitParam);
    if (version >= 211) Field("bSync", m_bSync);
    Field("nSpeed", m_nSpeed);
    Field("nSpeedStep", m_nSpeedStep);
    // The three acceleration values were added together. AfterLoad clears all three for files
    // older than 213.
    if (version >= 213) {
        Field("bAccelerate", m_bAccelerate);
        Field("nAccel", m_nAccel);
        Field("nAccelStep", m_nAccelStep);
    }
    Field("nRange", m_nRange);
    Field("bRange", m_bRange);
    Field("nRangeStep", m_nRangeStep);
    Field("bStayAtRangeEnd", m_bStayAtRangeEnd);
    Field("bLifetime", m_bLifetime);
    Field("nLifetime", m_nLifetime);
    Field("nLifetimeStep", m_nLifetimeStep);
    Field("nBlockMode", m_nBlockMode);
    Field("bPierce", m_bPierce);
    Field("bCancellable", m_bCancellable);
    Field("nCancelStrength", m_nCancelStrength);
    Field("nDamage", m_nDamage);
    Field("nReserved3", m_nReserved3);
    Field("nImpact", m_nImpact);
    Field("nHitEffect", m_nHitEffect);
    Field("nItemPalette", m_nItemPalette);
    Field("nItemIndex", m_nItemIndex);
    Field("nBlockSummonMode", m_nBlockSummonMode);
    Field("bKeepClearOfHero", m_bKeepClearOfHero);
    if (version >= 197) Field("bKeepClearOfCharas", m_bKeepClearOfCharas);
    Field("nPalette", m_nPalette);
    Field("nPaletteIndex", m_nPaletteIndex);
    Field("nGroupMode", m_nGroupMode);
    Field("nReserved4", m_nReserved4);
    Field("bReverseFacing", m_bReverseFacing);
}

// For files older than 158, the mirror angle is 0.
void cEdShot::AfterLoad(const cLoadContext& context) {
    const uint32_t v = context.nVersion;
    if (v < 158) m_bMirrorAngle = 0;
    // Before the editor asked separately, protecting the hero protected everyone.
    if (v < 197) m_bKeepClearOfCharas = m_bKeepClearOfHero;
    // The homing orbits always moved with the auto-scroll before it was a choice.
    if (v < 211) m_bSync = (m_nOrbit >= 4 && m_nOrbit <= 7) ? 1 : 0;
    if (v < 213) {
        m_bAccelerate = 0;
        m_nAccel = 0;
        m_nAccelStep = 0;
    }
}

// A size of 0 becomes 1, which keeps the "at least 1" rule that the field's comment states.
void cEdShot::FixUpAfterLoad(const cLoadContext& context) {
    if (m_nSize == 0) m_nSize = 1;
    // An effect the database does not have would stop the game at the first
    // hit; the shot hits without one instead. A negative number is no effect
    // either.
    const int effects = context.rules.limits.nEffect;
    // A negative nEffect skips the check entirely. With 10 effects, a hit effect of 10 or -3
    // becomes 0, while 9 is kept.
    if (effects >= 0 && (m_nHitEffect < 0 || m_nHitEffect >= effects)) m_nHitEffect = 0;
}
