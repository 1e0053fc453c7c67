// Turns the events of a format-0 image into stream buffer records, from the
// read position on, until the buffer is full or the song's end is written.
#pragma once

#include <cstdint>
#include <vector>

// Clears `buffer` (`capacity` bytes), writes records from `readPos` and
// returns the bytes recorded; `readPos` moves past the events consumed.
// Meta events other than tempo and end of song are not written, their delta
// is carried into the next written event. The end of song is written as the
// short message 0x2FFF with the callback flag and ends the buffer; a full
// buffer ends with the callback flag on its last record. A message that no
// empty buffer can hold is left out (its delta carried).
uint32_t FillStreamBuffer(const std::vector<uint8_t>& image, uint32_t& readPos, uint8_t* buffer, uint32_t capacity);
