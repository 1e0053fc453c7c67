// The text of a message: variable references replaced by values, and the
// window the text needs in the message font's character grid.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// Variables a reference can show: "#C<n>" the common variables, "#S<n>" the
// stage variables, n from 0 to 254.
inline constexpr int kSubstitutableVariables = 255;

// Replaces every well-formed reference of `text` (Shift-JIS) by the value it
// names. A reference is "#", then the variable ("C" or "S" and its number,
// in any order) and, after "_", options: a digit sets the width (the last
// one counts), "P" a plus sign, "Z" zeros in front instead of spaces; a "."
// right after it is part of it. Other references stay as they are. A byte
// that is the second byte of a double-byte character is never taken for
// "#" or an option.
std::string SubstituteVariables(std::string_view text, std::span<const int32_t> common, std::span<const int32_t> stage);

// The message font's character grid, and the largest window a message gets:
// a longer text is cut to the screen.
inline constexpr int kMessagePitchX = 16;
inline constexpr int kMessagePitchY = 16;
inline constexpr int kMessageMaxWidth = 640;
inline constexpr int kMessageMaxHeight = 480;

struct cWindowSize {
    int32_t nWidth = 0;
    int32_t nHeight = 0;
    bool operator==(const cWindowSize&) const = default;
};

// The window of a message text: the text measured in the grid, one dot of
// margin on each side, at most the screen.
cWindowSize MessageWindowSize(std::string_view text);
