/*
 * Builds closed outlines as point lists around a centre, y growing downward: a star with
 * alternating radii and a sampled parametric heart.
 */
#include "sheets/star_shape.h"

#include <cmath>

namespace demo {

std::vector<Point> StarPoints(double cx, double cy, double outer, double inner, int points, double turn) {
    const double pi = 3.14159265358979323846;
    std::vector<Point> pts;
    for (int i = 0; i < points * 2; ++i) {
        // Even i takes outer, odd i inner; points = 5 gives ten vertices 36 degrees apart,
        // starting straight up.
        double a = -pi / 2 + turn + i * pi / points, r = (i % 2) ? inner : outer;
        pts.push_back({cx + std::cos(a) * r, cy + std::sin(a) * r});
    }
    return pts;
}

std::vector<Point> HeartPoints(double cx, double cy, double size) {
    const double pi = 3.14159265358979323846;
    std::vector<Point> pts;
    for (int i = 0; i < 48; ++i) {
        double t = i * 2 * pi / 48;
        double x = 16 * std::pow(std::sin(t), 3);
        double y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        // Curve x spans ±16, so dividing by 17 keeps half-width under size; y is negated for the
        // downward canvas.
        pts.push_back({cx + x * size / 17.0, cy - y * size / 17.0});
    }
    return pts;
}

}  // namespace demo
