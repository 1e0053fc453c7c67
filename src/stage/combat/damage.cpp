/*
 * Works out what a hit does to one character. BodyAttack and ShotAttack fill a cAttack from the
 * attacker's status or the shot's settings. ApplyAttack then limits the power, takes away defence
 * and changes HP through ChangeHP and AddLimited. It also queues the hit effect, knocks the victim
 * back through EffectiveImpact and KnockBack, and fires the damage and impact triggers. IsImmune,
 * RecordBodyHit and RecordShotHit read and set the victim's invincibility timer and immunity list,
 * with stage durations counted in sub-steps.
 */
#include "stage/combat/damage.h"

#include <algorithm>
#include <cmath>

#include "data/stage/stage_data.h"
#include "stage/math/trig.h"
#include "stage/presentation/hud_model.h"
#include "stage/shots/shot.h"
#include "stage/world/stage_world.h"

namespace {

// Attack power is clamped to ±999999 before defence applies.
constexpr long long kMaxPower = 999999;
// Speeds and accelerations within 1e-8 of zero count as no motion in Opposes.
constexpr double kTolerance = 1e-8;

// Adds a limited delta to a value kept within 0..max; returns the delta applied.
long long AddLimited(int32_t& value, long long delta, long long max) {
    // A gain stops at what is missing: HP 90, max 100, delta +30 gives HP 100 and returns 10. A
    // loss is only clamped at 0 and is returned in full: HP 5, delta -20 gives HP 0 and returns
    // -20. std::max(0, max) keeps clamp's bounds ordered when max is negative.
    const long long before = value;
    if (delta > 0) delta = std::min(delta, max - before);
    value = static_cast<int32_t>(std::clamp(before + delta, 0LL, std::max(0LL, max)));
    return delta;
}

// True only when the two values have strictly opposite signs, each beyond the tolerance.
bool Opposes(double knock, double motion) {
    return (knock > kTolerance && motion < -kTolerance) || (knock < -kTolerance && motion > kTolerance);
}

// The speed along one axis that carries the victim |c| half blocks.
double KnockSpeed(double c, double n) {
    // The result k satisfies k·(n·k + 1) = 32·|c| and carries the sign of c. With n = 1 and c = 1,
    // k = (√129 − 1)/2 ≈ 5.18, and 5.18 × 6.18 ≈ 32.
    if (c == 0.0) return 0.0;
    const double k = (stage_math::Sqrt(1.0 + 128.0 * n * std::fabs(c)) - 1.0) / (2.0 * n);
    return c < 0.0 ? -k : k;
}

}  // namespace

// For a zero or negative delta, an invincible victim without force keeps its HP and only reports
// whether HP is already 0. Gains always apply.
int ChangeHP(cChara& c, long long delta, bool force, bool showGauge) {
    cCharaStatus& st = c.m_status;
    if (delta <= 0 && st.nInvincible != 0 && !force) return st.nHP == 0 ? 1 : 0;
    const long long max = st.nMaxHP;
    const long long applied = AddLimited(st.nHP, delta, max);
    if (showGauge) ShowGauge(c.m_hpGauge, st.nHP, max, applied);
    return st.nHP == 0 ? 1 : 0;
}

void ChangeSP(cChara& c, long long delta, bool showGauge) {
    cCharaStatus& st = c.m_status;
    const long long max = st.nMaxSP;
    const long long applied = AddLimited(st.nSP, delta, max);
    if (showGauge) ShowGauge(c.m_spGauge, st.nSP, max, applied);
}

// A negative resistance counts as 0. For example, impact 15 with resist 4 gives 11, impact 3 with
// resist 5 gives 0, and impact -25 with resist 2 gives -23, clamped to -20.
int EffectiveImpact(int impact, int resist) {
    resist = std::max(resist, 0);
    if (impact >= 0) return std::min(std::max(impact - resist, 0), 20);
    return std::max(std::min(impact + resist, 0), -20);
}

void KnockBack(const cPhysics& p, cChara& v, double dx, double dy, int impact) {
    // The direction is split by its |dx|+|dy| sum, so the two axis shares add up to the impact. dx
    // 3, dy -1 and impact 8 give shares 6 and -2.
    const double f = std::fabs(dx) + std::fabs(dy);
    if (!(f > 0.0) || !std::isfinite(f)) return;
    const double n = p.dSubsteps;
    v.m_dKX = KnockSpeed(dx * impact / f, n);
    v.m_dKY = KnockSpeed(dy * impact / f, n);
    // An acceleration or vertical speed pointing against the knock is zeroed. One along it or near
    // zero stays.
    if (Opposes(v.m_dKX, v.m_dAX)) v.m_dAX = 0.0;
    if (Opposes(v.m_dKY, v.m_dAY)) v.m_dAY = 0.0;
    if (Opposes(v.m_dKY, v.m_dVY)) v.m_dVY = 0.0;
    v.m_bKnockedBack = 1;
}

