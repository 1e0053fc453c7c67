// Little-endian bytes, the byte order of every file the game reads and writes
// (project and user files, waves, bitmaps, MIDI stream records): writing a
// value into a buffer or at the end of a byte list, and reading one back.
#pragma once

#include <cstdint>
#include <vector>

inline void PutLe16(uint8_t* p, uint16_t v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}

inline void PutLe32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

inline void AppendLe16(std::vector<uint8_t>& out, uint16_t v) {
    uint8_t b[2];
    PutLe16(b, v);
    out.insert(out.end(), b, b + 2);
}

inline void AppendLe32(std::vector<uint8_t>& out, uint32_t v) {
    uint8_t b[4];
    PutLe32(b, v);
    out.insert(out.end(), b, b + 4);
}

inline uint16_t ReadLe16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

inline uint32_t ReadLe32(const uint8_t* p) {
    return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}
