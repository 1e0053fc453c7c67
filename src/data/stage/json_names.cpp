/*
 * Carries command kind names through the JSON form as one-element text lists. On output, the UTF-8
 * name is written in Shift JIS under the key with a "$" prefix. On input, the list under the key
 * is read back and converted to UTF-8. Every other I/O mode leaves both calls doing nothing.
 */
#include "data/stage/json_names.h"

#include <vector>

#include "data/record_io.h"
#include "text/sjis_text.h"

void PutNameComment(cRecordIO& io, const char* key, std::string_view utf8Name) {
    if (io.Mode() != eRecordIOMode::JsonOut || utf8Name.empty()) return;
    std::vector<std::string> names{Utf8ToSjis(utf8Name)};
    io.TextList((std::string("$") + key).c_str(), names);
}

std::optional<std::string> TakeName(cRecordIO& io, const char* key) {
    if (io.Mode() != eRecordIOMode::JsonIn) return std::nullopt;
    std::vector<std::string> names;
    io.TextList(key, names);
    if (names.empty()) return std::nullopt;
    // With two names or more, the record is refused and no name is returned, so the caller keeps
    // its stored number.
    if (names.size() != 1) {
        io.Reject(std::string("\"") + key + "\" holds one name");
        return std::nullopt;
    }
    return SjisToUtf8(names[0]);
}
