// Ogg Vorbis decoding for the music player, over libvorbisfile. The whole
// file is held in memory and decoded from there, so the audio thread that
// pulls samples never touches the disk.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace host {

class OggDecoder {
public:
    virtual ~OggDecoder() = default;
    // Sample rate and channel count of the stream's first link.
    virtual int Rate() const = 0;
    virtual int Channels() const = 0;
    // Length in frames, or -1 when the stream does not say.
    virtual long long TotalFrames() const = 0;
    // Decodes up to `frames` frames as interleaved stereo floats (mono is
    // doubled, further channels beyond the first two are left out).
    // Returns the frames written; 0 at the end of the stream or on a broken one.
    virtual int Read(float* stereo, int frames) = 0;
    // Back to the first sample; false when the stream cannot seek.
    virtual bool Rewind() = 0;
};

// Largest Ogg file we hold in memory; music beyond this is refused.
constexpr size_t kMaxOggFileBytes = size_t{128} << 20;

// Takes the bytes of an Ogg Vorbis file. Null with `error` when they are not one.
std::unique_ptr<OggDecoder> OpenOggDecoder(std::vector<unsigned char> fileBytes, std::string& error);

}  // namespace host
