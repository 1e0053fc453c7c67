// A fuzz input read as the runtime reads a player's file and played headless
// in the stage simulation: a stage file in free play with a play script, or
// a replay played back as the stage scene plays one. The play follows the
// scene's rules around the simulation: the stage is set up again after a
// clear, and after the hero's death has played out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class cFuzzProject;

struct cHeadlessPlay {
    bool loaded = false;  // the file loaded and the runtime would play it
    int setUps = 0;       // stage set-ups that succeeded
    long frames = 0;      // play frames run
    // The runtime would have closed with an error: an index outside a game
    // container, or a text or exception thrown out of the simulation.
    bool fatal = false;
    std::string fatalText;  // the thrown text, when one was thrown
};

// The bytes as a fuzz_stage_play input (see stage_play_input.h), the stage
// part loaded as free play loads a stage file the player named.
cHeadlessPlay PlayStageInput(cFuzzProject& project, const uint8_t* data, size_t size, int frames);

// The bytes as a replay file the player opened, played back.
cHeadlessPlay PlayReplayInput(cFuzzProject& project, const uint8_t* data, size_t size, int frames);
