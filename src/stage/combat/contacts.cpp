#include "stage/combat/contacts.h"

#include "data/stage/stage_data.h"
#include "stage/combat/damage.h"
#include "stage/combat/death.h"
#include "stage/world/later_work.h"
#include "stage/world/stage_world.h"

namespace {

bool Overlap(const cBoxEdges& a, const cBoxEdges& b) {
    return a.dLeft <= b.dRight && b.dLeft <= a.dRight && a.dTop <= b.dBottom && b.dTop <= a.dBottom;
}

bool Gone(const cChara& c) { return !c.IsHero() && static_cast<const cStageChara&>(c).m_bGone; }

bool OnScreenOnly(const cStageWorld& w) { return w.m_ctx.pWorking && w.m_ctx.pWorking->m_bHitOnScreenOnly; }

// Whether a character takes part in body contacts now.
bool Touchable(const cChara& c, bool onScreenOnly) {
    return !Gone(c) && c.Alive() && c.m_bActive && !c.m_bBlockChara && (!onScreenOnly || c.m_bOnScreen);
}

bool Attacks(const cChara& attacker) { return attacker.m_status.nPower != 0 || attacker.m_status.nImpact != 0; }

// What follows a body hit for its victim: death processing, or the
// invincibility of a survivor. The stage outcome of a death.
int AfterBodyHit(cStageWorld& w, cChara& victim, bool died, const cChara& attacker) {
    if (!died) {
        RecordBodyHit(w, victim, attacker.m_nSerial);
        return OUTCOME_NONE;
    }
    if (victim.m_bComputer) w.m_requests.SystemSound(SOUND_CHARA_DEAD);
    return DeathProcessing(w, victim);
}

// A pair of touching characters of different groups.
int Touch(cStageWorld& w, cChara& a, cChara& b) {
    FireTrigger(w, a, TRIGGER_CHARA, b.m_nSerial);
    FireTrigger(w, b, TRIGGER_CHARA, a.m_nSerial);
    const bool bHitsA = Attacks(b) && !IsImmune(a, b.m_nSerial);
    const bool aHitsB = Attacks(a) && !IsImmune(b, a.m_nSerial);
    const int aDied = bHitsA ? BodyAttack(w, a, b) : 0;
    const int bDied = aHitsB ? BodyAttack(w, b, a) : 0;
    if (bHitsA || aHitsB) w.m_requests.SystemSound(SOUND_HIT);
    if (bHitsA) {
        if (const int r = AfterBodyHit(w, a, aDied != 0, b)) return r;
    }
    if (aHitsB) {
        if (const int r = AfterBodyHit(w, b, bDied != 0, a)) return r;
    }
    return OUTCOME_NONE;
}

void SnapshotGroups(cStageWorld& w) {
    for (int g = 0; g < CHARA_GROUPS; ++g) w.m_contacts.avGroups[g].assign(w.m_avGroups[g].begin(), w.m_avGroups[g].end());
}

// A shot hit a character that survived or died; OUTCOME_NONE lets the
// check go on.
int AfterShotHit(cStageWorld& w, cShot& s, cChara& c) {
    const int died = ShotAttack(w, c, s);
    if (died) {
        if (c.m_bComputer) w.m_requests.SystemSound(SOUND_CHARA_DEAD);
        if (const int r = DeathProcessing(w, c)) return r;
    } else {
        w.m_requests.SystemSound(SOUND_HIT);
        RecordShotHit(w, c);
    }
    if (!s.m_bMoving || s.m_set.bPierce)
        s.m_vHit.push_back(c.m_nSerial);
    else
        w.m_shots.Remove(s);
    if (s.m_set.nItemPalette != 0) {
        const int r = ApplyItemToHero(w, s.m_set.nItemPalette, s.m_set.nItemIndex);
        if (r != OUTCOME_NONE) return r;
    }
    return OUTCOME_NONE;
}

}  // namespace

int CharaContacts(cStageWorld& w) {
    const bool onScreenOnly = OnScreenOnly(w);
    SnapshotGroups(w);
    for (int i = 0; i < CHARA_GROUPS; ++i) {
        const std::vector<cChara*>& gi = w.m_contacts.avGroups[i];
        for (int j = i + 1; j < CHARA_GROUPS; ++j) {
            const std::vector<cChara*>& gj = w.m_contacts.avGroups[j];
            for (cChara* a : gi) {
                for (cChara* b : gj) {
                    if (!Touchable(*a, onScreenOnly)) break;
                    if (!Touchable(*b, onScreenOnly)) continue;
                    if (!Overlap(a->BodyEdges(), b->BodyEdges())) continue;
                    if (const int r = Touch(w, *a, *b)) return r;
                }
            }
        }
    }
    return OUTCOME_NONE;
}

