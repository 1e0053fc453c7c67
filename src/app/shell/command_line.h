// The program's command line: the options, and an optional stage file to play
// at once (the editor's test play starts the runtime so).
#pragma once

#include <string>
#include <vector>

#include "host/host.h"

struct cCommandLine {
    bool help = false;
    bool version = false;
    std::string gameDir;          // --game
    std::string userDir;          // --user-dir
    bool headless = false;
    long frames = 0;              // --frames
    std::string inputScript;      // --input
    std::vector<host::ShotRequest> shots;  // --shot N:file.png
    bool digest = false;
    // --state N:FILE.json: the state file written after frame N.
    struct cStateFile {
        long frame = 0;
        std::string path;
    };
    std::vector<cStateFile> stateFiles;
    int windowed = -1;            // --windowed 1, --fullscreen 0, unset -1
    int scale = 0;                // --scale
    int fit = -1;                 // --fit 1, --integer 0, unset -1
    bool trace = false;           // --trace: switch the debug trace on
    bool answerYes = true;        // --answer yes|no
    std::string soundfont;        // --soundfont
    std::string audioOut;         // --audio-out
    std::string freeStage;        // --free
    std::string replay;           // --replay
    std::string stageFile;        // a stage file named alone: free play of it at once
};

// Parses argv. On a bad option returns false with a one-line message.
// Relative file names of our options are made absolute against `cwd`, so they
// still name the same files after the program changes into the game folder.
bool ParseCommandLine(int argc, const char* const* argv, const std::string& cwd, cCommandLine& out,
                      std::string& error);
const char* CommandLineHelp();
