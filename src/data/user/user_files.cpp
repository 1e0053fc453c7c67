/*
 * Connects the menus to the player's files. Each function turns a slot, a play kind or a fixed
 * name into a stored name and goes through LoadUserFile, LoadUserRecord or SaveUserRecord. It also
 * registers the file kinds that the file tools recognise. The checks for play records and rankings
 * report values the game would not have written.
 */
#include "data/user/user_files.h"

#include "core/checked_index.h"
#include "core/log.h"
#include "data/file_kinds.h"
#include "data/user/key_config_file.h"

eUserFileLoad LoadPlayDataFile(std::string_view gamePath, cPlayData& play) {
    cRecordFile<cPlayData> file;
    // The fresh record takes the caller's limits before the load, so a loaded record arrives with
    // them.
    file.record.m_Limits = play.m_Limits;
    eUserFileLoad result = LoadUserFile(gamePath, file);
    // The limits are saved here because the assignment below replaces the whole record, and they
    // are set back afterwards.
    cPlayDataLimits limits = play.m_Limits;
    play = result == eUserFileLoad::Loaded ? std::move(file.record) : cPlayData();
    play.m_Limits = limits;
    return result;
}

bool SavePlayDataFile(std::string_view gamePath, cPlayData& play) { return SaveUserRecord(gamePath, play); }

eUserFileLoad LoadStorySlot(int slot, cPlayData& play) {
    std::string name = StorySlotFileName(slot);
    // An index outside the slots returns Missing and leaves `play` unchanged, unlike a failed file
    // load, which resets it.
    if (name.empty()) return eUserFileLoad::Missing;
    return LoadPlayDataFile(name, play);
}

bool SaveStorySlot(int slot, cPlayData& play) {
    std::string name = StorySlotFileName(slot);
    // An invalid slot gives false without writing anything.
    return !name.empty() && SavePlayDataFile(name, play);
}

std::array<cStorySlotInfo, STORY_SLOT_COUNT> ListStorySaves() {
    // Value-initialised, so every slot starts as unused and not damaged.
    std::array<cStorySlotInfo, STORY_SLOT_COUNT> slots{};
    for (int slot = 0; slot < STORY_SLOT_COUNT; ++slot) {
        cRecordFile<cPlayData> file;
        // Each slot is read whole into a record that is then thrown away, only to get its save
        // time; Missing leaves both flags false.
        eUserFileLoad result = LoadUserFile(StorySlotFileName(slot), file);
        cStorySlotInfo& info = slots[static_cast<size_t>(slot)];
        info.bUsed = result == eUserFileLoad::Loaded;
        info.bDamaged = result == eUserFileLoad::Damaged;
        if (info.bUsed) info.time = file.record.m_SaveTime;
    }
    return slots;
}

eUserFileLoad LoadChallengeProgress(cPlayData& play) { return LoadPlayDataFile(kChallengeFileName, play); }

bool SaveChallengeProgress(cPlayData& play) { return SavePlayDataFile(kChallengeFileName, play); }

eUserFileLoad LoadOptions(cOptionData& options) { return LoadUserRecord(kOptionFileName, options); }

bool SaveOptions(cOptionData& options) { return SaveUserRecord(kOptionFileName, options); }

eUserFileLoad LoadBootChoice(cBootData& boot) { return LoadUserRecord(kBootFileName, boot); }

bool SaveBootChoice(cBootData& boot) { return SaveUserRecord(kBootFileName, boot); }

eUserFileLoad LoadRanking(int playKind, std::string_view stageKey, cRankingData& ranking) {
    std::string name = RankingFileName(playKind, stageKey);
    if (name.empty()) {
        // An invalid play kind still leaves a new ranking, as a Missing file would.
        ranking = cRankingData();
        return eUserFileLoad::Missing;
    }
    return LoadUserRecord(name, ranking);
}

bool SaveRanking(int playKind, std::string_view stageKey, cRankingData& ranking) {
    std::string name = RankingFileName(playKind, stageKey);
    // For an invalid play kind nothing is written and the result is false.
    return !name.empty() && SaveUserRecord(name, ranking);
}

// ---- the file kinds of the file tools ----

