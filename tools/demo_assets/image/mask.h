// A shape being built from primitives before it is painted: sprites and tiles
// are drawn as masks first so that shading can follow the whole silhouette.
#pragma once

#include <cstddef>
#include <vector>

namespace demo {

struct Point {
    double x = 0, y = 0;
};

class Mask {
public:
    Mask(int width, int height) : width_(width), height_(height), bits_(static_cast<size_t>(width) * height, 0) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool At(int x, int y) const {
        return x >= 0 && y >= 0 && x < width_ && y < height_ && bits_[static_cast<size_t>(y) * width_ + x];
    }
    void Put(int x, int y, bool on) {
        if (x >= 0 && y >= 0 && x < width_ && y < height_) bits_[static_cast<size_t>(y) * width_ + x] = on;
    }
    bool Empty() const;

    // Pixel (x, y) is inside a shape when its centre (x + 0.5, y + 0.5) is.
    Mask& Rect(int x, int y, int w, int h, bool on = true);
    Mask& Ellipse(double cx, double cy, double rx, double ry, bool on = true);
    Mask& Circle(double cx, double cy, double r, bool on = true) { return Ellipse(cx, cy, r, r, on); }
    Mask& Polygon(const std::vector<Point>& points, bool on = true);
    Mask& Capsule(double x0, double y0, double x1, double y1, double radius, bool on = true);
    Mask& RoundRect(int x, int y, int w, int h, double radius, bool on = true);
    Mask& Union(const Mask& other, int dx = 0, int dy = 0);
    Mask& Subtract(const Mask& other, int dx = 0, int dy = 0);
    Mask& Intersect(const Mask& other);

    // Pixels of this mask whose neighbour toward (dx, dy) lies outside it.
    Mask Edge(int dx, int dy) const;
    // Chamfer distance to the nearest outside pixel (1 at the rim).
    std::vector<int> Depth() const;

private:
    int width_, height_;
    std::vector<unsigned char> bits_;
};

}  // namespace demo
