/*
 * Resolves a project's face name to an installed font file and renders that face's glyphs as
 * one-byte-per-pixel monochrome bitmaps. FindFontFile maps Windows names through kAliases, asks
 * fontconfig for an exact family match, falls back to kDefaultFamily and then to a
 * Japanese-language match, and caches the outcome per requested name. cFontFace::Open takes that
 * file, opens it with the FreeType library that Library() creates once and shares, and sizes it so
 * that the cell height covers ascent plus descent. Glyph needs a successful Open first, and caches
 * each code point until Close (which Open also calls) drops the cache and the face.
 */
#include "gfx/font_face.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cctype>
#include <map>
#include <set>

#include "core/log.h"
#include "text/sjis_text.h"

namespace {

// The family tried when the requested name matches nothing.
constexpr const char* kDefaultFamily = "IPAGothic";

// Windows face names of the projects and the free faces that stand for them.
struct cFaceAlias {
    const char* windows;
    const char* family;
};
constexpr cFaceAlias kAliases[] = {
    {"ＭＳ ゴシック", "IPAGothic"},   {"MS Gothic", "IPAGothic"},     {"ＭＳ Ｐゴシック", "IPAPGothic"},
    {"MS PGothic", "IPAPGothic"},    {"ＭＳ ＵＩ Gothic", "IPAPGothic"}, {"MS UI Gothic", "IPAPGothic"},
    {"ＭＳ 明朝", "IPAMincho"},       {"MS Mincho", "IPAMincho"},     {"ＭＳ Ｐ明朝", "IPAPMincho"},
    {"MS PMincho", "IPAPMincho"},    {"メイリオ", "IPAPGothic"},      {"Meiryo", "IPAPGothic"},
};

// Byte by byte; the unsigned char cast keeps bytes above 127 from reaching std::tolower as
// negative values.
std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Created on the first call and shared by every face; null when FreeType fails to start, so
// callers must check it (Open does).
FT_Library Library() {
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        if (FT_Init_FreeType(&l) != 0) l = nullptr;
        return l;
    }();
    return lib;
}

// fontconfig always answers with something; only an answer whose family is
// the one asked for counts as found.
bool MatchFamily(const std::string& family, std::string& file, int& index) {
    if (!FcInit()) return false;
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
    if (!pat) return false;
    // The configuration and default substitutions must run on the pattern before FcFontMatch,
    // which returns the best candidate rather than failing.
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, pat, &result);
    FcPatternDestroy(pat);
    if (!match) return false;
    bool found = false;
    FcChar8* fam = nullptr;
    // A font can carry several family names, and any one of them equal case-insensitively counts:
    // asking for "ipagothic" accepts a font listing "IPAGothic".
    for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &fam) == FcResultMatch; ++i)
        if (Lower(reinterpret_cast<const char*>(fam)) == Lower(family)) found = true;
    FcChar8* path = nullptr;
    if (found && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) {
        file = reinterpret_cast<const char*>(path);
        // Preset to 0 so that a pattern without FC_INDEX opens the file's first face.
        index = 0;
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
    } else {
        // A family match without a file path is treated as not found.
        found = false;
    }
    FcPatternDestroy(match);
    return found;
}

}  // namespace

// Every outcome is cached under the name as asked, fallbacks and an empty path included, so a
// missing name is logged once and never matched again.
std::string FindFontFile(const std::string& faceNameUtf8, int& faceIndex) {
    static std::map<std::string, std::pair<std::string, int>> cache;
    auto it = cache.find(faceNameUtf8);
    if (it != cache.end()) {
        faceIndex = it->second.second;
        return it->second.first;
    }
    std::string family = faceNameUtf8;
    // Names absent from the table pass to fontconfig unchanged.
    for (const cFaceAlias& a : kAliases)
        if (faceNameUtf8 == a.windows) family = a.family;
    std::string file;
    int index = 0;
    // An empty name goes straight to the default family.
    if (family.empty() || !MatchFamily(family, file, index)) {
        ReportLog("フォント「%s」がありません。%s で代用します", faceNameUtf8.c_str(), kDefaultFamily);
        if (!MatchFamily(kDefaultFamily, file, index)) {
            // Last resort: whatever fontconfig offers for Japanese text.
            MatchFamily(":lang=ja", file, index);
        }
    }
    cache[faceNameUtf8] = {file, index};
    faceIndex = index;
    return file;
}

struct cFontFace::cImpl {
    FT_Face face = nullptr;
    // std::map keeps its elements in place across insertions, so a reference returned by Glyph
    // stays valid until Close clears the map.
    std::map<uint32_t, cGlyphBitmap> glyphs;
    // Returned for a closed face or code point 0; it is never filled.
    cGlyphBitmap empty;
};

cFontFace::cFontFace() : impl_(std::make_unique<cImpl>()) {}

