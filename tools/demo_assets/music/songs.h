// The demo game's music: every song of the menus and the stages.
#pragma once

#include <vector>

#include "music/song.h"

namespace demo {

std::vector<Song> MenuSongs();    // title, world map, challenge list, options
std::vector<Song> StageSongs();   // meadow, forest, cave, ice, volcano, castle
std::vector<Song> BattleSongs();  // the boss, the victory fanfare

// Shared set-up for the song files.
Song NewSong(const char* title, const char* file, int bars, double bpm, int beatsPerBar = 4);
Part& NewPart(Song& song, const char* name, int channel, int program, int volume, int pan, int reverb = 40, int chorus = 0);

}  // namespace demo
