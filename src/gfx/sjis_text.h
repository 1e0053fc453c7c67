// Shift-JIS text as the fonts see it: characters, lines and the Unicode
// code point each character is drawn with.
#pragma once

#include <cstdint>
#include <string_view>

#include "data/sjis_text.h"

inline bool IsSjisTrail(uint8_t b) { return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC); }

struct cSjisChar {
    uint16_t code = 0;   // one byte, or lead << 8 | trail
    int length = 0;      // bytes taken (0 at the end)
    bool wide = false;
};

// The character at `pos`: a lead byte followed by a valid trail byte is one
// character; every other byte is one character.
cSjisChar SjisCharAt(std::string_view text, size_t pos);
// The code point a character is drawn with (0 when it has none: control
// codes, lone lead bytes, undecodable pairs).
uint32_t SjisToCodePoint(uint16_t code, bool wide);
// Characters of a text as the fonts draw them (a double-byte character
// counts as one).
int SjisCharacters(std::string_view text);
// Characters per line, as the grid counts them.
int SjisLineCount(std::string_view text);
int SjisLongestLine(std::string_view text);
