// Small fixtures shared by the sound tests: a throw-away game folder to
// change into, wave files built byte by byte, generated Ogg files, and
// helpers to render and measure the mixer's output.
#pragma once

#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "audio/mixer.h"
#include "data/game_path.h"
#include "ogg_encoder/ogg_encoder.h"
#include "support/current_game_dir.h"
#include "host/little_endian.h"

namespace soundtest {

// Changes into a fresh folder with "wave" and "bgm" for the life of the object.
class TempGameDir {
public:
    TempGameDir() {
        std::filesystem::create_directories(dir_ / "wave");
        std::filesystem::create_directories(dir_ / "bgm");
    }
    const std::string& Path() const { return dir_.Path(); }

private:
    cCurrentGameDir dir_;
};

inline void PutId(std::vector<unsigned char>& b, const char* id) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>(id[i]));
}

// A wave file as it should be, with knobs to make it lie.
struct WaveRecipe {
    int formatTag = 1;
    int channels = 1;
    int rate = 22050;
    int bits = 8;
    int blockAlign = -1;              // -1: channels * bits / 8
    std::vector<unsigned char> pcm;
    long long riffSizeDelta = 0;      // added to the true RIFF size
    long long dataSizeDelta = 0;      // added to the true data size
    int fmtSize = 16;
    bool extraChunkBeforeFmt = false;  // an odd-sized "LIST" chunk with its pad byte
    bool dataBeforeFmt = false;
    bool omitData = false;
    bool omitFmt = false;
    size_t truncateTo = 0;            // 0: whole file
};

inline std::vector<unsigned char> MakeWave(const WaveRecipe& s) {
    std::vector<unsigned char> fmt;
    AppendLe16(fmt, static_cast<uint16_t>(s.formatTag));
    AppendLe16(fmt, static_cast<uint16_t>(s.channels));
    AppendLe32(fmt, static_cast<uint32_t>(s.rate));
    int align = s.blockAlign >= 0 ? s.blockAlign : s.channels * s.bits / 8;
    AppendLe32(fmt, static_cast<uint32_t>(s.rate * align));
    AppendLe16(fmt, static_cast<uint16_t>(align));
    AppendLe16(fmt, static_cast<uint16_t>(s.bits));
    fmt.resize(static_cast<size_t>(s.fmtSize), 0);

    std::vector<unsigned char> body;
    PutId(body, "WAVE");
    auto chunk = [&](const char* id, const std::vector<unsigned char>& data, long long sizeDelta) {
        PutId(body, id);
        AppendLe32(body, static_cast<uint32_t>(static_cast<long long>(data.size()) + sizeDelta));
        body.insert(body.end(), data.begin(), data.end());
        if (data.size() & 1) body.push_back(0);
    };
    if (s.extraChunkBeforeFmt) chunk("LIST", {'a', 'b', 'c'}, 0);
    if (s.dataBeforeFmt && !s.omitData) chunk("data", s.pcm, s.dataSizeDelta);
    if (!s.omitFmt) chunk("fmt ", fmt, 0);
    if (!s.dataBeforeFmt && !s.omitData) chunk("data", s.pcm, s.dataSizeDelta);

    std::vector<unsigned char> file;
    PutId(file, "RIFF");
    AppendLe32(file, static_cast<uint32_t>(static_cast<long long>(body.size()) + s.riffSizeDelta));
    file.insert(file.end(), body.begin(), body.end());
    if (s.truncateTo && s.truncateTo < file.size()) file.resize(s.truncateTo);
    return file;
}

inline void WriteBytes(const std::string& path, const std::vector<unsigned char>& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return;
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

// 16-bit samples of a sine at `hz`, `amplitude` 0..1.
inline std::vector<unsigned char> Sine16(int frames, int rate, double hz, double amplitude, int channels = 1) {
    std::vector<unsigned char> pcm;
    for (int i = 0; i < frames; ++i) {
        double v = amplitude * std::sin(2.0 * 3.14159265358979323846 * hz * i / rate);
        auto s = static_cast<int16_t>(std::lround(v * 32767.0));
        for (int c = 0; c < channels; ++c) AppendLe16(pcm, static_cast<uint16_t>(s));
    }
    return pcm;
}

// A sine-tone Ogg Vorbis file of `seconds` at `rate`.
inline bool WriteSineOgg(const std::string& path, double seconds, int rate, int channels, double hz = 440.0) {
    long frames = static_cast<long>(seconds * rate);
    std::vector<float> pcm(static_cast<size_t>(frames) * channels);
    for (long i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            pcm[static_cast<size_t>(i * channels + c)] =
                static_cast<float>(0.5 * std::sin(2.0 * 3.14159265358979323846 * hz * i / rate));
    std::string error;
    return oggenc::EncodeOggVorbis(path, pcm.data(), frames, channels, rate, 0.4f, error);
}

// Renders `frames` stereo frames from the mixer into a fresh buffer.
inline std::vector<float> Render(sound::Mixer& mixer, int frames) {
    std::vector<float> out(static_cast<size_t>(frames) * 2, 0.0f);
    mixer.Render(out.data(), frames);
    return out;
}

inline double Rms(const std::vector<float>& v, size_t from = 0, size_t to = SIZE_MAX) {
    to = std::min(to, v.size());
    if (to <= from) return 0.0;
    double sum = 0.0;
    for (size_t i = from; i < to; ++i) sum += static_cast<double>(v[i]) * v[i];
    return std::sqrt(sum / static_cast<double>(to - from));
}

}  // namespace soundtest
