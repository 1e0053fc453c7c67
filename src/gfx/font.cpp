/*
 * cFont draws Shift-JIS text either on a fixed grid of cells, when a horizontal pitch is set, or
 * proportionally by glyph advances, with glyphs from the face opened in Create. With the fast
 * option, BuildFastFont pre-renders the 256 single-byte codes into a 16×16 half-width sheet and a
 * listed set of full-width characters into a second sheet. DrawGrid copies cells from these sheets
 * instead of rendering glyphs, and adds a missing full-width character to the sheet on first use
 * while cells remain. Create registers the font in the graphics object's font list, and Release
 * removes it. Restore recomputes the colour and rebuilds the sheets.
 */
#include "gfx/font.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <vector>

#include "core/close_request.h"
#include "core/log.h"
#include "text/sjis_text.h"

// Converted to Shift-JIS and added in order, so these characters fill the first cells of the
// full-width sheet.
const char* const kFastFontFullSetUtf8 =
    "０１２３４５６７８９ー～、。．！？「」（）・…※→↑↓←＋－＝○●×ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＸＹＺ"
    "ａｂｃｄｅｆｇｈｉｊｋｌｍｎｏｐｑｒｓｔｕｖｗｘｙｚあいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよ"
    "らりるれろわをんがぎぐげござじずぜぞだぢづでどばびぶべぼぱぴぷぺぽぁぃぅぇぉっゃゅょアイウエオカキクケコサシスセソタチツテトナニヌネ"
    "ノハヒフヘホマミムメモヤユヨラリルレロワヲンガギグゲゴザジズゼゾダヂヅデドバビブベボヴパピプペポァィゥェォッャュョ□■☆★％＆＜＞：";

namespace {

constexpr uint16_t kWideSpace = 0x8140;

// Glyph surfaces start out as the transparent colour, so that copying a
// cell keyed leaves the background around the ink.
const std::string& FastFontFullSetSjis() {
    // Converted once, on first use, as a function-local static.
    static const std::string sjis = Utf8ToSjis(kFastFontFullSetUtf8);
    return sjis;
}

}  // namespace

cFont::cFont() = default;

cFont::~cFont() { Release(); }

bool cFont::Create(const char* szFace, int nWidth, int nHeight, int nPitchX_, int nPitchY_, uint32_t nPalNum,
                   DDSURFACEDATA* lpWindow, int nThickness, uint32_t nFramePalNum, DDSURFACEDATA* lpIcons,
                   bool bFast) {
    // Releasing first means a repeated Create does not register the font twice or keep old sheets.
    Release();
    cGraphics* g = GfxReady();
    if (!g) return false;
    std::snprintf(m_szFace, sizeof m_szFace, "%s", szFace ? szFace : "");
    m_nWidth = nWidth;
    m_nHeight = nHeight;
    nPitchX = nPitchX_;
    nPitchY = nPitchY_;
    // A palette number above 255 becomes 0. At 8 bits the stored colour is the index itself.
    m_nPalNum = nPalNum > 255 ? 0 : nPalNum;
    m_dwColor = g->Is8Bit() ? m_nPalNum : g->PalPixel(m_nPalNum);
    m_lpWindow = lpWindow;
    m_nThickness = nThickness;
    m_nFramePalNum = nFramePalNum;
    m_lpIcons = lpIcons;
    m_bFast = bFast;
    // A face that cannot be opened leaves the text blank; the game goes on.
    m_Face.Open(m_szFace, nWidth, nHeight);
    g->m_apFonts.push_back(this);
    m_bCreated = true;
    // Only a failure to build the fast sheets makes Create return false, and the font stays
    // created and registered.
    if (m_bFast && !BuildFastFont()) return false;
    return true;
}

void cFont::Release() {
    // The font is released once, so a later Release or the destructor does nothing.
    if (!m_bCreated) return;
    if (cGraphics* g = GfxOrNull()) {
        auto& v = g->m_apFonts;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
    }
    DDReleaseSurface(&m_lpFastFont_Half);
    DDReleaseSurface(&m_lpFastFont_FullAdd);
    m_mapFullAdd.clear();
    m_Face.Close();
    m_bCreated = false;
}

void cFont::Restore() {
    if (!m_bCreated) return;
    if (cGraphics* g = GfxReady()) m_dwColor = g->Is8Bit() ? m_nPalNum : g->PalPixel(m_nPalNum);
    if (m_bFast) BuildFastFont();
}

