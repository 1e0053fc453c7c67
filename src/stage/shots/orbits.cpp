// The orbits that steer a shot: aiming once at the hero, the nearest
// character or the target; homing in on them for a stretch of the flight;
// a wave around the straight path; and dropping to fall.
#include "stage/shots/orbits.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "stage/math/trig.h"
#include "stage/shots/shot.h"
#include "stage/shots/shot_aim.h"
#include "stage/shots/shot_create.h"
#include "stage/world/stage_world.h"

namespace {

// A distance of q half blocks as sub-steps of flight at the orbit's speed.
int StepsOf(const cShot& s, int q) {
    const double speed = std::fabs(s.m_dOrbitSpeed);
    if (speed == 0.0) return 0;
    const double steps = std::floor(q * 16.0 / speed);
    return static_cast<int>(std::clamp(steps, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

double CentreXOf(const cChara& c) { return c.m_dX + c.m_nWidth / 2.0; }
double CentreYOf(const cChara& c) { return c.m_dY + c.m_nHeight / 2.0; }

// What the orbit steers at this step, or null.
cChara* SteeringTarget(cStageWorld& w, cShot& s) {
    switch (s.m_set.nOrbit) {
        case ORBIT_AIM_HERO:
        case ORBIT_HOME_HERO: {
            cHero* h = w.Hero();
            return (h && h->Alive()) ? h : nullptr;
        }
        case ORBIT_AIM_NEAREST:
            return NearestForShots(w, s.m_set.anOrbitParam[1], s.CentreX(), s.CentreY());
        case ORBIT_HOME_NEAREST:
        case ORBIT_HOME_NEAREST_CHANGING:
            return NearestForShots(w, s.m_set.anOrbitParam[2], s.CentreX(), s.CentreY());
        case ORBIT_AIM_TARGET:
        case ORBIT_HOME_TARGET: {
            cChara* t = w.FindSerial(s.m_nTargetSerial);
            return (t && t->Alive()) ? t : nullptr;
        }
        default: return nullptr;
    }
}

void AimAt(const cStageWorld& w, const cShot& s, const cChara& t, double& vx, double& vy) {
    AimVelocity(w, s.CentreX(), s.CentreY(), CentreXOf(t), CentreYOf(t), s.m_dOrbitSpeed, s.m_set.bSync != 0,
                t.m_status.bSyncScroll != 0, vx, vy);
}

// The acceleration turned along (dx, dy), the velocity kept.
void AccelerateAlong(cShot& s, double dx, double dy, int n) {
    const double vx = s.m_dVX, vy = s.m_dVY;
    s.m_dVX = dx;
    s.m_dVY = dy;
    TurnAcceleration(s, n);
    s.m_dVX = vx;
    s.m_dVY = vy;
}

void AimOnce(cStageWorld& w, cShot& s, int c) {
    if (c == 0) s.m_nOrbitStart = s.m_set.anOrbitParam[0] != 0 ? StepsOf(s, s.m_set.anOrbitParam[0]) : 0;
    if (c < s.m_nOrbitStart) return;
    if (const cChara* t = SteeringTarget(w, s)) {
        AimAt(w, s, *t, s.m_dVX, s.m_dVY);
        TurnAcceleration(s, w.m_physics.nSubsteps);
    }
    s.m_bOrbitDone = 1;
}

void Home(cStageWorld& w, cShot& s, int c) {
    if (c == 0) {
        s.m_nOrbitStart = StepsOf(s, s.m_set.anOrbitParam[0]);
        s.m_nOrbitEnd = s.m_set.anOrbitParam[1] != 0 ? StepsOf(s, s.m_set.anOrbitParam[1]) : 0;
    }
    if (c >= s.m_nOrbitEnd) {
        s.m_bOrbitDone = 1;
        return;
    }
    if (c < s.m_nOrbitStart) return;
    const cChara* t = SteeringTarget(w, s);
    if (!t) return;
    double vx = 0.0, vy = 0.0;
    AimAt(w, s, *t, vx, vy);
    const int n = w.m_physics.nSubsteps;
    if (s.m_dAlpha == 0.0 || !s.m_bSteered) {
        s.m_dVX = vx;
        s.m_dVY = vy;
        TurnAcceleration(s, n);
        s.m_bSteered = 1;
    } else {
        AccelerateAlong(s, vx, vy, n);
    }
}

// Adds `dv` to a velocity component; a component would rather stop than
// turn round.
void AddWithoutFlip(double& v, double dv) {
    const double next = v + dv;
    v = ((v > 0.0 && next < 0.0) || (v < 0.0 && next > 0.0)) ? 0.0 : next;
}

void Wave(cStageWorld& w, cShot& s, int c) {
    const int n = w.m_physics.nSubsteps;
    const double amplitude = s.m_set.anOrbitParam[0] * 16.0;
    const double speed = s.m_set.anOrbitParam[1];  // degrees per frame
    // A wave that does not move is a straight flight.
    if (speed == 0.0 || amplitude == 0.0) {
        s.m_bOrbitDone = 1;
        return;
    }
    const double rad = speed * stage_math::kPi / 180.0;
    if (c == 0) {
        const double phase = s.m_set.anOrbitParam[2] + (s.m_nFacing == 0 ? 180.0 : 0.0);
        s.m_dWavePhase = n * phase / speed;
        const double v = stage_math::Sqrt(s.m_dVX * s.m_dVX + s.m_dVY * s.m_dVY);
        // The sideways direction: the flight turned a quarter round.
        s.m_dWaveX = v > 0.0 ? s.m_dVY / v : 0.0;
        s.m_dWaveY = v > 0.0 ? -s.m_dVX / v : 1.0;
        const double along = amplitude * rad * stage_math::CosDeg(speed * s.m_dWavePhase / n) / n;
        s.m_dVX += along * s.m_dWaveX;
        s.m_dVY += along * s.m_dWaveY;
    } else {
        s.m_dWavePhase += 1.0;
        if (s.m_dWavePhase >= 360.0 * n) s.m_dWavePhase -= 360.0 * n;
        const double along = -amplitude * rad * rad * stage_math::SinDeg(speed * s.m_dWavePhase / n) / (n * n);
        AddWithoutFlip(s.m_dVX, along * s.m_dWaveX);
        AddWithoutFlip(s.m_dVY, along * s.m_dWaveY);
    }
    TurnAcceleration(s, n);
}

void Fall(cShot& s, int c) {
    if (c == 0) s.m_nOrbitStart = StepsOf(s, s.m_set.anOrbitParam[0]);
    if (c < s.m_nOrbitStart) return;
    s.m_bFlying = 0;
    s.m_bOrbitDone = 1;
}

}  // namespace

void StepOrbit(cStageWorld& w, cShot& s) {
    const int c = s.m_nOrbitStep;
    if (s.m_nOrbitStep < INT_MAX) ++s.m_nOrbitStep;
    if (s.m_bOrbitDone) return;
    if (c == 0)
        s.m_dOrbitSpeed = static_cast<double>(s.m_set.nSpeed + static_cast<long long>(s.m_set.nSpeedStep) * s.m_nMultiplier) *
                          0.1 / w.m_physics.nSubsteps;
    switch (s.m_set.nOrbit) {
        case ORBIT_AIM_HERO:
        case ORBIT_AIM_NEAREST:
        case ORBIT_AIM_TARGET: AimOnce(w, s, c); break;
        case ORBIT_HOME_HERO:
        case ORBIT_HOME_NEAREST:
        case ORBIT_HOME_TARGET:
        case ORBIT_HOME_NEAREST_CHANGING: Home(w, s, c); break;
        case ORBIT_WAVE: Wave(w, s, c); break;
        case ORBIT_FALL: Fall(s, c); break;
        default: s.m_bOrbitDone = 1; break;
    }
}
