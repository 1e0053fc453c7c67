// The voices the song renderer gives to General MIDI programs and drum keys.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace demo {

// Adds one note (already placed at `start` samples into `buffer`, mono) for a
// program; the note wraps around the end of the buffer.
void RenderNote(std::vector<float>& buffer, int rate, size_t start, double seconds, int program, int key, double amplitude);
// One drum hit of General MIDI key `key`.
void RenderDrum(std::vector<float>& buffer, int rate, size_t start, int key, double amplitude, uint32_t seed);

}  // namespace demo
