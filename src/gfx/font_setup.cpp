/*
 * Supplies the default descriptions of the three application fonts, creates the fonts from
 * descriptions, and draws a strip of the ten digits with each font. CreateDigitStrips draws with
 * the fonts, so CreateFonts must have succeeded first.
 */
#include "gfx/font_setup.h"

#include <cstdio>

#include "core/error_box.h"
#include "core/log.h"
#include "text/sjis_text.h"

// d must hold three entries: heights 9, 16 and 30 on grids 10, 16 and 32; the first two follow the
// cache setting (mode 2) and the third is off.
void DefaultFontDescs(FONTDESC* d) {
    constexpr int heights[3] = {9, 16, 30};
    constexpr int pitches[3] = {10, 16, 32};
    constexpr int fast[3] = {2, 2, 0};
    // Kept as Shift-JIS in the char buffer; the font accepts either encoding.
    const std::string face = Utf8ToSjis("ＭＳ ゴシック");
    for (int i = 0; i < 3; ++i) {
        d[i] = FONTDESC{};
        std::snprintf(d[i].szFace, sizeof d[i].szFace, "%s", face.c_str());
        d[i].nHeight = heights[i];
        d[i].nPitchX = d[i].nPitchY = pitches[i];
        d[i].nFastMode = fast[i];
    }
}

bool CreateFonts(cFont* fonts, const FONTDESC* descs, int nCount, DDSURFACEDATA* lpSystemSurfaces,
                 int nFontCacheSetting) {
    for (int i = 0; i < nCount; ++i) {
        const FONTDESC& d = descs[i];
        auto surface = [&](int index) -> DDSURFACEDATA* {
            // An index outside the table, such as the nIconSurface value -1, or no table at all
            // gives a null surface.
            return lpSystemSurfaces && index >= 0 && index < 69 ? &lpSystemSurfaces[index] : nullptr;
        };
        bool fast = d.nFastMode == 2 ? nFontCacheSetting != 0 : d.nFastMode != 0;
        fonts[i].bCentreGlyph = d.bCentreGlyph;
        // Stops at the first failing font; the fonts before it stay created.
        if (!fonts[i].Create(d.szFace, d.nWidth, d.nHeight, d.nPitchX, d.nPitchY, static_cast<uint32_t>(d.nPalNum),
                             surface(d.nWindowSurface), d.nThickness, static_cast<uint32_t>(d.nFramePalNum),
                             surface(d.nIconSurface), fast))
            return false;
    }
    return true;
}

bool CreateDigitStrips(DDSURFACEDATA* surfaces, const FONTDESC* descs, int nCount, cFont* fonts) {
    for (int i = 0; i < nCount; ++i) {
        // One cell per digit: a pitch of 16 gives a 160 by 16 surface.
        if (!DDCreateSurface(&surfaces[i], 10 * descs[i].nPitchX, descs[i].nPitchY, true, 1)) {
            OutOfMemory();
            return false;
        }
        DDFill(&surfaces[i], 0);
        fonts[i].DrawText(&surfaces[i], 0, 0, "0123456789", true);
    }
    return true;
}

void ReportFontCounters(const cFont* fonts, int nCount) {
    if (nCount > 0) ReportLog("Font10 : %d", fonts[0].CachedCount());
    if (nCount > 1) ReportLog("Font16 : %d", fonts[1].CachedCount());
}
