// The status block: ranges, clamped writes, and the copy to and from a
// character record.
#include <algorithm>

#include "stage/chara/chara.h"

// Bounds are inclusive. Set lowers the HP and SP upper bounds to the current maximums, and any
// other status number gets the variables' range.
std::pair<long long, long long> cCharaStatus::Range(int s) {
    switch (s) {
        case STATUS_HP:
        case STATUS_SP: return {0, 999999};  // further limited by the maximum
        // A command may take the maximum down to 0 (the character then has
        // no HP left); a character record always brings at least 1.
        case STATUS_MAX_HP:
        case STATUS_MAX_SP: return {0, 999999};
        case STATUS_CHARA_ID: return {0, 99};
        case STATUS_Z: return {0, 7};
        case STATUS_MARK: return {0, 119};
        case STATUS_SIGHT: return {0, 40};
        case STATUS_POWER: return {-999999, 999999};
        case STATUS_IMPACT: return {-20, 20};
        case STATUS_DEFENCE: return {0, 999999};
        case STATUS_IMPACT_RESIST: return {0, 20};
        case STATUS_STOP: return {0, 200};
        case STATUS_SCORE: return {-999999, 999999};
        default: return {-999999, 999999};  // character variables
    }
}

namespace {

// Maps a status number to its field. Numbers 0 to 7 are the variables, and anything unknown gives
// null.
int32_t* Slot(cCharaStatus& st, int s) {
    switch (s) {
        case STATUS_HP: return &st.nHP;
        case STATUS_SP: return &st.nSP;
        case STATUS_MAX_HP: return &st.nMaxHP;
        case STATUS_MAX_SP: return &st.nMaxSP;
        case STATUS_CHARA_ID: return &st.nCharaId;
        case STATUS_Z: return &st.nZ;
        case STATUS_MARK: return &st.nMark;
        case STATUS_SIGHT: return &st.nSight;
        case STATUS_POWER: return &st.nPower;
        case STATUS_IMPACT: return &st.nImpact;
        case STATUS_DEFENCE: return &st.nDefence;
        case STATUS_IMPACT_RESIST: return &st.nImpactResist;
        case STATUS_STOP: return &st.nStop;
        case STATUS_SCORE: return &st.nScore;
        default:
            if (s >= STATUS_VAR1 && s <= STATUS_VAR8) return &st.anVar[s - STATUS_VAR1];
            return nullptr;
    }
}

}  // namespace

// An unknown status number reads as 0.
int32_t cCharaStatus::Get(int s) const {
    const int32_t* p = Slot(const_cast<cCharaStatus&>(*this), s);
    return p ? *p : 0;
}

// An unknown status number is ignored. For example, with a max HP of 50, setting HP to 80 stores
// 50 and -5 stores 0.
void cCharaStatus::Set(int s, long long value) {
    int32_t* p = Slot(*this, s);
    if (!p) return;
    auto [lo, hi] = Range(s);
    // The floor of 0 keeps the upper bound from dropping below the lower bound.
    if (s == STATUS_HP) hi = std::max<long long>(0, nMaxHP);
    if (s == STATUS_SP) hi = std::max<long long>(0, nMaxSP);
    *p = static_cast<int32_t>(std::clamp(value, lo, hi));
    // A lower maximum pulls the current value down with it.
    if (s == STATUS_MAX_HP) nHP = std::min(nHP, nMaxHP);
    // Raising a maximum leaves the current value as it was. Lowering the max HP from 50 to 30 cuts
    // an HP of 50 to 30.
    if (s == STATUS_MAX_SP) nSP = std::min(nSP, nMaxSP);
}

