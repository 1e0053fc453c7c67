// One Ogg Vorbis file playing into the mixer: decoded on the audio thread
// from memory, converted to the device rate, looped a given number of times
// or endlessly. Its transport is driven by mixer commands, so starts, stops
// and rewinds take effect in order and at a callback boundary.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "audio/audio_source.h"
#include "audio/resampler.h"
#include "host/ogg_decoder.h"

namespace sound {

class Mixer;

class OggStream final : public cAudioSource, private SampleFeed {
public:
    // Loop counts: endless, or how many times the end jumps back to the start.
    static constexpr int32_t kLoopEndless = 0x7FFFFFFF;

    OggStream(std::unique_ptr<host::OggDecoder> decoder, int outRate);

    // Game side, through the mixer's command queue.
    void Start(Mixer& mixer);
    void Stop(Mixer& mixer);  // stops and rewinds
    void SetLoopCount(Mixer& mixer, int32_t count);

    // True while the audio side plays it (the end of a play-once file clears it).
    bool IsPlaying() const { return playing_.load(std::memory_order_acquire); }

    // Audio side.
    void Render(float* out, int frames, int rate) override;

private:
    int Pull(float* dst, int frames) override;
    void Rewind();
    static void OnStart(void* self, long long);
    static void OnStop(void* self, long long);
    static void OnLoop(void* self, long long count);

    std::unique_ptr<host::OggDecoder> decoder_;
    Resampler resampler_;
    std::vector<float> block_;
    std::atomic<bool> playing_{false};
    bool ended_ = false;       // the decoder ran out and no loop was left
    int32_t loopCount_ = 0;
    int32_t loopsDone_ = 0;
};

}  // namespace sound
