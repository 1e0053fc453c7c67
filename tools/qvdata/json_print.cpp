/*
 * Formats JSON for reading. Each value is first tried on one line within the width left on the
 * current line. If it does not fit, it is opened with one member per line, indented by two more
 * spaces, and each member gets the same choice recursively. Inline builds the one-line form and
 * returns "" as soon as it passes its limit. Write makes the choice and keeps track of the columns
 * already used by the indent and the key.
 */
#include "json_print.h"

namespace qvdata {

namespace {

// The strict error handler makes dump throw on strings that are not valid UTF-8, instead of
// replacing the bad bytes.
std::string Scalar(const Json& v) { return v.dump(-1, ' ', false, Json::error_handler_t::strict); }

// The value on one line, or "" when it would pass `limit` characters.
std::string Inline(const Json& v, size_t limit) {
    if (!v.is_structured()) return Scalar(v);
    std::string out = v.is_object() ? "{" : "[";
    bool first = true;
    for (auto it = v.begin(); it != v.end(); ++it) {
        if (!first) out += ", ";
        first = false;
        if (v.is_object()) out += Scalar(Json(it.key())) + ": ";
        std::string inner = Inline(*it, limit);
        // Only a structured value can come back empty from Inline, because Scalar always gives at
        // least one character. The empty result passes up so the whole container fails to fit.
        if (inner.empty() && it->is_structured()) return "";
        out += inner;
        if (out.size() > limit) return "";
    }
    out += v.is_object() ? "}" : "]";
    return out.size() > limit ? "" : out;
}

// `used`: columns already taken on the current line (indent and key).
void Write(const Json& v, size_t indent, size_t used, size_t width, std::string& out) {
    // Worked example: with width 100, an indent of 4 and the key "\"name\": " (8 characters), used
    // is 12 and room is 88.
    size_t room = width > used ? width - used : 0;
    std::string line = Inline(v, room);
    if (!line.empty() || !v.is_structured()) {
        // A scalar is written even if it is longer than room. Only containers are split.
        out += line.empty() ? Scalar(v) : line;
        return;
    }
    bool object = v.is_object();
    out += object ? "{\n" : "[\n";
    std::string pad(indent + 2, ' ');
    size_t i = 0;
    for (auto it = v.begin(); it != v.end(); ++it, ++i) {
        out += pad;
        size_t used = indent + 2;
        if (object) {
            std::string key = Scalar(Json(it.key())) + ": ";
            out += key;
            used += key.size();
        }
        Write(*it, indent + 2, used, width, out);
        // Every member except the last gets a trailing comma.
        out += i + 1 < v.size() ? ",\n" : "\n";
    }
    out += std::string(indent, ' ') + (object ? "}" : "]");
}

}  // namespace

std::string PrettyJson(const Json& value, size_t width) {
    std::string out;
    Write(value, 0, 0, width, out);
    out += '\n';
    return out;
}

}  // namespace qvdata
