/*
 * Derives the per-sub-step physics from the level and the gravity. Levels 1 to 10 give that many
 * sub-steps and a cap of 6 dots per sub-step. Levels 11 to 19 give 1 to 9 sub-steps under a fixed
 * 60-dot frame cap. At level 10 with gravity 0.4, this gives 10 sub-steps, a cap of 6, a gravity
 * step of 0.004 and an air limit of 80.
 */
#include "stage/physics/physics_constants.h"

#include <algorithm>
#include <cmath>

cPhysics cPhysics::FromLevel(int level, double gravity) {
    cPhysics p;
    level = std::clamp(level, 1, 19);
    const bool fast = level >= 11;
    p.nLevel = level;
    p.nSubsteps = fast ? level - 10 : level;
    p.dSubsteps = p.nSubsteps;
    p.dSubsteps2 = p.dSubsteps * p.dSubsteps;
    p.dSpeedCapFrame = fast ? 60.0 : 6.0 * p.nSubsteps;
    p.dSpeedCap = p.dSpeedCapFrame / p.dSubsteps;
    p.dGravity = gravity;
    p.dGravityStep = gravity / p.dSubsteps2;
    p.nAirLimit = 8 * p.nSubsteps;
    return p;
}

double cPhysics::HeroJumpFactor() const { return std::max(0.0, 0.99 - dGravity * 0.025); }

double cPhysics::JumpSpeed(double hbl, bool hero) const {
    // The height is in dots, at 16 per half-block.
    const double h = hbl * 16.0;
    const double g = dGravityStep;
    const double inside = g * (g + 8.0 * h);
    // A negative height or gravity leaves nothing under the root: no jump.
    const double s0 = inside > 0.0 ? (-g - std::sqrt(inside)) / 2.0 : 0.0;
    return hero ? s0 * HeroJumpFactor() : s0;
}