bool cFont::BuildFastFont() {
    cGraphics* g = GfxReady();
    if (!g) return false;
    DDReleaseSurface(&m_lpFastFont_Half);
    DDReleaseSurface(&m_lpFastFont_FullAdd);
    m_mapFullAdd.clear();
    // Without a pitch there is no grid. The fast font is turned off but this is not treated as a
    // failure.
    if (nPitchX <= 0 || nPitchY <= 0) {
        ReportLog("※フォントクラスで文字間が未設定！");
        m_bFast = false;
        return true;
    }
    // Sixteen by sixteen cells of the pitch size, one for each single-byte code.
    if (!DDCreateSurface(&m_lpFastFont_Half, 16 * nPitchX, 16 * nPitchY, true, 1)) {
        ReportLog("m_lpFastFont_Half Err");
        PostCloseRequest();
        m_bFast = false;
        return false;
    }
    ClearToTransparent(*g, m_lpFastFont_Half);
    // Code c goes to column c % 16 and row c / 16, so 65 lands in column 1, row 4.
    for (int code = 0; code < 256; ++code)
        RenderCell(&m_lpFastFont_Half, (code % 16) * nPitchX, (code / 16) * nPitchY, static_cast<uint16_t>(code),
                   false, true);

    int limitW = g->m_bDirect3D ? 1024 : g->m_BackBuffer.nWidth;
    int limitH = g->m_bDirect3D ? 1024 : g->m_BackBuffer.nHeight;
    // At most 32 columns and 32 rows (30 without Direct3D), within 1024 pixels or the back buffer.
    // A 640×480 buffer with pitch 16 gives 32×30, which is 960 cells.
    m_nFullCols = std::min(limitW / nPitchX, 32);
    m_nFullRows = std::min(limitH / nPitchY, g->m_bDirect3D ? 32 : 30);
    if (m_nFullCols <= 0 || m_nFullRows <= 0 ||
        !DDCreateSurface(&m_lpFastFont_FullAdd, m_nFullCols * nPitchX, m_nFullRows * nPitchY, true, 1)) {
        ReportLog("m_lpFastFont_FullAdd Err");
        PostCloseRequest();
        DDReleaseSurface(&m_lpFastFont_Half);
        m_bFast = false;
        return false;
    }
    ClearToTransparent(*g, m_lpFastFont_FullAdd);
    const std::string& set = FastFontFullSetSjis();
    for (size_t i = 0; i < set.size();) {
        cSjisChar c = SjisCharAt(set, i);
        i += c.length;
        // Single-byte characters in the set are skipped, and filling stops at the first wide
        // character that does not fit.
        if (c.wide && !AddFullChar(c.code)) break;
    }
    return true;
}

bool cFont::AddFullChar(uint16_t code) {
    // Cells are handed out in order and freed only by a rebuild, so the map's size is the next
    // free cell.
    int n = static_cast<int>(m_mapFullAdd.size());
    if (m_lpFastFont_FullAdd.IsEmpty() || n >= m_nFullCols * m_nFullRows) return false;
    // A character already cached keeps its cell and counts as added.
    if (m_mapFullAdd.count(code)) return true;
    // Cell n lies at column n % cols and row n / cols.
    RenderCell(&m_lpFastFont_FullAdd, (n % m_nFullCols) * nPitchX, (n / m_nFullCols) * nPitchY, code, true, true);
    m_mapFullAdd.emplace(code, n);
    return true;
}

// With no pitch set, the face's height is used.
int cFont::LineHeight() const { return nPitchY > 0 ? nPitchY : m_Face.Height(); }

