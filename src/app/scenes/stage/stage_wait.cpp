#include "app/scenes/stage/stage_wait.h"

#include <vector>

#include "app/frame/frame_services.h"
#include "app/frame/game_audio.h"
#include "app/frame/runtime.h"
#include "app/frame/scene_manager.h"
#include "app/frame/window_state.h"
#include "core/close_request.h"
#include "core/thread.h"
#include "gfx/dd.h"
#include "host/host.h"
#include "input/input_system.h"

namespace {

constexpr int kMessageKeyDelay = 10;
constexpr int kSoundMessageEnd = 12, kSoundDecide = 1;

// Tells the close path, for as long as it lives, that the wait loop runs.
class cWaitingMark {
public:
    explicit cWaitingMark(cRuntime& rt) : m_Rt(rt) { m_Rt.closeHooks.bStageWaiting.store(true); }
    ~cWaitingMark() { m_Rt.closeHooks.bStageWaiting.store(false); }

private:
    cRuntime& m_Rt;
};

bool QuitPending() {
    cThread* self = cThread::Current();
    return self && self->QuitPending();
}

}  // namespace

cStageWaitRecord MakeStageWait(int kind, bool waitForKey, int count, bool noDelay) {
    cStageWaitRecord r;
    r.nKind = kind;
    r.bKey = waitForKey ? 1 : 0;
    r.nCount = count;
    r.nDelay = waitForKey && kind == 1 && !noDelay ? kMessageKeyDelay : 0;
    return r;
}

eWaitEnd RunStageWait(cRuntime& rt, cStageWaitRecord record, cStageWaitHost& host) {
    if (host.Aborted()) return eWaitEnd::Aborted;
    host::Host* h = host::TryGet();
    if (!h || !rt.pInput || rt.pInput->m_aPlayer.empty()) return eWaitEnd::Done;
    cWaitingMark waiting(rt);
    // A copy of the input of its own: the stage's histories are not the wait's.
    std::vector<cPlayerInput> players = rt.pInput->m_aPlayer;
    // A button held as the wait begins must be let go before it can end the
    // wait. What counts is the key as last read from the devices, not the
    // stage's record of it: that holds what the hero got, which leaves out a
    // button kept from him (the one that closed the message before this one
    // and is still down) and in a replay is the recording's, not the viewer's.
    uint16_t previousButtons = rt.pInput->LastReadButtons();
    players[0].Reset();
    for (;;) {
        if (host.Aborted() || QuitPending()) return eWaitEnd::Aborted;
        if (h->FrameLimitReached()) return eWaitEnd::Done;
        if (!g_bActive.load()) {
            h->SleepMs(1);
            continue;
        }
        rt.Scenes().PaceNestedFrame();
        h->BeginFrame();
        if (!FrameCheckSurfaces()) {
            PostCloseRequest();
            return eWaitEnd::Aborted;
        }
        rt.pInput->ReadFrame(players);
        cPlayerInput& input = players[0];
        input.RecordHistory();
        const uint16_t buttons = input.m_wButton;
        if (host.ServeReplaySaveKeys()) {
            previousButtons = buttons;
            FramePresent(rt);
            continue;
        }
        if (record.nDelay > 0) {
            --record.nDelay;
        } else if (!record.bKey) {
            if (--record.nCount < 0) return eWaitEnd::Done;
        } else if ((buttons & 1u) && !(previousButtons & 1u)) {
            RequestSound(rt, record.nKind == 1 ? kSoundMessageEnd : kSoundDecide);
            host.KeyEnded();
            return eWaitEnd::Done;
        }
        previousButtons = buttons;
        host.WaitFrame();
        host.DrawFrozen(DDBackBuffer());
        FramePresent(rt);
    }
}
