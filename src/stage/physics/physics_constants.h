// The physics values a stage derives from its hit-judgement level and its
// gravity: sub-steps per frame, speed caps, gravity per sub-step, air limit.
#pragma once

struct cPhysics {
    int nLevel = 10;             // hit-judgement level, 1..19
    int nSubsteps = 10;          // SUBSTEPS: sub-steps per frame
    double dSubsteps = 10.0;
    double dSubsteps2 = 100.0;   // SUBSTEPS squared
    double dSpeedCapFrame = 60.0;
    double dSpeedCap = 6.0;      // dots per sub-step
    double dGravity = 0.4;       // the stage's gravity, dots per frame per frame
    double dGravityStep = 0.004; // dots per sub-step per sub-step
    int nAirLimit = 80;          // sub-steps without ground before a walker is airborne

    // Level outside 1..19 is clamped by the caller first.
    static cPhysics FromLevel(int level, double gravity);

    // The factor of the hero's jump speed: 0.99 - G * 0.025, never below 0
    // (a stronger gravity would turn the jump downwards).
    double HeroJumpFactor() const;
    // Starting vertical speed of a jump `hbl` half-blocks high (negative:
    // upwards); `hero` applies the hero's factor.
    double JumpSpeed(double hbl, bool hero) const;
    // Sub-steps of a time given in frames.
    int FramesToSubsteps(int frames) const { return frames * nSubsteps; }

    template <class V>
    void VisitState(V& v) {
        v("level", nLevel);
        v("substeps", nSubsteps);
        v("dSubsteps", dSubsteps);
        v("dSubsteps2", dSubsteps2);
        v("speedCapFrame", dSpeedCapFrame);
        v("speedCap", dSpeedCap);
        v("gravity", dGravity);
        v("gravityStep", dGravityStep);
        v("airLimit", nAirLimit);
    }
};
