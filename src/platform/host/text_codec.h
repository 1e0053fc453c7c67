// Shift-JIS (code page 932) <-> UTF-8. Game texts stay as stored; they are
// converted only where they meet the desktop: display, file names, logs.
#pragma once

#include <string>
#include <string_view>

namespace host {

// Undecodable bytes become U+FFFD; the conversion never fails.
std::string SjisToUtf8(std::string_view sjis);
// Characters without a CP932 form become '?'.
std::string Utf8ToSjis(std::string_view utf8);
// True when `text` is well-formed UTF-8.
bool IsValidUtf8(std::string_view text);
// UTF-8 as it stands when well-formed, otherwise taken as Shift-JIS and converted.
std::string ToUtf8Lenient(std::string_view text);

}  // namespace host
