// F1 and F2 during play while attempts are recorded: F1 asks to save the
// current attempt (buffer 0), F2 the attempt before it (buffer 1); F1 wins
// when both are held. A key whose buffer holds no attempt is refused with a
// sound, at most once per 60 frames however long it is held. A key still
// held when a save dialog closes counts again only once it was let go, so
// that the dialog does not open a second time at once.
#pragma once

class cReplaySaveKeys {
public:
    static constexpr int kRefusalFrames = 60;

    enum class eAction { None, Refuse, Save };
    struct cStep {
        eAction action = eAction::None;
        int buffer = 0;
    };

    // One play frame with the keys as they are held now and whether each
    // buffer holds an attempt.
    cStep Step(bool f1, bool f2, bool hasCurrent, bool hasPrevious);
    // A save dialog closed.
    void DialogClosed() { m_bWaitRelease = true; }

    int Cooldown() const { return m_nCooldown; }

private:
    int m_nCooldown = 0;
    bool m_bWaitRelease = false;
};
