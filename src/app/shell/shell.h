// The application shell: the entry sequence, the main thread's loop (events,
// requests, presentation), the game thread's loop and the close path.
#pragma once

// The whole program; returns the process exit code.
int RunApplication(int argc, const char* const* argv);
