// The audio thread's cost: 32 sound-effect voices and an Ogg Vorbis stream
// mixed in 1024-frame callbacks. "core%" is the share of one core that the
// mix needs to keep up with real time (the whole audio path, synthesiser
// included, must stay under 5%); "x_realtime" is how many times faster than
// real time it runs.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "audio/mixer.h"
#include "audio/ogg_music.h"
#include "audio/resampler.h"
#include "audio/wave_file.h"
#include "data/game_path.h"
#include "ogg_encoder/ogg_encoder.h"

namespace {

constexpr int kCallbackFrames = 1024;
const double kPi = 3.14159265358979323846;

// A game folder in /tmp holding one generated piece of stereo music.
class BenchGameDir {
public:
    explicit BenchGameDir(int oggRate) {
        char templ[] = "/tmp/quorvel_audio_bench_XXXXXX";
        dir_ = ::mkdtemp(templ);
        std::filesystem::create_directories(dir_ + "/bgm");
        old_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_);
        ForgetGamePathCache();
        // Ten seconds of a few drifting partials: something like music to decode.
        long frames = 10L * oggRate;
        std::vector<float> pcm(static_cast<size_t>(frames) * 2);
        for (long i = 0; i < frames; ++i) {
            double t = static_cast<double>(i) / oggRate;
            double l = 0.2 * std::sin(2 * kPi * 220 * t) + 0.1 * std::sin(2 * kPi * 331 * t + std::sin(t)) +
                       0.05 * std::sin(2 * kPi * 1750 * t * (1 + 0.01 * std::sin(3 * t)));
            double r = 0.2 * std::sin(2 * kPi * 277 * t) + 0.1 * std::sin(2 * kPi * 440 * t + std::cos(t));
            pcm[static_cast<size_t>(2 * i)] = static_cast<float>(l);
            pcm[static_cast<size_t>(2 * i + 1)] = static_cast<float>(r);
        }
        std::string error;
        oggenc::EncodeOggVorbis("bgm/music.ogg", pcm.data(), frames, 2, oggRate, 0.5f, error);
    }
    ~BenchGameDir() {
        std::filesystem::current_path(old_);
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
        ForgetGamePathCache();
    }

private:
    std::string dir_;
    std::filesystem::path old_;
};

// One second of a 22050 Hz effect, converted to the mixing rate as a wave file is.
std::shared_ptr<sound::SampleData> Effect(int mixRate, double hz) {
    std::vector<float> src(22050);
    for (size_t i = 0; i < src.size(); ++i)
        src[i] = static_cast<float>(0.05 * std::sin(2 * kPi * hz * static_cast<double>(i) / 22050));
    auto s = std::make_shared<sound::SampleData>();
    s->channels = 1;
    s->samples = sound::ResampleBuffer(src.data(), 22050, 1, 22050, mixRate);
    s->frames = static_cast<long long>(s->samples.size());
    return s;
}

void Report(benchmark::State& state, int mixRate) {
    double audioSeconds = static_cast<double>(state.iterations()) * kCallbackFrames / mixRate;
    state.counters["x_realtime"] = benchmark::Counter(audioSeconds, benchmark::Counter::kIsRate);
    state.counters["core%"] =
        benchmark::Counter(audioSeconds / 100.0, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// args: mixing rate, voices, Ogg stream (0/1), Ogg file rate.
void BM_AudioMix(benchmark::State& state) {
    int mixRate = static_cast<int>(state.range(0));
    int voices = static_cast<int>(state.range(1));
    bool ogg = state.range(2) != 0;
    BenchGameDir dir(static_cast<int>(state.range(3)));
    sound::Mixer mixer(mixRate);
    std::vector<std::shared_ptr<sound::SampleData>> effects;
    for (int v = 0; v < voices; ++v) {
        effects.push_back(Effect(mixRate, 200.0 + 37.0 * v));
        mixer.PlayVoice(static_cast<uint32_t>(v + 1), effects.back().get(), true, 0.7f);
    }
    sound::OggPlayer music(&mixer);
    if (ogg) {
        if (!music.Open("bgm\\music.ogg")) {
            state.SkipWithError("the generated Ogg file did not open");
            return;
        }
        music.SetLoop(cOggMusic::kLoopEndless);
        music.Play();
    }
    std::vector<float> out(2 * kCallbackFrames);
    for (auto _ : state) {
        std::fill(out.begin(), out.end(), 0.0f);
        mixer.Render(out.data(), kCallbackFrames);
        benchmark::DoNotOptimize(out.data());
    }
    Report(state, mixRate);
}

}  // namespace

BENCHMARK(BM_AudioMix)
    ->ArgNames({"rate", "voices", "ogg", "oggRate"})
    ->Args({44100, 32, 1, 44100})   // the whole load at 44.1 kHz
    ->Args({44100, 32, 0, 44100})   // effects alone
    ->Args({44100, 0, 1, 44100})    // the Ogg stream alone
    ->Args({48000, 32, 1, 44100})   // a 48 kHz desktop device: the stream is resampled
    ->Args({44100, 0, 1, 22050});   // a low-rate Ogg file converted up
