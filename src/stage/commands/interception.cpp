#include "stage/commands/interception.h"

#include <cmath>

#include "stage/math/trig.h"

namespace {

// Solves along the main axis (the larger distance, `main` != 0): the
// meeting's velocity on the main axis is the root of
// W v^2 - Y v + Z = 0 that heads the way the point lies.
bool Solve(double main, double other, double mainDrift, double otherDrift, double speed, double& vMain,
           double& vOther) {
    const double m2 = main * main;
    const double o2 = other * other;
    const double W = o2 / m2 + 1.0;
    const double Y = (2.0 * mainDrift * o2 - 2.0 * other * main * otherDrift) / m2;
    const double Z = (o2 * mainDrift * mainDrift + m2 * otherDrift * otherDrift -
                      2.0 * other * main * mainDrift * otherDrift) / m2 - speed * speed;
    const double disc = Y * Y - 4.0 * W * Z;
    if (!(disc >= 0.0)) return false;
    const double root = stage_math::Sqrt(disc);
    const double v = (Y + (main < 0.0 ? -root : root)) / (2.0 * W);
    const double approach = v - mainDrift;  // closing speed along the main axis
    if (approach == 0.0) return false;
    const double t = main / approach;
    if (!(t > 0.0) || !std::isfinite(t)) return false;
    vMain = v;
    vOther = (other + t * otherDrift) / t;
    return std::isfinite(vMain) && std::isfinite(vOther);
}

}  // namespace

bool InterceptVelocity(double dx, double dy, double u, double w, double speed, double& vx, double& vy) {
    if (!std::isfinite(dx) || !std::isfinite(dy) || !std::isfinite(u) || !std::isfinite(w)) return false;
    if (std::fabs(dy) >= std::fabs(dx)) {
        if (dy == 0.0) return false;
        return Solve(dy, dx, w, u, speed, vy, vx);
    }
    return Solve(dx, dy, u, w, speed, vx, vy);
}
