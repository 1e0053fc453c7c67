/*
 * Turns a decoded bitmap into the surface's plane: palette indices in 8-bit mode, ARGB otherwise.
 * It also mirrors cells in place and keeps bOpaque meaningful: ScanOpaque decides whether keyed
 * copies may take the plain path, and RekeySurface re-bakes alpha after the key changes.
 */
#include "gfx/surface_convert.h"

#include <algorithm>
#include <map>

#include "gfx/pixel_rows.h"

namespace {

template <class T>
void MirrorPlane(T* data, int w, int h, int cellW, int cellH) {
    if (cellW > 0) {
        for (int y = 0; y < h; ++y) {
            T* row = data + static_cast<size_t>(y) * w;
            // Rows are reversed in chunks of cellW, and the last chunk may be narrower. For
            // example, w = 10 and cellW = 4 give [0,4), [4,8) and [8,10).
            for (int x0 = 0; x0 < w; x0 += cellW) std::reverse(row + x0, row + std::min(w, x0 + cellW));
        }
    }
    if (cellH > 0) {
        for (int y0 = 0; y0 < h; y0 += cellH) {
            int y1 = std::min(h, y0 + cellH) - 1;
            // Rows are swapped pairwise from the outside in within each band, so a band's middle
            // row stays put when the band has an odd height.
            for (int a = y0, b = y1; a < b; ++a, --b)
                std::swap_ranges(data + static_cast<size_t>(a) * w, data + static_cast<size_t>(a) * w + w,
                                 data + static_cast<size_t>(b) * w);
        }
    }
}

}  // namespace

bool ConvertBitmap(const cGraphics& g, const cBitmapImage& image, bool keyed, DDSURFACEDATA& sd) {
    size_t n = static_cast<size_t>(image.nWidth) * image.nHeight;
    sd.nWidth = image.nWidth;
    sd.nHeight = image.nHeight;
    if (g.Is8Bit()) {
        sd.indices.resize(n);
        if (image.IsIndexed()) {
            // A colour table that matches the palette keeps its indices.
            uint8_t map[256];
            for (int i = 0; i < 256; ++i) {
                // Table slots beyond the table's size compare as black.
                uint32_t c = i < static_cast<int>(image.colourTable.size()) ? image.colourTable[i] : 0u;
                const PALETTEENTRY& e = g.m_aPalette[i];
                uint32_t pc = (static_cast<uint32_t>(e.peRed) << 16) | (e.peGreen << 8) | e.peBlue;
                map[i] = c == pc ? static_cast<uint8_t>(i) : g.NearestIndex(c);
            }
            for (size_t i = 0; i < n; ++i) sd.indices[i] = map[image.indices[i]];
        } else {
            // The memo calls NearestIndex only once for each distinct colour.
            std::map<uint32_t, uint8_t> memo;
            for (size_t i = 0; i < n; ++i) {
                uint32_t c = image.pixels[i] & 0xFFFFFFu;
                auto it = memo.find(c);
                if (it == memo.end()) it = memo.emplace(c, g.NearestIndex(c)).first;
                sd.indices[i] = it->second;
            }
        }
        return true;
    }
    sd.pixels.resize(n);
    // Under the Direct3D rules a keyed surface keeps alpha 0 on pixels equal to the quantized key,
    // so blending hides them. Every other pixel gets alpha 0xFF.
    bool bake = keyed && g.m_bDirect3D;
    for (size_t i = 0; i < n; ++i) {
        uint32_t c = g.Quantize(image.pixels[i]);
        sd.pixels[i] = (bake && c == g.m_dwKeyRGB) ? c : (0xFF000000u | c);
    }
    return true;
}

void MirrorCells(DDSURFACEDATA& sd, int cellW, int cellH) {
    // Both sizes zero or negative: nothing to mirror.
    if (cellW <= 0 && cellH <= 0) return;
    if (sd.IsIndexed())
        MirrorPlane(sd.indices.data(), sd.nWidth, sd.nHeight, cellW, cellH);
    else if (!sd.pixels.empty())
        MirrorPlane(sd.pixels.data(), sd.nWidth, sd.nHeight, cellW, cellH);
}

bool ScanOpaque(const cGraphics& g, const DDSURFACEDATA& sd) {
    if (sd.IsIndexed()) {
        // An unkeyed indexed surface is always opaque; a keyed one is opaque when the key index
        // appears nowhere in it.
        if (!sd.bKeyed) return true;
        return std::find(sd.indices.begin(), sd.indices.end(), g.m_nKeyIndex) == sd.indices.end();
    }
    // A surface with no pixels is never reported opaque.
    if (sd.pixels.empty()) return false;
    // Unkeyed DirectDraw surfaces skip no pixel. Under the Direct3D rules the scan runs even when
    // unkeyed, with the layer's key mask and value.
    if (!g.m_bDirect3D && !sd.bKeyed) return true;
    return RowHasNoKey32(sd.pixels.data(), static_cast<int>(sd.pixels.size()), g.KeyMask(), g.KeyValue());
}

void RekeySurface(const cGraphics& g, DDSURFACEDATA& sd) {
    // Only keyed Direct3D surfaces with pixels carry a baked key. Alpha is rebuilt from the RGB
    // part exactly as ConvertBitmap sets it.
    if (!g.m_bDirect3D || !sd.bKeyed || sd.pixels.empty()) return;
    for (uint32_t& p : sd.pixels) {
        uint32_t c = p & 0xFFFFFFu;
        p = c == g.m_dwKeyRGB ? c : (0xFF000000u | c);
    }
    // Touch clears bOpaque, and the scan then sets it again for the new key.
    sd.Touch();
    sd.bOpaque = ScanOpaque(g, sd);
}
