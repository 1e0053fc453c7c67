/*
 * Describes, in one 69-entry table, each system surface: which bitmap to load or what size of
 * blank surface to make, the memory it goes to, and whether it is keyed, mirrored, optional or
 * DirectDraw-only. It then builds the surfaces a scene lists from that table.
 * InitSystemSurfaceTable has to fill the table first. SetBackgroundSlot later renames the eight
 * background entries (55 to 62) for each stage. DDLoadSystemSurfaces releases and rebuilds only
 * the indices it is given, and surface slot i always belongs to table entry i.
 */
#include "gfx/system_surfaces.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/checked_index.h"
#include "core/error_box.h"
#include "core/log.h"
#include "text/sjis_text.h"

namespace {

// The entry is reset to a value-initialised SURFACETABLE first, so any field not passed here
// starts at zero; nMirrorH, which the loader passes on, is never set by this file. snprintf
// truncates a name longer than the field and always terminates it.
void Set(SURFACETABLE& e, const char* name, bool keyed, int memory, bool ddOnly = false, bool optional = false,
         int mirrorW = 0) {
    e = SURFACETABLE{};
    std::snprintf(e.szFileName, sizeof e.szFileName, "%s", name);
    e.bKeyed = keyed;
    e.nMemory = memory;
    e.bDDOnly = ddOnly;
    e.bOptional = optional;
    e.nMirrorW = mirrorW;
}

// The name "E" tells DDLoadSystemSurfaces to create an empty nWidth x nHeight surface instead of
// reading a file.
void Blank(SURFACETABLE& e, int w, int h, bool keyed, int memory, bool ddOnly = false) {
    Set(e, "E", keyed, memory, ddOnly);
    e.nWidth = w;
    e.nHeight = h;
}

// These are the values stored in nMemory; SetBackgroundSlot writes the literal 1, which is
// kSystem.
constexpr int kVideo = 0, kSystem = 1;

}  // namespace

// The table must hold kSystemSurfaceCount entries, and every index from 0 to 68 is written here.
// Character bitmap n (1 to 8) takes four entries: index 4 + 2(n-1) in video memory, its mirrored
// copy (nMirrorW 32) right after it, and the DirectDraw-only system-memory pair at 22 + 2(n-1) and
// 23 + 2(n-1). Character3, for example, lands in 4, 5 → 8, 9 and 26, 27. Shot fills 20, 21 and 38,
// 39, the gaps after each character run.
void InitSystemSurfaceTable(SURFACETABLE* t) {
    Set(t[0], "bmp\\plt\\Palette.bmp", false, kSystem);
    Set(t[1], "bmp\\Debug.bmp", true, kVideo);
    Set(t[2], "bmp\\Block.bmp", true, kVideo);
    Set(t[3], "bmp\\Block.bmp", true, kSystem, true);
    char name[64];
    for (int i = 0; i < 8; ++i) {
        std::snprintf(name, sizeof name, "bmp\\Character%d.bmp", i + 1);
        // Only Character1 is required; a failed load of Character2 to 8 is skipped by the loader.
        bool optional = i > 0;
        Set(t[4 + 2 * i], name, true, kVideo, false, optional);
        Set(t[5 + 2 * i], name, true, kVideo, false, optional, 32);
        Set(t[22 + 2 * i], name, true, kSystem, true, optional);
        Set(t[23 + 2 * i], name, true, kSystem, true, optional, 32);
    }
    Set(t[20], "bmp\\Shot.bmp", true, kVideo);
    Set(t[21], "bmp\\Shot.bmp", true, kVideo, false, false, 16);
    Set(t[38], "bmp\\Shot.bmp", true, kSystem, true);
    Set(t[39], "bmp\\Shot.bmp", true, kSystem, true, false, 16);
    Set(t[40], "bmp\\Item.bmp", true, kVideo);
    Set(t[41], "bmp\\Item.bmp", true, kSystem, true);
    Set(t[42], "bmp\\Item_Mini.bmp", true, kVideo);
    Set(t[43], "bmp\\Mark.bmp", true, kVideo);
    Set(t[44], "bmp\\Mark.bmp", true, kSystem, true);
    Set(t[45], "bmp\\Window.bmp", false, kVideo);
    Set(t[46], "bmp\\StatusWindow.bmp", false, kVideo);
    Set(t[47], "bmp\\Title.bmp", false, kVideo);
    Set(t[48], "bmp\\GameMode.bmp", true, kVideo, false, true);
    Set(t[49], "bmp\\Accessory.bmp", true, kVideo);
    Set(t[50], "bmp\\Symbol.bmp", true, kVideo);
    Set(t[51], "bmp\\Word.bmp", true, kVideo);
    Set(t[52], "bmp\\WorldMapChip.bmp", true, kVideo);
    Set(t[53], "bmp\\WorldEvent.bmp", true, kSystem);
    Set(t[54], "bmp\\WorldBack.bmp", false, kSystem, false, true);
    for (int i = 0; i < 8; ++i) {
        // The name is stored in Shift JIS. Entry 55 + i is background layer i + 1, the same index
        // SetBackgroundSlot reaches with 54 + nLayer. All eight are optional, and only the first
        // is unkeyed.
        std::snprintf(name, sizeof name, "背景その%d.bmp", i + 1);
        Set(t[55 + i], Utf8ToSjis(name).c_str(), i > 0, kVideo, false, true);
    }
    Blank(t[63], 256, 960, true, kSystem);
    Blank(t[64], 256, 960, true, kSystem);
    Blank(t[65], 640, 480, true, kSystem);
    Blank(t[66], 640, 480, false, kSystem);
    Blank(t[67], 640, 480, true, kVideo);
    Blank(t[68], 640, 480, true, kSystem, true);
}

