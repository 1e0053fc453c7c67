// The mixer: sound-effect voices and streaming sources (Ogg music, the MIDI
// synthesiser) summed into the host's float stereo device at its own rate.
//
// Two sides. The game side (any thread: game, main, pause loop) sends
// commands through a lock-free queue and never waits for the audio thread;
// the audio side (the device callback, or headless the virtual device) takes
// the commands at the start of each Render and mixes. Things the audio side
// may still be reading (sample buffers, sources) are not freed when the game
// side lets go of them: they are retired and freed by the game side once the
// audio side has gone past the command that dropped them.
#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "audio/audio_source.h"
#include "audio/command_queue.h"
#include "audio/wave_file.h"

namespace sound {

class Mixer {
public:
    static constexpr int kMaxVoices = 256;
    static constexpr int kMaxSources = 32;
    static constexpr size_t kQueueCapacity = 8192;

    // `lockAudio` / `unlockAudio` keep the device callback out; they are used
    // only when the queue overflows (the game side then drains it itself).
    // Without them the caller promises that nothing renders concurrently.
    explicit Mixer(int rate, std::function<void()> lockAudio = {}, std::function<void()> unlockAudio = {});
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    int Rate() const { return rate_; }

    // Game side. A voice is a number chosen by the caller; playing a voice
    // that already plays restarts it from its first sample. The sample must
    // stay alive until handed to ReleaseSample.
    void PlayVoice(uint32_t voice, const SampleData* sample, bool loop, float gain);
    void StopVoice(uint32_t voice);
    void SetVoiceGain(uint32_t voice, float gain);
    void StopAllVoices();
    // Stops every voice playing `sample` and frees it once the audio side is done with it.
    void ReleaseSample(std::shared_ptr<const SampleData> sample);

    // Game side: sources are rendered in the order they were added.
    void AddSource(std::shared_ptr<cAudioSource> source);
    void RemoveSource(const std::shared_ptr<cAudioSource>& source);

    // Game side: runs `call(object, argument)` on the audio side, in order
    // with every other command (how a source is told to start, stop, seek).
    using Call = void (*)(void* object, long long argument);
    void Post(Call call, void* object, long long argument);

    // Frees what was retired and is no longer in use (also done by every command).
    void CollectGarbage();

    // Audio side: adds `frames` stereo frames into `out` and clamps the sum to -1..1.
    void Render(float* out, int frames);

    // Voices sounding after the last Render (tests, benchmarks).
    int ActiveVoiceCount() const { return activeCount_.load(std::memory_order_relaxed); }

private:
    enum class Kind : uint8_t { Nop, Play, Stop, Gain, StopSample, StopAll, AddSource, RemoveSource, Call };
    struct Command {
        Kind kind = Kind::Nop;
        bool loop = false;
        uint32_t voice = 0;
        float gain = 1.0f;
        const void* pointer = nullptr;
        Call call = nullptr;
        long long argument = 0;
    };
    struct Voice {
        uint32_t id = 0;
        const SampleData* sample = nullptr;
        long long pos = 0;
        bool loop = false;
        float gain = 1.0f;
        uint64_t serial = 0;
    };

    uint64_t Push(const Command& c);
    void Drain();
    void Apply(const Command& c);
    void StartVoice(const Command& c);
    void RemoveVoiceAt(int index);
    bool MixVoice(Voice& v, float* out, int frames);

    int rate_;
    std::function<void()> lockAudio_, unlockAudio_;
    CommandQueue<Command> queue_{kQueueCapacity};
    // Keeps `object` alive until the audio side has applied command `ticket`.
    void RetireAfter(uint64_t ticket, std::shared_ptr<const void> object);
    std::atomic<uint64_t> applied_{0};  // every ticket below this has been applied

    // Game side bookkeeping.
    std::mutex gameMutex_;
    std::vector<std::shared_ptr<cAudioSource>> owned_;
    std::deque<std::pair<uint64_t, std::shared_ptr<const void>>> retired_;

    // Audio side state.
    Voice voices_[kMaxVoices];
    int voiceCount_ = 0;
    uint64_t serial_ = 0;
    cAudioSource* sources_[kMaxSources] = {};
    int sourceCount_ = 0;
    std::atomic<int> activeCount_{0};
};

}  // namespace sound
