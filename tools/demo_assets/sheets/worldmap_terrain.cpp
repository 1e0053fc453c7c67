// World-map terrain: grass, sand, water, the shores around water, and roads.
#include <cmath>

#include "image/noise.h"
#include "image/paint.h"
#include "sheets/tile_kit.h"
#include "sheets/worldmap_tiles.h"

namespace demo {
namespace {

constexpr int kT = 32;

// Which of the eight neighbours of a water tile are land: bit order N, E, S, W,
// NE, SE, SW, NW. Land bands are five pixels wide, with a sandy rim.
void Shore(Canvas& t, int land) {
    // The tile starts as shallow water, and land is painted over it.
    MapWater(t, false);
    // Returns 2 for land and 0 for water, used as a bool. The band width wavers between 5.7 and
    // 7.3 along x + y. Points outside the tile are tested by the same formula, which lets the rim
    // checks below look past the edge.
    auto isLand = [&](int x, int y) {
        const double band = 6.5 + std::sin((x + y) * 0.6) * 0.8;
        bool n = land & 1, e = land & 2, s = land & 4, w = land & 8;
        bool ne = land & 16, se = land & 32, sw = land & 64, nw = land & 128;
        if (n && y < band) return 2;
        if (s && y >= kT - band) return 2;
        if (w && x < band) return 2;
        if (e && x >= kT - band) return 2;
        // A quarter disc around the tile corner, with radius one more than the band. For NE (bit
        // 16), pixel (31, 0) has its centre about 0.71 from (32, 0), so it is land.
        auto corner = [&](double cx, double cy) { return std::hypot(x + 0.5 - cx, y + 0.5 - cy) < band + 1.0; };
        if (ne && corner(kT, 0)) return 2;
        if (se && corner(kT, kT)) return 2;
        if (sw && corner(0, kT)) return 2;
        if (nw && corner(0, 0)) return 2;
        return 0;
    };
    // The land is copied from one grass tile with a shared seed, so every shore shows the same
    // grass texture.
    Canvas grass(kT, kT);
    MapGrass(grass, 301);
    for (int y = 0; y < kT; ++y)
        for (int x = 0; x < kT; ++x)
            if (isLand(x, y)) t.Set(x, y, grass.Get(x, y));
    // sand and foam where land meets water
    for (int y = 0; y < kT; ++y)
        for (int x = 0; x < kT; ++x) {
            // Water one pixel from land becomes a sand rim. Water two pixels away becomes light
            // foam. The sand test comes first, so the foam only lies outside the rim.
            if (isLand(x, y)) continue;
            bool near1 = isLand(x - 1, y) || isLand(x + 1, y) || isLand(x, y - 1) || isLand(x, y + 1);
            bool near2 = isLand(x - 2, y) || isLand(x + 2, y) || isLand(x, y - 2) || isLand(x, y + 2);
            if (near1) t.Set(x, y, Shade(kSand, 6));
            else if (near2) t.Set(x, y, Shade(kWater, 7));
        }
}

void Grass(Canvas& t) { MapGrass(t, 311); }
void GrassFlowers(Canvas& t) {
    MapGrass(t, 312);
    // Each flower is a bright petal, a slightly darker pixel to its right, and a dark stem pixel
    // below.
    const int fl[5][2] = {{6, 8}, {20, 5}, {12, 19}, {26, 22}, {4, 27}};
    const Ramp col[5] = {kRed, kGold, kPink, kGreyLight, kGold};
    for (int i = 0; i < 5; ++i) {
        t.Set(fl[i][0], fl[i][1], Shade(col[i], 6));
        t.Set(fl[i][0] + 1, fl[i][1], Shade(col[i], 5));
        t.Set(fl[i][0], fl[i][1] + 1, Shade(kGrass, 2));
    }
}
// Patches where the fractal exceeds 0.58 are darkened one step.
void GrassDark(Canvas& t) {
    MapGrass(t, 313);
    for (int y = 0; y < kT; ++y)
        for (int x = 0; x < kT; ++x)
            if (Fractal(x, y, 8, 2, 314, 4) > 0.58) t.Set(x, y, Darker(t.Get(x, y), 1));
}
void Sand(Canvas& t) {
    tile::Noise(t, 0, 0, kT, kT, HueOf(kSand), 5.0, 1.4, 8, 315, kT);
    // Dark sand dots at x 3, 11, 19 and 27, on rows 10, 16, 22 and 10 ((x / 8) % 3 * 6 gives 0, 6,
    // 12, 0).
    for (int x = 0; x < kT; x += 8) t.Set(x + 3, 10 + (x / 8) % 3 * 6, Shade(kSand, 3));
}
void DeepWater(Canvas& t) { MapWater(t, true); }
void ShallowWater(Canvas& t) { MapWater(t, false); }
// Land bits: 1 N, 2 E, 4 S, 8 W, 16 NE, 32 SE, 64 SW, 128 NW.
void ShoreN(Canvas& t) { Shore(t, 1); }
void ShoreS(Canvas& t) { Shore(t, 4); }
void ShoreW(Canvas& t) { Shore(t, 8); }
void ShoreE(Canvas& t) { Shore(t, 2); }
// Outer corners also set the diagonal bit, so the gap between the two side bands fills with land.
// The Inner tiles below set only the diagonal bit.
void ShoreNW(Canvas& t) { Shore(t, 1 | 8 | 128); }
void ShoreNE(Canvas& t) { Shore(t, 1 | 2 | 16); }
void ShoreSW(Canvas& t) { Shore(t, 4 | 8 | 64); }
void ShoreSE(Canvas& t) { Shore(t, 4 | 2 | 32); }
void InnerNW(Canvas& t) { Shore(t, 128); }
void InnerNE(Canvas& t) { Shore(t, 16); }
void InnerSW(Canvas& t) { Shore(t, 64); }
void InnerSE(Canvas& t) { Shore(t, 32); }

// Roads: a packed-earth path 12 pixels wide joining the middle of the named sides.
void Road(Canvas& t, bool n, bool e, bool s, bool w) {
    MapGrass(t, 321);
    Mask m(kT, kT);
    const double half = 6.0;
    // The central disc joins the 12-wide arms (x or y 10..21). It rounds off the bends and the
    // dead end of RoadEnd, which has only its south arm.
    m.Circle(16, 16, half);
    if (n) m.Rect(10, 0, 12, 16);
    if (s) m.Rect(10, 16, 12, 16);
    if (w) m.Rect(0, 10, 16, 12);
    if (e) m.Rect(16, 10, 16, 12);
    for (int y = 0; y < kT; ++y)
        for (int x = 0; x < kT; ++x)
            if (m.At(x, y)) {
                // Path pixels with Random01 above 0.85 get the darker shade 3, those below 0.1 the
                // lighter 5, and the rest shade 4.
                double nz = Random01(x, y, 322);
                t.Set(x, y, Shade(kSand, nz > 0.85 ? 3 : nz < 0.1 ? 5 : 4));
            }
    // Grass pixels touching the path on any side become dark grass, edging the road.
    for (int y = 0; y < kT; ++y)
        for (int x = 0; x < kT; ++x)
            if (!m.At(x, y) && (m.At(x + 1, y) || m.At(x - 1, y) || m.At(x, y + 1) || m.At(x, y - 1))) t.Set(x, y, Shade(kGrass, 2));
    // Sand-coloured pebbles are scattered only in the central 10 x 10 square.
    tile::Pebbles(t, 11, 11, 10, 10, HueOf(kSand), 2, 323);
}
void RoadH(Canvas& t) { Road(t, false, true, false, true); }
void RoadV(Canvas& t) { Road(t, true, false, true, false); }
void RoadCross(Canvas& t) { Road(t, true, true, true, true); }
void RoadNE(Canvas& t) { Road(t, true, true, false, false); }
void RoadNW(Canvas& t) { Road(t, true, false, false, true); }
void RoadSE(Canvas& t) { Road(t, false, true, true, false); }
void RoadSW(Canvas& t) { Road(t, false, false, true, true); }
void RoadTN(Canvas& t) { Road(t, true, true, false, true); }
void RoadTS(Canvas& t) { Road(t, false, true, true, true); }
void RoadTE(Canvas& t) { Road(t, true, true, true, false); }
void RoadTW(Canvas& t) { Road(t, true, false, true, true); }
void RoadEnd(Canvas& t) { Road(t, false, false, true, false); }

}  // namespace

void MapGrass(Canvas& t, uint32_t seed) {
    // One seed for the base so every grass tile joins its neighbours; `seed`
    // only places the tufts.
    // An even field with soft lighter patches: strong patterns would show the
    // tile grid across a whole map.
    for (int y = 0; y < kT; ++y)
        for (int x = 0; x < kT; ++x) {
            // Fractal above 0.66 gives light patches (5). Otherwise Random01 below 0.04 gives dark
            // specks (3), and everything else is the base 4.
            double n = Fractal(x, y, 16, 2, 300, 2);
            double speck = Random01(x, y, 299);
            t.Set(x, y, Shade(kGrass, n > 0.66 ? 5 : speck < 0.04 ? 3 : 4));
        }
    Dice d(seed);
    for (int i = 0; i < 7; ++i) {
        // Each tuft is three light pixels in a caret with a dark pixel under its middle. The
        // ranges leave room for its x + 2 and y ± 1 pixels.
        int x = d.Range(1, 29), y = d.Range(2, 29);
        t.Set(x, y, Shade(kGrass, 6));
        t.Set(x + 1, y - 1, Shade(kGrass, 6));
        t.Set(x + 2, y, Shade(kGrass, 6));
        t.Set(x + 1, y + 1, Shade(kGrass, 2));
    }
}

void MapWater(Canvas& t, bool deep) {
    for (int y = 0; y < kT; ++y)
        for (int x = 0; x < kT; ++x) {
            double n = Fractal(x, y, 16, 2, 330, 2);
            // Deep water is one shade darker than shallow. Fractal values above 0.62 raise either
            // one by a step.
            int base = deep ? 2 : 3;
            t.Set(x, y, Shade(kWater, base + (n > 0.62 ? 1 : 0)));
        }
    // little wave crests
    const int waves[3][2] = {{5, 7}, {19, 14}, {9, 24}};
    for (const auto& w : waves) {
        t.FillRect(w[0], w[1], 4, 1, Shade(kWater, deep ? 4 : 5));
        t.FillRect(w[0] + 1, w[1] - 1, 2, 1, Shade(kWater, 6));
    }
}

// Numbers 0..29 fill the first six rows of the chip sheet. Water, shores and inner corners are
// marked as blocking; grass, sand and roads are not.
std::vector<MapTileDef> TerrainTiles() {
    return {
        {0, "grass", Grass, false},           {1, "grass with flowers", GrassFlowers, false},
        {2, "grass, darker patches", GrassDark, false}, {3, "sand", Sand, false},
        {4, "deep water", DeepWater, true},   {5, "shallow water", ShallowWater, true},
        {6, "shore, land to the north", ShoreN, true}, {7, "shore, land to the south", ShoreS, true},
        {8, "shore, land to the west", ShoreW, true},  {9, "shore, land to the east", ShoreE, true},
        {10, "shore, land north and west", ShoreNW, true}, {11, "shore, land north and east", ShoreNE, true},
        {12, "shore, land south and west", ShoreSW, true}, {13, "shore, land south and east", ShoreSE, true},
        {14, "water, land corner north-west", InnerNW, true}, {15, "water, land corner north-east", InnerNE, true},
        {16, "water, land corner south-west", InnerSW, true}, {17, "water, land corner south-east", InnerSE, true},
        {18, "road east-west", RoadH, false}, {19, "road north-south", RoadV, false},
        {20, "crossroads", RoadCross, false}, {21, "road bend north-east", RoadNE, false},
        {22, "road bend north-west", RoadNW, false}, {23, "road bend south-east", RoadSE, false},
        {24, "road bend south-west", RoadSW, false}, {25, "road junction north, east, west", RoadTN, false},
        {26, "road junction south, east, west", RoadTS, false}, {27, "road junction north, south, east", RoadTE, false},
        {28, "road junction north, south, west", RoadTW, false}, {29, "road end (opens south)", RoadEnd, false},
    };
}

}  // namespace demo
