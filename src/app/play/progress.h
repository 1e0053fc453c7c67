// The player's progress on disk and the scores the menus show: story slots
// (with the lives rules of a load), the challenge progress file, best scores
// and the challenge rows.
#pragma once

#include <cstdint>
#include <string_view>

#include "data/user/user_files.h"

struct cRuntime;

// ---- story ----

// Saves the play record into slot `slot` (0..98): the save time is taken and
// the slot becomes the slot in use. False (one report line) when it cannot
// be written; the file on disk is then the one there was before.
bool SaveStory(cRuntime& rt, int slot);
// Loads slot `slot` into the play record. Loaded: the story's lives rules
// apply (unlimited: both 999999; otherwise a remaining 999999 becomes the
// story lives setting). Missing or Damaged: the play record is left as it
// was and the file is not touched.
eUserFileLoad LoadStory(cRuntime& rt, int slot);

// ---- challenge ----

// The title's challenge entry: loads "user_data\challenge\Challenge.dat"
// with the challenge lives rules; when it is missing a new progress is made
// and written; a damaged file is left alone (the play record is a new
// progress, nothing written) until a clear writes the progress.
eUserFileLoad LoadChallengeProgress(cRuntime& rt);
// Writes the play record to "Challenge.dat".
bool SaveChallengeProgress(cRuntime& rt);

// Number of challenge rows offered: the system data's count when it opens
// all, else the opened count (limited to the system data's count).
int ChallengeRowsOffered(const cRuntime& rt);
// Row `row` (0-based) of the challenge progress: cleared, best score.
bool IsChallengeCleared(const cRuntime& rt, int row);
int32_t ChallengeBestScore(const cRuntime& rt, int row);

// ---- scores ----

// The best score of a stage key (0 when none) and the sum of all best scores.
int32_t BestScoreOf(const cRuntime& rt, std::string_view stageKey);
int32_t BestScoreSum(const cRuntime& rt);

// ---- the play record and the project ----

// Tells the play record the world map's size and start cell and the number of
// challenge stages, so that every later load and save keeps the cursor on the
// map and the challenge list at its length. Start-up calls it once the world
// map and the system data are loaded.
void SetPlayDataLimits(cRuntime& rt);
