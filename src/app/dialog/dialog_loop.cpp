/*
 * Runs a modal in-game dialog on the main thread with its own frame loop of about 16 ms. Each
 * frame it waits for the due time, then pumps host events into the window-state handler and the
 * dialog input. It hands keys, committed text and controller input to the dialog. Finally it
 * redraws the frame snapshot taken at open, lets the dialog draw over it and presents. cPadRepeat
 * turns a held stick direction into repeated steps, and cBackground owns the snapshot surface.
 */
#include "app/dialog/dialog_loop.h"

#include <vector>

#include "app/dialog/dialog_draw.h"
#include "app/frame/window_state.h"
#include "core/close_request.h"
#include "gfx/dd.h"
#include "gfx/surface.h"
#include "host/host.h"
#include "host/vk_codes.h"
#include "input/input_system.h"

namespace {

constexpr int kFrameMs = 16;

// The frame as it was when the dialog opened, drawn under it every frame.
class cBackground {
public:
    // A null frame or a failed surface creation leaves m_ok false, so Put and the destructor then
    // do nothing.
    void Take(DDSURFACEDATA* frame) {
        if (!frame) return;
        m_ok = DDCreateSurface(&m_copy, frame->nWidth, frame->nHeight, false, 1);
        if (m_ok) DDBlt(&m_copy, 0, 0, frame->nWidth, frame->nHeight, frame, 0, 0, 0);
    }
    void Put(DDSURFACEDATA* frame) {
        if (m_ok && frame) DDBlt(frame, 0, 0, frame->nWidth, frame->nHeight, &m_copy, 0, 0, 0);
    }
    ~cBackground() {
        if (m_ok) DDReleaseSurface(&m_copy);
    }

private:
    DDSURFACEDATA m_copy;
    bool m_ok = false;
};

}  // namespace

bool cPadRepeat::Step(int dx, int dy) {
    if (dx == 0 && dy == 0) {
        m_nHeld = -1;
        return false;
    }
    // The count restarts at 0 when the direction changes. If the delay were 20 and the interval 5,
    // a held direction would be reported on held frames 0, 20, 25, 30 and so on.
    m_nHeld = (m_nHeld >= 0 && dx == m_nDx && dy == m_nDy) ? m_nHeld + 1 : 0;
    m_nDx = dx;
    m_nDy = dy;
    if (m_nHeld == 0) return true;
    return m_nHeld >= INPUT_REPEAT_DELAY && (m_nHeld - INPUT_REPEAT_DELAY) % INPUT_REPEAT_INTERVAL == 0;
}

int RunInGameDialog(cInGameDialog& dialog, int cancelResult, int headlessResult) {
    host::Host& h = host::Get();
    // Headless without a script, nothing is opened or drawn.
    if (h.IsHeadless() && !h.HasScriptedInput()) return headlessResult;

    // The dialog font stays installed for the whole run and is removed on every return.
    cDialogFontScope font;
    cDialogInput input(&h);
    input.Begin();
    bool textOn = true;
    if (int x, y, w, hgt; dialog.TextArea(x, y, w, hgt)) input.SetTextArea(x, y, w, hgt);
    cBackground background;
    background.Take(DDBackBuffer());
    uint32_t lastPad = 0;
    cPadRepeat padRepeat;
    bool closeAsked = false;
    uint32_t due = h.NowMs();

    while (!dialog.IsDone()) {
        // Host text input is switched only when WantsText changes, and the field position is sent
        // again each time it turns on.
        if (textOn != dialog.WantsText()) {
            textOn = dialog.WantsText();
            if (textOn) h.StartTextInput();
            else h.StopTextInput();
            if (int x, y, w, hgt; textOn && dialog.TextArea(x, y, w, hgt)) input.SetTextArea(x, y, w, hgt);
        }
        h.WaitUntilMs(due);
        // The next deadline is measured from after the wait, so late frames are not caught up.
        due = h.NowMs() + kFrameMs;
        h.BeginFrame();
        // When a scripted headless run reaches its frame limit, Escape is offered once; a dialog
        // still open after it is abandoned with cancelResult.
        if (h.IsHeadless() && h.FrameLimitReached()) {
            dialog.OnKey({host::vk::Escape});
            if (!dialog.IsDone()) return cancelResult;
            break;
        }
        host::Event e;
        while (h.PollEvent(e)) {
            // The rest of the batch is still passed on after a close request; the loop leaves only
            // after all events are polled.
            if (e.kind == host::EventKind::CloseRequested) closeAsked = true;
            HandleWindowStateEvent(e);
            input.Feed(e);
        }
        if (closeAsked) break;
        cDialogInput::cKey key;
        while (!dialog.IsDone() && input.NextKey(key)) dialog.OnKey(key);
        if (std::string text = input.TakeText(); !text.empty() && !dialog.IsDone()) dialog.OnText(text);

        host::JoystickState pad;
        if (!dialog.IsDone() && h.ReadJoystick(0, pad)) {
            // Only buttons newly down since the last read count. lastPad is updated only while the
            // dialog is open and the pad reads.
            uint32_t pressed = pad.buttons & ~lastPad;
            lastPad = pad.buttons;
            // A position of 10000 or below counts as left or up, and one above 55534 as right or
            // down; everything between counts as centred.
            int dx = pad.x <= 10000 ? -1 : pad.x > 55534 ? 1 : 0;
            int dy = pad.y <= 10000 ? -1 : pad.y > 55534 ? 1 : 0;
            bool repeat = padRepeat.Step(dx, dy);
            // A direction reaches the dialog only on the frames cPadRepeat reports; other calls
            // carry buttons alone.
            if (pressed || repeat) dialog.OnPad(pressed, repeat ? dx : 0, repeat ? dy : 0);
        }

        DDSURFACEDATA* frame = DDBackBuffer();
        // The snapshot is put back every frame, so the dialog's earlier drawing does not pile up.
        background.Put(frame);
        if (frame) dialog.Draw(frame, input);
        DDPresent();
        h.ShowPendingFrame();
    }
    input.End();
    // Restores the snapshot so the dialog's last drawing is gone from the back buffer when the
    // caller resumes.
    background.Put(DDBackBuffer());
    if (closeAsked) {
        // The close goes on once the dialog's caller has its answer.
        PostCloseRequest();
        return cancelResult;
    }
    return dialog.Result();
}
