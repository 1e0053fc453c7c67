/*
 * Declares the fields of the three tail records in file order. A carried-values entry writes its
 * hero's character record after its five values, as a single child named status.
 */
#include "data/user/play_data_lists.h"

#include "data/record_io.h"

void cCarryData::RegisterFields(uint32_t) {
    Field("nHp", m_nHp);
    Field("nSp", m_nSp);
    Field("nTime", m_nTime);
    Field("nLives", m_nLives);
    Field("nBgm", m_nBgm);
}

void cCarryData::Tail(cRecordIO& io) { m_Status.Visit("status", io); }

void cBestScoreData::RegisterFields(uint32_t) {
    Field("nScore", m_nScore);
    Text("strStageKey", m_strStageKey);
}

void cChallengeData::RegisterFields(uint32_t) {
    Field("bCleared", m_bCleared);
    Field("nBestScore", m_nBestScore);
}
