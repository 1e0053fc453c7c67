// The checker of the demo game folder: each file kind has its own validator;
// problems are collected as readable lines. The validators read the files
// with their own parsers, independent of the generators.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace check {

struct Problems {
    std::vector<std::string> lines;
    void Add(const std::string& file, const std::string& what) { lines.push_back(file + ": " + what); }
};

using Bytes = std::vector<uint8_t>;

// A Windows bitmap of 8 bits per pixel that the runtime can load.
void CheckBmp(const std::string& name, const Bytes& bytes, Problems& out);
// A RIFF WAVE file of PCM samples that is not silent.
void CheckWav(const std::string& name, const Bytes& bytes, Problems& out);
// A standard MIDI file the stream player converts: format 0 or 1, every track
// ending with end-of-track right before the next chunk, notes paired, all
// tracks ending together (so the song loops cleanly), a tempo.
void CheckMidi(const std::string& name, const Bytes& bytes, Problems& out);
// An Ogg Vorbis file: pages with valid checksums, a Vorbis stream that
// decodes to sound.
void CheckOgg(const std::string& name, const Bytes& bytes, Problems& out);
// "System.ini": keys the runtime knows, ending with "Exit".
void CheckSystemIni(const std::string& name, const Bytes& bytes, Problems& out);

// The game folder as a whole: every picture the runtime loads by name is
// there with the size its readers need, every cell they read is drawn, the
// opaque pictures hold no transparent pixel, and all pictures share the palette.
void CheckGameFolder(const std::string& dir, Problems& out);

Bytes ReadFile(const std::string& path, bool& ok);

}  // namespace check
