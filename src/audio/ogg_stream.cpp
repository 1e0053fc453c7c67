/*
 * Streams decoded Ogg frames through a Resampler into the mix. Transport calls are posted through
 * the mixer, so OnStart, OnStop and OnLoop run on the audio side between Renders; Pull feeds the
 * resampler from the decoder and handles looping.
 */
#include "audio/ogg_stream.h"

#include <algorithm>

#include "audio/mixer.h"

namespace sound {

namespace {
constexpr int kBlockFrames = 1024;
}

OggStream::OggStream(std::unique_ptr<host::OggDecoder> decoder, int outRate)
    : decoder_(std::move(decoder)), resampler_(decoder_->Rate(), outRate, 2) {
    // Preallocated so Render never allocates; it works in blocks of at most 1024 stereo frames.
    block_.assign(static_cast<size_t>(kBlockFrames) * 2, 0.0f);
}

void OggStream::Start(Mixer& mixer) { mixer.Post(&OggStream::OnStart, this, 0); }
void OggStream::Stop(Mixer& mixer) { mixer.Post(&OggStream::OnStop, this, 0); }
void OggStream::SetLoopCount(Mixer& mixer, int32_t count) { mixer.Post(&OggStream::OnLoop, this, count); }

void OggStream::OnStart(void* self, long long) {
    static_cast<OggStream*>(self)->playing_.store(true, std::memory_order_release);
}

void OggStream::OnStop(void* self, long long) {
    auto* s = static_cast<OggStream*>(self);
    s->playing_.store(false, std::memory_order_release);
    s->Rewind();
}

void OggStream::OnLoop(void* self, long long count) {
    // Counts outside 0..kLoopEndless are clamped, so a negative count plays once.
    static_cast<OggStream*>(self)->loopCount_ = static_cast<int32_t>(std::clamp<long long>(count, 0, kLoopEndless));
}

void OggStream::Rewind() {
    decoder_->Rewind();
    resampler_.Reset();
    ended_ = false;
    loopsDone_ = 0;
}

int OggStream::Pull(float* dst, int frames) {
    int done = 0;
    bool freshStart = false;
    while (done < frames && !ended_) {
        int n = decoder_->Read(dst + 2 * done, frames - done);
        done += n;
        if (done >= frames) break;
        if (n > 0) freshStart = false;
        // The end of the file: back to the start while loops are left. A
        // stream that gives nothing right after a rewind has nothing to loop.
        bool loop = loopCount_ == kLoopEndless || loopsDone_ < loopCount_;
        if (!loop || freshStart || !decoder_->Rewind()) {
            ended_ = true;
            break;
        }
        if (loopCount_ != kLoopEndless) ++loopsDone_;
        freshStart = true;
    }
    return done;
}

void OggStream::Render(float* out, int frames, int) {
    if (!playing_.load(std::memory_order_relaxed)) return;
    // The last block after the end carries the filter's tail; then the file stops.
    bool finishing = ended_;
    for (int done = 0; done < frames;) {
        int n = std::min(kBlockFrames, frames - done);
        resampler_.Process(block_.data(), n, *this);
        float* o = out + 2 * done;
        for (int i = 0; i < 2 * n; ++i) o[i] += block_[i];
        done += n;
    }
    if (finishing) {
        playing_.store(false, std::memory_order_release);
        Rewind();
    }
}

}  // namespace sound
