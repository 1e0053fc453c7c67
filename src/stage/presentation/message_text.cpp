/*
 * Replaces "#C"/"#S" variable references in Shift-JIS text with formatted values, and measures the
 * window a message needs. SubstituteVariables walks the text one character at a time through
 * SjisCharAt, so double-byte characters pass through whole. At each single-byte "#" it calls
 * ReadReference to parse the reference, then either Format writes the value or the reference's own
 * bytes are copied back.
 */
#include "stage/presentation/message_text.h"

#include <algorithm>
#include <cstdlib>

#include "text/sjis_text.h"

namespace {

// Numbers past the variables stay references; this keeps the reading in range.
constexpr int32_t kNumberCap = 1000000;

// A parsed reference: its byte length, set letter, variable number and the options after "_".
struct cReference {
    size_t nLength = 0;    // bytes from "#" on, the closing "." included
    char cSet = 0;         // 'C', 'S' or 0
    int32_t nNumber = 0;
    bool bNumber = false;
    int nWidth = 0;
    bool bPlus = false;
    bool bZeros = false;
};

bool IsDigit(const cSjisChar& c) { return !c.wide && c.code >= '0' && c.code <= '9'; }
bool Is(const cSjisChar& c, char upper) { return !c.wide && (c.code == static_cast<uint8_t>(upper) || c.code == static_cast<uint8_t>(upper + 32)); }

// The reference that starts at the "#" at `pos`.
cReference ReadReference(std::string_view text, size_t pos) {
    cReference r;
    size_t i = pos + 1;
    bool options = false;
    while (i < text.size()) {
        const cSjisChar c = SjisCharAt(text, i);
        if (!options && IsDigit(c)) {
            // The number is capped so that a long run of digits cannot overflow. "#S12" reads 12.
            r.nNumber = std::min(r.nNumber * 10 + (c.code - '0'), kNumberCap);
            r.bNumber = true;
        } else if (!options && (Is(c, 'C') || Is(c, 'S'))) {
            // Clearing bit 0x20 turns 'c' or 's' into upper case.
            r.cSet = static_cast<char>(c.code & ~0x20);
        } else if (!options && !c.wide && c.code == '_') {
            options = true;
        } else if (options && IsDigit(c)) {
            // Each option digit replaces the width, so "_25" gives width 5.
            r.nWidth = c.code - '0';
        } else if (options && Is(c, 'P')) {
            r.bPlus = true;
        } else if (options && Is(c, 'Z')) {
            r.bZeros = true;
        } else {
            // A "." is taken into the reference. Any other character ends it without being taken,
            // and so does the end of the text.
            if (!c.wide && c.code == '.') i += 1;
            break;
        }
        i += static_cast<size_t>(c.length);
    }
    // Example: "#S3_4Z." has length 7.
    r.nLength = i - pos;
    return r;
}

std::string Format(int32_t value, const cReference& r) {
    // Taking the magnitude in long long keeps the most negative int32 in range.
    const long long magnitude = std::llabs(static_cast<long long>(value));
    std::string digits = std::to_string(magnitude);
    // Example: 7 at width 3 becomes "007". Without Z the zeros turn to spaces ("  7"), and the
    // last digit always stays. A sign goes in front of the padding, as in "-  7".
    if (digits.size() < static_cast<size_t>(r.nWidth)) digits.insert(0, static_cast<size_t>(r.nWidth) - digits.size(), '0');
    if (!r.bZeros)
        for (size_t k = 0; k + 1 < digits.size() && digits[k] == '0'; ++k) digits[k] = ' ';
    if (value < 0) return "-" + digits;
    if (r.bPlus) return "+" + digits;
    return digits;
}

}  // namespace

std::string SubstituteVariables(std::string_view text, std::span<const int32_t> common, std::span<const int32_t> stage) {
    std::string out;
    out.reserve(text.size() + 16);
    for (size_t i = 0; i < text.size();) {
        const cSjisChar c = SjisCharAt(text, i);
        if (c.wide || c.code != '#') {
            out.append(text.substr(i, static_cast<size_t>(c.length)));
            i += static_cast<size_t>(c.length);
            continue;
        }
        const cReference r = ReadReference(text, i);
        // A reference with no letter points at the stage set, but it is never known.
        const std::span<const int32_t> set = r.cSet == 'C' ? common : stage;
        // A reference needs a letter, a number below 255 and a slot in its span. "#S300" or a
        // number past the span's end stays as written.
        const bool known = r.cSet != 0 && r.bNumber && r.nNumber < kSubstitutableVariables &&
                           static_cast<size_t>(r.nNumber) < set.size();
        if (known)
            out += Format(set[static_cast<size_t>(r.nNumber)], r);
        else
            out.append(text.substr(i, r.nLength));
        i += r.nLength;
    }
    return out;
}

cWindowSize MessageWindowSize(std::string_view text) {
    // Example: a longest line of 10 characters and 3 lines give 162 x 50. The window is capped at
    // 640 x 480.
    const long long w = static_cast<long long>(SjisLongestLine(text)) * kMessagePitchX + 2;
    const long long h = static_cast<long long>(SjisLineCount(text)) * kMessagePitchY + 2;
    return {static_cast<int32_t>(std::min<long long>(w, kMessageMaxWidth)),
            static_cast<int32_t>(std::min<long long>(h, kMessageMaxHeight))};
}
