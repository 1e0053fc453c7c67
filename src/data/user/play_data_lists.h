// The records of the play record's tail: a carried-values entry per hero, a
// best score per stage key, and a challenge entry per challenge stage.
#pragma once

#include <cstdint>
#include <string>

#include "data/data_record.h"
#include "data/user/embedded_records.h"

// Number of carried value kinds (graphic, animation set, Z, ..., music).
inline constexpr int CARRY_KIND_COUNT = 25;

enum eCarryKind : int {
    CARRY_GRAPHIC = 0,
    CARRY_ANIME_SET = 1,
    CARRY_Z = 2,
    CARRY_TRANSPARENT = 3,
    CARRY_CHARA_EFFECT = 4,
    CARRY_FIXED_FACING = 5,
    CARRY_FLYING = 6,
    CARRY_INVINCIBLE = 7,
    CARRY_GIANT = 8,
    CARRY_SCROLL_SYNC = 9,
    CARRY_VIEW = 10,
    CARRY_HP = 11,
    CARRY_SP = 12,
    CARRY_MAX_HP = 13,
    CARRY_MAX_SP = 14,
    CARRY_BODY_BOX = 15,
    CARRY_POWER = 16,
    CARRY_IMPACT = 17,
    CARRY_DEFENCE = 18,
    CARRY_IMPACT_RESIST = 19,
    CARRY_STOP = 20,
    CARRY_FLOWS = 21,
    CARRY_TIME = 22,
    CARRY_LIVES = 23,
    CARRY_BGM = 24,
};

// One hero's carried values: five plain values and a copy of the hero's
// character record (status block and flows) as its tail.
class cCarryData : public cDataRecord {
public:
    int32_t m_nHp = 0;
    int32_t m_nSp = 0;
    int32_t m_nTime = 0;
    int32_t m_nLives = 0;
    int32_t m_nBgm = 0;
    cEmbeddedRecord m_Status{eEmbeddedRecord::CarriedStatus};

    void RegisterFields(uint32_t version) override;
    void Tail(cRecordIO& io) override;
};

class cBestScoreData : public cDataRecord {
public:
    int32_t m_nScore = 0;
    std::string m_strStageKey;

    void RegisterFields(uint32_t version) override;
};

class cChallengeData : public cDataRecord {
public:
    int32_t m_bCleared = 0;
    int32_t m_nBestScore = 0;

    void RegisterFields(uint32_t version) override;
};
