// cThread: a game-side thread with a small message queue of its own. Ending
// is cooperative: Exit posts WM_QUIT and waits until the thread's procedure
// has seen it and returned; nothing is terminated by force, so no lock is
// ever left held.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

constexpr unsigned WM_QUIT = 0x0012;
constexpr unsigned WM_CLOSE = 0x0010;
constexpr unsigned WM_USER = 0x0400;
constexpr unsigned WM_APP = 0x8000;

struct cThreadMessage {
    unsigned message = 0;
    long wParam = 0;
    long lParam = 0;
};

class cThread {
public:
    using Procedure = std::function<int(void* argument)>;

    explicit cThread(std::string name);
    ~cThread();
    cThread(const cThread&) = delete;
    cThread& operator=(const cThread&) = delete;

    // Starts the procedure at once; 0 when no thread could be created.
    int Start(Procedure procedure, void* argument);
    // Waits until the thread has ended. `whileWaiting` (if any) runs between
    // polls, for callers that must keep serving something while they wait.
    void Join(const std::function<void()>& whileWaiting = {});
    // Asks the thread to end (WM_QUIT) and waits for it; does nothing when no
    // thread runs. `whileWaiting` as for Join.
    void Exit(const std::function<void()>& whileWaiting = {});
    // Holds the thread at its next poll of its queue until resumed.
    int Suspend();
    int Resume();

    bool IsRunning() const { return m_bHandle.load(); }
    unsigned long Id() const { return m_nThreadId; }
    const std::string& Name() const { return m_strName; }

    void PostMessage(unsigned message, long wParam = 0, long lParam = 0);
    // For the thread's own procedure: takes the next message without waiting.
    // A suspended thread stops here until it is resumed.
    bool PeekMessage(cThreadMessage& out);
    // Waits up to `timeoutMs` for a message to arrive (does not take it).
    void WaitMessage(int timeoutMs);
    // Whether a WM_QUIT waits in the queue; nothing is taken, so a loop of
    // its own (a message box) can end early and leave the quit to the game
    // loop.
    bool QuitPending();

    // The cThread whose procedure runs on the calling thread, or null.
    static cThread* Current();

private:
    std::string m_strName;
    std::thread m_thread;
    unsigned long m_nThreadId = 0;
    std::atomic<bool> m_bHandle{false};    // "m_hThread": a thread was started and not yet joined
    std::atomic<bool> m_bFinished{false};  // its procedure has returned
    std::atomic<bool> m_bSuspended{false};
    std::mutex m_mutex;
    std::condition_variable m_cv;
    std::deque<cThreadMessage> m_queue;
};

// The four threads of the game side.
extern cThread thGame;
extern cThread thPause;
extern cThread thRanking;
extern cThread thLoad;

// Suspends (resumes) thGame, thPause, thRanking and thLoad, in that order.
void SuspendAllThreads();
void ResumeAllThreads();