cFontFace::~cFontFace() { Close(); }

bool cFontFace::IsOpen() const { return impl_->face != nullptr; }

void cFontFace::Close() {
    if (impl_->face) FT_Done_Face(impl_->face);
    impl_->face = nullptr;
    impl_->glyphs.clear();
}

bool cFontFace::Open(const std::string& faceName, int width, int height) {
    // Close runs first, so a failed Open leaves the object closed; ascent_ starts equal to height_
    // for that case.
    Close();
    // A height of 0 or less becomes 16.
    height_ = height > 0 ? height : 16;
    ascent_ = height_;
    int index = 0;
    file_ = FindFontFile(ToUtf8Lenient(faceName), index);
    if (file_.empty() || !Library()) {
        ReportLog("フォントを開けません: %s", faceName.c_str());
        return false;
    }
    if (FT_New_Face(Library(), file_.c_str(), index, &impl_->face) != 0) {
        impl_->face = nullptr;
        ReportLog("フォントを開けません: %s", file_.c_str());
        return false;
    }
    FT_Face f = impl_->face;
    // The cell height asked of the font covers ascent and descent together
    // (a positive height in the project's font settings means the cell).
    long em = f->units_per_EM > 0 ? f->units_per_EM : 1000;
    long asc = f->ascender, desc = -f->descender;
    long cell = asc + desc > 0 ? asc + desc : em;
    // Rounded pixels per em that make ascent plus descent fill the cell: em 1000, ascender 1100,
    // descender -300 gives cell 1400, and height 16 gives (16000 + 700) / 1400 = 11.
    int ppemY = static_cast<int>((static_cast<long>(height_) * em + cell / 2) / cell);
    if (ppemY < 1) ppemY = 1;
    // Width 8 asks for 16 pixels per em horizontally, so that a half-width advance is about 8.
    int ppemX = width > 0 ? width * 2 : ppemY;  // a width asks for the average (half-width) advance
    // Faces holding only bitmap strikes can refuse a scalable size; their first strike is taken
    // instead.
    if (FT_Set_Pixel_Sizes(f, static_cast<FT_UInt>(ppemX), static_cast<FT_UInt>(ppemY)) != 0 && f->num_fixed_sizes > 0)
        FT_Select_Size(f, 0);
    // With the numbers above: (1100 * 11 + 700) / 1000 = 12; the clamp keeps the baseline inside
    // the cell.
    ascent_ = static_cast<int>((asc * ppemY + cell / 2) / em);
    if (ascent_ > height_) ascent_ = height_;
    return true;
}

const cGlyphBitmap& cFontFace::Glyph(uint32_t cp) {
    if (!impl_->face || cp == 0) return impl_->empty;
    auto it = impl_->glyphs.find(cp);
    if (it != impl_->glyphs.end()) return it->second;
    cGlyphBitmap g;
    FT_Face f = impl_->face;
    // A code point without a glyph (index 0) still gets an empty entry cached, so the lookup is
    // not repeated.
    FT_UInt gi = FT_Get_Char_Index(f, cp);
    if (gi != 0 && FT_Load_Glyph(f, gi, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) == 0) {
        FT_GlyphSlot s = f->glyph;
        // Renders explicitly whenever loading left an outline in the slot.
        if (s->format != FT_GLYPH_FORMAT_BITMAP) FT_Render_Glyph(s, FT_RENDER_MODE_MONO);
        const FT_Bitmap& b = s->bitmap;
        g.width = static_cast<int>(b.width);
        g.rows = static_cast<int>(b.rows);
        g.left = s->bitmap_left;
        g.top = s->bitmap_top;
        // FreeType advances are 26.6 fixed point; adding 32, half a pixel, rounds: 928 becomes
        // (928 + 32) >> 6 = 15.
        g.advance = static_cast<int>((s->advance.x + 32) >> 6);
        g.bits.assign(static_cast<size_t>(g.width) * g.rows, 0);
        for (int y = 0; y < g.rows; ++y) {
            // Rows are addressed through the pitch, since a row's bytes can exceed its pixel
            // width.
            const unsigned char* row = b.buffer + static_cast<long>(y) * b.pitch;
            for (int x = 0; x < g.width; ++x) {
                // Mono rows pack eight pixels per byte, most significant bit first: x = 10 reads
                // byte 1, bit 5. Any other pixel mode counts a byte of 128 or more as ink.
                bool on = b.pixel_mode == FT_PIXEL_MODE_MONO ? ((row[x >> 3] >> (7 - (x & 7))) & 1)
                                                             : (row[x] >= 128);
                g.bits[static_cast<size_t>(y) * g.width + x] = on ? 1 : 0;
            }
        }
    }
    // emplace returns the stored element, so the reference points into the cache rather than at
    // the local g.
    return impl_->glyphs.emplace(cp, std::move(g)).first->second;
}
