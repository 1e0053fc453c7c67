/*
 * Turns F1 and F2 held in one frame into a save, a refusal or nothing.
 */
#include "app/play/replay_save_keys.h"

cReplaySaveKeys::cStep cReplaySaveKeys::Step(bool f1, bool f2, bool hasCurrent, bool hasPrevious) {
    if (m_nCooldown > 0) --m_nCooldown;
    cStep step;
    if (!f1 && !f2) {
        m_bWaitRelease = false;
        return step;
    }
    // After a dialog closed, nothing happens until both keys were let go.
    if (m_bWaitRelease) return step;
    step.buffer = f1 ? 0 : 1;
    if (!(step.buffer == 0 ? hasCurrent : hasPrevious)) {
        if (m_nCooldown == 0) {
            step.action = eAction::Refuse;
            m_nCooldown = kRefusalFrames;
        }
        return step;
    }
    step.action = eAction::Save;
    return step;
}
