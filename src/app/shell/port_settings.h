// Player settings of this port, not of the game: window scale and size, full
// screen, scaling, soundfont and audio buffer. They live in
// $XDG_CONFIG_HOME/quorvel/quorvel.ini, one "key=value" per line.
#pragma once

#include <string>

struct cPortSettings {
    int scale = 0;            // 0: the largest whole multiple that fits the desktop
    int fullscreen = -1;      // -1: as the game's "WindowMode" says; 0 windowed; 1 full screen
    bool fitScaling = false;  // false: whole multiples only
    int windowWidth = 0;      // remembered window size (0: none yet)
    int windowHeight = 0;
    std::string soundfont;
    int audioBufferFrames = 1024;

    static std::string DefaultPath();
    // A missing file keeps the defaults; unknown keys and bad values are skipped.
    void Load(const std::string& path);
    bool Save(const std::string& path) const;
};
