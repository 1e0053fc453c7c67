#include "stage/combat/contacts.h"

#include <algorithm>

#include "core/checked_index.h"
#include "data/stage/stage_data.h"
#include "stage/combat/damage.h"
#include "stage/combat/death.h"
#include "stage/world/later_work.h"
#include "stage/world/stage_world.h"

namespace {

bool Overlap(const cBoxEdges& a, const cBoxEdges& b) { return BoxesOverlap(a, b); }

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

// A pair of touching characters of different groups. `deathRan` is set when
// a victim died: its death flows may have moved, resized or created anyone.
int Touch(cStageWorld& w, cChara& a, cChara& b, bool& deathRan) {
    FireTrigger(w, a, TRIGGER_CHARA, b.m_nSerial);
    FireTrigger(w, b, TRIGGER_CHARA, a.m_nSerial);
    const bool bHitsA = Attacks(b) && !IsImmune(a, b.m_nSerial);
    const bool aHitsB = Attacks(a) && !IsImmune(b, a.m_nSerial);
    const int aDied = bHitsA ? BodyAttack(w, a, b) : 0;
    const int bDied = aHitsB ? BodyAttack(w, b, a) : 0;
    if (bHitsA || aHitsB) w.m_requests.SystemSound(SOUND_HIT);
    deathRan = aDied != 0 || bDied != 0;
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

void ForgetBodyGrids(cContactScratch& s) {
    for (bool& ready : s.abBodyGridReady) ready = false;
}

// The grid of group g's body boxes as the characters stand now (every
// member: whether one can be touched is asked when a pair is met).
cBoxGrid& BodyGrid(cContactScratch& s, int g) {
    cBoxGrid& grid = s.aBodyGrids[g];
    if (!s.abBodyGridReady[g]) {
        std::vector<cBoxEdges>& boxes = grid.Boxes();
        boxes.clear();
        boxes.reserve(s.avGroups[g].capacity());  // the room the group lists have, taken once
        for (const cChara* c : s.avGroups[g]) boxes.push_back(c->BodyEdges());
        grid.Build();
        s.abBodyGridReady[g] = true;
    }
    return grid;
}

// The grid of shot group g's hit boxes (shots do not move while they cancel).
cBoxGrid& ShotGrid(cStageWorld& w, int g) {
    cContactScratch& s = w.m_contacts;
    cBoxGrid& grid = s.aShotGrids[g];
    if (!s.abShotGridReady[g]) {
        std::vector<cBoxEdges>& boxes = grid.Boxes();
        boxes.clear();
        boxes.reserve(w.m_shots.Group(g).capacity());
        for (const cShot* shot : w.m_shots.Group(g)) boxes.push_back(shot->HitEdges());
        grid.Build();
        s.abShotGridReady[g] = true;
    }
    return grid;
}

// Drops the positions up to and including `last` from a rising answer.
void DropUpTo(std::vector<uint32_t>& near, uint32_t last) {
    near.erase(near.begin(), std::upper_bound(near.begin(), near.end(), last));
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

// For every pair of groups i < j, every A of i and B of j in list order: the
// grids only skip pairs whose boxes do not overlap, so the pairs that touch
// are met in the same order as by a walk over both lists.
int CharaContacts(cStageWorld& w) {
    const bool onScreenOnly = OnScreenOnly(w);
    cContactScratch& s = w.m_contacts;
    SnapshotGroups(w);
    ForgetBodyGrids(s);
    std::vector<uint32_t>& near = s.vNear;
    for (const std::vector<cChara*>& g : s.avGroups) near.reserve(g.capacity());  // once: an answer's most
    for (int i = 0; i < CHARA_GROUPS; ++i) {
        const std::vector<cChara*>& gi = s.avGroups[i];
        if (gi.empty()) continue;
        for (int j = i + 1; j < CHARA_GROUPS; ++j) {
            const std::vector<cChara*>& gj = s.avGroups[j];
            if (gj.empty() || !BodyGrid(s, j).MayMeet(BodyGrid(s, i).Bounds())) continue;
            for (cChara* a : gi) {
                if (!Touchable(*a, onScreenOnly)) continue;
                BodyGrid(s, j).Query(a->BodyEdges(), near);
                for (size_t k = 0; k < near.size();) {
                    if (!Touchable(*a, onScreenOnly)) break;
                    const uint32_t ib = near[k++];
                    cChara& b = *At(gj, ib);
                    if (!Touchable(b, onScreenOnly)) continue;
                    if (!Overlap(a->BodyEdges(), b.BodyEdges())) continue;
                    bool deathRan = false;
                    if (const int r = Touch(w, *a, b, deathRan)) return r;
                    if (deathRan) {
                        ForgetBodyGrids(s);
                        BodyGrid(s, j).Query(a->BodyEdges(), near);
                        DropUpTo(near, ib);
                        k = 0;
                    }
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
        w.m_contacts.abShotGridReady[g] = false;
        for (const cShot* s : w.m_shots.Group(g))
            if (!s->m_bGone && s->m_set.bCancellable) ++cancellable[g];
    }
    std::vector<uint32_t>& near = w.m_contacts.vNear;
    for (int g = 0; g < SHOT_GROUPS; ++g) near.reserve(w.m_shots.Group(g).capacity());
    for (int i = 0; i < SHOT_GROUPS; ++i) {
        const std::vector<cShot*>& gi = w.m_shots.Group(i);
        for (int j = i + 1; j < SHOT_GROUPS; ++j) {
            const std::vector<cShot*>& gj = w.m_shots.Group(j);
            if (gj.empty() || (cancellable[i] == 0 && cancellable[j] == 0)) continue;
            for (size_t ia = 0; ia < gi.size(); ++ia) {
                cShot& a = *gi[ia];
                if (a.m_bGone || (!a.m_set.bCancellable && cancellable[j] == 0)) continue;
                ShotGrid(w, j).Query(a.HitEdges(), near);
                for (size_t k = 0; k < near.size() && !a.m_bGone; ++k) {
                    cShot& b = *At(gj, near[k]);
                    if (b.m_bGone || (!a.m_set.bCancellable && !b.m_set.bCancellable)) continue;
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
    cContactScratch& scratch = w.m_contacts;
    for (int g = 0; g < CHARA_GROUPS; ++g) {
        std::vector<cContactScratch::cEntry>& list = scratch.avShotBoxes[g];
        list.clear();
        for (cChara* c : w.m_avGroups[g])
            if (c->m_bActive && c->Alive() && c->m_status.nInvincible != 2 && (!onScreenOnly || c->m_bOnScreen))
                list.push_back({c->ShotEdges(), c});
        std::vector<cBoxEdges>& boxes = scratch.aShotBoxGrids[g].Boxes();
        boxes.clear();
        boxes.reserve(list.capacity());
        scratch.vNear.reserve(list.capacity());
        for (const cContactScratch::cEntry& e : list) boxes.push_back(e.box);
        scratch.aShotBoxGrids[g].Build();
    }
    std::vector<uint32_t>& near = scratch.vNear;
    for (int sg = 0; sg < SHOT_GROUPS; ++sg) {
        const std::vector<cShot*>& shots = w.m_shots.Group(sg);
        for (int cg = 0; cg < CHARA_GROUPS; ++cg) {
            if (cg == sg) continue;
            const std::vector<cContactScratch::cEntry>& charas = scratch.avShotBoxes[cg];
            if (charas.empty()) continue;
            cBoxGrid& grid = scratch.aShotBoxGrids[cg];
            for (size_t is = 0; is < shots.size(); ++is) {
                cShot& s = *shots[is];
                if (s.m_bGone || (onScreenOnly && !s.m_bOnScreen)) continue;
                grid.Query(s.HitEdges(), near);
                for (const uint32_t ie : near) {
                    cChara& c = *At(charas, ie).pChara;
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
