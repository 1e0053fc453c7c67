// Velocity integration: the reset before the flows, knock-back, inertia
// with deceleration, the speed cap, gravity, and the decay of knock-back.
#pragma once

class cStageWorld;
class cChara;
struct cPhysics;

// Before a character's flows in a sub-step: its own velocity starts again
// (synchronised characters take the auto-scroll speed), gravity suspension
// and deceleration flags reset, the grace counter counts down.
void BeginFlowRun(cStageWorld& w, cChara& c);
// Gravity for a walking character that neither rides nor has it suspended.
void ApplyGravity(const cPhysics& p, cChara& c);
// Knock-back moves toward 0 by 1/SUBSTEPS per sub-step.
void DecayKnockBack(const cPhysics& p, cChara& c);
// Horizontal velocity from knock-back or inertia, capped (the shared part
// of both horizontal steps); the hero passes its speed-change factor.
void IntegrateX(const cPhysics& p, cChara& c, double speedFactor);
// Vertical velocity from knock-back or inertia, capped.
void IntegrateY(const cStageWorld& w, cChara& c);
