// Aiming at a moving point: the velocity of a given speed that meets a
// point drifting at a constant velocity.
#pragma once

// From the origin, a point at (dx, dy) moving by (u, w) each sub-step is met
// by the velocity (vx, vy) of magnitude `speed` after t > 0 sub-steps.
// False (and nothing written) when no such meeting exists.
bool InterceptVelocity(double dx, double dy, double u, double w, double speed, double& vx, double& vy);
