// Palette, transparent colour, palette entries in the display format, and
// the 8-bit display palette.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/log.h"
#include "data/game_path.h"
#include "gfx/bmp_reader.h"
#include "gfx/dd.h"
#include "gfx/surface_convert.h"

void SetStaticPaletteColours(cColourTable& palette);

namespace {

// Resolves the game path and decodes the file. Any failure, including a null path, logs the name,
// adds the reader's message when there is one, and returns false.
bool LoadBitmap(const char* path, cBitmapImage& image) {
    std::string disk, error;
    if (!path || !ResolveGamePath(path, disk) || !ReadBitmapFile(disk, image, error)) {
        ReportLog("LoadImage Err %s", path ? path : "");
        if (!error.empty()) TraceLog("LoadImage %s: %s", path, error.c_str());
        return false;
    }
    return true;
}

// Packs an entry as 0xRRGGBB, the form the bitmap colour tables use, so the two can be compared
// directly.
uint32_t Rgb(const PALETTEENTRY& e) {
    return (static_cast<uint32_t>(e.peRed) << 16) | (static_cast<uint32_t>(e.peGreen) << 8) | e.peBlue;
}

// The palette index of a bitmap pixel at 8 bits, as ConvertBitmap maps it.
uint8_t IndexOfPixel(const cGraphics& g, const cBitmapImage& image, int x, int y) {
    size_t i = static_cast<size_t>(y) * image.nWidth + x;
    if (image.IsIndexed()) {
        uint8_t ix = image.indices[i];
        // An index beyond the colour table reads as black. A table colour equal to the palette
        // entry at the same index keeps that index; any other colour takes the nearest index.
        uint32_t c = ix < image.colourTable.size() ? image.colourTable[ix] : 0u;
        if (c == Rgb(g.m_aPalette[ix])) return ix;
        return g.NearestIndex(c);
    }
    return g.NearestIndex(image.pixels[i] & 0xFFFFFFu);
}

// Every surface compares against the new transparent colour from now on.
void ApplyNewKey(cGraphics& g) {
    // Surfaces loaded from files go through RekeySurface, which re-bakes alpha under the Direct3D
    // rules. Every other surface only has bOpaque scanned again against the new key.
    for (DDSURFACEDATA* sd : g.m_apSurfaces) {
        if (std::strcmp(sd->szSurfaceType, "OffScreenFromFile") == 0)
            RekeySurface(g, *sd);
        else
            sd->bOpaque = ScanOpaque(g, *sd);
    }
}

}  // namespace