void cFont::RenderGlyph(DDSURFACEDATA* dst, int x, int y, uint16_t code, bool wide, int clipX, int clipY, int clipW,
                        int clipH) {
    const cGlyphBitmap& gl = m_Face.Glyph(SjisToCodePoint(code, wide));
    if (gl.bits.empty() || dst->IsEmpty()) return;
    int x0 = std::max(clipX, 0), y0 = std::max(clipY, 0);
    // The clip is the given rectangle intersected with the surface.
    int x1 = std::min(clipX + clipW, dst->nWidth), y1 = std::min(clipY + clipH, dst->nHeight);
    // Subtracting the glyph's top from the ascent puts the baseline at y plus the ascent.
    int left = x + gl.left, top = y + m_Face.Ascent() - gl.top;
    for (int r = 0; r < gl.rows; ++r) {
        int py = top + r;
        if (py < y0 || py >= y1) continue;
        const uint8_t* bits = &gl.bits[static_cast<size_t>(r) * gl.width];
        for (int c = 0; c < gl.width; ++c) {
            int px = left + c;
            // Every nonzero coverage byte is written in the solid text colour, without blending.
            if (!bits[c] || px < x0 || px >= x1) continue;
            if (dst->IsIndexed())
                dst->IndexRow(py)[px] = static_cast<uint8_t>(m_dwColor);
            else
                dst->Row(py)[px] = m_dwColor;
        }
    }
    dst->Touch();
}

void cFont::RenderCell(DDSURFACEDATA* dst, int cellX, int cellY, uint16_t code, bool wide, bool clipToCell) {
    int x = cellX, y = cellY;
    if (bCentreGlyph) {
        const cGlyphBitmap& gl = m_Face.Glyph(SjisToCodePoint(code, wide));
        // Centres the glyph in the cell: pitch 24 and advance 16 give an offset of 4.
        x = cellX + ((nPitchX - gl.advance) >> 1);
        y = cellY + ((nPitchY - m_Face.Height()) >> 1);
    } else if (!wide) {
        // Half-width glyphs are nudged right by pitchX/8 and down by pitchY/16 − 1; pitch 16 gives
        // +2 and 0.
        x = cellX + nPitchX / 8;
        y = cellY + nPitchY / 16 - 1;
    }
    // Drawing into the sheets is clipped to the cell, so a glyph cannot spill into its neighbour.
    if (clipToCell)
        RenderGlyph(dst, x, y, code, wide, cellX, cellY, nPitchX, nPitchY);
    else
        RenderGlyph(dst, x, y, code, wide, 0, 0, dst->nWidth, dst->nHeight);
}

void cFont::DrawText(DDSURFACEDATA* dst, int x, int y, const char* szText, bool bNoIcons) {
    cGraphics* g = GfxReady();
    if (!g || !dst || !szText || !m_bCreated) return;
    dst = g->Target(dst);
    if (nPitchX > 0)
        DrawGrid(dst, x, y, szText, bNoIcons);
    else
        DrawProportional(dst, x, y, szText);
}

void cFont::DrawTextF(DDSURFACEDATA* dst, int x, int y, const char* szFormat, ...) {
    char buf[1024];
    va_list ap;
    va_start(ap, szFormat);
    // Text longer than 1023 bytes is cut off by vsnprintf.
    std::vsnprintf(buf, sizeof buf, szFormat, ap);
    va_end(ap);
    DrawText(dst, x, y, buf);
}

void cFont::DrawGrid(DDSURFACEDATA* dst, int x, int y, std::string_view text, bool bNoIcons) {
    struct cIcon {
        int x, y, index;
    };
    // Icons are collected and drawn after all the text, so they end up on top.
    std::vector<cIcon> icons;
    bool useIcons = m_lpIcons && !m_lpIcons->IsEmpty() && !bNoIcons;
    bool fast = m_bFast && !m_lpFastFont_Half.IsEmpty();
    int px = x, py = y;
    for (size_t i = 0; i < text.size();) {
        cSjisChar c = SjisCharAt(text, i);
        i += c.length;
        if (!c.wide) {
            // A newline returns to x and moves down one pitch.
            if (c.code == '\n') {
                px = x;
                py += nPitchY;
                continue;
            }
            if (c.code == ' ') {
                px += nPitchX;
                continue;
            }
            if (useIcons && c.code >= 'a' && c.code <= 'z') {
                // Letters a to z become icons 0 to 25 from row 0 of the icon sheet; for example
                // 'c' is read from x = 2·pitchX.
                icons.push_back({px, py, c.code - 'a'});
            } else if (fast) {
                DDBlt(dst, px, py, nPitchX, nPitchY, &m_lpFastFont_Half, (c.code % 16) * nPitchX,
                      (c.code / 16) * nPitchY, 1);
            } else {
                RenderCell(dst, px, py, c.code, false, false);
            }
            px += nPitchX;
            continue;
        }
        // The full-width space only advances the pen.
        if (c.code != kWideSpace) {
            auto it = m_mapFullAdd.end();
            if (fast) {
                it = m_mapFullAdd.find(c.code);
                // A character missing from the sheet is added. If the sheet is full, the glyph is
                // rendered directly.
                if (it == m_mapFullAdd.end() && AddFullChar(c.code)) it = m_mapFullAdd.find(c.code);
            }
            if (it != m_mapFullAdd.end()) {
                int n = it->second;
                DDBlt(dst, px, py, nPitchX, nPitchY, &m_lpFastFont_FullAdd, (n % m_nFullCols) * nPitchX,
                      (n / m_nFullCols) * nPitchY, 1);
            } else {
                RenderCell(dst, px, py, c.code, true, false);
            }
        }
        px += nPitchX;
    }
    for (const cIcon& ic : icons) DDBlt(dst, ic.x, ic.y, nPitchX, nPitchY, m_lpIcons, ic.index * nPitchX, 0, 1);
}

