/*
 * Declares the option and boot records' fields in file order. After an options load, it brings
 * each value back into the range the options scene steps through.
 */
#include "data/user/option_data.h"

#include <algorithm>

void cOptionData::RegisterFields(uint32_t) {
    Field("nColorSet", m_nColorSet);
    Field("bMusic", m_bMusic);
    Field("nSeVolume", m_nSeVolume);
    Field("nRankMode", m_nRankMode);
    Text("strRankName", m_strRankName);
}

void cOptionData::FixUpAfterLoad(const cLoadContext& context) {
    m_nColorSet = std::clamp(m_nColorSet, 0, kMaxColorSet);
    // Any non-zero music switch reads as 1; a stored 5, for example, becomes 1.
    m_bMusic = m_bMusic != 0 ? 1 : 0;
    m_nSeVolume = std::clamp(m_nSeVolume, 0, kMaxSeVolume);
    m_nRankMode = std::clamp(m_nRankMode, 0, kMaxRankMode);
}

void cBootData::RegisterFields(uint32_t) {
    Field("nDrawMode", m_nDrawMode);
    Field("bNoDialog", m_bNoDialog);
}
