// The drawing layer's hot paths against the memory bandwidth floor.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "gfx/dd.h"
#include "gfx/font.h"
#include "gfx/graphics.h"
#include "text/sjis_text.h"

namespace {

// Hole pixels are written with this value; the Direct3D preparation below matches pixels whose low
// 24 bits equal it.
constexpr uint32_t kKey = 0x00FF00FF;

// The layer is set up for one benchmark and torn down at its end: DDRelease runs before
// GfxDestroy. Setting the transparent colour here gives the keyed blits their key.
struct cBenchLayer {
    explicit cBenchLayer(bool direct3D = true) {
        DDINITPARAM p;
        p.bDirect3D = direct3D;
        DDInit(p, nullptr, nullptr, 0);
        DDSetTransmit(0xFF, 0x00, 0xFF);
    }
    ~cBenchLayer() {
        DDRelease();
        GfxDestroy();
    }
};

// A full-screen picture; keyed ones have a transparent pixel in every four.
void MakePicture(DDSURFACEDATA& sd, int w, int h, bool keyed) {
    // With `keyed` set, a pixel is a hole when (x / 3 + y) % 4 == 0, which is one in four. On row
    // 0, x 0 to 2 and x 12 to 14 are holes; on row 1, x 9 to 11 are. Every other pixel is opaque,
    // with its colour derived from x and y.
    DDCreateSurface(&sd, w, h, keyed, 1);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            bool hole = keyed && ((x / 3 + y) % 4 == 0);
            sd.Row(y)[x] = hole ? kKey : 0xFF000000u | static_cast<uint32_t>(x * 2654435761u ^ y * 40503u);
        }
    sd.Touch();
    // bOpaque is set only after the fill, and it is true just for unkeyed pictures.
    sd.bOpaque = !keyed;
}

// This is the floor: a plain copy of the same 640 × 480 × 4 = 1 228 800 bytes that a full-screen
// blit moves.
void BM_Memcpy640x480(benchmark::State& state) {
    std::vector<uint32_t> a(640 * 480, 1), b(640 * 480, 2);
    for (auto _ : state) {
        std::memcpy(b.data(), a.data(), a.size() * 4);
        benchmark::DoNotOptimize(b.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 640 * 480 * 4);
}
BENCHMARK(BM_Memcpy640x480);

void BM_BltOpaque640x480(benchmark::State& state) {
    cBenchLayer layer;
    DDSURFACEDATA src;
    MakePicture(src, 640, 480, false);
    for (auto _ : state) {
        // The last argument is 0 here and 1 in the keyed blits.
        DDBlt(DDBackBuffer(), 0, 0, 640, 480, &src, 0, 0, 0);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 640 * 480 * 4);
    DDReleaseSurface(&src);
}
BENCHMARK(BM_BltOpaque640x480);

void BM_BltKeyed640x480(benchmark::State& state) {
    // The argument picks between the Direct3D layer and the layer without it, and both are
    // registered below.
    cBenchLayer layer(state.range(0) != 0);
    DDSURFACEDATA src;
    DDCreateSurface(&src, 640, 480, true, 1);
    MakePicture(src, 640, 480, true);
    // Under the Direct3D rules the key lives in the alpha, as a loaded picture's does.
    if (GfxReady()->m_bDirect3D)
        for (uint32_t& p : src.pixels)
            if ((p & 0xFFFFFF) == kKey) p = kKey;
    for (auto _ : state) {
        DDBlt(DDBackBuffer(), 0, 0, 640, 480, &src, 0, 0, 1);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 640 * 480 * 4);
    DDReleaseSurface(&src);
}
BENCHMARK(BM_BltKeyed640x480)->Arg(1)->Arg(0)->ArgName("direct3d");

// The sheet is an 8 × 8 grid of 32 × 32 cells. Within a cell, a pixel is opaque when cx² + cy² <
// 200, measured from the cell's centre: (16, 16) gives 0 and is drawn, while the corner (0, 0)
// gives 512 and takes the key value. The pointer to the sheet is returned.
DDSURFACEDATA* MakeSpriteSheet(DDSURFACEDATA& sd) {
    DDCreateSurface(&sd, 256, 256, true, 1);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            int cx = x % 32 - 16, cy = y % 32 - 16;
            sd.Row(y)[x] = (cx * cx + cy * cy < 200) ? 0xFF000000u | static_cast<uint32_t>(x * 977 + y) : 0x00FF00FFu;
        }
    sd.Touch();
    return &sd;
}

