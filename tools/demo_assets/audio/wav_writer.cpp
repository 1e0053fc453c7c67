/*
 * Encodes float samples as a 16-bit PCM RIFF WAVE byte buffer. It writes a 44-byte header with the
 * RIFF, fmt and data chunks. Each sample is then clipped to [-1, 1], scaled to a signed 16-bit
 * value and appended little-endian.
 */
#include "audio/wav_writer.h"

#include <cmath>
#include "host/little_endian.h"

namespace demo {
namespace {
void PutTag(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}
}  // namespace

std::vector<uint8_t> EncodeWav(const std::vector<float>& samples, int rate, int channels) {
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes + 1);
    PutTag(out, "RIFF");
    // The RIFF size counts everything after its own 8-byte header: 36 header bytes plus the data
    // and any pad byte.
    AppendLe32(out, 36 + dataBytes + (dataBytes & 1));
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    AppendLe32(out, 16);
    AppendLe16(out, 1);  // PCM
    AppendLe16(out, static_cast<uint16_t>(channels));
    AppendLe32(out, static_cast<uint32_t>(rate));
    // The byte rate is rate × channels × 2 bytes; for example, 22050 Hz stereo gives 88200.
    AppendLe32(out, static_cast<uint32_t>(rate * channels * 2));
    AppendLe16(out, static_cast<uint16_t>(channels * 2));
    AppendLe16(out, 16);
    PutTag(out, "data");
    AppendLe32(out, dataBytes);
    for (float s : samples) {
        float c = s > 1.0f ? 1.0f : s < -1.0f ? -1.0f : s;
        // Worked example: 0.5 gives lround(16383.5) = 16384, and -1 gives -32767, so the scale is
        // symmetric and never reaches -32768.
        AppendLe16(out, static_cast<uint16_t>(static_cast<int16_t>(std::lround(c * 32767.0f))));
    }
    if (dataBytes & 1) out.push_back(0);
    return out;
}

}  // namespace demo
