/*
 * Tracks the window's focus in g_bActive from window events, and passes a lost presentation on to
 * the drawing layer.
 */
#include "app/frame/window_state.h"

#include "gfx/dd.h"
#include "host/host.h"

std::atomic<bool> g_bActive{true};

void HandleWindowStateEvent(const host::Event& e) {
    switch (e.kind) {
        case host::EventKind::FocusGained: g_bActive.store(true); break;
        case host::EventKind::FocusLost: g_bActive.store(false); break;
        case host::EventKind::PresentationLost: DDNotifyPresentationLost(); break;
        default: break;
    }
}
