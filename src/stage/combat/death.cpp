// Deaths reported by combat and by commands: the death processing of one
// character and the HP check a command asked for during the flows.
#include "stage/combat/death.h"

#include "stage/world/later_work.h"
#include "stage/world/stage_world.h"

int DeathProcessing(cStageWorld& w, cChara& c) {
    if (c.IsHero()) {
        if (c.m_bRemoved) return OUTCOME_HERO_DEAD;
        w.m_requests.SystemSound(SOUND_HERO_DEAD);
        return w.KillChara(c) ? OUTCOME_CLEAR : OUTCOME_HERO_DEAD;
    }
    if (c.m_bRemoved) return OUTCOME_NONE;
    return w.KillChara(c) ? OUTCOME_CLEAR : OUTCOME_NONE;
}

// A command changed a character's HP (or asked for its removal) outside that
// character's own flows: before the hero moves, the hero dies at HP 0,
// characters asked to leave are removed and characters at HP 0 die.
bool RunPendingHpCheck(cStageWorld& w) {
    w.m_bPendingHpCheck = 0;
    if (cHero* h = w.Hero(); h && !h->m_bRemoved && h->m_status.nHP <= 0) {
        w.m_requests.SystemSound(SOUND_HERO_DEAD);
        if (w.KillChara(*h)) return true;
    }
    bool cleared = false;
    w.m_charas.ForEachLive([&](cStageChara& c) {
        if (cleared) return;
        if (c.m_bDeleteRequest) {
            w.RemoveChara(c);
            return;
        }
        if (c.Alive() && c.m_status.nHP <= 0 && DeathProcessing(w, c) == OUTCOME_CLEAR) cleared = true;
    });
    return cleared;
}
