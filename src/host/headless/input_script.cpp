/*
 * Parses an input script into frame ranges, each holding keyboard keys, controller buttons and
 * controller directions from its first to its last frame. Per-frame queries scan every range, so
 * overlapping ranges combine. A non-blank line is "frames keys": one frame or first-last, then
 * names joined with +; "#" starts a comment. Load reads the whole file and gives it to Parse,
 * which clears any earlier script and stops at the first bad line, naming that line.
 */
#include "host/headless/input_script.h"

#include <cstdint>
#include <fstream>
#include <sstream>

#include "host/vk_codes.h"

namespace host {

namespace {

// Only 1 to 12 decimal digits with a value of at least 1 pass, so frame 0, signs and spaces are
// rejected; "007" reads as 7.
bool ParseFrame(const std::string& s, long& out) {
    if (s.empty() || s.size() > 12) return false;
    long v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    out = v;
    return v >= 1;
}

// Matching ignores case. Bits 1, 2, 4 and 8 stand for left, right, up and down; 0 tells the caller
// to try a button number.
unsigned PadDirection(const std::string& name) {
    std::string lower;
    for (char c : name) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (lower == "left") return 1;
    if (lower == "right") return 2;
    if (lower == "up") return 4;
    if (lower == "down") return 8;
    return 0;
}

}  // namespace

bool InputScript::Parse(const std::string& text, std::string& error) {
    ranges_.clear();
    usesPad_ = false;
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        // The comment is cut before splitting, so "10 Space # jump" parses. A trailing \r from
        // CRLF files is whitespace to >> and disappears.
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string frames, keys, extra;
        if (!(words >> frames)) continue;
        auto fail = [&](const std::string& why) {
            error = "input script line " + std::to_string(lineNo) + ": " + why;
            return false;
        };
        if (!(words >> keys)) return fail("no keys after the frames");
        // A line has exactly two words; keys written with spaces between them are an error.
        if (words >> extra) return fail("unexpected text \"" + extra + "\" (join keys with +)");
        Range r;
        auto dash = frames.find('-');
        // With no dash, substr takes the whole word. "10-" and "-5" fail because one side is
        // empty.
        if (!ParseFrame(frames.substr(0, dash), r.first)) return fail("bad frame \"" + frames + "\"");
        r.last = r.first;
        if (dash != std::string::npos && !ParseFrame(frames.substr(dash + 1), r.last))
            return fail("bad frame \"" + frames + "\"");
        if (r.last < r.first) return fail("range ends before it starts");
        size_t start = 0;
        // "Left+Pad:3+Pad:up", for example, gives one key, button 3 and the up bit.
        while (start <= keys.size()) {
            size_t plus = keys.find('+', start);
            std::string name = keys.substr(start, plus == std::string::npos ? std::string::npos : plus - start);
            // "Pad:" with nothing after it falls through to the key lookup.
            if (name.size() > 4 && (name.compare(0, 4, "Pad:") == 0 || name.compare(0, 4, "pad:") == 0)) {
                long button = 0;
                std::string num = name.substr(4);
                if (unsigned dir = PadDirection(num)) {
                    r.padDirs |= dir;
                } else {
                    // Buttons are one or two digits no higher than 31, so each fits a bit of
                    // PadButtons' 32-bit mask.
                    bool digits = !num.empty() && num.size() < 3;
                    for (char c : num) digits = digits && c >= '0' && c <= '9';
                    if (!digits || (button = std::stol(num)) > 31)
                        return fail("bad controller button \"" + name + "\"");
                    r.padButtons.push_back(static_cast<int>(button));
                }
                usesPad_ = true;
            } else {
                int code = vk::FromName(name);
                if (code < 0) return fail("unknown key \"" + name + "\"");
                r.keys.push_back(code);
            }
            if (plus == std::string::npos) break;
            start = plus + 1;
        }
        // Ranges keep file order, and duplicate or overlapping ones are kept as written.
        ranges_.push_back(std::move(r));
    }
    return true;
}

bool InputScript::Load(const std::string& path, std::string& error) {
    // Binary mode hands the bytes to Parse unchanged.
    std::ifstream f(path, std::ios::binary);
    if (!f) {
        error = "cannot read the input script " + path;
        return false;
    }
    std::stringstream ss;
    ss << f.rdbuf();
    return Parse(ss.str(), error);
}

bool InputScript::IsKeyDown(long frame, int code) const {
    for (const Range& r : ranges_)
        if (frame >= r.first && frame <= r.last)
            for (int k : r.keys)
                if (k == code) return true;
    return false;
}

uint32_t InputScript::PadButtons(long frame) const {
    uint32_t bits = 0;
    for (const Range& r : ranges_)
        if (frame >= r.first && frame <= r.last)
            for (int b : r.padButtons) bits |= 1u << b;
    return bits;
}

void InputScript::PadAxes(long frame, uint32_t& x, uint32_t& y) const {
    unsigned dirs = 0;
    for (const Range& r : ranges_)
        if (frame >= r.first && frame <= r.last) dirs |= r.padDirs;
    // When both directions of an axis are held, left beats right and up beats down. Axes rest at
    // 32767 and reach 0 and 65535 at the ends.
    x = (dirs & 1) ? 0 : (dirs & 2) ? 65535 : 32767;
    y = (dirs & 4) ? 0 : (dirs & 8) ? 65535 : 32767;
}

}  // namespace host
