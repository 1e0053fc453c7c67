/*
 * Checks an Ogg Vorbis file in two passes. It first walks the pages by hand, checking each CRC,
 * the single serial number, the sequence numbers, the begin and end flags, and the Vorbis
 * identification header on the first page. Only when that pass added no problem for this file does
 * it decode the whole stream through libvorbisfile. The decoding reads from memory through Memory,
 * Read, Seek and Tell, and measures format, length and peak level.
 */
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "check/checks.h"

namespace check {
namespace {

// Computes the Ogg page CRC-32 (polynomial 0x04C11DB7, unreflected, initial value 0, no final
// xor); the lookup table is built on the first call.
uint32_t OggCrc(const uint8_t* data, size_t len) {
    static uint32_t table[256];
    static bool ready = false;
    if (!ready) {
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t r = i << 24;
            for (int k = 0; k < 8; ++k) r = (r & 0x80000000u) ? (r << 1) ^ 0x04C11DB7u : r << 1;
            table[i] = r;
        }
        ready = true;
    }
    uint32_t crc = 0;
    for (size_t i = 0; i < len; ++i) crc = (crc << 8) ^ table[((crc >> 24) ^ data[i]) & 0xFF];
    return crc;
}

// A read cursor over the caller's bytes; Read and Seek keep pos within the size.
struct Memory {
    const Bytes* bytes;
    size_t pos = 0;
};
// Behaves like fread: copies up to size × count bytes and returns whole items. For example, size 1
// and count 4096 with 100 bytes left returns 100.
size_t Read(void* dst, size_t size, size_t count, void* source) {
    auto* m = static_cast<Memory*>(source);
    size_t want = size * count, left = m->bytes->size() - m->pos;
    size_t n = want < left ? want : left;
    std::memcpy(dst, m->bytes->data() + m->pos, n);
    m->pos += n;
    return size ? n / size : 0;
}
// A target outside 0 to size fails with -1 and leaves pos unchanged.
int Seek(void* source, ogg_int64_t offset, int whence) {
    auto* m = static_cast<Memory*>(source);
    long long base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<long long>(m->pos) : static_cast<long long>(m->bytes->size());
    long long to = base + offset;
    if (to < 0 || to > static_cast<long long>(m->bytes->size())) return -1;
    m->pos = static_cast<size_t>(to);
    return 0;
}
long Tell(void* source) { return static_cast<long>(static_cast<Memory*>(source)->pos); }

}  // namespace

void CheckOgg(const std::string& name, const Bytes& b, Problems& out) {
    // the page layer, by hand: capture pattern, checksums, sequence, flags
    size_t at = 0;
    // Sequence numbers must start at 0 and rise by one per page.
    uint32_t expectedSeq = 0, serial = 0;
    int pages = 0;
    bool eos = false;
    while (at < b.size()) {
        // Requires a fixed 27-byte header with the capture pattern and version 0.
        if (at + 27 > b.size() || std::memcmp(&b[at], "OggS", 4) != 0 || b[at + 4] != 0) {
            out.Add(name, "bad Ogg page at byte " + std::to_string(at));
            return;
        }
        const uint8_t flags = b[at + 5];
        const uint32_t pageSerial = b[at + 14] | (b[at + 15] << 8) | (b[at + 16] << 16) | (static_cast<uint32_t>(b[at + 17]) << 24);
        const uint32_t seq = b[at + 18] | (b[at + 19] << 8) | (b[at + 20] << 16) | (static_cast<uint32_t>(b[at + 21]) << 24);
        const uint32_t crc = b[at + 22] | (b[at + 23] << 8) | (b[at + 24] << 16) | (static_cast<uint32_t>(b[at + 25]) << 24);
        const int segments = b[at + 26];
        if (at + 27 + segments > b.size()) {
            out.Add(name, "truncated page header");
            return;
        }
        size_t body = 0;
        // The body length is the sum of the lacing values; for example, segments of 255 and 10
        // give 265 bytes.
        for (int i = 0; i < segments; ++i) body += b[at + 27 + i];
        const size_t pageLen = 27 + segments + body;
        if (at + pageLen > b.size()) {
            out.Add(name, "truncated page");
            return;
        }
        Bytes page(b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at + pageLen));
        // The checksum field is zeroed in a copy before hashing, because the CRC is defined over
        // the page with that field set to zero.
        page[22] = page[23] = page[24] = page[25] = 0;
        if (OggCrc(page.data(), page.size()) != crc) out.Add(name, "page " + std::to_string(seq) + " has a wrong checksum");
        if (pages == 0) {
            serial = pageSerial;
            // Flag 0x02 marks the beginning of the stream.
            if (!(flags & 0x02)) out.Add(name, "the first page does not begin the stream");
            // The first packet must be the Vorbis identification header: type byte 1 followed by
            // "vorbis".
            if (body < 7 || std::memcmp(&b[at + 27 + segments], "\x01vorbis", 7) != 0) out.Add(name, "the stream is not Vorbis");
        } else if (pageSerial != serial) {
            out.Add(name, "more than one logical stream");
        }
        if (seq != expectedSeq) out.Add(name, "page sequence jumps at " + std::to_string(seq));
        // The next expected number follows this page even after a jump, so each gap is reported
        // once.
        expectedSeq = seq + 1;
        // Only the last page's 0x04 end-of-stream flag matters after the loop.
        eos = (flags & 0x04) != 0;
        ++pages;
        at += pageLen;
    }
    if (!eos) out.Add(name, "the last page does not end the stream");
    // If the page pass added a problem, the last line starts with this file's name, and decoding
    // is skipped.
    if (!out.lines.empty() && out.lines.back().rfind(name, 0) == 0) return;

    // the codec layer: decode every sample with libvorbisfile
    Memory memory{&b, 0};
    OggVorbis_File vf;
    // No close callback is given, because the bytes stay owned by the caller.
    ov_callbacks callbacks{Read, Seek, nullptr, Tell};
    if (ov_open_callbacks(&memory, &vf, nullptr, 0, callbacks) != 0) {
        out.Add(name, "libvorbisfile cannot open it");
        return;
    }
    // Passing -1 asks for the current bitstream's info; missing info leaves channels and rate at
    // 0.
    vorbis_info* info = ov_info(&vf, -1);
    const int channels = info ? info->channels : 0;
    const long rate = info ? info->rate : 0;
    double peak = 0.0;
    long long frames = 0;
    bool bad = false;
    for (;;) {
        float** pcm;
        int section;
        // Returns the frames decoded per channel into pcm[channel][frame]; a negative value is a
        // decode error and ends the loop.
        long n = ov_read_float(&vf, &pcm, 4096, &section);
        if (n < 0) {
            bad = true;
            break;
        }
        if (n == 0) break;
        for (int c = 0; c < channels; ++c)
            for (long i = 0; i < n; ++i) {
                if (!std::isfinite(pcm[c][i])) bad = true;
                peak = std::max(peak, static_cast<double>(std::fabs(pcm[c][i])));
            }
        frames += n;
    }
    ov_clear(&vf);
    if (bad) out.Add(name, "decoding failed part of the way");
    if (channels < 1 || rate < 8000) out.Add(name, "odd stream format");
    // Worked example: at 44100 Hz, at least 220500 frames are needed.
    if (rate > 0 && frames < rate * 5) out.Add(name, "shorter than five seconds");
    // Peaks are measured on float samples, where 1.0 is full scale.
    if (peak < 0.05) out.Add(name, "is silent");
    if (peak > 1.2) out.Add(name, "clips badly (peak " + std::to_string(peak) + ")");
}

}  // namespace check