bool DDLoadPaletteFromFile(PALETTEENTRY* lpPalette, const char* szPath) {
    cGraphics* g = GfxReady();
    if (!g) return false;
    cBitmapImage image;
    if (!LoadBitmap(szPath, image)) return false;
    // Works on a copy of the current palette, so entries not written below keep their values.
    cColourTable pal = g->m_aPalette;
    if (g->Is8Bit() && image.nBitCount == 8) {
        // For an 8-bit bitmap on an 8-bit display, only entries 10 to 245 come from its colour
        // table, with missing ones set to black. SetStaticPaletteColours is then applied to the
        // result.
        for (int i = 10; i < 246; ++i) {
            uint32_t c = i < static_cast<int>(image.colourTable.size()) ? image.colourTable[i] : 0u;
            pal[i] = PALETTEENTRY{static_cast<uint8_t>(c >> 16), static_cast<uint8_t>(c >> 8),
                                  static_cast<uint8_t>(c), 0};
        }
        SetStaticPaletteColours(pal);
    } else {
        // Rows 8 to 23 and columns 0 to 15 are read, so anything smaller would be read out of
        // range.
        if (image.nWidth < 16 || image.nHeight < 24) {
            TraceLog("%s: a palette bitmap needs 16 x 24 pixels", szPath);
            return false;
        }
        for (int r = 0; r < 16; ++r) {
            for (int c = 0; c < 16; ++c) {
                // Pixel (c, 8 + r) becomes entry 16r + c. For example, entry 37 (r 2, c 5) comes
                // from pixel (5, 10).
                uint32_t px = image.pixels[static_cast<size_t>(8 + r) * image.nWidth + c] & 0xFFFFFFu;
                PALETTEENTRY& e = pal[16 * r + c];
                if (g->Is16Bit() && !g->m_bDirect3D) {
                    // Channel values of the pixel format: a plain shift makes the pixel again.
                    uint32_t v = g->ToDisplay(px);
                    e = PALETTEENTRY{static_cast<uint8_t>((v >> 11) & 31), static_cast<uint8_t>((v >> 5) & 63),
                                     static_cast<uint8_t>(v & 31), 0};
                } else {
                    // Other depths store the colour at display precision; 8-bit keeps it exact.
                    uint32_t q = g->Is8Bit() ? px : g->Quantize(px);
                    e = PALETTEENTRY{static_cast<uint8_t>(q >> 16), static_cast<uint8_t>(q >> 8),
                                     static_cast<uint8_t>(q), 0};
                }
            }
        }
    }
    g->m_aPalette = pal;
    // Copies the result to the caller's buffer unless that buffer is the layer's own palette.
    if (lpPalette && lpPalette != g->m_aPalette.data()) std::memcpy(lpPalette, pal.data(), sizeof(PALETTEENTRY) * 256);
    // Only the 8-bit mode has a display palette to update.
    if (g->Is8Bit()) DDSetPaletteEntries(pal.data(), 0, 255);
    return true;
}

bool DDSetTransmit(const char* szPath) {
    cGraphics* g = GfxReady();
    if (!g) return false;
    cBitmapImage image;
    if (!LoadBitmap(szPath, image)) return false;
    if (g->Is8Bit()) {
        // Picks the index the same way ConvertBitmap maps pixels, so the key index matches
        // converted surfaces. The key channels then come from that palette entry, not from the
        // bitmap.
        uint8_t ix = IndexOfPixel(*g, image, 0, 0);
        g->m_nKeyIndex = ix;
        g->m_dwTransmit = ix;
        const PALETTEENTRY& e = g->m_aPalette[ix];
        g->m_bTrRed = e.peRed;
        g->m_bTrGreen = e.peGreen;
        g->m_bTrBlue = e.peBlue;
        g->m_dwKeyRGB = Rgb(e);
    } else {
        // The top-left pixel becomes the key: m_dwTransmit in display format, and m_dwKeyRGB as
        // the quantized 0xRRGGBB that surfaces are compared with.
        uint32_t px = image.pixels[0] & 0xFFFFFFu;
        g->m_dwTransmit = g->ToDisplay(px);
        g->m_dwKeyRGB = g->Quantize(px);
        g->m_bTrRed = static_cast<uint8_t>(g->m_dwKeyRGB >> 16);
        g->m_bTrGreen = static_cast<uint8_t>(g->m_dwKeyRGB >> 8);
        g->m_bTrBlue = static_cast<uint8_t>(g->m_dwKeyRGB);
    }
    ApplyNewKey(*g);
    return true;
}

