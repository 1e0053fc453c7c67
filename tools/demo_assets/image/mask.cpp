/*
 * Builds boolean shapes on a fixed grid. Each primitive sets or clears the pixels whose centres
 * fall inside it and returns the mask so calls can be chained, and Put drops writes outside the
 * grid. Union and Subtract stamp another mask at an offset, Edge finds rim pixels facing one
 * direction, and Depth gives every inside pixel a chamfer distance to the outside, which the
 * shading code turns into surface height.
 */
#include "image/mask.h"

#include <algorithm>
#include <cmath>

namespace demo {

bool Mask::Empty() const {
    return std::none_of(bits_.begin(), bits_.end(), [](unsigned char b) { return b != 0; });
}

Mask& Mask::Rect(int x, int y, int w, int h, bool on) {
    for (int yy = y; yy < y + h; ++yy)
        for (int xx = x; xx < x + w; ++xx) Put(xx, yy, on);
    return *this;
}

Mask& Mask::Ellipse(double cx, double cy, double rx, double ry, bool on) {
    if (rx <= 0 || ry <= 0) return *this;
    // The scan box is widened by one pixel on each side so rounding cannot miss a pixel whose
    // centre lies on the boundary.
    int x0 = static_cast<int>(std::floor(cx - rx)) - 1, x1 = static_cast<int>(std::ceil(cx + rx)) + 1;
    int y0 = static_cast<int>(std::floor(cy - ry)) - 1, y1 = static_cast<int>(std::ceil(cy + ry)) + 1;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            // The centre is inside when u² + v² ≤ 1: a circle at (4, 4) with radius 2 includes
            // pixel (5, 4), since its centre (5.5, 4.5) gives 0.5625 + 0.0625 = 0.625.
            double u = (x + 0.5 - cx) / rx, v = (y + 0.5 - cy) / ry;
            if (u * u + v * v <= 1.0) Put(x, y, on);
        }
    return *this;
}

