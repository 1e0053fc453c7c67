/*
 * Walks Shift-JIS text one character at a time and gives the code points the fonts draw.
 * Double-byte codes are decoded through SjisToUtf8 when first asked for and kept in a 65536-entry
 * table allocated on first use; single bytes map by fixed ranges. The line and character counts
 * all step with SjisCharAt, so a pair's second byte is never taken as a character of its own.
 */
#include "text/sjis_text.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

namespace {

// Decoded lazily, one double-byte code at a time, and remembered.
class cWideTable {
public:
    uint32_t Get(uint16_t code) {
        if (!table_) {
            table_ = std::make_unique<std::array<uint32_t, 65536>>();
            table_->fill(kUnknown);
        }
        uint32_t& v = (*table_)[code];
        // Codes that decode to nothing are stored as 0, so they are not decoded again either.
        if (v == kUnknown) v = Decode(code);
        return v;
    }

private:
    static constexpr uint32_t kUnknown = 0xFFFFFFFFu;

    static uint32_t Decode(uint16_t code) {
        char bytes[2] = {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
        std::string u = SjisToUtf8(std::string_view(bytes, 2));
        const unsigned char* p = reinterpret_cast<const unsigned char*>(u.data());
        uint32_t cp = 0;
        // Rebuilds one code point from the UTF-8 bytes; any other length, such as two replacement
        // characters for a bad pair, leaves 0.
        if (u.size() == 2 && (p[0] & 0xE0) == 0xC0) cp = ((p[0] & 0x1Fu) << 6) | (p[1] & 0x3Fu);
        else if (u.size() == 3 && (p[0] & 0xF0) == 0xE0) cp = ((p[0] & 0x0Fu) << 12) | ((p[1] & 0x3Fu) << 6) | (p[2] & 0x3Fu);
        else if (u.size() == 4 && (p[0] & 0xF8) == 0xF0)
            cp = ((p[0] & 0x07u) << 18) | ((p[1] & 0x3Fu) << 12) | ((p[2] & 0x3Fu) << 6) | (p[3] & 0x3Fu);
        // U+FFFD means iconv could not decode the pair, which is reported as 0, no character.
        return cp == 0xFFFD ? 0 : cp;
    }

    std::unique_ptr<std::array<uint32_t, 65536>> table_;
};

cWideTable& WideTable() {
    static cWideTable table;
    return table;
}

}  // namespace

cSjisChar SjisCharAt(std::string_view text, size_t pos) {
    cSjisChar c;
    if (pos >= text.size()) return c;
    uint8_t b = static_cast<uint8_t>(text[pos]);
    if (IsSjisLead(b) && pos + 1 < text.size() && IsSjisTrail(static_cast<uint8_t>(text[pos + 1]))) {
        c.code = static_cast<uint16_t>((b << 8) | static_cast<uint8_t>(text[pos + 1]));
        c.length = 2;
        c.wide = true;
        return c;
    }
    c.code = b;
    c.length = 1;
    return c;
}

uint32_t SjisToCodePoint(uint16_t code, bool wide) {
    if (wide) return WideTable().Get(code);
    if (code == 0x5C) return 0xA5;  // the Japanese code page shows a yen sign here
    if (code >= 0x20 && code <= 0x7E) return code;
    // Half-width katakana: 0xA1 gives U+FF61 and 0xDF gives U+FF9F.
    if (code >= 0xA1 && code <= 0xDF) return 0xFF61 + (code - 0xA1);
    return 0;
}

int SjisLineCount(std::string_view text) {
    if (text.empty()) return 0;
    int lines = 1;
    for (size_t i = 0; i < text.size();) {
        cSjisChar c = SjisCharAt(text, i);
        // A newline as the last byte starts no line: "a\n" counts 1 line, "a\nb" counts 2.
        if (!c.wide && c.code == '\n' && i + 1 < text.size()) ++lines;
        i += c.length;
    }
    return lines;
}

int SjisLongestLine(std::string_view text) {
    int best = 0, n = 0;
    for (size_t i = 0; i < text.size();) {
        cSjisChar c = SjisCharAt(text, i);
        if (!c.wide && c.code == '\n') {
            n = 0;
        } else if (++n > best) {
            best = n;
        }
        i += c.length;
    }
    return best;
}

int SjisCharacters(std::string_view text) {
    int n = 0;
    // Each step moves on by the character's length, never less than one byte; "A" followed by a
    // double-byte pair counts 2.
    for (size_t i = 0; i < text.size(); ++n) i += static_cast<size_t>(std::max(1, SjisCharAt(text, i).length));
    return n;
}
