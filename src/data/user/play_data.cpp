/*
 * Holds the play record's file layout and the operations the game runs on it. RegisterFields lists
 * the fixed fields in file order behind version gates, and Tail adds the save time and the lists.
 * AfterLoad gives the fields an older file lacks their defaults. FixUpAfterLoad grows short lists
 * and, like BeforeSave, applies the project's limits. The score, flag, variable and carried-value
 * helpers bound every index, and the stage-start snapshot lets a retry put back lives, total score
 * and variables.
 */
#include "data/user/play_data.h"

#include <ctime>

#include "core/checked_index.h"
#include "core/log.h"
#include "data/file_kinds.h"
#include "data/record_io.h"
#include "data/user/user_file_names.h"

namespace {

// Scores and sums wrap as the 32-bit counters they are, without undefined
// behaviour on the way.
int32_t Wrap(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v))); }

}  // namespace

cSaveTime cSaveTime::Now() {
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    cSaveTime s;
    s.wYear = static_cast<uint16_t>(local.tm_year + 1900);
    s.wMonth = static_cast<uint16_t>(local.tm_mon + 1);
    s.wDayOfWeek = static_cast<uint16_t>(local.tm_wday);
    s.wDay = static_cast<uint16_t>(local.tm_mday);
    s.wHour = static_cast<uint16_t>(local.tm_hour);
    s.wMinute = static_cast<uint16_t>(local.tm_min);
    // tm_sec can be 60 on a leap second, so the stored second stays within 0..59.
    s.wSecond = static_cast<uint16_t>(local.tm_sec > 59 ? 59 : local.tm_sec);
    s.wMilliseconds = 0;
    return s;
}

std::string cSaveTime::ListText() const {
    return FormatText("%04d/%02d/%02d %02d:%02d", wYear, wMonth, wDay, wHour, wMinute);
}

// Flag 0 starts set in a fresh record, and the three fixed lists start at their full lengths.
cPlayData::cPlayData()
    : m_vecStoredFlags(CARRY_KIND_COUNT, 0),
      m_vecFlags(GLOBAL_FLAG_COUNT, 0),
      m_vecVariables(GLOBAL_VARIABLE_COUNT, 0) {
    m_vecFlags[0] = 1;
}

void cPlayData::RegisterFields(uint32_t version) {
    Field("bCarryStored", m_bCarryStored);
    Field("nMapX", m_nMapX);
    Field("nMapY", m_nMapY);
    // The map entry the stage was entered through was once written here as a
    // run-time reference; it means nothing in a file.
    Discard("pEnteredEntry", 4);
    Field("nRoundClears", m_nRoundClears);
    Field("nStage", m_nStage);
    Field("nSubStage", m_nSubStage);
    Field("nLivesAtStart", m_nLivesAtStart);
    Field("nLives", m_nLives);
    Field("nStageScore", m_nStageScore);
    Field("nTotalScore", m_nTotalScore);
    Field("nBestScoreSum", m_nBestScoreSum);
    Field("nTimeSum", m_nTimeSum);
    Field("nClearTimeSum", m_nClearTimeSum);
    // Each gate here matches a default in AfterLoad: a version-181 file has no hp or sp sums, and
    // AfterLoad zeroes them.
    if (version >= 182) {
        Field("nHpSum", m_nHpSum);
        Field("nSpSum", m_nSpSum);
    }
    Field("bMultiPart", m_bMultiPart);
    Field("nBgm", m_nBgm);
    if (version >= 166) Field("bBgmLoop", m_bBgmLoop);
    if (version >= 194) Field("nMapFacing", m_nMapFacing);
    if (version >= 190) Field("bContinueReturn", m_bContinueReturn);
    if (version >= 191) {
        Field("nPrevMapX", m_nPrevMapX);
        Field("nPrevMapY", m_nPrevMapY);
    }
    Field("nChallengeOpen", m_nChallengeOpen);
    Field("nSaveSlot", m_nSaveSlot);
    if (version >= 169) Field("bAutoSave", m_bAutoSave);
    Field("bRankOverlay", m_bRankOverlay);
    Field("nRankGenre", m_nRankGenre);
    Text("strStageKey", m_strStageKey);
    Text("strRankName", m_strRankName);
}

