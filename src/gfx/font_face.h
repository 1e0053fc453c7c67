// The system font of the port: a face found through fontconfig, rasterised
// by FreeType in monochrome (crisp: the game's texts are drawn unsmoothed).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct cGlyphBitmap {
    int width = 0, rows = 0;
    int left = 0;     // from the pen to the bitmap's left edge
    int top = 0;      // from the baseline up to the bitmap's top row
    int advance = 0;
    std::vector<uint8_t> bits;  // one byte per pixel: 1 ink, 0 none
};

class cFontFace {
public:
    cFontFace();
    ~cFontFace();
    cFontFace(const cFontFace&) = delete;
    cFontFace& operator=(const cFontFace&) = delete;

    // Opens the face that stands for `faceName` (UTF-8 or Shift-JIS) at a
    // cell height of `height` pixels (width 0: the face's own proportions).
    bool Open(const std::string& faceName, int width, int height);
    void Close();
    bool IsOpen() const;

    // The glyph of a code point (0: none); remembered after the first use.
    const cGlyphBitmap& Glyph(uint32_t codePoint);
    int Ascent() const { return ascent_; }
    int Height() const { return height_; }
    const std::string& File() const { return file_; }

private:
    struct cImpl;
    std::unique_ptr<cImpl> impl_;
    int ascent_ = 0;
    int height_ = 0;
    std::string file_;
};

// The installed face that stands for a project's face name: the table of
// Windows faces, then fontconfig's own matching; the default face when the
// name is not installed (logged once per name).
std::string FindFontFile(const std::string& faceNameUtf8, int& faceIndex);
