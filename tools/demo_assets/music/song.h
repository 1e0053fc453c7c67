// A song as the generators compose it: a tempo map, markers and parts of
// notes, each part on its own MIDI channel with its instrument and mix.
#pragma once

#include <string>
#include <vector>

namespace demo {

struct Note {
    int tick = 0;
    int length = 0;
    int key = 60;
    int velocity = 96;
};

struct Part {
    std::string name;
    int channel = 0;      // 0..15; 9 is the drum channel
    int program = 0;      // General MIDI program (0-based)
    int volume = 100;     // controller 7
    int pan = 64;         // controller 10
    int reverb = 40;      // controller 91
    int chorus = 0;       // controller 93
    std::vector<Note> notes;
};

struct TempoChange {
    int tick = 0;
    double bpm = 120.0;
};

struct Song {
    std::string title;
    std::string file;      // "bgm/....mid"
    int ticksPerQuarter = 480;
    int beatsPerBar = 4;
    int bars = 0;          // the song loops after this many bars
    std::vector<TempoChange> tempos;
    std::vector<std::pair<int, std::string>> markers;
    std::vector<Part> parts;

    int TicksPerBar() const { return ticksPerQuarter * beatsPerBar; }
    int EndTick() const { return bars * TicksPerBar(); }
};

}  // namespace demo