void cPlayData::Tail(cRecordIO& io) {
    io.Value("saveTime.wYear", m_SaveTime.wYear);
    io.Value("saveTime.wMonth", m_SaveTime.wMonth);
    io.Value("saveTime.wDayOfWeek", m_SaveTime.wDayOfWeek);
    io.Value("saveTime.wDay", m_SaveTime.wDay);
    io.Value("saveTime.wHour", m_SaveTime.wHour);
    io.Value("saveTime.wMinute", m_SaveTime.wMinute);
    io.Value("saveTime.wSecond", m_SaveTime.wSecond);
    io.Value("saveTime.wMilliseconds", m_SaveTime.wMilliseconds);
    // Files before version 501 have no stored-flags list, so AfterLoad marks every kind as stored.
    if (io.Version() >= 501) io.IntList("storedFlags", m_vecStoredFlags);
    io.ChildList("carried", m_vecCarry);
    io.ChildList("bestScores", m_vecBestScore);
    io.ChildList("challenges", m_vecChallenge);
    io.IntList("flags", m_vecFlags);
    io.IntList("variables", m_vecVariables);
}

void cPlayData::AfterLoad(const cLoadContext& context) {
    uint32_t v = context.nVersion;
    // RegisterFields skipped the fields this file's version lacks. They are set here; otherwise
    // they would keep whatever the record held before the load.
    if (v < 166) m_bBgmLoop = 1;
    if (v < 169) m_bAutoSave = 0;
    if (v < 182) m_nHpSum = m_nSpSum = 0;
    if (v < 190) m_bContinueReturn = 0;
    if (v <= 190) m_nPrevMapX = m_nPrevMapY = 0;
    if (v < 194) m_nMapFacing = 0;
    // Without the list, every one of the 25 kinds counts as stored.
    if (v <= 500) m_vecStoredFlags.assign(CARRY_KIND_COUNT, 1);
    // Every stage entry from the map sets these again.
    m_nEnteredPoint = m_nEnteredEntry = -1;
}

void cPlayData::FixUpAfterLoad(const cLoadContext& context) {
    // A file with short lists would stop the game at the first flag, variable
    // or carried kind it lacks; the missing ones are zero, as in a new game.
    if (m_vecStoredFlags.size() < CARRY_KIND_COUNT) m_vecStoredFlags.resize(CARRY_KIND_COUNT, 0);
    if (m_vecFlags.size() < GLOBAL_FLAG_COUNT) m_vecFlags.resize(GLOBAL_FLAG_COUNT, 0);
    if (m_vecVariables.size() < GLOBAL_VARIABLE_COUNT) m_vecVariables.resize(GLOBAL_VARIABLE_COUNT, 0);
    ApplyLimits();
}

void cPlayData::BeforeSave(const cLoadRules& rules) { ApplyLimits(); }

void cPlayData::ApplyLimits() {
    if (!m_Limits.bKnown) return;
    // With a 20x15 map, a cursor at x 20 or at y -1 moves to the start cell, and both coordinates
    // are reset together.
    if (m_nMapX < 0 || m_nMapX >= m_Limits.nMapWidth || m_nMapY < 0 || m_nMapY >= m_Limits.nMapHeight) {
        m_nMapX = m_Limits.nStartX;
        m_nMapY = m_Limits.nStartY;
    }
    // A negative count gives an empty list. resize drops extra rows or appends default ones, so a
    // list of 12 rows with a count of 10 loses its last 2.
    size_t count = m_Limits.nChallengeCount > 0 ? static_cast<size_t>(m_Limits.nChallengeCount) : 0;
    m_vecChallenge.resize(count);
}

void cPlayData::NewGame(int32_t lives, bool unlimited) {
    // The limits come from the project rather than the game, so they survive the reset that
    // replaces every other member.
    cPlayDataLimits limits = m_Limits;
    *this = cPlayData();
    m_Limits = limits;
    m_vecCarry.assign(1, cCarryData());
    m_nMapX = limits.nStartX;
    m_nMapY = limits.nStartY;
    if (unlimited) {
        m_nLivesAtStart = m_nLives = UNLIMITED_LIVES;
    } else {
        m_nLivesAtStart = lives;
        // A lives value of 3 gives 3 at start and 2 left.
        m_nLives = lives - 1;
    }
    ApplyLimits();
}

std::string cPlayData::StageKeyOf(std::string_view name, bool* multiPart) {
    if (multiPart) *multiPart = false;
    // The last "-" that is followed by "1" marks the first part of a
    // multi-part stage: stem-1, stem-12 ...
    for (size_t i = name.size(); i-- > 0;) {
        if (name[i] == '-' && i + 1 < name.size() && name[i + 1] == '1') {
            if (multiPart) *multiPart = true;
            return std::string(name.substr(0, i)) + ".";
        }
    }
    // Otherwise the key is the name up to and including its last dot: "data\\stg4\\cave.dat" gives
    // "data\\stg4\\cave.", and "cave-1.dat" gives "cave." with multiPart set. A name with neither
    // gives an empty key.
    size_t dot = name.find_last_of('.');
    if (dot == std::string_view::npos) return {};
    return std::string(name.substr(0, dot + 1));
}