void ShotCancelling(cStageWorld& w) {
    int* cancellable = w.m_contacts.anCancellable;
    for (int g = 0; g < SHOT_GROUPS; ++g) {
        cancellable[g] = 0;
        for (const cShot* s : w.m_shots.Group(g))
            if (!s->m_bGone && s->m_set.bCancellable) ++cancellable[g];
    }
    for (int i = 0; i < SHOT_GROUPS; ++i) {
        const std::vector<cShot*>& gi = w.m_shots.Group(i);
        for (int j = i + 1; j < SHOT_GROUPS; ++j) {
            const std::vector<cShot*>& gj = w.m_shots.Group(j);
            for (size_t ia = 0; ia < gi.size(); ++ia) {
                cShot& a = *gi[ia];
                if (a.m_bGone || (!a.m_set.bCancellable && cancellable[j] == 0)) continue;
                for (size_t ib = 0; ib < gj.size() && !a.m_bGone; ++ib) {
                    cShot& b = *gj[ib];
                    if (b.m_bGone || (!a.m_set.bCancellable && !b.m_set.bCancellable)) continue;
                    if (!Overlap(a.HitEdges(), b.HitEdges())) continue;
                    const bool removeA = a.m_set.bCancellable &&
                                         (!b.m_set.bCancellable || a.m_set.nCancelStrength <= b.m_set.nCancelStrength);
                    const bool removeB = b.m_set.bCancellable &&
                                         (!a.m_set.bCancellable || b.m_set.nCancelStrength <= a.m_set.nCancelStrength);
                    if (removeA) {
                        w.m_shots.Remove(a);
                        if (a.m_set.bCancellable) --cancellable[i];
                    }
                    if (removeB) {
                        w.m_shots.Remove(b);
                        --cancellable[j];
                    }
                }
            }
        }
    }
}

int ShotContacts(cStageWorld& w) {
    const int k = w.m_nSubStep - 1;
    if (k < 0 || k >= static_cast<int>(w.m_vShotCheck.size()) || !w.m_vShotCheck[static_cast<size_t>(k)]) return OUTCOME_NONE;
    const bool onScreenOnly = OnScreenOnly(w);
    // The characters that shots can hit, with their shot boxes, by group.
    for (int g = 0; g < CHARA_GROUPS; ++g) {
        std::vector<cContactScratch::cEntry>& list = w.m_contacts.avShotBoxes[g];
        list.clear();
        for (cChara* c : w.m_avGroups[g])
            if (c->m_bActive && c->Alive() && c->m_status.nInvincible != 2 && (!onScreenOnly || c->m_bOnScreen))
                list.push_back({c->ShotEdges(), c});
    }
    for (int sg = 0; sg < SHOT_GROUPS; ++sg) {
        const std::vector<cShot*>& shots = w.m_shots.Group(sg);
        for (int cg = 0; cg < CHARA_GROUPS; ++cg) {
            if (cg == sg) continue;
            const std::vector<cContactScratch::cEntry>& charas = w.m_contacts.avShotBoxes[cg];
            if (charas.empty()) continue;
            for (size_t is = 0; is < shots.size(); ++is) {
                cShot& s = *shots[is];
                if (s.m_bGone || (onScreenOnly && !s.m_bOnScreen)) continue;
                const cBoxEdges box = s.HitEdges();
                for (const cContactScratch::cEntry& e : charas) {
                    if (!Overlap(box, e.box)) continue;
                    cChara& c = *e.pChara;
                    // A death or a trigger earlier in this check may have changed it.
                    if (Gone(c) || !c.Alive() || !c.m_bActive || c.m_status.nInvincible == 2) continue;
                    if (s.HasHit(c.m_nSerial)) continue;
                    FireTrigger(w, c, TRIGGER_SHOT, s.m_nSerial);
                    if (!s.m_set.Harms() || c.m_nInvincibleTimer > 0) continue;
                    if (const int r = AfterShotHit(w, s, c)) return r;
                    if (s.m_bGone) break;
                }
            }
        }
    }
    return OUTCOME_NONE;
}

int CheckContacts(cStageWorld& w) {
    if (const int r = CharaContacts(w)) return r;
    ShotCancelling(w);
    return ShotContacts(w);
}
