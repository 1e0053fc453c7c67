// Start-up and shut-down of the game side: project data, settings, drawing,
// sound, fonts, input, and the first scene.
#pragma once

#include <string>

struct cStartOptions {
    std::string commandLineStage;  // the original command line: replaces "FreeStage"
    std::string freeStage;         // --free: answers the stage file dialog
    std::string replay;            // --replay: answers the replay file dialog
    std::string soundfont;
    int windowedOverride = -1;     // --windowed 1 / --fullscreen 0 / the port setting; -1: the game decides
};

bool InitGame(const cStartOptions& options);
// True when start-up ended because the player chose "ゲーム中止" (not a fault).
bool InitGameAbortedByPlayer();
void UnInitGame();
