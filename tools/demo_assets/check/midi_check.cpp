/*
 * Walks a standard MIDI file: the header, then each MTrk chunk in order, decoding delta times and
 * events with running status. It counts notes and tempo events and pairs note-ons with note-offs
 * per channel and key. It also compares each track's final tick with the first track's. Structural
 * faults stop the walk with one problem, while content faults are collected as the walk continues.
 */
#include <map>
#include <string>

#include "check/checks.h"

namespace check {
namespace {

// Big-endian reads; callers check the bounds first.
uint32_t Be32(const Bytes& b, size_t at) { return (static_cast<uint32_t>(b[at]) << 24) | (b[at + 1] << 16) | (b[at + 2] << 8) | b[at + 3]; }
uint16_t Be16(const Bytes& b, size_t at) { return static_cast<uint16_t>((b[at] << 8) | b[at + 1]); }

// Reads a variable-length quantity of 7 bits per byte, where a set high bit means more bytes
// follow; for example, 0x81 0x00 gives 128. It advances at and fails at end or after four bytes.
bool VarLen(const Bytes& b, size_t& at, size_t end, uint32_t& value) {
    value = 0;
    for (int i = 0; i < 4; ++i) {
        if (at >= end) return false;
        uint8_t c = b[at++];
        value = (value << 7) | (c & 0x7F);
        if (!(c & 0x80)) return true;
    }
    return false;  // more than four bytes
}

}  // namespace

void CheckMidi(const std::string& name, const Bytes& b, Problems& out) {
    // 22 bytes covers the 14-byte header plus one 8-byte track header.
    if (b.size() < 22 || b[0] != 'M' || b[1] != 'T' || b[2] != 'h' || b[3] != 'd' || Be32(b, 4) != 6) {
        out.Add(name, "not a standard MIDI file (header)");
        return;
    }
    const int format = Be16(b, 8), tracks = Be16(b, 10), division = Be16(b, 12);
    if (format > 1) out.Add(name, "format " + std::to_string(format) + " (only 0 and 1 play)");
    // A set high bit means SMPTE time code rather than ticks per quarter note; zero is rejected as
    // well.
    if (division == 0 || (division & 0x8000)) out.Add(name, "division must count ticks per quarter note");
    size_t at = 14;
    int notes = 0, tempos = 0;
    // Stays -1 until the first track's end tick is stored.
    long long songEnd = -1;
    for (int t = 0; t < tracks; ++t) {
        if (at + 8 > b.size() || b[at] != 'M' || b[at + 1] != 'T' || b[at + 2] != 'r' || b[at + 3] != 'k') {
            out.Add(name, "track " + std::to_string(t) + " does not follow the previous one at once");
            return;
        }
        // end is the first byte after this chunk, and the next track must begin exactly there.
        const size_t end = at + 8 + Be32(b, at + 4);
        if (end > b.size()) {
            out.Add(name, "track " + std::to_string(t) + " runs past the end of the file");
            return;
        }
        at += 8;
        uint8_t status = 0;
        long long tick = 0;
        bool ended = false;
        std::map<int, int> open;  // (channel << 8 | key) -> notes playing
        while (at < end && !ended) {
            uint32_t delta;
            if (!VarLen(b, at, end, delta)) {
                out.Add(name, "bad delta time in track " + std::to_string(t));
                return;
            }
            tick += delta;
            // A delta with no event after it leaves the loop; the end-of-track test below then
            // reports the track.
            if (at >= end) break;
            // A byte with its high bit set is a new status; otherwise the previous channel status
            // is reused. Meta and system-exclusive events reset status to 0, so running status
            // after them is rejected.
            if (b[at] & 0x80) status = b[at++];
            else if (status == 0 || status >= 0xF0) {
                out.Add(name, "running status without a status in track " + std::to_string(t));
                return;
            }
            if (status == 0xFF) {
                if (at >= end) break;
                uint8_t type = b[at++];
                uint32_t len;
                if (!VarLen(b, at, end, len) || at + len > end) {
                    out.Add(name, "bad meta event in track " + std::to_string(t));
                    return;
                }
                if (type == 0x51 && len == 3) ++tempos;
                if (type == 0x2F) {
                    ended = true;
                    if (len != 0) out.Add(name, "end-of-track with data");
                }
                at += len;
                status = 0;
            } else if (status == 0xF0 || status == 0xF7) {
                uint32_t len;
                if (!VarLen(b, at, end, len) || at + len > end) {
                    out.Add(name, "bad system-exclusive event");
                    return;
                }
                at += len;
                status = 0;
            } else {
                // Program change and channel pressure carry one data byte; the other channel
                // messages carry two.
                int kind = status & 0xF0, channel = status & 0x0F;
                int size = (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
                // A truncated event leaves the loop and is reported by the end-of-track test.
                if (at + size > end) break;
                if (b[at] & 0x80 || (size == 2 && (b[at + 1] & 0x80))) {
                    out.Add(name, "data byte above 127 in track " + std::to_string(t));
                    return;
                }
                // The slot pairs notes per channel and key; for example, channel 1, key 60 is
                // 0x13C.
                int slot = (channel << 8) | b[at];
                // A note-on with velocity 0 is treated as a note-off.
                if (kind == 0x90 && b[at + 1] > 0) {
                    ++open[slot];
                    ++notes;
                } else if (kind == 0x80 || kind == 0x90) {
                    if (open[slot] == 0) out.Add(name, "a note ends that never started (track " + std::to_string(t) + ")");
                    else --open[slot];
                }
                at += size;
            }
        }
        // The end-of-track event must be the last bytes of the chunk.
        if (!ended || at != end) {
            out.Add(name, "track " + std::to_string(t) + " does not end with end-of-track right at its chunk's end");
            return;
        }
        for (const auto& [slot, count] : open)
            if (count > 0) out.Add(name, "a note is still playing at the end of track " + std::to_string(t));
        // Worked example: tracks ending at ticks 1920, 1920 and 1900 give one complaint, for the
        // third.
        if (songEnd < 0) songEnd = tick;
        else if (tick != songEnd) out.Add(name, "track " + std::to_string(t) + " ends at tick " + std::to_string(tick) + ", not with the others at " + std::to_string(songEnd));
    }
    // Any bytes after the declared tracks are a problem.
    if (at != b.size()) out.Add(name, "bytes after the last track");
    if (notes == 0) out.Add(name, "has no notes");
    if (tempos == 0) out.Add(name, "has no tempo");
}

}  // namespace check
