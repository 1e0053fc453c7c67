/*
 * Checks the mixer from both of its sides: calls such as PlayVoice, AddSource and Post are queued,
 * and they take effect only when Render runs, which stands in for the audio callback. Released
 * samples and removed sources stay alive until Render has taken the command and a later
 * CollectGarbage frees them. Ramp gives every frame a distinct value, so each output float can be
 * traced to its source frame and gain.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "audio/mixer.h"
#include "sound_fixtures.h"

namespace {

using soundtest::Render;

// Frame i holds step × (i + 1), negated on every channel after the first, so no frame is zero and
// the sides differ. A step of 0.0f gives a silent sample.
std::shared_ptr<sound::SampleData> Ramp(long long frames, int channels = 1, float step = 0.001f) {
    auto s = std::make_shared<sound::SampleData>();
    s->channels = channels;
    s->frames = frames;
    for (long long i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c) s->samples.push_back(step * static_cast<float>(i + 1) * (c ? -1.0f : 1.0f));
    return s;
}

TEST(SoundMixer, MonoVoiceGoesToBothSidesAtItsGain) {
    sound::Mixer m(44100);
    auto s = Ramp(100);
    m.PlayVoice(1, s.get(), false, 0.5f);
    std::vector<float> out = Render(m, 50);
    for (int i = 0; i < 50; ++i) {
        EXPECT_FLOAT_EQ(out[2 * i], 0.5f * s->samples[i]);
        EXPECT_FLOAT_EQ(out[2 * i + 1], 0.5f * s->samples[i]);
    }
}

TEST(SoundMixer, StereoVoiceKeepsItsSides) {
    sound::Mixer m(44100);
    auto s = Ramp(10, 2);
    m.PlayVoice(1, s.get(), false, 1.0f);
    std::vector<float> out = Render(m, 10);
    for (int i = 0; i < 20; ++i) EXPECT_FLOAT_EQ(out[i], s->samples[i]);
}

TEST(SoundMixer, OnceEndsAndLoopWraps) {
    sound::Mixer m(44100);
    auto s = Ramp(100);
    m.PlayVoice(1, s.get(), false, 1.0f);
    m.PlayVoice(2, s.get(), true, 1.0f);
    // Over 250 frames the one-shot voice adds its 100 frames and then stops, while the looping
    // voice reads frame i % 100; output frame 130, for example, is samples[30] alone.
    std::vector<float> out = Render(m, 250);
    EXPECT_EQ(m.ActiveVoiceCount(), 1);
    for (int i = 0; i < 250; ++i) {
        float once = i < 100 ? s->samples[i] : 0.0f;
        EXPECT_FLOAT_EQ(out[2 * i], once + s->samples[i % 100]) << i;
    }
    // The loop carries on across renders without a seam.
    std::vector<float> more = Render(m, 100);
    for (int i = 0; i < 100; ++i) EXPECT_FLOAT_EQ(more[2 * i], s->samples[(250 + i) % 100]);
}

TEST(SoundMixer, ReplayingAVoiceRewindsIt) {
    sound::Mixer m(44100);
    auto s = Ramp(1000);
    m.PlayVoice(7, s.get(), false, 1.0f);
    Render(m, 300);
    // Replaying id 7 after 300 frames restarts that same voice at frame 0 rather than adding a
    // second voice.
    m.PlayVoice(7, s.get(), false, 1.0f);
    std::vector<float> out = Render(m, 10);
    EXPECT_EQ(m.ActiveVoiceCount(), 1);
    for (int i = 0; i < 10; ++i) EXPECT_FLOAT_EQ(out[2 * i], s->samples[i]);
}

TEST(SoundMixer, StopGainAndSampleRelease) {
    sound::Mixer m(44100);
    auto a = Ramp(1000), b = Ramp(1000);
    m.PlayVoice(1, a.get(), true, 1.0f);
    m.PlayVoice(2, b.get(), true, 1.0f);
    m.PlayVoice(3, b.get(), true, 1.0f);
    Render(m, 10);
    m.SetVoiceGain(1, 0.25f);
    m.StopVoice(2);
    // The gain and the stop both apply on this render: voice 1 at frame 10 scaled by 0.25, voice 2
    // silent, and voice 3 still playing b at full gain.
    std::vector<float> out = Render(m, 1);
    EXPECT_FLOAT_EQ(out[0], 0.25f * a->samples[10] + b->samples[10]);

    std::weak_ptr<sound::SampleData> watch = b;
    m.ReleaseSample(std::move(b));
    // The audio side may still hold it until it has taken the command.
    m.CollectGarbage();
    EXPECT_FALSE(watch.expired());
    // This Render takes the release; voice 3, still playing b, stops with it and leaves only voice
    // 1.
    Render(m, 1);
    EXPECT_EQ(m.ActiveVoiceCount(), 1);
    m.CollectGarbage();
    EXPECT_TRUE(watch.expired());
    m.StopAllVoices();
    Render(m, 1);
    EXPECT_EQ(m.ActiveVoiceCount(), 0);
}

TEST(SoundMixer, LoudSumsAreClamped) {
    sound::Mixer m(44100);
    auto s = std::make_shared<sound::SampleData>();
    s->frames = 4;
    s->samples = {0.9f, -0.9f, 0.9f, -0.9f};
    for (uint32_t v = 1; v <= 3; ++v) m.PlayVoice(v, s.get(), false, 1.0f);
    // Three voices at ±0.9 sum to ±2.7, which is held to ±1; out[2] is the left side of the second
    // frame.
    std::vector<float> out = Render(m, 4);
    EXPECT_FLOAT_EQ(out[0], 1.0f);
    EXPECT_FLOAT_EQ(out[2], -1.0f);
}

TEST(SoundMixer, TheOldestVoiceGivesWayWhenAllSound) {
    sound::Mixer m(44100);
    auto s = Ramp(10, 1, 0.0f);
    // The voices are silent and looping, so only their count matters: five more than kMaxVoices
    // are played, yet the mixer keeps exactly kMaxVoices.
    for (uint32_t v = 1; v <= sound::Mixer::kMaxVoices + 5; ++v) m.PlayVoice(v, s.get(), true, 1.0f);
    Render(m, 1);
    EXPECT_EQ(m.ActiveVoiceCount(), sound::Mixer::kMaxVoices);
}

class CountingSource final : public cAudioSource {
public:
    explicit CountingSource(std::atomic<bool>* destroyed, float value = 0.125f)
        : destroyed_(destroyed), value_(value) {}
    ~CountingSource() override { destroyed_->store(true); }
    // Adds value to both sides of every frame instead of overwriting them, as a source mixed into
    // a shared buffer must. It also records how often it was called and at what rate.
    void Render(float* out, int frames, int rate) override {
        ++renders;
        lastRate = rate;
        for (int i = 0; i < 2 * frames; ++i) out[i] += value_;
    }
    int renders = 0;
    int lastRate = 0;

private:
    std::atomic<bool>* destroyed_;
    float value_;
};

TEST(SoundMixer, SourcesAreMixedAndFreedOnlyAfterTheAudioSideLetGo) {
    sound::Mixer m(48000);
    std::atomic<bool> destroyed{false};
    auto src = std::make_shared<CountingSource>(&destroyed);
    CountingSource* raw = src.get();
    m.AddSource(src);
    std::vector<float> out = Render(m, 8);
    // out[5] is the right side of frame 2 and holds only the source's 0.125.
    EXPECT_FLOAT_EQ(out[5], 0.125f);
    EXPECT_EQ(raw->lastRate, 48000);

    m.RemoveSource(src);
    src.reset();
    m.CollectGarbage();
    EXPECT_FALSE(destroyed.load());  // the audio side has not seen the removal yet
    out = Render(m, 8);
    EXPECT_FLOAT_EQ(out[5], 0.0f);
    m.CollectGarbage();
    EXPECT_TRUE(destroyed.load());
}

void Append(void* object, long long value) { static_cast<std::vector<long long>*>(object)->push_back(value); }

TEST(SoundMixer, PostedCallsRunInOrderOnTheAudioSide) {
    sound::Mixer m(44100);
    std::vector<long long> seen;
    for (int i = 0; i < 5; ++i) m.Post(&Append, &seen, i);
    EXPECT_TRUE(seen.empty());
    Render(m, 1);
    EXPECT_EQ(seen, (std::vector<long long>{0, 1, 2, 3, 4}));
}

TEST(SoundMixer, AFloodOfCommandsIsAppliedNotDropped) {
    // More commands than the queue holds, and no callback to take them: the
    // game side takes them itself under the audio lock.
    int locks = 0;
    // The lock callback only counts and the unlock does nothing, so locks shows whether the game
    // side drained the full queue itself.
    sound::Mixer m(44100, [&] { ++locks; }, [] {});
    auto s = Ramp(100);
    std::vector<long long> seen;
    // Twice the queue capacity plus ten posts forces an overflow; after one Render, all of them
    // must have arrived in posting order.
    const int n = static_cast<int>(sound::Mixer::kQueueCapacity) * 2 + 10;
    for (int i = 0; i < n; ++i) m.Post(&Append, &seen, i);
    m.PlayVoice(1, s.get(), false, 1.0f);
    Render(m, 1);
    ASSERT_EQ(static_cast<int>(seen.size()), n);
    for (int i = 0; i < n; ++i) ASSERT_EQ(seen[i], i);
    EXPECT_GE(locks, 2);
    EXPECT_EQ(m.ActiveVoiceCount(), 1);
}

TEST(SoundMixer, ManyThreadsPlayWhileTheAudioThreadRenders) {
    std::mutex audio;
    // The lock callbacks use the same mutex that the renderer thread holds around each Render, so
    // commands applied by the game side never run during a render.
    sound::Mixer m(44100, [&] { audio.lock(); }, [&] { audio.unlock(); });
    auto s = Ramp(64);
    std::atomic<bool> stop{false};
    std::thread renderer([&] {
        std::vector<float> out(512);
        while (!stop.load()) {
            std::fill(out.begin(), out.end(), 0.0f);
            std::lock_guard<std::mutex> lock(audio);
            m.Render(out.data(), 256);
        }
    });
    std::vector<std::thread> players;
    for (uint32_t t = 0; t < 3; ++t)
        players.emplace_back([&, t] {
            // Each thread replays its own fifty ids, t × 100 up to t × 100 + 49, at gain 0.1.
            for (uint32_t i = 0; i < 20000; ++i) m.PlayVoice(t * 100 + i % 50, s.get(), false, 0.1f);
        });
    for (auto& p : players) p.join();
    stop.store(true);
    renderer.join();
    std::vector<float> out(512);
    m.Render(out.data(), 256);
    for (float x : out) EXPECT_LE(std::fabs(x), 1.0f);
}

}  // namespace
