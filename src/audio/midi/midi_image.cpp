/*
 * Parses a standard MIDI file and merges its tracks into one format-0 image. ConvertMidiFile
 * checks the header and walks the chunks. ReadTrack then turns each track chunk into cTrackEvent
 * entries with absolute tick times. Next, the events are stable-sorted by time, and a single
 * end-of-track is placed at the song's end. Finally, they are written out with new deltas and an
 * explicit status byte on every event. The events point into the source bytes, which must stay
 * alive until the image is written. ReportOversizedMessages only logs.
 */
#include "audio/midi/midi_image.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "audio/midi/midi_stream_format.h"
#include "core/error_box.h"
#include "data/data_stream.h"
#include "data/game_path.h"

namespace {

// The time is absolute ticks from the start of the track. `data` points into the source buffer and
// is not owned. `length` counts the bytes after the status byte.
struct cTrackEvent {
    uint64_t time = 0;
    const uint8_t* data = nullptr;  // the bytes after the status byte
    uint32_t length = 0;
    uint8_t status = 0;
};

// The data of a meta end-of-track event: type 0x2F with zero length.
constexpr uint8_t kEndOfTrackData[] = {0x2F, 0x00};

uint32_t ReadBe32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 | static_cast<uint32_t>(p[2]) << 8 |
           static_cast<uint32_t>(p[3]);
}

void WriteBe32(uint8_t* p, uint32_t v) {
    p[0] = static_cast<uint8_t>(v >> 24);
    p[1] = static_cast<uint8_t>(v >> 16);
    p[2] = static_cast<uint8_t>(v >> 8);
    p[3] = static_cast<uint8_t>(v);
}

// Seven-bit groups are collected lowest first; every group except the lowest gets the 0x80 flag,
// and they are written highest first. For example, 200 becomes 0x81 0x48. At most four bytes are
// written, so only values below 2^28 come out whole.
void AppendVarLen(std::vector<uint8_t>& out, uint32_t value) {
    uint8_t bytes[4];
    int n = 0;
    bytes[n++] = static_cast<uint8_t>(value & 0x7F);
    while ((value >>= 7) != 0 && n < 4) bytes[n++] = static_cast<uint8_t>((value & 0x7F) | 0x80);
    while (n > 0) out.push_back(bytes[--n]);
}

enum class eTrackResult { Ok, CutShort, NeverEnds, NoStatus };

// Reads the events of one track chunk's data [pos, end) into `events`;
// `endTime` receives the time of its end-of-track event.
eTrackResult ReadTrack(const uint8_t* data, size_t pos, size_t end, std::vector<cTrackEvent>& events,
                       uint64_t& endTime) {
    uint64_t time = 0;
    // Zero means no channel status has been seen yet. A data byte in that state ends the track
    // with NoStatus.
    uint8_t runningStatus = 0;
    while (pos < end) {
        uint32_t delta = 0;
        if (!ReadMidiVarLen(data, end, pos, delta)) return eTrackResult::CutShort;
        time += delta;
        if (pos >= end) return eTrackResult::CutShort;
        uint8_t status = data[pos];
        if (status & 0x80) {
            ++pos;
            // Only channel messages set the running status; a meta event or a
            // system-exclusive message between them leaves it as it was.
            if (status < 0xF0) runningStatus = status;
        } else {
            // A data byte here reuses the running status. pos is not advanced, so the byte is kept
            // as the first data byte.
            if (runningStatus == 0) return eTrackResult::NoStatus;
            status = runningStatus;
        }
        // The stored data starts right after the status. It includes the length prefix of a sysex
        // message, or the type and length of a meta event, so the image can copy status and data
        // verbatim.
        size_t start = pos;
        if (status == 0xF0 || status == 0xF7) {
            uint32_t length = 0;
            if (!ReadMidiVarLen(data, end, pos, length) || length > end - pos) return eTrackResult::CutShort;
            pos += length;
        } else if (status == 0xFF) {
            if (pos >= end) return eTrackResult::CutShort;
            uint8_t type = data[pos++];
            uint32_t length = 0;
            if (!ReadMidiVarLen(data, end, pos, length) || length > end - pos) return eTrackResult::CutShort;
            pos += length;
            // The track's own end-of-track is not stored; ConvertMidiFile adds one for the whole
            // song.
            if (type == 0x2F) {
                endTime = time;
                return eTrackResult::Ok;
            }
        } else {
            // Program change and channel pressure (0xC0 to 0xDF) carry one data byte; the other
            // channel messages carry two.
            size_t bytes = (status >= 0xC0 && status <= 0xDF) ? 1 : 2;
            if (bytes > end - pos) return eTrackResult::CutShort;
            pos += bytes;
        }
        cTrackEvent e;
        e.time = time;
        e.status = status;
        e.data = data + start;
        e.length = static_cast<uint32_t>(pos - start);
        events.push_back(e);
    }
    // The chunk ran out without an end-of-track event.
    return eTrackResult::NeverEnds;
}

