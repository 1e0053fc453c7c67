// Start-up and shut-down of the game side: project data, settings, drawing,
// sound, fonts, input, and the first scene.
#pragma once

#include <string>

struct cRuntime;

struct cStartOptions {
    std::string commandLineStage;  // a stage file named alone on the command line: replaces "FreeStage"
    std::string freeStage;         // --free: answers the stage file dialog
    std::string replay;            // --replay: answers the replay file dialog
    std::string soundfont;
    int windowedOverride = -1;     // --windowed 1 / --fullscreen 0 / the port setting; -1: the game decides
};

enum class eStartUp {
    Started,
    Failed,           // a message said why; the program ends with a fault
    AbortedByPlayer,  // the player chose "ゲーム中止" in the start-up dialog
};

// Fills `rt` and brings every part of the game side up, in order: project
// folders, databases and system data; the environment ("System.ini") and the
// start-up choice; input; the screen mode and the window; the options; the
// drawing layer with its palette, system pictures and fonts; the key
// configuration; music and sound effects; the world map and the common
// palette; and a stage to play at once when one was named.
eStartUp InitGame(cRuntime& rt, const cStartOptions& options);
void UnInitGame(cRuntime& rt);
