/*
 * Writes 16-bit stereo PCM as a WAV file in a single pass. Open truncates the file and writes a
 * 44-byte header with a zero data size; each Write converts samples and appends them; Close
 * rewrites the header with the final size and closes the file. The destructor calls Close, so a
 * writer dropped without Close still leaves a complete header.
 */
#include "host/wav_writer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "host/little_endian.h"

namespace host {


WavWriter::~WavWriter() { Close(); }

bool WavWriter::Open(const std::string& path, int rate, std::string& error) {
    Close();
    file_ = std::fopen(path.c_str(), "wb");
    if (!file_) {
        error = "cannot write " + path;
        return false;
    }
    rate_ = rate;
    dataBytes_ = 0;
    WriteHeader();
    return true;
}

// Field by field: fmt chunk size 16, format 1 (PCM), 2 channels, byte rate rate * 4, block align
// 4, 16 bits. The seek back to the end keeps later writes appending.
void WavWriter::WriteHeader() {
    unsigned char h[44];
    std::copy_n("RIFF", 4, h);
    PutLe32(h + 4, 36 + dataBytes_);
    std::copy_n("WAVEfmt ", 8, h + 8);
    PutLe32(h + 16, 16);
    PutLe16(h + 20, 1);
    PutLe16(h + 22, 2);
    PutLe32(h + 24, static_cast<uint32_t>(rate_));
    PutLe32(h + 28, static_cast<uint32_t>(rate_) * 4);
    PutLe16(h + 32, 4);
    PutLe16(h + 34, 16);
    std::copy_n("data", 4, h + 36);
    PutLe32(h + 40, dataBytes_);
    std::fseek(file_, 0, SEEK_SET);
    std::fwrite(h, 1, sizeof h, file_);
    std::fseek(file_, 0, SEEK_END);
}

void WavWriter::Write(const float* samples, int frames) {
    if (!file_ || frames <= 0) return;
    std::vector<unsigned char> bytes(static_cast<size_t>(frames) * 4);
    for (int i = 0; i < frames * 2; ++i) {
        // Clamped to [-1, 1] and scaled by 32767: 1.0 gives 32767, 0.5 rounds 16383.5 to 16384.
        float s = std::clamp(samples[i], -1.0f, 1.0f);
        PutLe16(&bytes[i * 2], static_cast<uint16_t>(static_cast<int16_t>(std::lround(s * 32767.0f))));
    }
    // A WAV file cannot describe more than 4 GB; stop writing rather than wrap.
    if (dataBytes_ > 0xFFFFFFFFu - 44 - bytes.size()) return;
    std::fwrite(bytes.data(), 1, bytes.size(), file_);
    dataBytes_ += static_cast<uint32_t>(bytes.size());
}

void WavWriter::Close() {
    if (!file_) return;
    WriteHeader();
    std::fclose(file_);
    file_ = nullptr;
}

}  // namespace host