namespace {

// The cast holds because the story and challenge kinds, the only ones that use this check, create
// a cRecordFile<cPlayData>.
void CheckPlayData(cDataFileContent& content, std::vector<std::string>& findings) {
    const cPlayData& play = static_cast<cRecordFile<cPlayData>&>(content).record;
    if (play.m_vecFlags.size() != GLOBAL_FLAG_COUNT)
        findings.push_back(FormatText("%zu global flags (the game keeps %d)", play.m_vecFlags.size(), GLOBAL_FLAG_COUNT));
    if (play.m_vecVariables.size() != GLOBAL_VARIABLE_COUNT)
        findings.push_back(FormatText("%zu global variables (the game keeps %d)", play.m_vecVariables.size(),
                                      GLOBAL_VARIABLE_COUNT));
    if (play.m_vecStoredFlags.size() != CARRY_KIND_COUNT)
        findings.push_back(FormatText("%zu stored carried-value flags (there are %d kinds)",
                                      play.m_vecStoredFlags.size(), CARRY_KIND_COUNT));
    // -1 is allowed, as well as every slot index.
    if (play.m_nSaveSlot < -1 || play.m_nSaveSlot >= STORY_SLOT_COUNT)
        findings.push_back(FormatText("save slot %d is none of the %d slots", play.m_nSaveSlot, STORY_SLOT_COUNT));
}

// Only the ranking kind uses this check, and it creates a cRecordFile<cRankingData>.
void CheckRanking(cDataFileContent& content, std::vector<std::string>& findings) {
    const cRankingData& ranking = static_cast<cRecordFile<cRankingData>&>(content).record;
    if (ranking.m_vecTables.size() != RANKING_GENRE_COUNT)
        findings.push_back(FormatText("%zu tables (the game keeps %d)", ranking.m_vecTables.size(), RANKING_GENRE_COUNT));
    for (size_t t = 0; t < ranking.m_vecTables.size(); ++t) {
        const cRankingTable& table = At(ranking.m_vecTables, static_cast<long long>(t));
        // Each valid row is compared with the row above it. A valid row under an invalid one
        // counts as out of order, and equal values pass. Example with larger values better: 500
        // above 700 is reported.
        for (size_t r = 1; r < table.m_vecRows.size(); ++r) {
            const cRankingRow& above = At(table.m_vecRows, static_cast<long long>(r - 1));
            const cRankingRow& row = At(table.m_vecRows, static_cast<long long>(r));
            if (!row.m_bValid) continue;
            bool outOfOrder = !above.m_bValid || (table.m_bLargerIsBetter ? row.m_nValue > above.m_nValue
                                                                            : row.m_nValue < above.m_nValue);
            if (outOfOrder) findings.push_back(FormatText("table %zu: row %zu is out of order", t, r));
        }
    }
}

// These registrars are built during static initialisation, before main runs.
const cFileKindRegistrar kStoryKind({
    .name = "story",
    .summary = "story save slot (user_data\\story\\StoryNN.dat): play record",
    .matchName = [](std::string_view file) { return MatchNumberedName(file, "Story", 2, ".dat"); },
    .create = [] { return std::make_unique<cRecordFile<cPlayData>>(); },
    .check = CheckPlayData,
});

const cFileKindRegistrar kChallengeKind({
    .name = "challenge",
    .summary = "challenge progress (user_data\\challenge\\Challenge.dat): play record",
    .matchName = [](std::string_view file) { return MatchExactName(file, "Challenge.dat"); },
    .create = [] { return std::make_unique<cRecordFile<cPlayData>>(); },
    .check = CheckPlayData,
});

const cFileKindRegistrar kRankingKind({
    .name = "ranking",
    .summary = "ranking of a stage (user_data\\story|challenge|free\\*.rkg)",
    .matchName = [](std::string_view file) { return MatchExtension(file, ".rkg"); },
    .create = [] { return std::make_unique<cRecordFile<cRankingData>>(); },
    .check = CheckRanking,
});

const cFileKindRegistrar kOptionsKind({
    .name = "options",
    .summary = "options (user_data\\Option.dat)",
    .matchName = [](std::string_view file) { return MatchExactName(file, "Option.dat"); },
    .create = [] { return std::make_unique<cRecordFile<cOptionData>>(); },
    .check = nullptr,  // the runtime's clamps show up as changes
});

const cFileKindRegistrar kBootKind({
    .name = "boot",
    .summary = "start-up dialog choice (user_data\\Boot.dat)",
    .matchName = [](std::string_view file) { return MatchExactName(file, "Boot.dat"); },
    .create = [] { return std::make_unique<cRecordFile<cBootData>>(); },
    .check = nullptr,
});

const cFileKindRegistrar kKeyConfigKind({
    .name = "keyconfig",
    .summary = "key configuration (user_data\\KeyConfig.dat, 108 bytes, no version word)",
    .matchName = [](std::string_view file) { return MatchExactName(file, "KeyConfig.dat"); },
    .create = [] { return std::make_unique<cKeyConfigFile>(); },
    .check = nullptr,
});

}  // namespace