int ApplyAttack(cStageWorld& w, cChara& victim, const cAttack& a, const cBoxEdges& attackerBox,
                const cBoxEdges& victimBox) {
    // Defence only lowers positive power, and never below 0: power 50 with defence 20 gives 30,
    // and power 10 gives 0. A negative power skips defence and heals through ChangeHP, limited to
    // the missing HP.
    long long damage = std::clamp<long long>(a.nPower, -kMaxPower, kMaxPower);
    if (damage > 0) damage = std::clamp<long long>(damage - victim.m_status.nDefence, 0, kMaxPower);
    const int died = ChangeHP(victim, -damage, false, true);
    if (a.nHitEffect != 0 && w.m_ctx.pDatabase)
        w.m_vEffects.push_back(MakeHitEffect(a.nHitEffect, attackerBox, victimBox, a.nEffectSize, *w.m_ctx.pDatabase,
                                             &w.m_effectTable, w.m_random));
    KnockBack(w.m_physics, victim, a.dDirX, a.dDirY, EffectiveImpact(a.nImpact, victim.m_status.nImpactResist));
    // The triggers test the attack's raw power and impact, so a hit fully absorbed by defence
    // still fires the damage trigger. They fire after the HP change, even on a death.
    if (a.nPower != 0) FireTrigger(w, victim, TRIGGER_DAMAGE, a.nPartner);
    if (a.nImpact != 0) FireTrigger(w, victim, TRIGGER_IMPACT, a.nPartner);
    return died;
}

int BodyAttack(cStageWorld& w, cChara& victim, const cChara& attacker) {
    cAttack a;
    a.nPower = attacker.m_status.nPower;
    a.nImpact = attacker.m_status.nImpact;
    a.nHitEffect = attacker.m_status.nHitEffect;
    a.nEffectSize = attacker.Giant();
    a.dDirX = attacker.m_dVX;
    a.dDirY = attacker.m_dVY;
    // A walker on the ground pushes only sideways: its small downward speed
    // is the gravity of standing, not a motion.
    if (!attacker.m_bFlying && attacker.m_dVY < 8.0 * w.m_physics.dSubsteps * w.m_physics.dGravityStep) a.dDirY = 0.0;
    a.nPartner = attacker.m_nSerial;
    return ApplyAttack(w, victim, a, attacker.BodyEdges(), victim.BodyEdges());
}

int ShotAttack(cStageWorld& w, cChara& victim, const cShot& s) {
    cAttack a;
    a.nPower = s.m_set.nDamage;
    a.nImpact = s.m_set.nImpact;
    a.nHitEffect = s.m_set.nHitEffect;
    a.nEffectSize = s.m_nSize;
    if (s.m_bMoving) {
        a.dDirX = s.m_dVX;
        a.dDirY = s.m_dVY;
    } else {
        // A still shot leaves dDirY at 0. A facing other than 1 pushes toward negative x.
        a.dDirX = s.m_nFacing == 1 ? 1.0 : -1.0;  // a stroke pushes the way it faces
    }
    a.nPartner = s.m_nSerial;
    // The victim's shot box, not its body box, places the hit effect.
    return ApplyAttack(w, victim, a, s.HitEdges(), victim.ShotEdges());
}

bool IsImmune(const cChara& victim, int32_t attacker) {
    // A running timer blocks every attacker. Otherwise only serials in the list are blocked.
    if (victim.m_nInvincibleTimer > 0) return true;
    return std::any_of(victim.m_vImmunity.begin(), victim.m_vImmunity.end(),
                       [attacker](const cImmunity& i) { return i.nSerial == attacker; });
}

void RecordBodyHit(const cStageWorld& w, cChara& victim, int32_t attacker) {
    const cStageData* st = w.m_ctx.pWorking;
    const long long n = w.m_physics.nSubsteps;
    const long long invincible = st ? (victim.IsHero() ? st->m_nHeroInvincible : st->m_nCharaInvincible) : 0;
    const long long immunity = st ? (victim.IsHero() ? st->m_nHeroImmunity : st->m_nCharaImmunity) : 0;
    // Stage durations are multiplied by the sub-step count and clamped to 0..2^30: 30 with 4
    // sub-steps gives 120. The timer is overwritten, not extended. Without stage data it becomes 0
    // and no immunity entry is added.
    victim.m_nInvincibleTimer = static_cast<int>(std::clamp<long long>(invincible * n, 0, 1 << 30));
    const int left = static_cast<int>(std::clamp<long long>(immunity * n, 0, 1 << 30));
    // The entry is appended without looking for one of the same attacker.
    if (left > 0) victim.m_vImmunity.push_back(cImmunity{attacker, left});
}

void RecordShotHit(const cStageWorld& w, cChara& victim) {
    const cStageData* st = w.m_ctx.pWorking;
    const long long invincible = st ? (victim.IsHero() ? st->m_nHeroInvincible : st->m_nCharaInvincible) : 0;
    victim.m_nInvincibleTimer =
        static_cast<int>(std::clamp<long long>(invincible * w.m_physics.nSubsteps, 0, 1 << 30));
}
