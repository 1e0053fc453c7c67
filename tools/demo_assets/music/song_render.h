// Plays a song through our own synthesiser into stereo samples, for the Ogg
// version of a theme. The rendering wraps around the loop point (note tails
// and echoes of the end continue at the start), so the file loops seamlessly.
#pragma once

#include <vector>

#include "music/song.h"

namespace demo {

constexpr int kRenderRate = 44100;

std::vector<float> RenderSong(const Song& song, int rate);

}  // namespace demo
