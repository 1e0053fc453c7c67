// Keys and text for an in-game dialog (name entry, file choice, the start-up
// choice) that runs on the main thread and reads the host's events itself.
// The dialog feeds every event it polls; the keys, the committed text and
// the input method's composition collect here until the dialog takes them.
#pragma once

#include <deque>
#include <string>

#include "host/host.h"

class cDialogInput {
public:
    struct cKey {
        int vk = 0;            // Windows virtual-key code
        bool repeat = false;   // produced by holding the key down
        bool control = false;  // a Control key was held
        bool shift = false;    // a Shift key was held
    };

    // `host` is told to switch text input on and off; null: the installed host.
    explicit cDialogInput(host::Host* host = nullptr);
    ~cDialogInput();
    cDialogInput(const cDialogInput&) = delete;
    cDialogInput& operator=(const cDialogInput&) = delete;

    // Opens the dialog's input: empties everything and turns text input on.
    void Begin();
    // Turns text input off again (also done by the destructor).
    void End();
    bool IsOpen() const { return m_bOpen; }

    // Takes one host event. True when it was the dialog's (keys and text);
    // close requests, focus changes and the like are left to the caller.
    bool Feed(const host::Event& event);

    // Key presses in order, repeats included. While the input method is
    // composing, the keys are its own and do not arrive here.
    bool NextKey(cKey& key);
    // Committed text (UTF-8) since the last call.
    std::string TakeText();
    // The composition in progress (UTF-8), its cursor and selected length in characters.
    const std::string& Composition() const { return m_szComposition; }
    int CompositionCursor() const { return m_nCompositionCursor; }
    int CompositionSelection() const { return m_nCompositionSelection; }
    bool IsComposing() const { return !m_szComposition.empty(); }

    bool ControlHeld() const { return m_bControl[0] || m_bControl[1]; }
    bool ShiftHeld() const { return m_bShift[0] || m_bShift[1]; }

    // Where the edited text is on the frame, for the input method's candidates.
    void SetTextArea(int x, int y, int width, int height);

private:
    host::Host* Target() const;
    void TrackModifier(int vk, bool down);

    host::Host* m_pHost;
    bool m_bOpen = false;
    std::deque<cKey> m_aKeys;
    std::string m_szText;
    std::string m_szComposition;
    int m_nCompositionCursor = 0;
    int m_nCompositionSelection = 0;
    bool m_bControl[2] = {false, false};
    bool m_bShift[2] = {false, false};
};
