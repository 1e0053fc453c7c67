/*
 * Counts close requests in an atomic and passes each to the installed handler. The handler is
 * copied under the lock and called outside it, so it may replace itself or post again.
 */
#include "core/close_request.h"

#include <atomic>
#include <mutex>

namespace {
std::mutex g_mutex;
std::function<void()> g_handler;
std::atomic<int> g_count{0};
}  // namespace

void PostCloseRequest() {
    ++g_count;
    std::function<void()> handler;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        handler = g_handler;
    }
    if (handler) handler();
}

void SetCloseRequestHandler(std::function<void()> handler) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_handler = std::move(handler);
}

int CloseRequestCount() { return g_count.load(); }
void ResetCloseRequests() { g_count.store(0); }
