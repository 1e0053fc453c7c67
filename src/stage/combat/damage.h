// Damage and its consequences on one character: HP and SP changes with
// their gauges, the attack of a body or a shot (defence, healing, the hit
// effect, knock-back, the damage and impact triggers), and the invincibility
// and per-attacker immunity that follow a hit.
#pragma once

#include <cstdint>

#include "stage/anim/effects.h"

class cStageWorld;
class cChara;
class cShot;
struct cPhysics;

// Adds `delta` to the character's HP: a gain is limited to what is missing,
// the result stays within 0..max HP. An invincible character takes no loss
// unless `force` is set. With `showGauge` the HP gauge shows the change.
// 1 when HP is 0 afterwards.
int ChangeHP(cChara& c, long long delta, bool force, bool showGauge);
// The same for SP, without the invincibility rule; SP 0 means nothing here.
void ChangeSP(cChara& c, long long delta, bool showGauge);

// The impact that reaches a victim of impact resistance `resist`: the
// resistance takes away from the impact's size, never turning it round;
// the result stays within -20..20.
int EffectiveImpact(int impact, int resist);
// Knock-back from an impact along (dx, dy): each axis gets the speed that,
// decaying by 1/SUBSTEPS per sub-step, carries the victim its share of the
// impact in half blocks. Nothing when the direction is (0, 0).
void KnockBack(const cPhysics& p, cChara& victim, double dx, double dy, int impact);

// What hits a character.
struct cAttack {
    long long nPower = 0;       // a negative power heals
    int nImpact = 0;
    int nHitEffect = 0;         // effect database number; 0 none
    int nEffectSize = 1;        // the hit effect's scale
    double dDirX = 0.0;         // knock-back direction
    double dDirY = 0.0;
    int32_t nPartner = 0;       // the attacker's serial for the triggers
};

// One attack on `victim`; the hit effect shows where the two boxes
// overlap. 1 when the victim died of it.
int ApplyAttack(cStageWorld& w, cChara& victim, const cAttack& a, const cBoxEdges& attackerBox,
                const cBoxEdges& victimBox);
// A body attack of `attacker` on `victim` (the attacker's power, impact and
// hit effect, knocking back along its motion).
int BodyAttack(cStageWorld& w, cChara& victim, const cChara& attacker);
// A shot (or a sword stroke) hitting `victim`.
int ShotAttack(cStageWorld& w, cChara& victim, const cShot& shot);

// A victim is immune to an attacker while its invincibility timer runs or
// the attacker is in its immunity list.
bool IsImmune(const cChara& victim, int32_t attackerSerial);
// After a body hit that did not kill: the invincibility timer and the
// attacker's immunity entry.
void RecordBodyHit(const cStageWorld& w, cChara& victim, int32_t attackerSerial);
// After a shot hit that did not kill: the invincibility timer only.
void RecordShotHit(const cStageWorld& w, cChara& victim);
