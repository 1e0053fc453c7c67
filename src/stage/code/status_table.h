// The statuses that flows read and change, a character's and the stage's,
// numbered as the status command and the conditions number them, with the
// range every write clamps to and the width the value is kept in.
#pragma once

enum class eCharaStatus : int {
    Variable = 0,      // one of the eight character variables, chosen by an index
    HP,
    SP,
    MaxHP,
    MaxSP,
    CharaID,
    Z,
    Mark,
    Sight,             // in hbl; only the hero's has a meaning
    Power,             // body-attack power
    Impact,            // body-attack impact
    Defence,
    ImpactResistance,
    Stopping,
    ScoreGained,
};
inline constexpr int CHARA_STATUS_COUNT = 15;
inline constexpr int CHARA_VARIABLE_COUNT = 8;

enum class eSystemStatus : int {
    Time = 0,          // remaining seconds; reads 0 when the stage has no time limit
    ScrollX,           // auto-scroll speeds
    ScrollY,
    Score,
    Lives,
};
inline constexpr int SYSTEM_STATUS_COUNT = 5;

// Lives of this value are infinite: they read as 0 and are never changed.
inline constexpr int INFINITE_LIVES = 999999;

struct cStatusRange {
    int min = 0;
    int max = 0;
    int bits = 32;     // 8, 16 or 32: the width the value is kept and compared in
};

bool IsCharaStatus(int number);
bool IsSystemStatus(int number);

// HP and SP give 0…999999 here: every write further limits them to the
// character's own maximum.
cStatusRange CharaStatusRange(eCharaStatus status);
cStatusRange SystemStatusRange(eSystemStatus status);
