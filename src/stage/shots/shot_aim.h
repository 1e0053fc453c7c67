// Where shots aim: the velocity toward a point under the auto-scroll rules
// of aimed movement, the nearest character of a group, and the angles of
// flight.
#pragma once

class cStageWorld;
class cChara;

// 1 / sqrt 2.
constexpr double kShotDiagonal = 0.70710678118654752440;

// The velocity of size `speed` from (fromX, fromY) toward (toX, toY): the
// auto-scroll velocity is added when the stage synchronises everything with
// it; otherwise, a shot that does not move with the screen aiming at a
// target that does leads it (interception), and a target that does not move
// with the screen has the scroll taken off.
void AimVelocity(const cStageWorld& w, double fromX, double fromY, double toX, double toY, double speed,
                 bool selfSync, bool targetSync, double& vx, double& vy);

// The auto-scroll velocity of the stage's axes per sub-step (0 on an axis
// that does not scroll or stands at its limit).
double ScrollDriftX(const cStageWorld& w);
double ScrollDriftY(const cStageWorld& w);

// The nearest character of `group` to (x, y), as shots search: on screen
// only when the stage tests hits on screen only, else those on screen first;
// characters shots pass through are left out. Null when none.
cChara* NearestForShots(cStageWorld& w, int group, double x, double y);

// A velocity of size `speed` (dots per frame) at `angle` degrees (0 left,
// 90 up); multiples of 45 degrees are exact.
void VelocityAtAngle(double angle, double speed, double& vx, double& vy);
// The flight angle (degrees) of a velocity, as VelocityAtAngle reads angles.
double AngleOfVelocity(double vx, double vy);
