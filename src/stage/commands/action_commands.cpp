// The action family: commands that act on the stage, the character's
// status and targets. Written so far: "ターゲットの設定".
#include <climits>
#include <cmath>

#include "stage/commands/command_families.h"
#include "stage/world/stage_world.h"

namespace {

// These are the nMode values. Any other value reaches the default case and leaves the target as it
// was.
enum eTargetMode { TARGET_HERO = 0, TARGET_SELF, TARGET_NEAREST, TARGET_FIRST };
enum eTargetRange { RANGE_SCREEN_FIRST = 0, RANGE_ALL, RANGE_SCREEN_ONLY };

// The two invincibility kinds, 1 and 2, are each skipped only when their own switch is set.
bool IsCandidate(const cScriptContext& ctx, const cSetTargetArgs& a, const cChara& c) {
    if (c.m_bRemoved) return false;
    if (!c.IsHero() && static_cast<const cStageChara&>(c).m_bGone) return false;
    if (a.bByCharaId && c.m_status.nCharaId != a.nCharaId) return false;
    if (&c == &ctx.chara && a.bNotSelf) return false;
    if (c.m_status.nInvincible == 1 && a.bSkipInvincibleShotsHit) return false;
    if (c.m_status.nInvincible == 2 && a.bSkipInvincibleShotsPass) return false;
    if (c.m_bBlockChara && a.bSkipBlockCharas) return false;
    return true;
}

double Distance(const cChara& a, const cChara& b) {
    // This is the Manhattan distance between box centres. Boxes at (0,0) 16×16 and (32,8) 16×32
    // have centres (8,8) and (40,24), giving 32 + 16 = 48.
    const double dx = (a.m_dX + a.m_nWidth / 2.0) - (b.m_dX + b.m_nWidth / 2.0);
    const double dy = (a.m_dY + a.m_nHeight / 2.0) - (b.m_dY + b.m_nHeight / 2.0);
    return std::fabs(dx) + std::fabs(dy);
}

// The nearest candidate of one group within the range rule; the first one
// met keeps a tie.
const cChara* NearestIn(const cScriptContext& ctx, const cSetTargetArgs& a, const std::vector<cChara*>& group,
                        double& distance) {
    const cChara* best = nullptr;
    for (int pass = 0; pass < 2 && !best; ++pass) {
        // The screen-first rule looks off the screen only when the screen gives nobody.
        const bool onScreenPass = pass == 0 && a.nRange != RANGE_ALL;
        // RANGE_ALL makes one pass over active characters. RANGE_SCREEN_ONLY, like any unknown
        // range, makes one pass over on-screen characters. RANGE_SCREEN_FIRST falls back to active
        // characters.
        if (pass == 1 && a.nRange != RANGE_SCREEN_FIRST) break;
        for (const cChara* c : group) {
            if (!IsCandidate(ctx, a, *c)) continue;
            if (onScreenPass ? !c->m_bOnScreen : !c->m_bActive) continue;
            const double d = Distance(ctx.chara, *c);
            if (!best || d < distance) {
                best = c;
                distance = d;
            }
        }
    }
    return best;
}

// No screen or activity test applies here: this is the first candidate in the group list's order.
const cChara* FirstIn(const cScriptContext& ctx, const cSetTargetArgs& a, const std::vector<cChara*>& group) {
    for (const cChara* c : group)
        if (IsCandidate(ctx, a, *c)) return c;
    return nullptr;
}

}  // namespace

void SetTarget(cScriptContext& ctx, const cSetTargetArgs& a) {
    cStageWorld& w = ctx.world;
    const cChara* target = nullptr;
    switch (a.nMode) {
    case TARGET_HERO: target = w.Hero(); break;
    case TARGET_SELF: target = &ctx.chara; break;
    case TARGET_NEAREST:
    case TARGET_FIRST: {
        const int first = a.bAllGroups ? 0 : a.nGroup;
        const int last = a.bAllGroups ? CHARA_GROUPS - 1 : a.nGroup;
        // A group outside 0..CHARA_GROUPS−1 leaves no target, so the serial becomes 0.
        if (first < 0 || last >= CHARA_GROUPS) break;
        double bestDistance = 0.0;
        for (int g = first; g <= last; ++g) {
            const std::vector<cChara*>& group = w.m_avGroups[g];
            // Lower groups are searched first, and the first group with a candidate ends the
            // search.
            if (a.nMode == TARGET_FIRST) {
                if ((target = FirstIn(ctx, a, group))) break;
                continue;
            }
            double d = 0.0;
            const cChara* c = NearestIn(ctx, a, group, d);
            // Across groups a strict comparison keeps the lower group on equal distance.
            if (c && (!target || d < bestDistance)) {
                target = c;
                bestDistance = d;
            }
        }
        break;
    }
    default: return;  // a mode with no meaning leaves the target
    }
    // When no candidate is found, the serial is cleared to 0.
    ctx.chara.m_nTargetSerial = target ? target->m_nSerial : 0;
}