// The first long message that no stream buffer can hold, if any: it will be
// left out when the song is streamed (its time is kept).
void ReportOversizedMessages(const std::vector<cTrackEvent>& events, const std::string& name) {
    for (const cTrackEvent& e : events) {
        // Only sysex events are checked; their data begins with the variable-length byte count.
        if (e.status != 0xF0 && e.status != 0xF7) continue;
        size_t pos = 0;
        uint32_t length = 0;
        if (!ReadMidiVarLen(e.data, e.length, pos, length)) continue;
        // A record header plus the message with its status byte, rounded up to a multiple of four.
        // For example, length 10 becomes 11 bytes, then 12.
        uint64_t need = kStreamRecordHeader + ((static_cast<uint64_t>(length) + 1 + 3) & ~uint64_t{3});
        if (need > kMidiStreamBufferSize) {
            ReportErrorQuiet("Midi %s Init %u バイトのシステムエクスクルーシブはバッファに入らないため飛ばします", name.c_str(),
                    length + 1);
        }
    }
}

}  // namespace

// Big-endian groups of seven bits, stopping at the first byte without the high bit. For example,
// 0x81 0x48 gives (1 << 7) | 0x48 = 200.
bool ReadMidiVarLen(const uint8_t* data, size_t end, size_t& pos, uint32_t& value) {
    value = 0;
    for (int i = 0; i < 4; ++i) {
        if (pos >= end) return false;
        uint8_t b = data[pos++];
        value = (value << 7) | (b & 0x7Fu);
        if (!(b & 0x80)) return true;
    }
    // A fourth byte that still says "more" ends the value all the same.
    return true;
}

uint32_t MidiImageEnd(const std::vector<uint8_t>& image) {
    // An image shorter than the header ends at its own size.
    if (image.size() < kMidiImageEventsOffset) return static_cast<uint32_t>(image.size());
    // A byte count of 100 gives 122. A count that overshoots the image is cut to the image size.
    uint64_t end = uint64_t{kMidiImageEventsOffset} + ReadBe32(image.data() + 18);
    return static_cast<uint32_t>(std::min<uint64_t>(end, image.size()));
}

