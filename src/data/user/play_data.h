// The play record: the player's progress through a game (where the world
// map cursor stands, the stage being played, lives, scores, the global flags
// and variables, carried values, best scores and challenge progress). One
// lives for the whole process; story slots and the challenge progress file
// are copies of it on disk, and each replay carries one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/data_record.h"
#include "data/user/play_data_lists.h"

inline constexpr int GLOBAL_FLAG_COUNT = 1000;
inline constexpr int GLOBAL_VARIABLE_COUNT = 256;
inline constexpr int32_t UNLIMITED_LIVES = 999999;

// The local time (year down to the millisecond, 16 bits each) that the play
// record stores as its save time.
struct cSaveTime {
    uint16_t wYear = 0;
    uint16_t wMonth = 0;
    uint16_t wDayOfWeek = 0;
    uint16_t wDay = 0;
    uint16_t wHour = 0;
    uint16_t wMinute = 0;
    uint16_t wSecond = 0;
    uint16_t wMilliseconds = 0;

    // The local time of this machine now.
    static cSaveTime Now();
    // "2024/05/01 13:07" as the save list shows it.
    std::string ListText() const;
};
static_assert(sizeof(cSaveTime) == 16);

// What the project says about the play record: the world map's size and
// start cell, and the number of challenge stages. When known, every load and
// every save keeps the cursor on the map and the challenge list at the
// project's length.
struct cPlayDataLimits {
    bool bKnown = false;
    int32_t nMapWidth = 0;
    int32_t nMapHeight = 0;
    int32_t nStartX = 9;
    int32_t nStartY = 7;
    int32_t nChallengeCount = 0;
};

class cPlayData : public cDataRecord {
public:
    cPlayData();

    // ---- registered fields, in file order ----
    int32_t m_bCarryStored = 0;       // carried values were stored at a stage clear
    int32_t m_nMapX = 9;              // world-map cursor cell
    int32_t m_nMapY = 7;
    int32_t m_nRoundClears = 0;
    int32_t m_nStage = 0;
    int32_t m_nSubStage = 1;          // part of a multi-part stage (1 at entry)
    int32_t m_nLivesAtStart = 0;
    int32_t m_nLives = 0;             // UNLIMITED_LIVES = no limit
    int32_t m_nStageScore = 0;
    int32_t m_nTotalScore = 0;        // of the current attempt (ranking genre 0)
    int32_t m_nBestScoreSum = 0;      // the total score the menus show
    int32_t m_nTimeSum = 0;           // remaining time (genre 1)
    int32_t m_nClearTimeSum = 0;      // 1/100 s (genre 2)
    int32_t m_nHpSum = 0;             // (genre 3)
    int32_t m_nSpSum = 0;             // (genre 4)
    int32_t m_bMultiPart = 0;
    int32_t m_nBgm = 0;               // music database number playing (0 none)
    int32_t m_bBgmLoop = 1;
    int32_t m_nMapFacing = 0;         // 0 down, 1 up, 2 left, 3 right
    int32_t m_bContinueReturn = 0;    // left the stage through the continue menu's return to the map
    int32_t m_nPrevMapX = 0;
    int32_t m_nPrevMapY = 0;
    int32_t m_nChallengeOpen = 1;
    int32_t m_nSaveSlot = -1;         // 0-based; -1 = not saved yet
    int32_t m_bAutoSave = 0;
    int32_t m_bRankOverlay = 0;       // ranking shown on the world map and the challenge list
    int32_t m_nRankGenre = 0;
    std::string m_strStageKey;        // "data\\stg4\\cave."
    std::string m_strRankName = "aaa";

    // ---- tail ----
    cSaveTime m_SaveTime;
    std::vector<int32_t> m_vecStoredFlags;      // per carried kind: holds a value
    std::vector<cCarryData> m_vecCarry;         // per hero
    std::vector<cBestScoreData> m_vecBestScore;
    std::vector<cChallengeData> m_vecChallenge;
    std::vector<int32_t> m_vecFlags;            // the 1000 global flags
    std::vector<int32_t> m_vecVariables;        // the 256 global variables

    // ---- not stored ----
    // The world-map point and entry through which the current stage was
    // entered (-1: none). Only meaningful while the program runs; the file
    // has a word for it that is written as 0 and ignored when read.
    int32_t m_nEnteredPoint = -1;
    int32_t m_nEnteredEntry = -1;
    // Stage-start snapshot of the current attempt.
    bool m_bStartSnapshot = false;
    std::vector<int32_t> m_vecStartVariables;
    int32_t m_nStartLives = 0;
    int32_t m_nStartTotalScore = 0;
    // See cPlayDataLimits.
    cPlayDataLimits m_Limits;

    void RegisterFields(uint32_t version) override;
    void Tail(cRecordIO& io) override;
    void AfterLoad(const cLoadContext& context) override;
    void FixUpAfterLoad(const cLoadContext& context) override;
    void BeforeSave(const cLoadRules& rules) override;

    // ---- operations on the record ----

    // A new game's progress: every list, flag and variable reset (flag 0 set),
    // one empty carried-values entry, challenge stages open 1, no save slot,
    // ranking name "aaa", the cursor on the start cell; lives as given
    // (`unlimited`: both 999999; otherwise `lives` at start and one fewer left).
    void NewGame(int32_t lives, bool unlimited);
    // Keeps the cursor on the map and the challenge list at its length.
    void ApplyLimits();

    // Records `fileName` as the current stage: the stage key, and the
    // multi-part flag when the name holds "-1" (the first part).
    void SetStagePath(std::string_view fileName);
    // The stage key of a stage file name, and whether it is a first part.
    static std::string StageKeyOf(std::string_view fileName, bool* multiPart = nullptr);

    // The stage's best score (0 when none).
    int32_t BestScore(std::string_view stageKey) const;
    // Keeps the higher score and the sum of best scores with it.
    void RecordBestScore(std::string_view stageKey, int32_t score);
    // A cleared challenge row: marked cleared, its best score and the sum of
    // best scores kept as RecordBestScore keeps them. Rows outside the list
    // are left alone.
    void RecordChallengeClear(int row, int32_t score);

    // Global flags and variables; an index outside the lists reads 0 and
    // writes nothing.
    int32_t Flag(int index) const;
    void SetFlag(int index, int32_t value);
    int32_t Variable(int index) const;
    void SetVariable(int index, int32_t value);

    // Carried values: whether `kind` holds a value.
    bool IsStored(int kind) const;
    void SetStored(int kind, bool stored);
    // Clears the stored flag of every kind whose entry of `forget` (the
    // system data's reset list, one byte per kind) is non-zero.
    void ForgetCarriedValues(const std::vector<uint8_t>& forget);
    // Entry `hero`, created with its defaults when missing.
    cCarryData& CarryEntry(int hero);

    // Stage-start snapshot: variables, remaining lives and total score.
    void TakeStageStartSnapshot();
    // whole: variables, lives and total score come back; otherwise the total
    // score, and the variables too when `restoreVariables`.
    void RestoreStageStart(bool whole, bool restoreVariables);
};
