// Colour change ("色変化") and translucency ("半透明") of a character's image.
#include <algorithm>

#include "gfx/effects/effect_pixels.h"

namespace {

uint32_t Channel(uint32_t rgb, int shift) { return (rgb >> shift) & 0xFF; }

uint32_t Pack(uint32_t r, uint32_t g, uint32_t b) { return (r << 16) | (g << 8) | b; }

uint32_t TowardsColour(uint32_t old, uint32_t colour, uint32_t weight) {
    // Each channel is old x weight + colour x (255 - weight), divided by 255 and rounded down;
    // with weight 128, an old red of 200 and a colour red of 0, this gives 25600 / 255 = 100.
    auto mix = [&](int shift) { return (Channel(old, shift) * weight + Channel(colour, shift) * (255 - weight)) / 255; };
    return Pack(mix(16), mix(8), mix(0));
}

// Halves each channel's sum, rounding down, so channels 0xFF and 0x00 give 0x7F.
uint32_t MeanOfTwo(uint32_t a, uint32_t b) {
    return Pack((Channel(a, 16) + Channel(b, 16)) / 2, (Channel(a, 8) + Channel(b, 8)) / 2,
                (Channel(a, 0) + Channel(b, 0)) / 2);
}

// Runs `mix(source colour, destination colour)` over every drawn pixel.
template <class T, class Mix>
void BlendRows(const cGraphics& g, DDSURFACEDATA& dst, int dx, int dy, const DDSURFACEDATA& src,
               const cEffectRect& area, const cKeyRule& key, Mix mix) {
    // Blend has already clipped area, dx and dy, so every row and column read here lies inside
    // both surfaces.
    for (int y = 0; y < area.h; ++y) {
        const T* s = RowOf<T>(src, area.y + y) + area.x;
        T* d = RowOf<T>(dst, dy + y) + dx;
        for (int x = 0; x < area.w; ++x) {
            // A skipped source pixel leaves the destination pixel as it was.
            if (key.Skip(s[x])) continue;
            // The mix works on 0x00RRGGBB colours, from palette entries at 8 bits, and StoreColour
            // brings the result back to the destination's form.
            StoreColour(g, d[x], mix(ColourOf(g, s[x]), ColourOf(g, d[x])));
        }
    }
}

template <class Mix>
void Blend(const cGraphics& g, DDSURFACEDATA& dst, int dx, int dy, const DDSURFACEDATA& src, cEffectRect area,
           bool keyed, Mix mix) {
    // ClipAligned moves dx, dy and area together, so each destination pixel keeps its own source
    // pixel; nothing is drawn when a surface is empty, the forms differ or no overlap is left.
    if (!SameForm(dst, src) || !ClipAligned(dst, dx, dy, src, area)) return;
    cKeyRule key = KeyRuleFor(g, src, keyed);
    if (dst.IsIndexed())
        BlendRows<uint8_t>(g, dst, dx, dy, src, area, key, mix);
    else
        BlendRows<uint32_t>(g, dst, dx, dy, src, area, key, mix);
    dst.Touch();
}

}  // namespace

// Degree 1 gives 256 >> 1 = 128 and degree 4 gives 16; 0 or less counts as 1, and 5 or more as 4.
int ColourChangeWeight(int degree) { return 256 >> std::clamp(degree, 1, 4); }

void ColourChangeCopy(const cGraphics& g, DDSURFACEDATA& dst, int dx, int dy, const DDSURFACEDATA& src,
                      const cEffectRect& area, int degree, int colourEntry, bool keyed) {
    // An entry that is not in the palette takes entry 0, as every palette lookup does.
    uint32_t colour = g.EntryColour(colourEntry >= 0 && colourEntry <= 255 ? static_cast<unsigned>(colourEntry) : 0u);
    uint32_t weight = static_cast<uint32_t>(ColourChangeWeight(degree));
    // The destination colour is ignored, so each result depends only on the source pixel, the
    // palette colour and the weight.
    Blend(g, dst, dx, dy, src, area, keyed,
          [colour, weight](uint32_t s, uint32_t) { return TowardsColour(s, colour, weight); });
}

void TranslucentCopy(const cGraphics& g, DDSURFACEDATA& dst, int dx, int dy, const DDSURFACEDATA& src,
                     const cEffectRect& area, bool keyed) {
    // Unlike the colour change, this mix reads the destination pixel too, so the result depends on
    // what was drawn there before.
    Blend(g, dst, dx, dy, src, area, keyed, [](uint32_t s, uint32_t d) { return MeanOfTwo(s, d); });
}
