#include "audio/midi/midi_stream_fill.h"

#include <algorithm>
#include <cstring>

#include "audio/midi/midi_image.h"
#include "audio/midi/midi_stream_format.h"

namespace {

struct cImageEvent {
    uint32_t delta = 0;
    uint8_t status = 0;
    uint8_t metaType = 0;
    const uint8_t* data = nullptr;  // data bytes (after the status, or after a meta's length)
    uint32_t length = 0;
    uint32_t next = 0;  // image position after the event
};

// One event of the image at `pos`; false when it runs past `end`.
bool ParseImageEvent(const std::vector<uint8_t>& image, uint32_t pos, uint32_t end, cImageEvent& e) {
    const uint8_t* d = image.data();
    size_t p = pos;
    if (!ReadMidiVarLen(d, end, p, e.delta) || p >= end) return false;
    e.status = d[p++];
    if (e.status == 0xF0 || e.status == 0xF7) {
        uint32_t length = 0;
        if (!ReadMidiVarLen(d, end, p, length) || length > end - p) return false;
        e.data = d + p;
        e.length = length;
        p += length;
    } else if (e.status == 0xFF) {
        if (p >= end) return false;
        e.metaType = d[p++];
        uint32_t length = 0;
        if (!ReadMidiVarLen(d, end, p, length) || length > end - p) return false;
        e.data = d + p;
        e.length = length;
        p += length;
    } else {
        uint32_t bytes = (e.status >= 0xC0 && e.status <= 0xDF) ? 1 : 2;
        if (bytes > end - p) return false;
        e.data = d + p;
        e.length = bytes;
        p += bytes;
    }
    e.next = static_cast<uint32_t>(p);
    return true;
}

}  // namespace

uint32_t FillStreamBuffer(const std::vector<uint8_t>& image, uint32_t& readPos, uint8_t* buffer, uint32_t capacity) {
    std::memset(buffer, 0, capacity);
    const uint32_t end = MidiImageEnd(image);
    uint32_t used = 0;
    uint32_t lastRecord = UINT32_MAX;  // offset of the last record written
    uint64_t carried = 0;              // deltas of events not written
    uint32_t carriedFrom = readPos;    // where the first of those events starts
    bool songEnded = false;

    while (readPos < end) {
        cImageEvent e;
        if (!ParseImageEvent(image, readPos, end, e)) {
            // Our own image never does this; stop at its end rather than read past it.
            readPos = end;
            break;
        }
        uint32_t word = 0;
        uint32_t longBytes = 0;
        bool written = true;
        if (e.status == 0xFF) {
            if (e.metaType == 0x2F) {
                word = kEndOfSongWord | MEVT_F_CALLBACK;
            } else if (e.metaType == 0x51 && e.length == 3) {
                word = uint32_t{MEVT_TEMPO} << 24 | uint32_t{e.data[0]} << 16 | uint32_t{e.data[1]} << 8 | e.data[2];
            } else {
                written = false;
            }
        } else if (e.status == 0xF0 || e.status == 0xF7) {
            longBytes = e.length + 1;
            word = MEVT_F_LONG | longBytes;
        } else if (e.status >= 0xC0 && e.status <= 0xDF) {
            word = uint32_t{e.status} | uint32_t{e.data[0]} << 8;
        } else {
            word = uint32_t{e.status} | uint32_t{e.data[0]} << 8 | uint32_t{e.data[1]} << 16;
        }
        if (!written) {
            if (carried == 0) carriedFrom = readPos;
            carried += e.delta;
            readPos = e.next;
            continue;
        }
        uint64_t need = uint64_t{kStreamRecordHeader} + PaddedLength(longBytes);
        if (need > capacity - used) {
            if (used == 0) {
                // Too large for any buffer: leave it out and keep its time.
                if (carried == 0) carriedFrom = readPos;
                carried += e.delta;
                readPos = e.next;
                continue;
            }
            // The rest goes into the next buffer, including the deltas of the
            // events skipped just before this one.
            if (carried != 0) readPos = carriedFrom;
            break;
        }
        uint8_t* record = buffer + used;
        PutLe32(record, static_cast<uint32_t>(std::min<uint64_t>(carried + e.delta, UINT32_MAX)));
        PutLe32(record + 4, 0);
        PutLe32(record + 8, word);
        if (longBytes != 0) {
            record[12] = e.status;
            std::memcpy(record + 13, e.data, e.length);
        }
        lastRecord = used;
        used += static_cast<uint32_t>(need);
        carried = 0;
        readPos = e.next;
        if (e.status == 0xFF && e.metaType == 0x2F) {
            songEnded = true;
            break;
        }
    }
    if (!songEnded && lastRecord != UINT32_MAX) {
        uint32_t word = ReadLe32(buffer + lastRecord + 8);
        PutLe32(buffer + lastRecord + 8, word | MEVT_F_CALLBACK);
    }
    return used;
}
