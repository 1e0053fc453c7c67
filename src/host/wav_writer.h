// Streams 16-bit stereo PCM into a RIFF WAVE file (headless --audio-out).
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace host {

class WavWriter {
public:
    ~WavWriter();
    bool Open(const std::string& path, int rate, std::string& error);
    void Write(const float* interleavedStereo, int frames);
    void Close();

private:
    std::FILE* file_ = nullptr;
    uint32_t dataBytes_ = 0;
    int rate_ = 0;
    void WriteHeader();
};

}  // namespace host
