/*
 * Serialises a Song into a format 1 Standard MIDI File: a header chunk, then a conductor track
 * with title, time signature, tempos and markers, then one track per part with name, program,
 * mixer controllers and note pairs. Each track is collected as unordered Events. Track sorts them
 * by tick and order, converts them to delta times and closes the track with end-of-track at the
 * song's end tick. Bad channels, bad notes and events outside the song throw std::runtime_error
 * naming the song file.
 */
#include "music/midi_writer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace demo {
namespace {

struct Event {
    int tick;
    int order;  // at equal ticks: note-offs first, then set-up, then note-ons
    std::vector<uint8_t> bytes;
};

// Variable-length quantity: 7 bits per byte, most significant group first, with the high bit set
// on all but the last byte; 200 becomes 0x81 0x48. Five bytes cover any 32-bit value.
void PutVarLen(std::vector<uint8_t>& out, uint32_t v) {
    uint8_t buf[5];
    int n = 0;
    buf[n++] = v & 0x7F;
    while ((v >>= 7) != 0) buf[n++] = static_cast<uint8_t>((v & 0x7F) | 0x80);
    while (n > 0) out.push_back(buf[--n]);
}

void Put32BE(std::vector<uint8_t>& out, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<uint8_t>(v >> s));
}

// Takes events by value, so sorting leaves the caller's list alone; stable_sort keeps insertion
// order among events with equal tick and order.
std::vector<uint8_t> Track(std::vector<Event> events, int endTick) {
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        // Putting note-offs first at a tick means a note ending where the same key restarts is
        // released before the new note-on, not after it.
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    std::vector<uint8_t> body;
    int last = 0;
    for (const Event& e : events) {
        // A tick before the previous one or past endTick would need a negative delta or an event
        // after end-of-track, so it is rejected.
        if (e.tick < last || e.tick > endTick) throw std::runtime_error("MIDI event outside the song");
        PutVarLen(body, static_cast<uint32_t>(e.tick - last));
        body.insert(body.end(), e.bytes.begin(), e.bytes.end());
        last = e.tick;
    }
    // Pads to endTick so every track lasts exactly the song's length.
    PutVarLen(body, static_cast<uint32_t>(endTick - last));
    body.insert(body.end(), {0xFF, 0x2F, 0x00});
    std::vector<uint8_t> chunk{'M', 'T', 'r', 'k'};
    Put32BE(chunk, static_cast<uint32_t>(body.size()));
    chunk.insert(chunk.end(), body.begin(), body.end());
    return chunk;
}

std::vector<uint8_t> Text(uint8_t type, const std::string& text) {
    std::vector<uint8_t> b{0xFF, type};
    PutVarLen(b, static_cast<uint32_t>(text.size()));
    b.insert(b.end(), text.begin(), text.end());
    return b;
}

}  // namespace

std::vector<uint8_t> EncodeMidi(const Song& song) {
    const int end = song.EndTick();
    std::vector<uint8_t> out{'M', 'T', 'h', 'd'};
    Put32BE(out, 6);
    out.insert(out.end(), {0x00, 0x01});
    // One conductor track plus one per part, written as a 16-bit big-endian count.
    const uint16_t tracks = static_cast<uint16_t>(song.parts.size() + 1);
    out.push_back(static_cast<uint8_t>(tracks >> 8));
    out.push_back(static_cast<uint8_t>(tracks));
    out.push_back(static_cast<uint8_t>(song.ticksPerQuarter >> 8));
    out.push_back(static_cast<uint8_t>(song.ticksPerQuarter));

    std::vector<Event> conductor;
    conductor.push_back({0, 0, Text(0x03, song.title)});
    // Time signature: numerator beatsPerBar, denominator 2^2 = 4, 24 clocks per click and 8
    // thirty-second notes per quarter.
    conductor.push_back({0, 0, {0xFF, 0x58, 0x04, static_cast<uint8_t>(song.beatsPerBar), 0x02, 24, 8}});
    for (const TempoChange& t : song.tempos) {
        // Set Tempo stores microseconds per quarter in 3 bytes: 120 bpm gives 500000, and 88 bpm
        // gives about 681818.
        uint32_t us = static_cast<uint32_t>(std::lround(60000000.0 / t.bpm));
        conductor.push_back({t.tick, 1, {0xFF, 0x51, 0x03, static_cast<uint8_t>(us >> 16), static_cast<uint8_t>(us >> 8), static_cast<uint8_t>(us)}});
    }
    for (const auto& [tick, text] : song.markers) conductor.push_back({tick, 2, Text(0x06, text)});
    auto chunk = Track(conductor, end);
    out.insert(out.end(), chunk.begin(), chunk.end());

    for (const Part& p : song.parts) {
        if (p.channel < 0 || p.channel > 15) throw std::runtime_error("bad MIDI channel in " + song.file);
        const uint8_t ch = static_cast<uint8_t>(p.channel);
        std::vector<Event> ev;
        ev.push_back({0, 1, Text(0x03, p.name)});
        // Channel 9 is the drum channel, where no program change is sent.
        if (p.channel != 9) ev.push_back({0, 1, {static_cast<uint8_t>(0xC0 | ch), static_cast<uint8_t>(p.program)}});
        const uint8_t controllers[4][2] = {{7, static_cast<uint8_t>(p.volume)}, {10, static_cast<uint8_t>(p.pan)},
                                           {91, static_cast<uint8_t>(p.reverb)}, {93, static_cast<uint8_t>(p.chorus)}};
        for (const auto& cc : controllers) ev.push_back({0, 1, {static_cast<uint8_t>(0xB0 | ch), cc[0], cc[1]}});
        for (const Note& n : p.notes) {
            if (n.key < 0 || n.key > 127 || n.length <= 0) throw std::runtime_error("bad note in " + song.file + " / " + p.name);
            // Notes running past the end are cut at the loop point; a note starting at or after it
            // is an error.
            int off = std::min(n.tick + n.length, end);
            if (n.tick >= end) throw std::runtime_error("note after the end in " + song.file + " / " + p.name);
            // Velocity is clamped to at least 1, because a note-on with velocity 0 counts as a
            // note-off.
            ev.push_back({n.tick, 2, {static_cast<uint8_t>(0x90 | ch), static_cast<uint8_t>(n.key), static_cast<uint8_t>(std::clamp(n.velocity, 1, 127))}});
            ev.push_back({off, 0, {static_cast<uint8_t>(0x80 | ch), static_cast<uint8_t>(n.key), 0x40}});
        }
        chunk = Track(ev, end);
        out.insert(out.end(), chunk.begin(), chunk.end());
    }
    return out;
}

}  // namespace demo
