// Ogg Vorbis encoding (libvorbisenc) for the tools, the test fixtures and the
// benchmarks. The runtime only decodes Ogg files; this library stays out of it.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace oggenc {

// Interleaved float samples as the bytes of an Ogg Vorbis file, with comment
// tags ("TITLE", ...). `quality` is vorbisenc's -0.1 .. 1.0. Empty, with `error`,
// when the format is refused. The same samples give the same bytes.
using OggTags = std::vector<std::pair<std::string, std::string>>;
std::vector<unsigned char> EncodeOggVorbisBytes(const float* interleaved, long frames, int channels, int rate,
                                                float quality, const OggTags& tags, std::string& error);
// The same, written to the file `path`.
bool EncodeOggVorbis(const std::string& path, const float* interleaved, long frames, int channels, int rate,
                     float quality, std::string& error);

}  // namespace oggenc
