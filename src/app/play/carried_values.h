// Carried values: what the hero takes from one stage into the next (status,
// HP and SP, time left, lives, music), stored in the play record at a clear
// and handed back at the next stage's set-up. The system data's carry list
// says which of the 25 kinds travel; the play record's stored flags say
// which hold a value.
#pragma once

#include <cstdint>

class cCharaData;
struct cRuntime;

// One hero as the stage knows it at the clear.
struct cCarrySource {
    // The hero's status block with its current values (graphic, animation
    // set, Z, flags, view, maximums, body box, attack and defence values, the
    // flow list).
    const cCharaData* pStatus = nullptr;
    int32_t nHp = 0;
    int32_t nSp = 0;
    // Kind 4 comes from the hero's running state, not from its status block:
    // the character effect, its mode and whether it repeats.
    int16_t nCharaEffect = 0;
    int32_t nCharaEffectMode = 0;
    uint8_t nCharaEffectRepeat = 0;
    int32_t nTimeLeft = 0;   // the stage's remaining time (seconds)
    int32_t nLives = 0;      // the remaining lives
    int32_t nBgm = 0;        // the music number playing
};

// Store (at a clear, when the stage stores carried values): entry `heroIndex`
// is created when missing, the carried-values-stored field is set, and every
// kind the system data carries is copied and marked stored.
void StoreCarriedValues(cRuntime& rt, int heroIndex, const cCarrySource& hero);

// What a restore changes outside the character record.
struct cCarriedStageValues {
    bool bTimeLeft = false;   // kind 22: the stage's time limit becomes nTimeLeft
    int32_t nTimeLeft = 0;
    bool bBgm = false;        // kind 24: the stage's music becomes nBgm
    int32_t nBgm = 0;
    bool bLives = false;      // kind 23: the play record's remaining lives were set
};

// Restore (at stage set-up, when the stage takes over carried values):
// nothing unless values were stored; for every stored kind entry 0's value
// goes into `chara` (the hero start's working character record; a graphic of
// 0 becomes 1) or, for kinds 22 to 24, into the result and the play record.
// HP and SP are not restored here (CarriedHpSp).
cCarriedStageValues RestoreCarriedValues(cRuntime& rt, cCharaData& chara);

// HP and SP for the created hero: each only when values were stored and its
// kind is both carried and stored. False/unchanged otherwise.
struct cCarriedHpSp {
    bool bHp = false;
    int32_t nHp = 0;
    bool bSp = false;
    int32_t nSp = 0;
};
cCarriedHpSp CarriedHpSp(const cRuntime& rt);

// Forget (after a miss, when the stage takes over carried values): every kind
// of the system data's reset list loses its stored flag.
void ForgetCarriedValues(cRuntime& rt);