void BM_BltKeyedSprites32(benchmark::State& state) {
    cBenchLayer layer;
    DDSURFACEDATA sheet;
    MakeSpriteSheet(sheet);
    for (auto _ : state) {
        // The positions (i × 37) % 620 − 10 and (i × 91) % 470 − 10 range from −10, so some
        // sprites are clipped at the top and left edges. The source cell walks all 64 cells: i = 9
        // lands at (323, 339) and draws cell (1, 1).
        for (int i = 0; i < 500; ++i)
            DDBlt(DDBackBuffer(), (i * 37) % 620 - 10, (i * 91) % 470 - 10, 32, 32, &sheet, (i % 8) * 32,
                  ((i / 8) % 8) * 32, 1);
        benchmark::ClobberMemory();
    }
    // One item is one sprite, 500 per iteration.
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * 500);
    DDReleaseSurface(&sheet);
}
BENCHMARK(BM_BltKeyedSprites32);

void BM_BltStretchMirror(benchmark::State& state) {
    cBenchLayer layer;
    DDSURFACEDATA sheet;
    MakeSpriteSheet(sheet);
    for (auto _ : state) {
        // 100 characters facing left at twice their size, and one mirrored
        // full-screen background.
        for (int i = 0; i < 100; ++i)
            DDBltStretch(DDBackBuffer(), (i * 37) % 600, (i * 91) % 440, 64, 64, &sheet, 32 + (i % 7) * 32, 0, -32,
                         32, 1);
        benchmark::ClobberMemory();
    }
    // The 100 draws are stretched to 64 × 64 from a 32 × 32 source that is given a width of −32.
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * 100);
    DDReleaseSurface(&sheet);
}
BENCHMARK(BM_BltStretchMirror);

void BM_DrawTextLine(benchmark::State& state) {
    cBenchLayer layer;
    cFont font;
    // The face name and the drawn lines are converted to Shift JIS, the form in which Create and
    // DrawText take them here.
    std::string face = Utf8ToSjis("ＭＳ ゴシック");
    // The last argument follows the benchmark's "fast" argument, and both settings are registered.
    font.Create(face.c_str(), 0, 16, 16, 16, 241, nullptr, 1, 240, nullptr, state.range(0) != 0);
    std::string line = Utf8ToSjis("体力が回復した！　ＨＰ＋１００　Score 12345");
    for (auto _ : state) {
        font.DrawText(DDBackBuffer(), 16, 200, line.c_str());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DrawTextLine)->Arg(1)->Arg(0)->ArgName("fast");

void BM_TypicalFrame(benchmark::State& state) {
    cBenchLayer layer;
    DDSURFACEDATA back1, back2, sheet;
    MakePicture(back1, 640, 480, false);
    MakePicture(back2, 640, 480, true);
    // The layer here is built with its default Direct3D setting, so the overlay's holes are
    // rewritten to the key value without checking the mode.
    for (uint32_t& p : back2.pixels)
        if ((p & 0xFFFFFF) == kKey) p = kKey;
    MakeSpriteSheet(sheet);
    cFont font;
    std::string face = Utf8ToSjis("ＭＳ ゴシック");
    font.Create(face.c_str(), 0, 16, 16, 16, 241, nullptr, 1, 240, nullptr, true);
    std::string line1 = Utf8ToSjis("ステージ１　スコア 0012345");
    std::string line2 = Utf8ToSjis("体力が回復した！");
    // One frame draws an opaque background, a keyed overlay, the 500 sprites of the sprite
    // benchmark and two lines of text, all into the same back buffer.
    for (auto _ : state) {
        DDSURFACEDATA* bb = DDBackBuffer();
        DDBlt(bb, 0, 0, 640, 480, &back1, 0, 0, 0);
        DDBlt(bb, 0, 0, 640, 480, &back2, 0, 0, 1);
        for (int i = 0; i < 500; ++i)
            DDBlt(bb, (i * 37) % 620 - 10, (i * 91) % 470 - 10, 32, 32, &sheet, (i % 8) * 32, ((i / 8) % 8) * 32, 1);
        font.DrawText(bb, 8, 8, line1.c_str());
        font.DrawText(bb, 8, 440, line2.c_str());
        benchmark::ClobberMemory();
    }
    DDReleaseSurface(&back1);
    DDReleaseSurface(&back2);
    DDReleaseSurface(&sheet);
}
BENCHMARK(BM_TypicalFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
