/*
 * Holds the installed runtime in one global pointer; cScopedRuntime installs its own member
 * runtime and puts the previous pointer back when destroyed.
 */
#include "core/runtime.h"

#include <stdexcept>

cRuntime* g_pRuntime = nullptr;

cRuntime& Runtime() {
    if (!g_pRuntime) throw std::logic_error("no runtime installed");
    return *g_pRuntime;
}

cScopedRuntime::cScopedRuntime() : previous_(g_pRuntime) { g_pRuntime = &runtime_; }

cScopedRuntime::~cScopedRuntime() { g_pRuntime = previous_; }
