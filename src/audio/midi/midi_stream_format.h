// The records of a MIDI stream buffer: little-endian 32-bit words "delta
// time, stream id, event word", long messages followed by their bytes padded
// to a multiple of 4.
#pragma once

#include <cstddef>
#include <cstdint>

#include "host/little_endian.h"

constexpr uint32_t MEVT_F_SHORT = 0x00000000;
constexpr uint32_t MEVT_F_LONG = 0x80000000;
constexpr uint32_t MEVT_F_CALLBACK = 0x40000000;
constexpr uint8_t MEVT_SHORTMSG = 0x00;
constexpr uint8_t MEVT_TEMPO = 0x01;
constexpr uint8_t MEVT_NOP = 0x02;
constexpr uint8_t MEVT_LONGMSG = 0x80;

// The event word of the end of the song: 0xFF, 0x2F, 0x00 as a short message.
constexpr uint32_t kEndOfSongWord = 0x002FFF;

// Bytes of one record header (delta, stream id, event word).
constexpr uint32_t kStreamRecordHeader = 12;

// Event type of an event word, without the callback flag.
inline uint8_t StreamEventType(uint32_t word) { return static_cast<uint8_t>((word & ~MEVT_F_CALLBACK) >> 24); }

inline uint32_t PaddedLength(uint32_t bytes) { return (bytes + 3u) & ~3u; }

// A stream buffer handed to the output: the bytes, how many hold records, and
// the output's bookkeeping.
struct cMidiHeader {
    uint8_t* lpData = nullptr;
    uint32_t dwBufferLength = 0;
    uint32_t dwBytesRecorded = 0;
    uintptr_t dwUser = 0;
    uint32_t dwFlags = 0;
    uint32_t dwOffset = 0;  // offset of the event that raised the last position callback
};

constexpr uint32_t MHDR_DONE = 0x1;
constexpr uint32_t MHDR_PREPARED = 0x2;
constexpr uint32_t MHDR_INQUEUE = 0x4;
