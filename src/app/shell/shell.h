// The application shell: the entry sequence, the main thread's loop (events,
// requests, presentation), the game thread's loop and the close path.
#pragma once

#include <atomic>
#include <functional>

#include "app/shell/command_line.h"

extern std::atomic<bool> g_bRunning;  // start-up succeeded
extern std::atomic<bool> g_bClosing;  // the close path has begun

// Steps that later parts of the program hang into the close path.
struct cCloseHooks {
    std::function<void()> stopOgg;          // stop the Ogg player before threads end
    std::function<void()> flagStageClose;   // tell the stage its pause loop must end
};
cCloseHooks& CloseHooks();

// The whole program; returns the process exit code.
int RunApplication(int argc, const char* const* argv);

// The procedure of thGame: one frame of the scene manager at a time while
// the program is active, until WM_QUIT.
int GameLoop(void*);

// Main thread: the handling of a close request (the original's WM_CLOSE).
// Returns true when the window was destroyed and the loop must end.
bool HandleCloseRequest();
