// The stage's part of the state file: one JSON object's members (the scene
// adds frame, scene, state and substate around them).
#pragma once

#include <string>

class cStageWorld;

// `"substeps": ..., "time_left": ..., ... "charas": [...]` without braces.
std::string StageStateJsonMembers(const cStageWorld& world);
