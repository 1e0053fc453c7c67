/*
 * Decodes an Ogg Vorbis file held wholly in memory. OpenOggDecoder refuses files over the size
 * cap, then VorbisFileDecoder gives libvorbisfile read, seek and tell callbacks over a MemoryFile,
 * so the library walks the byte vector as if it were a file. Open checks the header's rate and
 * channels and records them with the total length. Read then pulls float PCM and folds it into
 * interleaved stereo, and Rewind seeks back to the first sample. The decoder owns both the bytes
 * and the OggVorbis_File, and it clears the latter only once ov_open_callbacks has succeeded.
 */
#include "host/ogg_decoder.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

namespace host {

namespace {

// Inclusive bounds on the sample rate Open accepts, in samples per second.
constexpr long kMinOggRate = 100, kMaxOggRate = 200000;

// A file image that vorbisfile reads through its callbacks.
struct MemoryFile {
    std::vector<unsigned char> bytes;
    size_t pos = 0;
};

// fread-style: only whole items are copied. With size 4, count 3 and 10 bytes left, it copies 2
// items (8 bytes) and leaves 2 bytes unread; it returns 0 at the end of the bytes.
size_t ReadMemory(void* dst, size_t size, size_t count, void* source) {
    auto* f = static_cast<MemoryFile*>(source);
    if (size == 0 || count == 0) return 0;
    size_t left = f->bytes.size() - f->pos;
    size_t items = std::min(count, left / size);
    if (items == 0) return 0;
    std::memcpy(dst, f->bytes.data() + f->pos, items * size);
    f->pos += items * size;
    return items;
}

// fseek-style over the byte vector. Seeking exactly to the end is allowed, but before the start or
// past the end gives -1 and leaves pos unchanged; e.g. with 100 bytes, SEEK_END -10 gives pos 90.
int SeekMemory(void* source, ogg_int64_t offset, int whence) {
    auto* f = static_cast<MemoryFile*>(source);
    long long base = 0;
    if (whence == SEEK_CUR) base = static_cast<long long>(f->pos);
    else if (whence == SEEK_END) base = static_cast<long long>(f->bytes.size());
    else if (whence != SEEK_SET) return -1;
    long long target = base + offset;
    if (target < 0 || target > static_cast<long long>(f->bytes.size())) return -1;
    f->pos = static_cast<size_t>(target);
    return 0;
}

long TellMemory(void* source) { return static_cast<long>(static_cast<MemoryFile*>(source)->pos); }

class VorbisFileDecoder final : public OggDecoder {
public:
    explicit VorbisFileDecoder(std::vector<unsigned char> bytes) { file_.bytes = std::move(bytes); }
    ~VorbisFileDecoder() override {
        if (open_) ov_clear(&vf_);
    }

    bool Open(std::string& error) {
        // No close callback: the bytes belong to file_ and go with the decoder.
        ov_callbacks callbacks{ReadMemory, SeekMemory, nullptr, TellMemory};
        int rc = ov_open_callbacks(&file_, &vf_, nullptr, 0, callbacks);
        if (rc != 0) {
            error = rc == OV_ENOTVORBIS ? "not an Ogg Vorbis file" : "unreadable Ogg Vorbis stream";
            return false;
        }
        // Set as soon as the library holds state, so the destructor clears it even when the format
        // check below rejects the stream.
        open_ = true;
        vorbis_info* info = ov_info(&vf_, -1);
        // The rate bounds what one output frame may cost the resampler: a
        // header that claims millions of samples a second would have the
        // audio thread decode for seconds per callback.
        if (!info || info->channels < 1 || info->rate < kMinOggRate || info->rate > kMaxOggRate) {
            error = "Ogg Vorbis stream without a usable format";
            return false;
        }
        channels_ = info->channels;
        rate_ = static_cast<int>(info->rate);
        ogg_int64_t total = ov_pcm_total(&vf_, -1);
        // A negative total (unseekable or unknown length) becomes -1 as TotalFrames promises.
        total_ = total < 0 ? -1 : static_cast<long long>(total);
        return true;
    }

    int Rate() const override { return rate_; }
    int Channels() const override { return channels_; }
    long long TotalFrames() const override { return total_; }

    // The caller's buffer must hold 2 * frames floats. ov_read_float may return fewer frames than
    // asked, so it loops until full, at the end, or on an error.
    int Read(float* stereo, int frames) override {
        int done = 0;
        int holes = 0;
        while (done < frames) {
            float** pcm = nullptr;
            int bitstream = 0;
            long n = ov_read_float(&vf_, &pcm, frames - done, &bitstream);
            if (n == OV_HOLE) {
                // A gap in the pages: skip it, but never spin on a stream made of gaps.
                if (++holes > 64) break;
                continue;
            }
            if (n <= 0) break;
            // The channel count is taken from the link the samples came from, since a chained
            // stream's links may differ from the first link's.
            vorbis_info* info = ov_info(&vf_, bitstream);
            int ch = info ? info->channels : channels_;
            for (long i = 0; i < n; ++i) {
                float l = pcm[0][i];
                float r = ch > 1 ? pcm[1][i] : l;
                stereo[2 * (done + i)] = l;
                stereo[2 * (done + i) + 1] = r;
            }
            done += static_cast<int>(n);
        }
        return done;
    }

    // Tries a sample-exact seek first, and a raw byte seek to offset 0 when that fails.
    bool Rewind() override {
        if (ov_pcm_seek(&vf_, 0) == 0) return true;
        return ov_raw_seek(&vf_, 0) == 0;
    }

private:
    MemoryFile file_;
    OggVorbis_File vf_{};
    bool open_ = false;
    int channels_ = 0;
    int rate_ = 0;
    long long total_ = -1;
};

}  // namespace

std::unique_ptr<OggDecoder> OpenOggDecoder(std::vector<unsigned char> fileBytes, std::string& error) {
    // Checked before the bytes are moved into a decoder, so an oversized file is never handed to
    // libvorbisfile.
    if (fileBytes.size() > kMaxOggFileBytes) {
        error = "Ogg file too large";
        return nullptr;
    }
    auto d = std::make_unique<VorbisFileDecoder>(std::move(fileBytes));
    if (!d->Open(error)) return nullptr;
    return d;
}

}  // namespace host
