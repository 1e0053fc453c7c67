// How one input of fuzz_stage_play divides into a stage file and the play
// of it. The input ends with two bytes, the length of the play script
// (little-endian); the script stands just before them and the stage file is
// everything in front of it. So a stage file with a script and the two bytes
// appended stays that very stage file for the loader, and the fuzzer changes
// the stage and the play independently.
//
// The script: four bytes of seed (little-endian), then runs of three bytes:
// the low four bits of the first are the directions held (1 left, 2 right,
// 4 up, 8 down), its high four bits the length of the run less one (1 to 16
// frames), the other two the buttons held (bit i is button i + 1). Play
// repeats the runs from the first when they end. An input too short for its
// script's length reads as a script of what there is and an empty stage.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "stage/world/stage_input.h"

struct cStagePlayInput {
    const uint8_t* stage = nullptr;  // the stage file's bytes
    size_t stageSize = 0;
    uint32_t seed = 0;
    std::vector<cStageInput> frames;  // one entry per frame of the script, before it repeats
};

// Runs past `maxFrames` frames are never played and are not read.
cStagePlayInput SplitStagePlayInput(const uint8_t* data, size_t size, size_t maxFrames);

// The input of frame `frame` of play: the script's frames over and over, or
// nothing held when the script is empty.
cStageInput ScriptFrame(const cStagePlayInput& input, long frame);
