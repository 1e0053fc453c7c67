// Standard MIDI files (format 0 or 1) read and merged into the one-track
// format-0 image that the stream player streams from:
//   0 "MThd", 4 length 6, 8 format 0, 10 one track, 12 the source's time
//   division, 14 "MTrk", 18 byte count of the events, 22 the events (delta,
//   status, data; no running status), ending with one end-of-track event at
//   the end time of the longest track.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

constexpr uint32_t kMidiImageEventsOffset = 22;
// Files larger than this are no background music; refusing them bounds the
// memory that a corrupt or hostile file can claim.
constexpr size_t kMidiFileSizeLimit = 4u << 20;
// Size of one stream buffer.
constexpr uint32_t kMidiStreamBufferSize = 24000;

// Checks the header of `data` and converts it into `image`. Every refusal is
// logged ("Midi %s Init ...") with `name` and leaves `image` empty.
bool ConvertMidiFile(const uint8_t* data, size_t size, const std::string& name, std::vector<uint8_t>& image);

// Opens the game file `fileName` (a stored name), reads it and
// converts it. "Midi %s Create ファイルが開けません" when it cannot be read.
bool LoadMidiImage(const std::string& fileName, std::vector<uint8_t>& image);

// The end of the events of an image (22 + the byte count at offset 18, kept
// inside the image).
uint32_t MidiImageEnd(const std::vector<uint8_t>& image);

// A variable-length quantity (at most 4 bytes) at `pos`, not reading at or
// past `end`; false when it runs past `end`.
bool ReadMidiVarLen(const uint8_t* data, size_t end, size_t& pos, uint32_t& value);
