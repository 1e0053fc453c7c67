// The trigonometry of the simulation: sine and cosine of angles in degrees,
// the angle of a vector in degrees, and square roots. Only additions and
// products of our own (with square roots, which every machine rounds
// exactly) go into the results, so a replay gives the same positions on
// every machine whatever its maths library.
#pragma once

namespace stage_math {

constexpr double kPi = 3.14159265358979323846;

// Square root; 0 for a negative or NaN argument, so that no NaN ever leaves it.
double Sqrt(double x);
// sin and cos of `degrees`; exact at every multiple of 90 degrees.
double SinDeg(double degrees);
double CosDeg(double degrees);
// The angle of (x, y) in degrees, -180 < result <= 180 (0 for the zero vector).
double Atan2Deg(double y, double x);

}  // namespace stage_math