// A layer outside 1 to 8 is ignored, and a null name is stored as "", which the loader leaves as
// an empty slot. The entry moves to system memory only when graphics exist, Direct3D is off and
// bLarge is set.
void SetBackgroundSlot(SURFACETABLE* lpTable, int nLayer, const char* szFileName, bool bLarge) {
    if (nLayer < 1 || nLayer > 8) return;
    SURFACETABLE& e = lpTable[54 + nLayer];
    std::snprintf(e.szFileName, sizeof e.szFileName, "%s", szFileName ? szFileName : "");
    cGraphics* g = GfxReady();
    if (g && !g->m_bDirect3D && bLarge) e.nMemory = 1;
}

// Failure of any listed entry is handled per entry. An out-of-range index is reported and skipped.
// Each slot is released before it is rebuilt, so an empty-named background stays released. An
// optional entry that fails is skipped. A required blank that fails reports out of memory, and a
// required file that fails shows an error box; either way the function returns false at once, and
// later indices stay unbuilt. An nCount of zero or less returns true.
bool DDLoadSystemSurfaces(SURFACETABLE* lpTable, DDSURFACEDATA* lpSurfaces, const int* lpIndices, int nCount) {
    if (!lpTable || !lpSurfaces || !lpIndices) return false;
    cGraphics* g = GfxReady();
    if (!g) return false;
    for (int n = 0; n < nCount; ++n) {
        int i = lpIndices[n];
        if (i < 0 || i >= kSystemSurfaceCount) {
            ReportIndexError('V', i, kSystemSurfaceCount, static_cast<long long>(sizeof(SURFACETABLE)));
            continue;
        }
        SURFACETABLE& e = lpTable[i];
        DDSURFACEDATA* sd = &lpSurfaces[i];
        DDReleaseSurface(sd);
        if (std::strcmp(e.szFileName, "E") == 0) {
            if (!DDCreateSurface(sd, e.nWidth, e.nHeight, e.bKeyed, e.nMemory)) {
                if (e.bOptional) continue;
                OutOfMemory();
                return false;
            }
            continue;
        }
        // A background slot of a layer that does not exist stays empty.
        if (e.szFileName[0] == '\0') continue;
        // Under Direct3D, entries marked DirectDraw-only are requested with sizeOnly set.
        bool sizeOnly = e.bDDOnly && g->m_bDirect3D;
        if (!DDCreateSurfaceFromFile(sd, e.szFileName, e.bKeyed, e.nMemory, e.nMirrorW, e.nMirrorH, sizeOnly)) {
            if (e.bOptional) continue;
            // The stored Shift JIS name is converted to UTF-8 for the message.
            ErrorBoxF("%s の読み込みに失敗！", ToUtf8Lenient(e.szFileName).c_str());
            return false;
        }
    }
    return true;
}
