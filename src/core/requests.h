// Requests from the game side to the main thread (ranking name, file
// choices, sounds, music, device reset). A request is synchronous: the sender
// waits until the main thread has answered it, and reads the result. Once
// the program is closing, requests are refused at once with 0 so that no
// sender waits on a thread that is itself waiting for the sender to end.
#pragma once

#include <functional>

enum eRequest : unsigned {
    UM_RANKNAME = 0x0400 + 1,
    UM_OPENSTAGE = 0x0400 + 2,
    UM_OPENREPLAY = 0x0400 + 3,
    UM_SAVEREPLAY = 0x0400 + 4,
    UM_SOUND = 0x0400 + 5,
    UM_MUSIC = 0x0400 + 6,
    UM_RESETDEVICE = 0x0400 + 100,
};

using RequestHandler = std::function<int(long wParam, long lParam)>;

// Any thread. Returns the handler's result; 0 when no handler is set or the
// program is closing. Called on the main thread, the handler runs at once.
int SendRequest(eRequest kind, long wParam = 0, long lParam = 0);
void SetRequestHandler(eRequest kind, RequestHandler handler);

// Runs `work` on the main thread and returns its result (at once when called
// there). `evenWhenClosing` work still runs once requests are refused (message
// boxes the player must see); other work then gives 0.
int RunOnMainThread(const std::function<int()>& work, bool evenWhenClosing = false);

// Main thread: answers every waiting request. The shell calls this from its
// loop; the host is woken whenever a request arrives.
void ServeRequests();
// Marks the calling thread as the one that answers requests.
void SetRequestServerThread();
// No thread answers any more: requests give 0 at once.
void ClearRequestServerThread();
bool IsRequestServerThread();
// From now on requests are refused, and waiting ones are answered with 0.
void RefuseRequests(bool refuse);
