#include "audio/wave_file.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "audio/resampler.h"
#include "core/log.h"
#include "data/data_stream.h"
#include "data/game_path.h"
#include "host/little_endian.h"

namespace sound {

namespace {

// The sample rates a sound effect may have.
constexpr int kMinRate = 100;
constexpr int kMaxRate = 200000;
constexpr size_t kMinBufferBytes = 4;
constexpr size_t kMaxBufferBytes = 0x0FFFFFFF;
// Decoded floats we are willing to hold for one sound (256 MB).
constexpr long long kMaxDecodedSamples = 64LL << 20;

struct Chunk {
    bool found = false;
    size_t offset = 0;  // of the chunk's data
    uint64_t size = 0;  // as the chunk header claims
};

// Walks the chunks in [from, end) the way the multimedia reader descends:
// each header must lie inside the parent, a chunk of odd size is padded.
Chunk FindChunk(const unsigned char* bytes, size_t from, size_t end, const char* id) {
    uint64_t pos = from;
    while (pos + 8 <= end) {
        const unsigned char* h = bytes + pos;
        uint64_t size = ReadLe32(h + 4);
        if (std::memcmp(h, id, 4) == 0) return Chunk{true, static_cast<size_t>(pos + 8), size};
        pos += 8 + size + (size & 1);
    }
    return Chunk{};
}

}  // namespace

WaveParse ParseWave(const unsigned char* bytes, size_t size) {
    WaveParse w;
    if (!bytes || size < 12 || std::memcmp(bytes, "RIFF", 4) != 0 || std::memcmp(bytes + 8, "WAVE", 4) != 0)
        return w;
    uint64_t riffEnd = std::min<uint64_t>(uint64_t{8} + ReadLe32(bytes + 4), size);

    Chunk fmt = FindChunk(bytes, 12, static_cast<size_t>(riffEnd), "fmt ");
    if (!fmt.found || fmt.size < 16 || fmt.offset + 16 > size) return w;
    const unsigned char* f = bytes + fmt.offset;
    w.format.formatTag = ReadLe16(f);
    w.format.channels = ReadLe16(f + 2);
    w.format.rate = static_cast<int>(std::min<uint32_t>(ReadLe32(f + 4), 0x7FFFFFFF));
    w.format.blockAlign = ReadLe16(f + 12);
    w.format.bits = ReadLe16(f + 14);
    if (w.format.formatTag != 1) return w;

    // The sample chunk is looked for after the format chunk, as the reader
    // ascends out of "fmt " and descends again.
    uint64_t afterFmt = fmt.offset + fmt.size + (fmt.size & 1);
    if (afterFmt > riffEnd) return w;
    Chunk data = FindChunk(bytes, static_cast<size_t>(afterFmt), static_cast<size_t>(riffEnd), "data");
    if (!data.found || data.offset + data.size > size) return w;

    w.data = bytes + data.offset;
    w.dataBytes = static_cast<size_t>(data.size);
    const WaveFormat& fm = w.format;
    bool ok = (fm.channels == 1 || fm.channels == 2) && (fm.bits == 8 || fm.bits == 16) && fm.rate >= kMinRate &&
              fm.rate <= kMaxRate && fm.blockAlign == fm.channels * fm.bits / 8 && w.dataBytes >= kMinBufferBytes &&
              w.dataBytes >= static_cast<size_t>(fm.blockAlign) && w.dataBytes <= kMaxBufferBytes;
    w.result = ok ? eWaveResult::Ok : eWaveResult::CreateFailed;
    return w;
}

bool DecodeWave(const WaveParse& wave, int outRate, SampleData& out) {
    if (wave.result != eWaveResult::Ok) return false;
    const WaveFormat& fm = wave.format;
    long long frames = static_cast<long long>(wave.dataBytes / static_cast<size_t>(fm.blockAlign));
    long long outFrames = outRate == fm.rate ? frames : (frames * outRate + fm.rate - 1) / fm.rate;
    // Both the file's samples and the converted ones are held as floats for a
    // moment: the larger of the two is what the bound must cover.
    if (outRate <= 0 || std::max(frames, outFrames) * fm.channels > kMaxDecodedSamples) return false;

    std::vector<float> pcm(static_cast<size_t>(frames * fm.channels));
    const unsigned char* p = wave.data;
    if (fm.bits == 8) {
        for (size_t i = 0; i < pcm.size(); ++i) pcm[i] = (static_cast<int>(p[i]) - 128) * (1.0f / 128.0f);
    } else {
        for (size_t i = 0; i < pcm.size(); ++i)
            pcm[i] = static_cast<int16_t>(ReadLe16(p + 2 * i)) * (1.0f / 32768.0f);
    }
    out.channels = fm.channels;
    out.samples = fm.rate == outRate ? std::move(pcm) : ResampleBuffer(pcm.data(), frames, fm.channels, fm.rate, outRate);
    out.frames = static_cast<long long>(out.samples.size()) / fm.channels;
    return true;
}

std::shared_ptr<const SampleData> LoadWaveFile(const std::string& name, int outRate) {
    std::vector<unsigned char> bytes;
    std::string path = GamePathOnDisk(name);
    // Nothing larger fits a sound buffer; do not even hold it.
    bool read = !path.empty() && ReadWholeFile(path, bytes, nullptr, kMaxBufferBytes + (1u << 20));
    WaveParse wave = read ? ParseWave(bytes.data(), bytes.size()) : WaveParse{};
    if (wave.result == eWaveResult::ReadFailed) {
        TraceLog("%s読み込み失敗！", name.c_str());
        return nullptr;
    }
    auto sample = std::make_shared<SampleData>();
    if (wave.result != eWaveResult::Ok || !DecodeWave(wave, outRate, *sample)) {
        TraceLog("%s生成失敗！", name.c_str());
        return nullptr;
    }
    return sample;
}

}  // namespace sound