Mask& Mask::Polygon(const std::vector<Point>& points, bool on) {
    if (points.size() < 3) return *this;
    double minY = points[0].y, maxY = points[0].y;
    for (const Point& p : points) {
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // Scanline fill: each row is sampled along its centre line y + 0.5.
    for (int y = static_cast<int>(std::floor(minY)); y <= static_cast<int>(std::ceil(maxY)); ++y) {
        double sy = y + 0.5;
        std::vector<double> xs;
        for (size_t i = 0; i < points.size(); ++i) {
            const Point& a = points[i];
            const Point& b = points[(i + 1) % points.size()];
            // The half-open test, with one end at or below sy and the other above it, counts a
            // shared vertex once and skips horizontal edges. Crossings therefore come in pairs,
            // and the division never sees b.y equal to a.y.
            if ((a.y <= sy && b.y > sy) || (b.y <= sy && a.y > sy)) xs.push_back(a.x + (sy - a.y) * (b.x - a.x) / (b.y - a.y));
        }
        std::sort(xs.begin(), xs.end());
        // Between each pair of sorted crossings, fills the columns whose centres x + 0.5 lie
        // between them; crossings 2.3 and 5.6 fill columns 2 to 5.
        for (size_t i = 0; i + 1 < xs.size(); i += 2)
            for (int x = static_cast<int>(std::ceil(xs[i] - 0.5)); x + 0.5 <= xs[i + 1]; ++x) Put(x, y, on);
    }
    return *this;
}

Mask& Mask::Capsule(double x0, double y0, double x1, double y1, double radius, bool on) {
    int bx0 = static_cast<int>(std::floor(std::min(x0, x1) - radius)) - 1;
    int bx1 = static_cast<int>(std::ceil(std::max(x0, x1) + radius)) + 1;
    int by0 = static_cast<int>(std::floor(std::min(y0, y1) - radius)) - 1;
    int by1 = static_cast<int>(std::ceil(std::max(y0, y1) + radius)) + 1;
    double dx = x1 - x0, dy = y1 - y0, len2 = dx * dx + dy * dy;
    for (int y = by0; y <= by1; ++y)
        for (int x = bx0; x <= bx1; ++x) {
            double px = x + 0.5 - x0, py = y + 0.5 - y0;
            // Projects the pixel centre onto the segment and clamps it to the ends, so the test
            // measures distance to the nearest point of the segment; a zero-length segment becomes
            // a circle around (x0, y0).
            double t = len2 > 0 ? std::clamp((px * dx + py * dy) / len2, 0.0, 1.0) : 0.0;
            double ex = px - t * dx, ey = py - t * dy;
            if (ex * ex + ey * ey <= radius * radius) Put(x, y, on);
        }
    return *this;
}

Mask& Mask::RoundRect(int x, int y, int w, int h, double radius, bool on) {
    for (int yy = y; yy < y + h; ++yy)
        for (int xx = x; xx < x + w; ++xx) {
            // Clamping the centre into the rectangle shrunk by radius gives the nearest core
            // point. Straight parts are at distance zero, corners are cut by a circle, and the
            // 0.01 slack keeps pixels lying exactly on the corner radius.
            double cx = std::clamp(xx + 0.5, x + radius, x + w - radius);
            double cy = std::clamp(yy + 0.5, y + radius, y + h - radius);
            double ex = xx + 0.5 - cx, ey = yy + 0.5 - cy;
            if (ex * ex + ey * ey <= radius * radius + 0.01) Put(xx, yy, on);
        }
    return *this;
}

// Pixel (x, y) of other lands at (x + dx, y + dy), and only its set pixels change this mask.
Mask& Mask::Union(const Mask& other, int dx, int dy) {
    for (int y = 0; y < other.height_; ++y)
        for (int x = 0; x < other.width_; ++x)
            if (other.At(x, y)) Put(x + dx, y + dy, true);
    return *this;
}

Mask& Mask::Subtract(const Mask& other, int dx, int dy) {
    for (int y = 0; y < other.height_; ++y)
        for (int x = 0; x < other.width_; ++x)
            if (other.At(x, y)) Put(x + dx, y + dy, false);
    return *this;
}

// Both masks are compared at the same coordinates with no offset; positions beyond other's bounds
// read as unset and are cleared.
Mask& Mask::Intersect(const Mask& other) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            if (!other.At(x, y)) Put(x, y, false);
    return *this;
}

Mask Mask::Edge(int dx, int dy) const {
    Mask out(width_, height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            if (At(x, y) && !At(x + dx, y + dy)) out.Put(x, y, true);
    return out;
}

// Two-pass chamfer transform with weight 3 for straight steps and 4 for diagonal ones. The forward
// pass takes neighbours to the left and above, and the backward pass takes those to the right and
// below. Positions past the grid count as outside, so a shape touching the border has a rim there.
std::vector<int> Mask::Depth() const {
    const int big = 1 << 20;
    std::vector<int> d(bits_.size());
    auto at = [&](int x, int y) -> int {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
        return d[static_cast<size_t>(y) * width_ + x];
    };
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            size_t i = static_cast<size_t>(y) * width_ + x;
            if (!bits_[i]) {
                d[i] = 0;
                continue;
            }
            int v = big;
            // A pixel beside the outside gets 0 + 3; the next pixel in from a straight edge gets
            // 6.
            v = std::min({v, at(x - 1, y) + 3, at(x, y - 1) + 3, at(x - 1, y - 1) + 4, at(x + 1, y - 1) + 4});
            d[i] = v;
        }
    for (int y = height_ - 1; y >= 0; --y)
        for (int x = width_ - 1; x >= 0; --x) {
            size_t i = static_cast<size_t>(y) * width_ + x;
            if (!bits_[i]) continue;
            d[i] = std::min({d[i], at(x + 1, y) + 3, at(x, y + 1) + 3, at(x + 1, y + 1) + 4, at(x - 1, y + 1) + 4});
        }
    return d;  // in thirds of a pixel; rim pixels hold 3
}

}  // namespace demo
