// The stage's wait loop: the game stands still until a time has passed or
// the confirm button is pressed (the game-wait command, waiting messages,
// pictures and effects, the extra-life notice). It runs nested on the game
// thread: each frame it paces, reads a private copy of the input, counts
// and draws the frozen stage, so the game state has one user throughout.
#pragma once

#include <cstdint>

struct cRuntime;
struct DDSURFACEDATA;

// The wait record.
struct cStageWaitRecord {
    int nKind = 0;    // 1: a message
    int nDelay = 0;   // frames during which nothing ends the wait
    int bKey = 0;     // wait for the confirm button
    int nCount = 0;   // frames to wait without the key
};

// The record of a wait: with a key and kind 1 and without the no-delay flag
// the first 10 frames ignore the button.
cStageWaitRecord MakeStageWait(int kind, bool waitForKey, int count, bool noDelay);

// What the loop needs of the stage.
class cStageWaitHost {
public:
    // The stage drawn frozen onto the frame.
    virtual void DrawFrozen(DDSURFACEDATA* frame) = 0;
    // The program is closing: the loop ends.
    virtual bool Aborted() const = 0;
    // The confirm button ended the wait: keep it from the hero.
    virtual void KeyEnded() = 0;
    // One frame of the wait goes by, before it is drawn: what the game
    // waits for moves on (a waiting message's time, an effect it waits for).
    virtual void WaitFrame() {}
    // F1/F2 during the wait: true when a replay's save dialog was shown
    // this frame (the frame then does nothing else).
    virtual bool ServeReplaySaveKeys() { return false; }

protected:
    ~cStageWaitHost() = default;
};

enum class eWaitEnd { Done, Aborted };

// Runs the loop until the record says it is over (or the program closes; a
// headless run at its last frame ends it too). A timed wait of count 0
// ends in its first frame without drawing.
eWaitEnd RunStageWait(cRuntime& rt, cStageWaitRecord record, cStageWaitHost& host);