void cPlayData::SetStagePath(std::string_view fileName) {
    bool multi = false;
    m_strStageKey = StageKeyOf(fileName, &multi);
    m_bMultiPart = multi ? 1 : 0;
}

int32_t cPlayData::BestScore(std::string_view stageKey) const {
    for (const cBestScoreData& b : m_vecBestScore)
        if (b.m_strStageKey == stageKey) return b.m_nScore;
    return 0;
}

void cPlayData::RecordBestScore(std::string_view stageKey, int32_t score) {
    for (cBestScoreData& b : m_vecBestScore) {
        if (b.m_strStageKey != stageKey) continue;
        // An equal or lower score changes nothing. A stored 500 beaten by 800 adds 300 to the sum.
        if (b.m_nScore >= score) return;
        m_nBestScoreSum = Wrap(int64_t{m_nBestScoreSum} + (int64_t{score} - b.m_nScore));
        b.m_nScore = score;
        return;
    }
    cBestScoreData entry;
    entry.m_strStageKey = std::string(stageKey);
    entry.m_nScore = score;
    m_vecBestScore.push_back(std::move(entry));
    // A new key adds its whole score to the sum.
    m_nBestScoreSum = Wrap(int64_t{m_nBestScoreSum} + score);
}

void cPlayData::RecordChallengeClear(int row, int32_t score) {
    if (!InRange(m_vecChallenge, row)) return;
    cChallengeData& entry = At(m_vecChallenge, row);
    entry.m_bCleared = 1;
    // The row is marked cleared even when the score does not beat its best.
    if (score <= entry.m_nBestScore) return;
    m_nBestScoreSum = Wrap(int64_t{m_nBestScoreSum} + (int64_t{score} - entry.m_nBestScore));
    entry.m_nBestScore = score;
}

int32_t cPlayData::Flag(int index) const { return InRange(m_vecFlags, index) ? At(m_vecFlags, index) : 0; }

void cPlayData::SetFlag(int index, int32_t value) {
    if (InRange(m_vecFlags, index)) At(m_vecFlags, index) = value;
}

int32_t cPlayData::Variable(int index) const { return InRange(m_vecVariables, index) ? At(m_vecVariables, index) : 0; }

void cPlayData::SetVariable(int index, int32_t value) {
    if (InRange(m_vecVariables, index)) At(m_vecVariables, index) = value;
}

bool cPlayData::IsStored(int kind) const { return InRange(m_vecStoredFlags, kind) && At(m_vecStoredFlags, kind) != 0; }

void cPlayData::SetStored(int kind, bool stored) {
    if (InRange(m_vecStoredFlags, kind)) At(m_vecStoredFlags, kind) = stored ? 1 : 0;
}

void cPlayData::ForgetCarriedValues(const std::vector<uint8_t>& forget) {
    for (int kind = 0; kind < CARRY_KIND_COUNT; ++kind)
        if (InRange(forget, kind) && At(forget, kind) != 0) SetStored(kind, false);
}

cCarryData& cPlayData::CarryEntry(int hero) {
    // A negative hero uses entry 0, and hero 3 in a one-entry list grows the list to four entries,
    // the new ones with their defaults.
    if (hero < 0) hero = 0;
    if (static_cast<size_t>(hero) >= m_vecCarry.size()) m_vecCarry.resize(static_cast<size_t>(hero) + 1);
    return At(m_vecCarry, hero);
}

void cPlayData::TakeStageStartSnapshot() {
    m_bStartSnapshot = true;
    // The snapshot is a whole copy, so later SetVariable calls do not change it.
    m_vecStartVariables = m_vecVariables;
    m_nStartLives = m_nLives;
    m_nStartTotalScore = m_nTotalScore;
}

void cPlayData::RestoreStageStart(bool whole, bool restoreVariables) {
    // Before the first snapshot there is nothing to go back to.
    if (!m_bStartSnapshot) return;
    // The total score always returns to the snapshot, and lives return only when whole is set.
    m_nTotalScore = m_nStartTotalScore;
    if (whole) m_nLives = m_nStartLives;
    if (whole || restoreVariables) m_vecVariables = m_vecStartVariables;
}
