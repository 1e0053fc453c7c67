/*
 * Runs each game-side procedure on a std::thread and gives it a message queue guarded by one
 * mutex, with one condition variable shared by posting, suspension and ending. Start launches the
 * procedure and then posts WM_APP. The procedure polls with PeekMessage, which holds while the
 * thread is suspended until it is resumed or a WM_QUIT arrives. Exit resumes the thread, posts
 * WM_QUIT and joins by polling m_bFinished.
 */
#include "core/thread.h"

#include <chrono>

#include "core/log.h"

cThread thGame("thGame");
cThread thPause("thPause");
cThread thRanking("thRanking");
cThread thLoad("thLoad");

namespace {
thread_local cThread* t_current = nullptr;
// Ids begin at 1, so 0 marks a cThread that was never started.
std::atomic<unsigned long> g_nextId{1};
}  // namespace

cThread::cThread(std::string name) : m_strName(std::move(name)) {}

cThread::~cThread() {
    if (m_thread.joinable()) {
        // A process that ends without Exit still must not abort in std::thread's
        // destructor; ask the thread to end and wait for it.
        PostMessage(WM_QUIT);
        // A held PeekMessage must be released, or the join would never return.
        Resume();
        m_thread.join();
    }
}

cThread* cThread::Current() { return t_current; }

int cThread::Start(Procedure procedure, void* argument) {
    // An earlier run must be joined before m_thread can be assigned again, and its leftover
    // messages are dropped.
    if (m_thread.joinable()) Join();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_queue.clear();
    }
    m_bFinished.store(false);
    m_bSuspended.store(false);
    m_nThreadId = g_nextId++;
    try {
        m_thread = std::thread([this, procedure = std::move(procedure), argument] {
            t_current = this;
            procedure(argument);
            t_current = nullptr;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                // Set under m_mutex so that a Join between its check of the flag and its wait
                // cannot miss the notify.
                m_bFinished.store(true);
            }
            m_cv.notify_all();
        });
    } catch (const std::system_error&) {
        return 0;
    }
    m_bHandle.store(true);
    // The queue exists from the start here, so the first post always succeeds.
    PostMessage(WM_APP);
    return 1;
}

void cThread::Join(const std::function<void()>& whileWaiting) {
    if (!m_bHandle.load()) return;
    while (!m_bFinished.load()) {
        if (whileWaiting) whileWaiting();
        std::unique_lock<std::mutex> lock(m_mutex);
        // Waits at most 1 ms per round, so whileWaiting keeps running at about that pace until the
        // procedure returns.
        m_cv.wait_for(lock, std::chrono::milliseconds(1), [&] { return m_bFinished.load(); });
    }
    if (m_thread.joinable()) m_thread.join();
    m_bHandle.store(false);
}

void cThread::Exit(const std::function<void()>& whileWaiting) {
    if (!m_bHandle.load()) return;
    // The quit releases a held PeekMessage only once; resuming first keeps later polls from
    // holding again before the procedure returns.
    Resume();
    TraceLog("Exit A");
    PostMessage(WM_QUIT);
    TraceLog("Exit B");
    TraceLog("Exit C");
    Join(whileWaiting);
    TraceLog("Exit D");
    TraceLog("Exit E");
}

int cThread::Suspend() {
    // Returns 1 even when no thread runs; it only sets the flag, and nothing waits here.
    if (!m_bHandle.load()) return 1;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bSuspended.store(true);
    return 1;
}

int cThread::Resume() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bSuspended.store(false);
    }
    m_cv.notify_all();
    return 1;
}

void cThread::PostMessage(unsigned message, long wParam, long lParam) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_queue.push_back({message, wParam, lParam});
    }
    m_cv.notify_all();
}

bool cThread::QuitPending() {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const cThreadMessage& m : m_queue)
        if (m.message == WM_QUIT) return true;
    return false;
}

bool cThread::PeekMessage(cThreadMessage& out) {
    std::unique_lock<std::mutex> lock(m_mutex);
    // A suspended thread holds here; a quit request releases it.
    m_cv.wait(lock, [&] {
        if (!m_bSuspended.load()) return true;
        for (const auto& m : m_queue)
            if (m.message == WM_QUIT) return true;
        return false;
    });
    // When the thread is not held and nothing is queued, this returns false without waiting.
    if (m_queue.empty()) return false;
    out = m_queue.front();
    m_queue.pop_front();
    return true;
}

void cThread::WaitMessage(int timeoutMs) {
    std::unique_lock<std::mutex> lock(m_mutex);
    // Returns early when any message arrives; suspension is not checked here.
    m_cv.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return !m_queue.empty(); });
}

void SuspendAllThreads() {
    thGame.Suspend();
    thPause.Suspend();
    thRanking.Suspend();
    thLoad.Suspend();
}

void ResumeAllThreads() {
    thGame.Resume();
    thPause.Resume();
    thRanking.Resume();
    thLoad.Resume();
}
