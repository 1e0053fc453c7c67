// In-game dialogs: the game's modal windows (start-up choice, file choice,
// ranking name) drawn with the drawing layer over the current frame and
// driven by keyboard and controller. A dialog runs on the main thread while
// the game side waits for its answer, so the game state has one user at a
// time.
#pragma once

#include <string>

#include "input/dialog_input.h"

struct DDSURFACEDATA;

class cInGameDialog {
public:
    virtual ~cInGameDialog() = default;

    virtual void OnKey(const cDialogInput::cKey& key) = 0;
    // Committed text (UTF-8), for dialogs with an edit field.
    virtual void OnText(const std::string& utf8) {}
    // Controller buttons newly pressed this frame (bit i = button i), and the
    // stick's direction on the frames a held direction repeats (see
    // cPadRepeat), 0 on the others.
    virtual void OnPad(uint32_t pressedButtons, int dx, int dy) {}
    virtual void Draw(DDSURFACEDATA* frame, const cDialogInput& input) = 0;
    // Whether the dialog wants text input (an edit field has the focus).
    virtual bool WantsText() const { return false; }
    // Where that field is on the frame, so the input method shows its
    // candidates beside it; false when the dialog has no field.
    virtual bool TextArea(int& x, int& y, int& width, int& height) const { return false; }

    bool IsDone() const { return m_bDone; }
    int Result() const { return m_nResult; }

protected:
    void Finish(int result) {
        m_bDone = true;
        m_nResult = result;
    }

private:
    bool m_bDone = false;
    int m_nResult = 0;
};

// A held controller direction repeated as the menus repeat keys: reported on
// the frame it is first held, then on the INPUT_REPEAT_DELAY-th frame and
// every INPUT_REPEAT_INTERVAL frames after; another direction starts anew.
class cPadRepeat {
public:
    // This frame's direction (0, 0 when none); true when it is reported.
    bool Step(int dx, int dy);

private:
    int m_nDx = 0;
    int m_nDy = 0;
    int m_nHeld = -1;  // frames the direction has been held; -1: none
};

// Runs `dialog` until it finishes and returns its result. Closing the window
// meanwhile cancels it with `cancelResult` (and the close request is passed
// on). In a headless run without an input script the dialog is answered at
// once with `headlessResult`; with a script, the script's keys drive it.
int RunInGameDialog(cInGameDialog& dialog, int cancelResult, int headlessResult);