// HP starts full and SP starts at the record's max SP clamped from 0. So a record max SP of 0
// gives a maximum of 1 but an SP of 0.
void cCharaStatus::FromRecord(const cCharaData& r) {
    nMaxHP = std::clamp<int32_t>(r.m_nMaxHP, 1, 999999);
    nMaxSP = std::clamp<int32_t>(r.m_nMaxSP, 1, 999999);
    nHP = nMaxHP;
    nSP = std::clamp<int32_t>(r.m_nMaxSP, 0, 999999);
    nCharaId = std::clamp<int32_t>(r.m_nCharaId, 0, 99);
    nZ = std::clamp<int32_t>(r.m_nZ, 0, 7);
    nMark = std::clamp<int32_t>(r.m_nMark, 0, 119);
    nSight = std::clamp<int32_t>(r.m_nSight, 0, 40);
    nPower = std::clamp<int32_t>(r.m_nPower, -999999, 999999);
    nImpact = std::clamp<int32_t>(r.m_nImpact, -20, 20);
    nDefence = std::clamp<int32_t>(r.m_nDefence, 0, 999999);
    nImpactResist = std::clamp<int32_t>(r.m_nImpactResist, 0, 20);
    nStop = std::clamp<int32_t>(r.m_nStop, 0, 200);
    nScore = std::clamp<int32_t>(r.m_nScore, -999999, 999999);
    // Variables are not part of the record and always start at 0.
    for (int32_t& v : anVar) v = 0;
    nGiant = std::clamp<int32_t>(r.m_nGiant, 1, 10);
    nHitEffect = r.m_nHitEffect;
    nDeathEffect = r.m_nDeathEffect;
    nDeathEffectMode = r.m_nDeathEffectMode;
    nInvincible = std::clamp<int32_t>(r.m_nInvincible, 0, 2);
    nInvincibleDisplay = r.m_nInvincibleDisplay;
    nFacing = r.m_nFacing ? 1 : 0;
    bFixedFacing = r.m_bFixedFacing;
    bTransparent = r.m_bTransparent;
    bSyncScroll = r.m_bSyncScroll;
    bMarkShown = r.m_bMarkShown;
    nBodyBox = std::clamp<int32_t>(r.m_nBodyBox, 0, 3);
    nViewShape = std::clamp<int32_t>(r.m_nViewShape, 0, 4);
    nFlyingSetting = std::clamp<int32_t>(r.m_nFlying, 0, 3);
    graphic.nSheet = r.m_nGraphicSheet;
    graphic.nNumber = r.m_nGraphic;
    graphic.nColumn = r.m_nGraphicColumn;
}

// Current HP and SP and the variables are not written. The other values are cast to the record's
// field widths.
void cCharaStatus::ToRecord(cCharaData& r) const {
    r.m_nMaxHP = nMaxHP;
    r.m_nMaxSP = nMaxSP;
    r.m_nCharaId = static_cast<uint8_t>(nCharaId);
    r.m_nZ = static_cast<uint8_t>(nZ);
    r.m_nMark = static_cast<int16_t>(nMark);
    r.m_nSight = static_cast<uint8_t>(nSight);
    r.m_nPower = nPower;
    r.m_nImpact = static_cast<int8_t>(nImpact);
    r.m_nDefence = nDefence;
    r.m_nImpactResist = static_cast<uint8_t>(nImpactResist);
    r.m_nStop = static_cast<int16_t>(nStop);
    r.m_nScore = nScore;
    r.m_nGiant = static_cast<uint8_t>(nGiant);
    r.m_nHitEffect = static_cast<int16_t>(nHitEffect);
    r.m_nDeathEffect = static_cast<int16_t>(nDeathEffect);
    r.m_nDeathEffectMode = static_cast<uint8_t>(nDeathEffectMode);
    r.m_nInvincible = static_cast<uint8_t>(nInvincible);
    r.m_nInvincibleDisplay = static_cast<uint8_t>(nInvincibleDisplay);
    r.m_nFacing = static_cast<uint8_t>(nFacing);
    r.m_bFixedFacing = static_cast<uint8_t>(bFixedFacing);
    r.m_bTransparent = static_cast<uint8_t>(bTransparent);
    r.m_bSyncScroll = static_cast<uint8_t>(bSyncScroll);
    r.m_bMarkShown = static_cast<uint8_t>(bMarkShown);
    r.m_nBodyBox = static_cast<uint8_t>(nBodyBox);
    r.m_nViewShape = static_cast<uint8_t>(nViewShape);
    r.m_nFlying = static_cast<uint8_t>(nFlyingSetting);
    r.m_nGraphicSheet = graphic.nSheet;
    r.m_nGraphic = graphic.nNumber;
    r.m_nGraphicColumn = graphic.nColumn;
}
