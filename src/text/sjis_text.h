// text: the one module for the game's Shift-JIS (code page 932) texts, at the
// bottom of every layer. Game texts stay as the bytes the files hold; they are
// walked here (lead bytes, characters, lines) and converted only where they
// meet the desktop (display, file names, logs).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// ---- walking Shift-JIS bytes ----

// The first byte of a double-byte character. Names and texts are walked with
// it wherever a second byte must not be read on its own (it may be "\\" or a
// letter).
inline bool IsSjisLead(uint8_t b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }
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

// ---- conversion at the edges ----

// Undecodable bytes become U+FFFD; the conversion never fails.
std::string SjisToUtf8(std::string_view sjis);
// Characters without a CP932 form become '?'. Texts written in this program's
// sources (UTF-8) become game texts this way.
std::string Utf8ToSjis(std::string_view utf8);
// True when `text` is well-formed UTF-8.
bool IsValidUtf8(std::string_view text);
// UTF-8 as it stands when well-formed, otherwise taken as Shift-JIS and converted.
std::string ToUtf8Lenient(std::string_view text);