bool DDSetTransmit(uint8_t bRed, uint8_t bGreen, uint8_t bBlue) {
    cGraphics* g = GfxReady();
    if (!g) return false;
    uint32_t rgb = (static_cast<uint32_t>(bRed) << 16) | (bGreen << 8) | bBlue;
    g->m_bTrRed = bRed;
    g->m_bTrGreen = bGreen;
    g->m_bTrBlue = bBlue;
    if (g->Is8Bit()) {
        // The nearest palette entry becomes the key, so m_dwKeyRGB can differ from the requested
        // colour, while m_bTr* keep the requested values.
        g->m_nKeyIndex = g->NearestIndex(rgb);
        g->m_dwTransmit = g->m_nKeyIndex;
        g->m_dwKeyRGB = Rgb(g->m_aPalette[g->m_nKeyIndex]);
    } else if (g->Is16Bit() && !g->m_bDirect3D) {
        // Truncating scale to 5/6/5. For example, 255 gives 31 and 63, and 128 gives 128 * 31 /
        // 255 = 15 for red. m_dwKeyRGB is converted back from this display value.
        uint32_t r = bRed * 31u / 255u, gg = bGreen * 63u / 255u, b = bBlue * 31u / 255u;
        g->m_dwTransmit = (r << 11) | (gg << 5) | b;
        g->m_dwKeyRGB = g->FromDisplay(g->m_dwTransmit);
        ReportLog("※16bit色で　DDSetTransmit(BYTE cbRed,BYTE cbGreen,BYTE cbBlue)　は未対応！");
        ReportLog("Tr %d RGB32(%d,%d,%d) -> RGB16(%d,%d,%d)", static_cast<int>(g->m_dwTransmit), bRed, bGreen, bBlue,
                  static_cast<int>(r), static_cast<int>(gg), static_cast<int>(b));
    } else {
        g->m_dwKeyRGB = g->Quantize(rgb);
        g->m_dwTransmit = g->ToDisplay(rgb);
    }
    ApplyNewKey(*g);
    return true;
}

uint32_t PalNumToRGB(uint32_t dwPalNum) {
    cGraphics* g = GfxReady();
    if (!g) return 0;
    // A number above 255 is logged and treated as entry 0.
    if (dwPalNum > 255) {
        ReportLog("PalNumToRGB(DWORD dwPalNum) Err dwPalNum = %d", static_cast<int>(dwPalNum));
        dwPalNum = 0;
    }
    if (g->m_bDirect3D) return g->PalPixel(dwPalNum);
    // In 8-bit mode the palette number is itself the pixel value.
    if (g->Is8Bit()) return dwPalNum;
    const PALETTEENTRY& e = g->m_aPalette[dwPalNum];
    // Entries hold 5/6/5 values in this mode (see DDLoadPaletteFromFile and DDUseBuiltInPalette)
    // and are masked and packed as RGB565. For example, {31, 63, 31} gives 0xFFFF.
    if (g->Is16Bit()) return (static_cast<uint32_t>(e.peRed & 31) << 11) | ((e.peGreen & 63u) << 5) | (e.peBlue & 31u);
    return Rgb(e);
}

void DDSetPaletteEntries(const PALETTEENTRY* lpPalette, int nFirst, int nLast) {
    cGraphics* g = GfxReady();
    // Only the 8-bit mode has a display palette. lpPalette is indexed by absolute entry number,
    // not from nFirst.
    if (!g || !lpPalette || !g->Is8Bit()) return;
    // The range is clamped to 0..255 and is inclusive. nFirst > nLast copies nothing.
    if (nFirst < 0) nFirst = 0;
    if (nLast > 255) nLast = 255;
    for (int i = nFirst; i <= nLast; ++i) g->m_aDisplayPalette[i] = lpPalette[i];
}

