// Characters leaving the stage: lifetimes, off-screen removal, death, and
// the removal that takes a character out of every list and clears every
// link to it (riding, targets, carried items, shots).
#include <algorithm>

#include "core/log.h"
#include "data/stage/stage_data.h"
#include "data/system_data.h"
#include "data/user/play_data.h"
#include "stage/world/later_work.h"
#include "stage/world/stage_world.h"

// Clears every reference to `serial` held elsewhere in the world: riding and target links on the
// hero and on each live character, item carriers, and shot owners and targets. A missed link would
// leave a serial that later code could still follow.
void cStageWorld::UnlinkSerial(int serial) {
    auto unlink = [serial](cChara& c) {
        if (c.m_nRideSerial == serial) {
            c.m_nRideSerial = 0;
            c.m_bRiding = 0;
        }
        if (c.m_nTargetSerial == serial) c.m_nTargetSerial = 0;
    };
    // The hero is reached through Hero() separately from the live-character walk below.
    if (cHero* h = Hero()) unlink(*h);
    m_charas.ForEachLive(unlink);
    for (cStageItem& it : m_vItems)
        if (it.nCarrierSerial == serial) {
            // An item carried by the leaving character leaves with it. It is marked gone rather
            // than dropped in place.
            it.nCarrierSerial = 0;
            it.bGone = 1;
        }
    for (cShot& s : m_vShots) {
        if (s.nOwnerSerial == serial) s.nOwnerSerial = 0;
        if (s.nTargetSerial == serial) s.nTargetSerial = 0;
    }
}

// Repeated calls are harmless because of the m_bGone guard. The character is erased from its group
// list, and from the platform list if it is a block character. Then its own riding is cleared,
// every link to its serial is cleared, and only then is it marked gone in the character store.
void cStageWorld::RemoveChara(cStageChara& c) {
    if (c.m_bGone) return;
    auto& group = m_avGroups[c.m_nGroup];
    // Uses erase-remove, which drops every copy of the pointer. The cast makes the pointer match
    // the group's cChara* elements.
    group.erase(std::remove(group.begin(), group.end(), static_cast<cChara*>(&c)), group.end());
    if (c.m_bBlockChara) m_vPlatforms.erase(std::remove(m_vPlatforms.begin(), m_vPlatforms.end(), &c), m_vPlatforms.end());
    c.m_nRideSerial = 0;
    c.m_bRiding = 0;
    UnlinkSerial(c.m_nSerial);
    m_charas.MarkGone(c);
}

void cStageWorld::KillChara(cChara& c) {
    if (c.m_bRemoved) return;
    // The death trigger and its flows run first, while the character is still linked and before
    // m_bRemoved is set.
    FireTrigger(*this, c, TRIGGER_DEATH);
    RunCharaFlows(*this, c, true);
    if (cPlayData* play = m_ctx.pPlayData)
        play->m_nStageScore = static_cast<int32_t>(std::clamp<long long>(
            static_cast<long long>(play->m_nStageScore) + c.m_status.nScore, 0, 999999));
    GiveDeathBonus(*this, c);
    // Riders fall off, it leaves what it rides, and nothing keeps aiming at it.
    c.m_bRiding = 0;
    c.m_nRideSerial = 0;
    UnlinkSerial(c.m_nSerial);
    // m_bRemoved is what makes a second KillChara a no-op. The hero gets its death effect but
    // returns before any list removal, so it stays in the world.
    c.m_bRemoved = 1;
    StartCharaEffect(c, c.m_status.nDeathEffect, c.m_status.nDeathEffectMode, false);
    if (c.IsHero()) return;
    cStageChara& sc = static_cast<cStageChara&>(c);
    // Without system data, or without the keep flag, or with no running effect, the character is
    // removed at once. Otherwise it stays listed, already flagged removed and unlinked, and only
    // the death sound is requested.
    const bool keep = m_ctx.pSystemData && m_ctx.pSystemData->m_bKeepDeadUntilAnimEnd;
    if (keep && sc.m_effect.Active())
        m_requests.SystemSound(SOUND_CHARA_DEAD);
    else
        RemoveChara(sc);
}

