// Pictures and hashes shared by the effect tests: a deterministic frame, a
// character sheet with a transparent border and a neighbouring cell that no
// effect may read, and a hash of a surface's colours.
#pragma once

#include <cstdint>
#include <vector>

#include "gfx/dd.h"
#include "gfx/effects/pixel_ops.h"
#include "gfx_test_support.h"

namespace fxtest {

// The transparent colour as a keyed surface stores it under both rule sets
// (alpha 0 for Direct3D, the key colour for DirectDraw).
constexpr uint32_t kClear = 0x00FF00FFu;
// The colour of the sheet's second cell: drawing one cell must never show it.
constexpr uint32_t kForbidden = 0xFF0BAD0Bu;

inline uint32_t PatternPixel(int x, int y) {
    uint32_t r = static_cast<uint32_t>((x * 7 + y * 13) & 0xFF);
    uint32_t g = static_cast<uint32_t>((x ^ y) & 0xFF);
    uint32_t b = static_cast<uint32_t>(((x * y) >> 4) & 0xFF);
    return 0xFF000000u | (r << 16) | (g << 8) | b;
}

inline void FillPattern(DDSURFACEDATA& sd) {
    for (int y = 0; y < sd.nHeight; ++y)
        for (int x = 0; x < sd.nWidth; ++x) sd.Row(y)[x] = PatternPixel(x, y);
    sd.Touch();
}

// A 64 x 32 sheet: cell 0 a 32 x 32 sprite (a round body with a transparent
// border and a two-colour face), cell 1 filled with kForbidden.
inline void MakeSheet(DDSURFACEDATA& sheet) {
    std::vector<uint32_t> px(64 * 32, kForbidden);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            int dx = 2 * x - 31, dy = 2 * y - 31;
            uint32_t p = kClear;
            if (dx * dx + dy * dy < 29 * 29)
                p = 0xFF000000u | (static_cast<uint32_t>(x * 8) << 16) | (static_cast<uint32_t>(y * 8) << 8) | 0x40u;
            if (y >= 8 && y < 12 && (x == 10 || x == 11 || x == 20 || x == 21)) p = 0xFF101010u;
            px[static_cast<size_t>(y) * 64 + x] = p;
        }
    gfxtest::SetPixels(sheet, 64, 32, true, px);
}

// A surface standing for the back buffer (no alpha), filled with the pattern.
inline void MakeBackdrop(DDSURFACEDATA& sd, int w, int h) {
    DDCreateSurface(&sd, w, h, false, 1);
    sd.bNoAlpha = true;
    FillPattern(sd);
}

// An effect record of the given kind and parameters.
template <class TRecord>
inline TRecord Record(int kind, std::vector<int32_t> params) {
    TRecord r;
    r.m_nKind = kind;
    for (size_t i = 0; i < params.size() && i < 5; ++i) r.m_nParam[i] = params[i];
    return r;
}

// The pose of the last frame of a run.
template <class TState, class TPose, class TRecord>
inline TPose LastPose(const TRecord& record) {
    TState s = TState::Prepare(record, 1, false);
    for (int i = 0; i < s.m_Clock.m_nLength; ++i) s.Step();
    TPose pose;
    s.FillPose(pose);
    return pose;
}

inline uint64_t ColourHash(const DDSURFACEDATA& sd) {
    uint64_t h = 1469598103934665603ull;
    for (uint32_t p : sd.pixels) {
        uint32_t c = p & 0xFFFFFFu;
        for (int i = 0; i < 3; ++i) {
            h ^= (c >> (8 * i)) & 0xFF;
            h *= 1099511628211ull;
        }
    }
    return h;
}

inline bool Shows(const DDSURFACEDATA& sd, uint32_t colour) {
    for (uint32_t p : sd.pixels)
        if ((p & 0xFFFFFFu) == (colour & 0xFFFFFFu)) return true;
    return false;
}

}  // namespace fxtest