bool DDApplyColourSet(int nNumber) {
    cGraphics* g = GfxReady();
    if (!g) return false;
    // Other depths have nothing to change and report success.
    if (!g->Is8Bit()) return true;
    char name[64];
    // For example, 3 gives bmp\hbt\hbt03.dat.
    std::snprintf(name, sizeof name, "bmp\\hbt\\hbt%02d.dat", nNumber);
    std::string disk;
    std::ifstream in;
    if (ResolveGamePath(name, disk)) in.open(disk, std::ios::binary);
    if (!in) {
        ReportLog("%s がありません（パレットは変更しません）", name);
        // A missing file is not a failure: the palette stays as it is.
        return true;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Accepted forms: a RIFF palette, or 256 entries of 4 (R, G, B, flags) or 3 bytes.
    const uint8_t* entries = nullptr;
    size_t stride = 0;
    if (bytes.size() >= 24 && std::memcmp(bytes.data(), "RIFF", 4) == 0 && std::memcmp(bytes.data() + 8, "PAL ", 4) == 0 &&
        std::memcmp(bytes.data() + 12, "data", 4) == 0) {
        // A 16-bit little-endian entry count is read at offset 22. The file is accepted only with
        // 256 entries and 1024 bytes of entries after offset 24.
        size_t count = bytes[22] | (bytes[23] << 8);
        if (count == 256 && bytes.size() >= 24 + 1024) {
            entries = bytes.data() + 24;
            stride = 4;
        }
    } else if (bytes.size() == 1024) {
        entries = bytes.data();
        stride = 4;
    } else if (bytes.size() == 768) {
        entries = bytes.data();
        stride = 3;
    }
    if (!entries) {
        ReportLog("%s の形式が分かりません（パレットは変更しません）", name);
        return true;
    }
    // Only entries 10 to 245 are replaced, and the fourth byte of 4-byte entries is ignored. With
    // 3-byte entries, for example, entry 10 starts at byte 30.
    for (int i = 10; i < 246; ++i) {
        const uint8_t* e = entries + i * stride;
        g->m_aPalette[i] = PALETTEENTRY{e[0], e[1], e[2], 0};
    }
    DDSetPaletteEntries(g->m_aPalette.data(), 0, 255);
    return true;
}

void DDUseBuiltInPalette() {
    cGraphics* g = GfxReady();
    if (!g) return;
    cColourTable pal{};
    // 0: the transparent colour; 1..215: a 6 x 6 x 6 cube; 216..239: greys.
    pal[0] = PALETTEENTRY{255, 0, 255, 0};
    // c runs 1..215 with base-6 digits scaled by 51, so c = 1 gives {0, 0, 51} and c = 215 gives
    // {255, 255, 255}. Cube colour 0 (black) has no slot, since entry 0 holds the key.
    for (int i = 0; i < 215; ++i) {
        int c = i + 1;
        pal[1 + i] = PALETTEENTRY{static_cast<uint8_t>((c / 36) % 6 * 51), static_cast<uint8_t>((c / 6) % 6 * 51),
                                  static_cast<uint8_t>(c % 6 * 51), 0};
    }
    for (int i = 0; i < 24; ++i) {
        // Twenty-four steps from 0 to 255: i = 1 gives 11, and i = 23 gives 255.
        uint8_t v = static_cast<uint8_t>(i * 255 / 23);
        pal[216 + i] = PALETTEENTRY{v, v, v, 0};
    }
    // Entries 240 and 241 are the colours RunInGameBox fills and frames its box with (0x182060 and
    // white).
    pal[240] = PALETTEENTRY{24, 32, 96, 0};
    pal[241] = PALETTEENTRY{255, 255, 255, 0};
    // Entries 242 to 255 hold red equal to green equal to i, with blue 0.
    for (int i = 242; i < 256; ++i) pal[i] = PALETTEENTRY{static_cast<uint8_t>(i), static_cast<uint8_t>(i), 0, 0};
    if (g->Is8Bit()) SetStaticPaletteColours(pal);
    // Scales to the 5/6/5 form by dropping low bits (255 gives 31 or 63), matching what
    // PalNumToRGB expects in this mode.
    if (g->Is16Bit() && !g->m_bDirect3D) {
        for (auto& e : pal) e = PALETTEENTRY{static_cast<uint8_t>(e.peRed >> 3), static_cast<uint8_t>(e.peGreen >> 2),
                                             static_cast<uint8_t>(e.peBlue >> 3), 0};
    }
    g->m_aPalette = pal;
    if (g->Is8Bit()) DDSetPaletteEntries(pal.data(), 0, 255);
    // Magenta, the colour of entry 0, becomes the transparent colour. The call also rescans every
    // surface through ApplyNewKey.
    DDSetTransmit(255, 0, 255);
}