int cFont::LineWidth(std::string_view line) {
    int w = 0;
    for (size_t i = 0; i < line.size();) {
        cSjisChar c = SjisCharAt(line, i);
        i += c.length;
        // Sums the glyph advances for the characters in the line.
        w += m_Face.Glyph(SjisToCodePoint(c.code, c.wide)).advance;
    }
    return w;
}

void cFont::DrawProportional(DDSURFACEDATA* dst, int x, int y, std::string_view text) {
    int line = 0, px = x;
    for (size_t i = 0; i < text.size();) {
        cSjisChar c = SjisCharAt(text, i);
        i += c.length;
        if (!c.wide && c.code == '\n') {
            ++line;
            px = x;
            continue;
        }
        // The line height is taken again for each character, from the pitch or from the face.
        RenderGlyph(dst, px, y + line * LineHeight(), c.code, c.wide, 0, 0, dst->nWidth, dst->nHeight);
        px += m_Face.Glyph(SjisToCodePoint(c.code, c.wide)).advance;
    }
}

FONTSIZE cFont::Measure(const char* szText) {
    FONTSIZE s;
    if (!szText) return s;
    std::string_view text(szText);
    if (nPitchX > 0) {
        // On the grid, the size is the longest line and the line count, each multiplied by the
        // pitch.
        s.cx = SjisLongestLine(text) * nPitchX;
        s.cy = SjisLineCount(text) * nPitchY;
        return s;
    }
    size_t start = 0;
    while (start < text.size()) {
        size_t end = start;
        while (end < text.size()) {
            cSjisChar c = SjisCharAt(text, end);
            if (!c.wide && c.code == '\n') break;
            end += c.length;
        }
        std::string_view line = text.substr(start, end - start);
        if (line.empty()) {
            // An empty line counts as 20 pixels.
            s.cy += 20;
        } else {
            s.cy += LineHeight();
            s.cx = std::max(s.cx, LineWidth(line));
        }
        // Skips the newline, so a trailing newline adds no line; "\n\n" gives two empty lines, 40
        // high.
        start = end + 1;
    }
    return s;
}

void cFont::DrawWindow(DDSURFACEDATA* dst, int x, int y, int w, int h) {
    cGraphics* g = GfxReady();
    if (!g || !dst) return;
    DDSURFACEDATA* t = g->Target(dst);
    // A coordinate of 10000 centres the window on the target surface.
    if (x == 10000) x = (t->nWidth - w) / 2;
    if (y == 10000) y = (t->nHeight - h) / 2;
    DDBltFramed(dst, x, y, w, h, m_lpWindow, m_nThickness, m_nFramePalNum);
}

void cFont::DrawTextWindow(DDSURFACEDATA* dst, int x, int y, int w, int h, const char* szText, bool bNoIcons) {
    cGraphics* g = GfxReady();
    if (!g || !dst) return;
    // A zero width or height is taken from Measure.
    if (w == 0 || h == 0) {
        FONTSIZE s = Measure(szText);
        if (w == 0) w = s.cx;
        if (h == 0) h = s.cy;
    }
    DDSURFACEDATA* t = g->Target(dst);
    if (x == 10000) x = (t->nWidth - w) / 2;
    if (y == 10000) y = (t->nHeight - h) / 2;
    DrawWindow(dst, x, y, w, h);
    // The text starts at the window's top-left corner, with no padding.
    DrawText(dst, x, y, szText, bNoIcons);
}
