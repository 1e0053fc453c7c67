// Standard MIDI files written by ourselves: format 1, a conductor track (tempo,
// time signature, markers) and one track per part. Every track ends with the
// end-of-track event exactly at the song's end, so the song loops cleanly.
#pragma once

#include <cstdint>
#include <vector>

#include "music/song.h"

namespace demo {

std::vector<uint8_t> EncodeMidi(const Song& song);

}  // namespace demo
