/*
 * Tests cThread and the request channel. cThread is a named worker thread with its own message
 * queue, which its function polls through PeekMessage and WaitMessage. Start runs the function,
 * Suspend and Resume hold and release it at its polls, and Exit ends it and waits until it stops.
 * Join waits while calling back into the caller. Requests let any thread ask the thread registered
 * with SetRequestServerThread to run a handler and wait for the answer.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "core/requests.h"
#include "core/thread.h"

namespace {

TEST(Thread, ExitEndsALoopThatPollsItsQueue) {
    cThread th("worker");
    std::atomic<int> polls{0};
    std::atomic<bool> sawApp{false};
    // Start takes the thread function and an argument for it, and this test expects it to return
    // 1.
    ASSERT_EQ(th.Start(
                  [&](void*) {
                      cThreadMessage m;
                      for (;;) {
                          while (th.PeekMessage(m)) {
                              if (m.message == WM_APP) sawApp = true;
                              // Returning from the function ends the thread.
                              if (m.message == WM_QUIT) return 1;
                          }
                          ++polls;
                          th.WaitMessage(1);
                      }
                  },
                  nullptr),
              1);
    EXPECT_TRUE(th.IsRunning());
    while (polls.load() < 3) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // By the time Exit returns, the thread has stopped and the loop has seen a WM_APP message;
    // nothing else in the test posts one.
    th.Exit();
    EXPECT_FALSE(th.IsRunning());
    EXPECT_TRUE(sawApp.load());
    // A second Exit on a stopped thread is harmless.
    th.Exit();  // nothing runs: does nothing
}

// QuitPending finds a WM_QUIT anywhere in the queue without removing it. Once PeekMessage has
// taken it in order, QuitPending turns false.
TEST(Thread, AQuitIsSeenWithoutTakingAnythingFromTheQueue) {
    cThread t("test");
    t.PostMessage(1000, 1);
    EXPECT_FALSE(t.QuitPending());
    t.PostMessage(WM_QUIT);
    t.PostMessage(1001, 2);
    EXPECT_TRUE(t.QuitPending());
    cThreadMessage m;
    std::vector<unsigned> order;
    while (t.PeekMessage(m)) order.push_back(m.message);
    EXPECT_EQ(order, (std::vector<unsigned>{1000u, WM_QUIT, 1001u}));
    EXPECT_FALSE(t.QuitPending());
}

TEST(Thread, ASuspendedThreadHoldsAtItsPollUntilResumed) {
    cThread th("worker");
    std::atomic<int> frames{0};
    th.Start(
        [&](void*) {
            cThreadMessage m;
            for (;;) {
                while (th.PeekMessage(m))
                    if (m.message == WM_QUIT) return 1;
                ++frames;
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
        },
        nullptr);
    while (frames.load() < 2) std::this_thread::yield();
    // The suspension takes hold at the thread's next poll, so one more frame may pass, hence held
    // + 1. The 5 ms wait lets it settle before held is read.
    th.Suspend();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    int held = frames.load();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_LE(frames.load(), held + 1);
    th.Resume();
    while (frames.load() < held + 3) std::this_thread::yield();
    // Exit also releases a suspended thread.
    th.Suspend();
    // Exit must end the thread even while it is suspended.
    th.Exit();
    EXPECT_FALSE(th.IsRunning());
}

TEST(Thread, JoinServesTheCallerWhileWaiting) {
    cThread th("load");
    std::atomic<bool> release{false};
    th.Start(
        [&](void*) {
            while (!release.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return 1;
        },
        nullptr);
    int served = 0;
    // The worker ends only after the fifth callback sets release. Join must keep calling the
    // callback while it waits rather than just block.
    th.Join([&] {
        if (++served == 5) release = true;
    });
    EXPECT_GE(served, 5);
    EXPECT_FALSE(th.IsRunning());
}

TEST(Requests, SenderWaitsForTheMainThreadsAnswer) {
    std::atomic<bool> stop{false}, ready{false};
    int answer = -1;
    std::thread mainThread([&] {
        // The serving thread registers itself before ready is set, so the requests below find a
        // server.
        SetRequestServerThread();
        ready = true;
        while (!stop.load()) {
            ServeRequests();
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
    });
    while (!ready.load()) std::this_thread::yield();
    SetRequestHandler(UM_OPENSTAGE, [&](long w, long l) {
        EXPECT_EQ(std::this_thread::get_id(), mainThread.get_id());
        return static_cast<int>(w + l);
    });
    // SendRequest blocks until ServeRequests runs the handler on the server thread: 40 + 2 = 42.
    answer = SendRequest(UM_OPENSTAGE, 40, 2);
    EXPECT_EQ(answer, 42);
    EXPECT_EQ(SendRequest(UM_OPENREPLAY), 0);  // no handler: 0

    // Once the program is closing, requests are refused at once.
    RefuseRequests(true);
    EXPECT_EQ(SendRequest(UM_OPENSTAGE, 1, 1), 0);
    // While requests are refused, RunOnMainThread with true still gives the function's own result.
    EXPECT_EQ(RunOnMainThread([] { return 7; }, true), 7);
    RefuseRequests(false);
    stop = true;
    mainThread.join();
    // This clears the server and handler so that later tests see neither.
    ClearRequestServerThread();
    SetRequestHandler(UM_OPENSTAGE, nullptr);
}

}  // namespace