void cStageWorld::KillHero(const char* trace) {
    cHero* h = Hero();
    if (!h || h->m_bRemoved) return;
    // The trace goes through "%s", so percent signs in it are printed and not read as a format.
    // Nothing is logged when there is no live hero.
    if (trace) TraceLog("%s", trace);
    KillChara(*h);
}

void cStageWorld::CountDownLifetimes() {
    m_charas.ForEachLive([&](cStageChara& c) {
        if (c.m_nLifetime == LIFETIME_UNLIMITED) return;
        // The decrement happens before the test, so a lifetime of 2 lasts through two calls (2→1,
        // 1→0) and the character is removed on the third call (0→−1). Items count down the same
        // way but are only flagged gone.
        if (--c.m_nLifetime < 0) RemoveChara(c);
    });
    for (cStageItem& it : m_vItems) {
        if (it.bGone || it.nLifetime == LIFETIME_UNLIMITED) continue;
        if (--it.nLifetime < 0) it.bGone = 1;
    }
}

namespace {

// Whether an object off the screen is past a removal rule's distances or at
// the world's edge.
bool PastRule(const cStageSubData& r, double x, double right, double y, double bottom, const cScrollAxis& ax,
              const cScrollAxis& ay) {
    // Distances are counted in units of 32 against a fixed 640×480 view. Sides 0 to 3 are left,
    // right, top and bottom. For example, with the scroll at x 1000 and a left distance of 2,
    // removal needs right ≤ 936. Touching the world's outer edge removes the object whatever sides
    // the rule watches.
    const double cx = ax.m_dPosition, cy = ay.m_dPosition;
    if (r.m_bSide[0] && right <= cx - r.m_nDistance[0] * 32.0) return true;
    if (r.m_bSide[1] && x >= cx + 640 + r.m_nDistance[1] * 32.0) return true;
    if (r.m_bSide[2] && bottom <= cy - r.m_nDistance[2] * 32.0) return true;
    if (r.m_bSide[3] && y >= cy + 480 + r.m_nDistance[3] * 32.0) return true;
    return x <= 0 || right >= ax.m_nOuterLimit - 1 || y <= 0 || bottom >= ay.m_nOuterLimit - 1;
}

}  // namespace

void cStageWorld::OffScreenRemoval() {
    const cStageData& st = *m_ctx.pWorking;
    const cScrollAxis& ax = m_axis[AXIS_X];
    const cScrollAxis& ay = m_axis[AXIS_Y];
    m_charas.ForEachLive([&](cStageChara& c) {
        // Only active characters that are off screen are considered. Block characters and other
        // characters each have their own switch and their own rule.
        if (!c.m_bActive || c.m_bOnScreen) return;
        const bool block = c.m_bBlockChara != 0;
        if (block ? !m_bRemoveBlockCharas : !m_bRemoveCharas) return;
        const cStageSubData& rule = st.m_sub[block ? REMOVE_BLOCK_CHARAS : REMOVE_CHARAS];
        if (PastRule(rule, c.m_dX, c.m_dRight, c.m_dY, c.m_dBottom, ax, ay)) RemoveChara(c);
    });
    // This return skips only the items; the characters have already been handled above.
    if (!m_bRemoveItems) return;
    for (cStageItem& it : m_vItems) {
        if (it.bCarried || it.bGone || !it.bActive || it.bOnScreen) continue;
        // Item edges are inclusive, so the right edge is dX + width − 1.
        if (PastRule(st.m_sub[REMOVE_ITEMS], it.dX, it.dX + it.nWidth - 1, it.dY, it.dY + it.nHeight - 1, ax, ay))
            it.bGone = 1;
    }
}
