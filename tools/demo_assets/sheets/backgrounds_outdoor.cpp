// Outdoor parallax layers in "bmp/back": every picture is 640 x 480 and
// repeats seamlessly across. Sky.bmp and NightSky.bmp are opaque (a stage's
// first layer); the others keep the transparent colour above their land, for
// layers 2 to 8. They are meant to scroll across only (vertical factor 0).
#include <cmath>

#include "generators.h"
#include "image/noise.h"
#include "image/paint.h"
#include "sheets/scenery.h"

namespace demo {
namespace {

using namespace scenery;
constexpr int kW = 640, kH = 480;

Canvas DaySky() {
    Canvas c(kW, kH);
    Sky(c, 0, kH, HueOf(kSky), 3.0, 7.2);
    // a low bank of haze clouds just above the horizon
    for (int i = 0; i < 9; ++i) Cloud(c, 35 + i * 72, 404 + (i % 3) * 10, 120, GreyHue(), 13, 40 + i, kW);
    for (int i = 0; i < 7; ++i) Cloud(c, 60 + i * 92, 440 + (i % 2) * 8, 130, HueOf(kSky), 7, 50 + i, kW);
    return c;
}

Canvas CloudLayer() {
    Canvas c(kW, kH);
    const double clouds[][3] = {{70, 90, 120}, {260, 60, 90}, {420, 120, 150}, {580, 70, 100}, {170, 190, 80}, {500, 220, 70}};
    for (int i = 0; i < 6; ++i) Cloud(c, clouds[i][0], clouds[i][1], clouds[i][2], GreyHue(), 13, 60 + i, kW);
    Outline(c, Shade(kSky, 5));
    return c;
}

Canvas HillsLayer() {
    Canvas c(kW, kH);
    scenery::Hills(c, 330, 90, 160, HueOf(kPine), 5, 71, kW);
    scenery::Hills(c, 390, 70, 80, HueOf(kGrass), 4, 72, kW);
    return c;
}

Canvas Trees() {
    Canvas c(kW, kH);
    TreeLine(c, 390, 46, 36, HueOf(kForest), 4, 81, kW);
    TreeLine(c, 455, 40, 30, HueOf(kGrass), 3, 82, kW);
    return c;
}

Canvas Mountains() {
    Canvas c(kW, kH);
    Peaks(c, 380, 240, 5, HueOf(kSlate), 5, 91, kW, true);
    Peaks(c, 430, 130, 7, HueOf(kIce), 3, 92, kW, true);
    return c;
}

Canvas NightSky() {
    Canvas c(kW, kH);
    Sky(c, 0, kH, HueOf(kNight), 0.2, 4.2);
    Stars(c, 0, 0, kW, 330, 260, 101);
    Orb(c, 470, 110, 26, HueOf(kGold), 6, 40);
    Mask bite(kW, kH);
    bite.Circle(482, 102, 22);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            if (bite.At(x, y) && Hash(x, y, 3) % 7 == 0) c.Set(x, y, Shade(kGold, 5));
    for (int i = 0; i < 5; ++i) Cloud(c, 60 + i * 130, 300 + (i % 2) * 30, 120, HueOf(kNight), 3, 110 + i, kW);
    return c;
}

}  // namespace

void AddOutdoorBackgrounds(AssetSet& out) {
    const struct { const char* file; Canvas (*draw)(); const char* what; } layers[] = {
        {"bmp/back/Sky.bmp", DaySky, "day sky with a haze of clouds (opaque, first layer)"},
        {"bmp/back/Clouds.bmp", CloudLayer, "drifting clouds (keyed; auto-scroll it)"},
        {"bmp/back/Hills.bmp", HillsLayer, "far green hills, land from y 240 (keyed)"},
        {"bmp/back/Trees.bmp", Trees, "near tree lines, land from y 320 (keyed)"},
        {"bmp/back/Mountains.bmp", Mountains, "snowy mountains, land from y 130 (keyed)"},
        {"bmp/back/NightSky.bmp", NightSky, "night sky, stars and moon (opaque, first layer)"},
    };
    for (const auto& l : layers) {
        out.AddPicture(l.file, l.draw());
        out.Cells().Note(l.file, 0, 0, kW, kH, l.what, "stage background layer");
    }
}

}  // namespace demo