bool ConvertMidiFile(const uint8_t* data, size_t size, const std::string& name, std::vector<uint8_t>& image) {
    image.clear();
    const char* n = name.c_str();
    if (size < 4 || std::memcmp(data, "MThd", 4) != 0) {
        ReportErrorQuiet("Midi %s Init 標準MIDIでない(4)", n);
        return false;
    }
    if (size < 14 || ReadBe32(data + 4) != 6) {
        ReportErrorQuiet("Midi %s Init 標準MIDIでない(6)", n);
        return false;
    }
    unsigned format = static_cast<unsigned>(data[8]) << 8 | data[9];
    if (format == 2) {
        ReportErrorQuiet("Midi %s Init 対応フォーマットが2でない", n);
        return false;
    }
    if (format > 2) {
        ReportErrorQuiet("Midi %s Init 対応フォーマットが0または1でない", n);
        return false;
    }
    // The first chunk must follow the 14-byte header directly. Later chunks of other kinds are
    // skipped in the loop below.
    if (size < 18 || std::memcmp(data + 14, "MTrk", 4) != 0) {
        ReportErrorQuiet("Midi %s Init 標準MIDIでない(4)", n);
        return false;
    }
    unsigned trackCount = static_cast<unsigned>(data[10]) << 8 | data[11];
    if (trackCount == 0) {
        ReportErrorQuiet("Midi %s Init トラックがない", n);
        return false;
    }

    // All events in track order; a stable sort by time then yields the merge
    // of the tracks with equal times in track order.
    std::vector<cTrackEvent> events;
    uint64_t songEnd = 0;
    size_t pos = 14;
    // The track count comes from the header, so chunks after the last counted track are never
    // read.
    for (unsigned track = 0; track < trackCount; ++track) {
        size_t dataStart = 0, dataEnd = 0;
        for (;;) {
            // Both tests subtract from `size` instead of adding to pos, so a huge chunk length
            // cannot overflow. Since `next` never passes `size`, pos never does either.
            if (size - pos < 8) {
                ReportErrorQuiet("Midi %s Init トラック%uがファイルの外にある", n, track);
                return false;
            }
            uint64_t length = ReadBe32(data + pos + 4);
            if (length > size - pos - 8) {
                ReportErrorQuiet("Midi %s Init トラック%uがファイルの外にある", n, track);
                return false;
            }
            bool isTrack = std::memcmp(data + pos, "MTrk", 4) == 0;
            size_t next = pos + 8 + static_cast<size_t>(length);
            if (isTrack) {
                dataStart = pos + 8;
                dataEnd = next;
                pos = next;
                break;
            }
            // Chunks of other kinds are skipped, as the file format allows.
            pos = next;
        }
        uint64_t trackEnd = 0;
        switch (ReadTrack(data, dataStart, dataEnd, events, trackEnd)) {
        case eTrackResult::Ok: break;
        case eTrackResult::CutShort:
            ReportErrorQuiet("Midi %s Init トラック%uのデータが途中で切れている", n, track);
            return false;
        case eTrackResult::NeverEnds:
            ReportErrorQuiet("Midi %s Init トラック%uが終わらない", n, track);
            return false;
        case eTrackResult::NoStatus:
            ReportErrorQuiet("Midi %s Init トラック%uにステータスがない", n, track);
            return false;
        }
        // The song ends where its longest track ends.
        songEnd = std::max(songEnd, trackEnd);
    }
    // Pushed after every track event, so the stable sort keeps it behind any event that shares its
    // time.
    cTrackEvent endOfTrack;
    endOfTrack.time = songEnd;
    endOfTrack.status = 0xFF;
    endOfTrack.data = kEndOfTrackData;
    endOfTrack.length = sizeof kEndOfTrackData;
    events.push_back(endOfTrack);
    // The stable sort keeps equal times in track order, and each track's own file order.
    std::stable_sort(events.begin(), events.end(),
                     [](const cTrackEvent& a, const cTrackEvent& b) { return a.time < b.time; });
    ReportOversizedMessages(events, name);

    image.reserve(kMidiImageEventsOffset + events.size() * 4 + 64);
    // Format 0 with one track, the source's time division from bytes 12 and 13, and a byte count
    // of zero that is filled in once the events are written.
    const uint8_t header[kMidiImageEventsOffset] = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, data[12], data[13],
                                                    'M', 'T', 'r', 'k', 0, 0, 0, 0};
    image.assign(header, header + kMidiImageEventsOffset);
    uint64_t previous = 0;
    for (const cTrackEvent& e : events) {
        // Deltas beyond the largest variable-length value (days of music) are cut to it.
        AppendVarLen(image, static_cast<uint32_t>(std::min<uint64_t>(e.time - previous, 0x0FFFFFFF)));
        // The events are sorted, so e.time - previous is never negative.
        previous = e.time;
        // Every event gets its status byte, so the image never relies on running status.
        image.push_back(e.status);
        image.insert(image.end(), e.data, e.data + e.length);
    }
    // The byte count covers everything after offset 22.
    WriteBe32(image.data() + 18, static_cast<uint32_t>(image.size() - kMidiImageEventsOffset));
    return true;
}

bool LoadMidiImage(const std::string& fileName, std::vector<uint8_t>& image) {
    image.clear();
    std::string path = GamePathOnDisk(fileName);
    std::vector<uint8_t> bytes;
    bool tooLarge = false;
    // An empty path is treated like a file that cannot be read. tooLarge picks between the two
    // messages.
    if (path.empty() || !ReadWholeFile(path, bytes, nullptr, kMidiFileSizeLimit, &tooLarge)) {
        ReportErrorQuiet(tooLarge ? "Midi %s Create ファイルが大きすぎる" : "Midi %s Create ファイルが開けません",
                         fileName.c_str());
        return false;
    }
    return ConvertMidiFile(bytes.data(), bytes.size(), fileName, image);
}
