// Default texts of new records are written in this program's sources as
// UTF-8; records keep texts as the Shift-JIS bytes the files hold.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

std::string SjisText(std::string_view utf8);

// The first byte of a double-byte Shift-JIS character. Names and texts are
// walked with it wherever a second byte must not be read on its own (it may
// be "\\" or a letter).
inline bool IsSjisLead(uint8_t b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }
