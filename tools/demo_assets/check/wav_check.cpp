/*
 * Parses a RIFF WAVE buffer. It checks the RIFF size and walks the chunks, keeping the last fmt
 * and data chunks seen. It then checks the format's limits, frame alignment, peak level and
 * duration. A structural or format fault ends the check, while level and length problems are only
 * added.
 */
#include <algorithm>
#include <cstdlib>
#include <string>

#include "check/checks.h"

namespace check {
namespace {
uint32_t Le32(const Bytes& b, size_t at) { return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24); }
uint16_t Le16(const Bytes& b, size_t at) { return static_cast<uint16_t>(b[at] | (b[at + 1] << 8)); }
bool Tag(const Bytes& b, size_t at, const char* t) { return at + 4 <= b.size() && b[at] == t[0] && b[at + 1] == t[1] && b[at + 2] == t[2] && b[at + 3] == t[3]; }
}  // namespace

void CheckWav(const std::string& name, const Bytes& b, Problems& out) {
    if (b.size() < 12 || !Tag(b, 0, "RIFF") || !Tag(b, 8, "WAVE")) {
        out.Add(name, "not a RIFF WAVE file");
        return;
    }
    // The RIFF size excludes the 8-byte RIFF header itself.
    if (Le32(b, 4) + 8 != b.size()) out.Add(name, "RIFF size does not match the file");
    size_t at = 12;
    bool haveFormat = false, haveData = false;
    int channels = 0, bits = 0, align = 0;
    uint32_t rate = 0;
    size_t dataAt = 0, dataLen = 0;
    while (at + 8 <= b.size()) {
        uint32_t len = Le32(b, at + 4);
        if (at + 8 + len > b.size()) {
            out.Add(name, "a chunk runs past the end of the file");
            return;
        }
        if (Tag(b, at, "fmt ")) {
            if (len < 16) {
                out.Add(name, "format chunk too short");
                return;
            }
            if (Le16(b, at + 8) != 1) out.Add(name, "not PCM (format tag " + std::to_string(Le16(b, at + 8)) + ")");
            channels = Le16(b, at + 10);
            rate = Le32(b, at + 12);
            align = Le16(b, at + 20);
            bits = Le16(b, at + 22);
            haveFormat = true;
        } else if (Tag(b, at, "data")) {
            dataAt = at + 8;
            dataLen = len;
            haveData = true;
        }
        // Chunks are padded to an even length, so an odd length skips one extra byte.
        at += 8 + len + (len & 1);
    }
    if (!haveFormat || !haveData) {
        out.Add(name, "missing the format or the data chunk");
        return;
    }
    // The block align must equal the frame size; for example, 16-bit stereo gives 4.
    if ((channels != 1 && channels != 2) || (bits != 8 && bits != 16) || align != channels * bits / 8 || rate < 8000 || rate > 48000) {
        out.Add(name, "unusual format: " + std::to_string(channels) + " channels, " + std::to_string(bits) + " bits, " + std::to_string(rate) + " Hz");
        return;
    }
    if (dataLen == 0 || dataLen % align != 0) out.Add(name, "data length is not a whole number of frames");
    int peak = 0;
    if (bits == 16)
        for (size_t i = 0; i + 1 < dataLen; i += 2) peak = std::max(peak, std::abs(static_cast<int16_t>(Le16(b, dataAt + i))));
    else
        for (size_t i = 0; i < dataLen; ++i) peak = std::max(peak, std::abs(b[dataAt + i] - 128) * 256);
    // A peak below 1000 out of 32767 counts as silent.
    if (peak < 1000) out.Add(name, "is silent");
    // Worked example: 88200 bytes of 16-bit mono at 22050 Hz (align 2) is 2 seconds.
    double seconds = double(dataLen) / (rate * align);
    if (seconds > 4.0) out.Add(name, "a sound effect of " + std::to_string(seconds) + " s is too long");
}

}  // namespace check
