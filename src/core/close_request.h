// Asking the program to close. The shell installs the handler that starts its
// close path on the main thread; until then (and in unit tests) a request is
// only counted, so it can be observed.
#pragma once

#include <functional>

void PostCloseRequest();
void SetCloseRequestHandler(std::function<void()> handler);
// Requests seen since the last reset (tests).
int CloseRequestCount();
void ResetCloseRequests();
