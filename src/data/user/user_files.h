// The player's files as the menus use them. Every load reports Loaded,
// Missing (the defaults stand) or Damaged (the defaults stand, one line in
// the report log, the file left alone); no load ever writes. Every save goes
// through a temporary file and a rename and leaves the previous file intact
// when it fails.
#pragma once

#include <array>
#include <string_view>

#include "data/user/option_data.h"
#include "data/user/play_data.h"
#include "data/user/ranking_data.h"
#include "data/user/user_file_io.h"
#include "data/user/user_file_names.h"

// A play record file (story slot or challenge progress). `play` keeps its
// limits; on Missing or Damaged it becomes a new record (with those limits).
eUserFileLoad LoadPlayDataFile(std::string_view gamePath, cPlayData& play);
bool SavePlayDataFile(std::string_view gamePath, cPlayData& play);

// Story slot `slot` (0..98, "Story01.dat" ...). The record is written as it
// stands: the caller sets the save time and the slot in use first.
eUserFileLoad LoadStorySlot(int slot, cPlayData& play);
bool SaveStorySlot(int slot, cPlayData& play);

// The save list: which slots hold a readable save, and their save times.
struct cStorySlotInfo {
    bool bUsed = false;
    bool bDamaged = false;  // a file is there but cannot be read (shown empty)
    cSaveTime time;
};
std::array<cStorySlotInfo, STORY_SLOT_COUNT> ListStorySaves();

eUserFileLoad LoadChallengeProgress(cPlayData& play);
bool SaveChallengeProgress(cPlayData& play);

eUserFileLoad LoadOptions(cOptionData& options);
bool SaveOptions(cOptionData& options);

eUserFileLoad LoadBootChoice(cBootData& boot);
bool SaveBootChoice(cBootData& boot);

// The ranking of a stage key for play kind 0, 1 or 2 (other kinds have none:
// Missing, and a save does nothing and answers false). Missing or Damaged
// leave a new ranking.
eUserFileLoad LoadRanking(int playKind, std::string_view stageKey, cRankingData& ranking);
bool SaveRanking(int playKind, std::string_view stageKey, cRankingData& ranking);
