// Shared helpers of the drawing-layer tests: a BMP writer for fixtures, a
// game folder in /tmp that becomes the current directory, and a layer set
// up under one rule set.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "data/game_path.h"
#include "gfx/dd.h"
#include "gfx/graphics.h"
#include "support/current_game_dir.h"
#include "host/little_endian.h"

namespace gfxtest {

struct cBmpRecipe {
    cBmpRecipe(int w = 0, int h = 0, int b = 24, uint32_t c = 0) : width(w), height(h), bits(b), compression(c) {}
    int width = 0;
    int height = 0;        // negative: top-down
    int bits = 24;
    uint32_t compression = 0;
    std::vector<uint32_t> table;   // 0x00RRGGBB
    uint32_t clrUsed = 0;
    std::vector<uint32_t> masks;   // bit fields (3), written after a 40-byte header
    std::vector<uint8_t> pixels;   // the pixel data exactly as stored
};

inline std::vector<uint8_t> MakeBmp(const cBmpRecipe& s) {
    std::vector<uint8_t> b;
    uint32_t tableBytes = static_cast<uint32_t>(s.table.size() * 4 + s.masks.size() * 4);
    uint32_t off = 14 + 40 + tableBytes;
    b.push_back('B');
    b.push_back('M');
    AppendLe32(b, off + static_cast<uint32_t>(s.pixels.size()));
    AppendLe32(b, 0);
    AppendLe32(b, off);
    AppendLe32(b, 40);
    AppendLe32(b, static_cast<uint32_t>(s.width));
    AppendLe32(b, static_cast<uint32_t>(s.height));
    AppendLe16(b, 1);
    AppendLe16(b, static_cast<uint16_t>(s.bits));
    AppendLe32(b, s.compression);
    AppendLe32(b, static_cast<uint32_t>(s.pixels.size()));
    AppendLe32(b, 2835);
    AppendLe32(b, 2835);
    AppendLe32(b, s.clrUsed);
    AppendLe32(b, 0);
    for (uint32_t m : s.masks) AppendLe32(b, m);
    for (uint32_t c : s.table) AppendLe32(b, c);
    b.insert(b.end(), s.pixels.begin(), s.pixels.end());
    return b;
}

// A 24-bit bottom-up bitmap of the given top-down pixels (0x00RRGGBB).
inline std::vector<uint8_t> MakeBmp24(int w, int h, const std::vector<uint32_t>& topDown) {
    cBmpRecipe s;
    s.width = w;
    s.height = h;
    s.bits = 24;
    int stride = (w * 3 + 3) & ~3;
    s.pixels.assign(static_cast<size_t>(stride) * h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint32_t c = topDown[static_cast<size_t>(y) * w + x];
            uint8_t* p = &s.pixels[static_cast<size_t>(h - 1 - y) * stride + x * 3];
            p[0] = c & 0xFF;
            p[1] = (c >> 8) & 0xFF;
            p[2] = (c >> 16) & 0xFF;
        }
    return MakeBmp(s);
}

inline void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return;
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

// A fresh game folder that is the current directory for the test's lifetime.
class TempGameDir {
public:
    void Write(const std::string& rel, const std::vector<uint8_t>& bytes) {
        WriteFile(dir_ / rel, bytes);
        ForgetGamePathCache();
    }

private:
    cCurrentGameDir dir_;
};

// Drops the drawing layer's state at the end of a test, so the next one
// starts from nothing.
class cLayerStateScope {
public:
    cLayerStateScope() = default;
    ~cLayerStateScope() { GfxDestroy(); }
    cLayerStateScope(const cLayerStateScope&) = delete;
    cLayerStateScope& operator=(const cLayerStateScope&) = delete;
};

// The layer started under one rule set and depth for one test.
class Layer {
public:
    Layer(bool direct3D, int bpp = 32, bool window = true) {
        DDINITPARAM p;
        p.bDirect3D = direct3D;
        p.nBpp = bpp;
        p.bWindow = window;
        ok_ = DDInit(p, nullptr, nullptr, 0);
    }
    ~Layer() { DDRelease(); }
    bool ok() const { return ok_; }
    cGraphics& g() { return *GfxReady(); }

private:
    cLayerStateScope state_;
    bool ok_ = false;
};

inline uint32_t Pixel(DDSURFACEDATA& sd, int x, int y = 0) { return sd.Row(y)[x]; }

// A surface filled with explicit pixels (ARGB), for copies.
inline void SetPixels(DDSURFACEDATA& sd, int w, int h, bool keyed, const std::vector<uint32_t>& px) {
    DDCreateSurface(&sd, w, h, keyed, 1);
    sd.pixels = px;
    sd.Touch();
}

}  // namespace gfxtest
