/*
 * Drawing helpers for the non-human characters, all on 32 x 32 canvases. Body and Eyes paint parts
 * and faces. WalkBob and Phase turn a frame number into bounce and step. Toppled, Squashed and
 * RestOnGround read a finished canvas and return a new, repositioned one, so they are called after
 * the figure and its ink outline are drawn.
 */
#include "sheets/creature_kit.h"

#include <cmath>

#include "sheets/character_frames.h"

namespace demo::creature {

// Paints the mask at offset (0, 0) with the given radius and gain. Rim shadow is left at the
// style's default.
void Body(Canvas& c, const Mask& m, Hue hue, int base, double radius, double gain) {
    ShadeStyle s;
    s.radius = radius;
    s.gain = gain;
    PaintShaded(c, m, 0, 0, hue, base, s);
}

// Gap 0 draws both eyes at the same spot. Moods 1 and 2 ignore big.
void Eyes(Canvas& c, int x, int y, int gap, int mood, bool big) {
    const uint8_t ink = Shade(kInkRamp, 1);
    for (int k = 0; k < 2; ++k) {
        int ex = x + k * gap;
        switch (mood) {
            case 1:
                c.Set(ex - 1, y - 1, ink);
                c.Set(ex, y, ink);
                c.Set(ex + 1, y + 1, ink);
                c.Set(ex + 1, y - 1, ink);
                c.Set(ex - 1, y + 1, ink);
                break;
            case 2:
                c.Set(ex - 1, y, ink);
                c.Set(ex, y - 1, ink);
                c.Set(ex + 1, y, ink);
                break;
            default:
                if (big) {
                    c.FillRect(ex - 1, y - 1, 2, 3, ink);
                    c.Set(ex - 1, y - 1, kTextWhite);
                } else {
                    c.FillRect(ex, y - 1, 1, 2, ink);
                    c.Set(ex, y - 1, kTextWhite);
                }
                if (mood == 3) {  // brows slanting down toward the middle of the face
                    c.Set(k ? ex : ex - 1, y - 3 + (k ? 1 : 0), ink);
                    c.Set(k ? ex + 1 : ex, y - 2 - (k ? 1 : 0) + (k ? 0 : 0), ink);
                }
                break;
        }
    }
}

int WalkBob(int frame) {
    switch (frame) {
        case kWalk2:
        case kWalk4:
            return -1;
        default:
            return 0;
    }
}

int Phase(int frame) { return frame >= kWalk1 && frame <= kWalk4 ? frame - kWalk1 : 0; }

Canvas Toppled(const Canvas& upright) {
    Canvas out(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) out.Set(x, y, upright.Get(y, 31 - x));
    return RestOnGround(out);
}

Canvas Squashed(const Canvas& upright, double factor) {
    Canvas out(32, 32);
    for (int y = 0; y < 32; ++y) {
        // Each output row samples source row 31 - floor((31 - y) / factor). With factor 0.6, row
        // 25 reads row 21, and rows whose source would be above row 0 are left clear.
        int sy = 31 - static_cast<int>(std::floor((31 - y) / factor));
        if (sy < 0) continue;
        for (int x = 0; x < 32; ++x) out.Set(x, y, upright.Get(x, sy));
    }
    return out;
}

void Ink(Canvas& c) { Outline(c, kInk); }

Canvas RestOnGround(const Canvas& c) {
    int lowest = -1;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (c.Opaque(x, y)) lowest = y;
    Canvas out(32, 32);
    // A fully transparent canvas comes back empty; otherwise the image is shifted down by 31 -
    // lowest.
    if (lowest >= 0) out.Blit(c, 0, 31 - lowest);
    return out;
}

}  // namespace demo::creature
