/*
 * Converts Shift-JIS text to UTF-8 and appends it to `out` as a double-quoted JSON string.
 */
#include "text/json_string.h"

#include <cstdio>

#include "text/sjis_text.h"

void AppendJsonString(std::string& out, std::string_view sjis) {
    out += '"';
    for (char ch : SjisToUtf8(sjis)) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += ch;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c < 0x20) {
            char b[8];
            std::snprintf(b, sizeof b, "\\u%04x", c);
            out += b;
        } else {
            out += ch;
        }
    }
    out += '"';
}
