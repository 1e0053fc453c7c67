// cFont: one text style of the game (Shift-JIS text in a character grid or
// proportional), with the optional fast-font glyph caches.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "gfx/dd.h"
#include "gfx/font_face.h"

struct FONTSIZE {
    int cx = 0;
    int cy = 0;
};

class cFont {
public:
    cFont();
    ~cFont();
    cFont(const cFont&) = delete;
    cFont& operator=(const cFont&) = delete;

    bool Create(const char* szFace, int nWidth, int nHeight, int nPitchX, int nPitchY, uint32_t nPalNum,
                DDSURFACEDATA* lpWindow, int nThickness, uint32_t nFramePalNum, DDSURFACEDATA* lpIcons, bool bFast);
    void Release();
    // Re-creates the glyph surfaces after the layer restored its surfaces.
    void Restore();

    void DrawText(DDSURFACEDATA* dst, int x, int y, const char* szText, bool bNoIcons = false);
    void DrawTextF(DDSURFACEDATA* dst, int x, int y, const char* szFormat, ...) __attribute__((format(printf, 5, 6)));
    FONTSIZE Measure(const char* szText);
    void DrawWindow(DDSURFACEDATA* dst, int x, int y, int w, int h);
    void DrawTextWindow(DDSURFACEDATA* dst, int x, int y, int w, int h, const char* szText, bool bNoIcons = false);

    // Characters held in the full-width glyph cache.
    int CachedCount() const { return static_cast<int>(m_mapFullAdd.size()); }
    bool IsCreated() const { return m_bCreated; }

    char m_szFace[260] = "";
    int m_nWidth = 0;
    int m_nHeight = 0;
    int nPitchX = 0;
    int nPitchY = 0;
    uint32_t m_nPalNum = 0;
    uint32_t m_dwColor = 0;          // the text colour as stored pixels (index at 8 bits)
    DDSURFACEDATA* m_lpWindow = nullptr;
    int m_nThickness = 0;
    uint32_t m_nFramePalNum = 0;
    DDSURFACEDATA* m_lpIcons = nullptr;
    bool bCentreGlyph = false;
    bool m_bFast = false;
    DDSURFACEDATA m_lpFastFont_Half;
    DDSURFACEDATA m_lpFastFont_FullAdd;
    int m_nFullCols = 0;
    int m_nFullRows = 0;

private:
    bool BuildFastFont();
    bool AddFullChar(uint16_t code);
    // Draws the glyph of a character into a surface, clipped to `clip*`.
    void RenderGlyph(DDSURFACEDATA* dst, int x, int y, uint16_t code, bool wide, int clipX, int clipY, int clipW,
                     int clipH);
    void RenderCell(DDSURFACEDATA* dst, int cellX, int cellY, uint16_t code, bool wide, bool clipToCell);
    void DrawGrid(DDSURFACEDATA* dst, int x, int y, std::string_view text, bool bNoIcons);
    void DrawProportional(DDSURFACEDATA* dst, int x, int y, std::string_view text);
    int LineWidth(std::string_view line);
    int LineHeight() const;

    bool m_bCreated = false;
    cFontFace m_Face;
    std::map<uint16_t, int> m_mapFullAdd;  // character -> cell
};

// The full-width characters pre-rendered into every fast font, in order.
extern const char* const kFastFontFullSetUtf8;
