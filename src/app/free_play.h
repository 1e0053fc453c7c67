// Free play of one stage file: from the title's stage file dialog, from
// "FreeStage" or the command line at start-up (a direct-start test play), and
// again after a free-play stage ends.
#pragma once

#include <string>

#include "data/game_path.h"

// Resets the play record as for a new story, reads the stage (with
// `versioned`, the highest three-digit revision of the name) and sets stage
// 1, sub-stage 1, the lives and the stage key. False after the stage's
// message (a damaged stage or one without a hero also asks to close).
bool StartFreePlay(const std::string& path, bool versioned, ePathTrust trust = ePathTrust::GameData);

// Start-up with a stage named by "FreeStage" or the command line: a name with
// no such stage is reported and forgotten (true, the title follows); else
// free play of it with unlimited lives, straight into the stage scene.
bool StartDirectFreePlay(std::string& freeStage);
