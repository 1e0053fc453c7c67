/*
 * Holds the process-wide host pointer atomically; Get throws while none is installed, TryGet
 * returns it or null.
 */
#include "host/host.h"

#include <atomic>
#include <stdexcept>

namespace host {

namespace {
std::atomic<Host*> g_host{nullptr};
}

Host& Get() {
    Host* h = g_host.load();
    if (!h) throw std::logic_error("host not installed");
    return *h;
}

Host* TryGet() { return g_host.load(); }

void Install(Host* h) { g_host.store(h); }

}  // namespace host
