// Polygon outlines used by several pictures: stars, rings of points, hearts.
#pragma once

#include <vector>

#include "image/mask.h"

namespace demo {

std::vector<Point> StarPoints(double cx, double cy, double outer, double inner, int points, double turn = 0.0);
std::vector<Point> HeartPoints(double cx, double cy, double size);

}  // namespace demo
