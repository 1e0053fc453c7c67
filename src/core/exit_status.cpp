/*
 * One process-wide atomic exit code, zero until MarkFatalError sets it to one.
 */
#include "core/exit_status.h"

#include <atomic>

namespace {
std::atomic<int> g_status{0};
}

void MarkFatalError() { g_status.store(1); }
int ExitStatus() { return g_status.load(); }
void ResetExitStatus() { g_status.store(0); }
