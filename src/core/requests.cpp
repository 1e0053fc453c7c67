/*
 * Passes work from any thread to the one thread marked as the request server, and blocks the
 * sender until it is answered. A sender puts a Pending held on its own stack into g_queue under
 * g_mutex, wakes the host and waits on g_doneCv. ServeRequests pops each entry, runs it outside
 * the lock, then stores the result and sets done. While g_refuse is set, queued and new work gives
 * 0 unless it was sent with evenWhenClosing.
 */
#include "core/requests.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "host/host.h"

namespace {

// One sender's request; it lives on the sender's stack, and the sender does not return before done
// is set.
struct Pending {
    const std::function<int()>* work;
    bool evenWhenClosing;
    int result = 0;
    bool done = false;
};

std::mutex g_mutex;
std::condition_variable g_doneCv;
std::deque<Pending*> g_queue;
std::map<unsigned, RequestHandler> g_handlers;
std::thread::id g_server;
bool g_refuse = false;

int RunHandler(eRequest kind, long wParam, long lParam) {
    RequestHandler handler;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        auto it = g_handlers.find(kind);
        if (it == g_handlers.end() || !it->second) return 0;
        // The handler is copied under the lock and called outside it, so the handler itself may
        // send requests or replace handlers without deadlocking on g_mutex.
        handler = it->second;
    }
    return handler(wParam, lParam);
}

}  // namespace

void SetRequestHandler(eRequest kind, RequestHandler handler) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_handlers[kind] = std::move(handler);
}

void SetRequestServerThread() {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_server = std::this_thread::get_id();
}

void ClearRequestServerThread() {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_server = std::thread::id();
}

bool IsRequestServerThread() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_server == std::this_thread::get_id();
}

int SendRequest(eRequest kind, long wParam, long lParam) {
    return RunOnMainThread([&] { return RunHandler(kind, wParam, lParam); });
}

int RunOnMainThread(const std::function<int()>& work, bool evenWhenClosing) {
    // On the server thread the work runs at once; queueing it would wait on the very thread that
    // must answer it.
    if (IsRequestServerThread()) return work();
    Pending p{&work, evenWhenClosing};
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        // When no server thread is set, nobody would ever answer, so the request gives 0 instead
        // of waiting.
        if ((g_refuse && !evenWhenClosing) || g_server == std::thread::id()) return 0;
        g_queue.push_back(&p);
    }
    if (host::Host* h = host::TryGet()) h->WakeMainThread();
    std::unique_lock<std::mutex> lock(g_mutex);
    g_doneCv.wait(lock, [&] { return p.done; });
    return p.result;
}

void ServeRequests() {
    for (;;) {
        Pending* p = nullptr;
        bool refuse = false;
        {
            std::lock_guard<std::mutex> lock(g_mutex);
            if (g_queue.empty()) return;
            p = g_queue.front();
            g_queue.pop_front();
            refuse = g_refuse;
        }
        // The work runs without g_mutex held, because handlers and nested sends take that mutex
        // themselves.
        int result = refuse && !p->evenWhenClosing ? 0 : (*p->work)();
        {
            std::lock_guard<std::mutex> lock(g_mutex);
            p->result = result;
            p->done = true;
        }
        // notify_all, because several senders may wait on g_doneCv at once, each for its own done
        // flag.
        g_doneCv.notify_all();
    }
}

void RefuseRequests(bool refuse) {
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        g_refuse = refuse;
    }
    // Turning refusal on drains the queue on the calling thread: waiting senders get 0, except
    // evenWhenClosing work, which still runs.
    if (refuse) ServeRequests();
}
