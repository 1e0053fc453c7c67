// RIFF "WAVE" files: PCM, 8 or 16 bit, mono or stereo, at 100 to 200000
// samples a second. Parsing never reads past the bytes it was given: a
// file that lies about its chunk sizes is refused, not trusted.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace sound {

// Decoded sound: float samples at the mixing rate, 1 or 2 channels interleaved.
struct SampleData {
    int channels = 1;
    long long frames = 0;
    std::vector<float> samples;
};

struct WaveFormat {
    int formatTag = 0;
    int channels = 0;
    int rate = 0;
    int bits = 0;
    int blockAlign = 0;
};

enum class eWaveResult {
    Ok,
    ReadFailed,    // not a RIFF WAVE, no "fmt " or "data", not PCM, truncated
    CreateFailed,  // a PCM format that no sound buffer takes (bits, channels, rate, empty data)
};

struct WaveParse {
    eWaveResult result = eWaveResult::ReadFailed;
    WaveFormat format;
    const unsigned char* data = nullptr;  // the "data" chunk inside the given bytes
    size_t dataBytes = 0;
};

// Finds the format and the sample bytes of a wave file held in memory.
WaveParse ParseWave(const unsigned char* bytes, size_t size);

// Converts the parsed samples to floats at `outRate`. False when the result
// would be unreasonably large.
bool DecodeWave(const WaveParse& wave, int outRate, SampleData& out);

// Reads the file named as the game stores it, writing the trace
// line on failure ("%s読み込み失敗！" or "%s生成失敗！"). Null on failure.
std::shared_ptr<const SampleData> LoadWaveFile(const std::string& gameFileName, int outRate);

}  // namespace sound
