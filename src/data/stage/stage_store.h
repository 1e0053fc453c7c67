// The process-wide stage records: the stage as read from its file (every
// restart begins from it) and the working copy that play may change (the
// background command, palette changes). Both live in the runtime.
#pragma once

#include <string_view>

#include "data/stage/stage_file.h"

class cStageData;

cStageData& PristineStage();
cStageData& WorkingStage();

// The working copy becomes the pristine stage again (a restart or retry).
void RestoreWorkingStage();

// Reads a stage for play (LoadStage into the pristine record, on the loader
// thread) and starts the working copy from it. Nothing changes on failure.
int LoadStageForPlay(std::string_view path, bool find, const StageLoadWait& whileWaiting = {},
                     cStageLoadResult* result = nullptr, ePathTrust trust = ePathTrust::GameData);
