// The window's state as the game side sees it: whether the window has the
// focus (frames run only then), kept up to date from the window's events
// wherever the main thread reads them (the main loop or an in-game dialog's
// own loop).
#pragma once

#include <atomic>

namespace host {
struct Event;
}

extern std::atomic<bool> g_bActive;

// Main thread: focus gained or lost, and a lost presentation.
void HandleWindowStateEvent(const host::Event& e);
