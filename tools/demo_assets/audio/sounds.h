// The demo game's sound effects: name, file and the layers that make them.
#pragma once

#include <string>
#include <vector>

#include "audio/synth.h"

namespace demo {

struct SoundDef {
    std::string file;     // inside the game folder
    std::string use;      // what plays it
    std::vector<Layer> layers;
};

// The 17 system sounds, in slot order 0..16.
std::vector<SoundDef> SystemSounds();
// Sounds for the sound database (entry 1 onwards).
std::vector<SoundDef> GameSounds();

constexpr int kSoundRate = 22050;

}  // namespace demo
