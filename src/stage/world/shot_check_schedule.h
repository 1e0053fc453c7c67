// The sub-steps of a frame in which shots are tested against characters.
#pragma once

#include <vector>

// `level` 0 tests in every sub-step; level L spreads L tests over the frame
// (entry floor(k * SUBSTEPS / L)), the last sub-step marked when fewer fit.
std::vector<int> BuildShotCheckSchedule(int level, int substeps);
