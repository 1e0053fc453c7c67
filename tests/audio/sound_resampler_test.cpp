/*
 * Checks the resampler in four ways: its output length, its accuracy on sine tones, and its
 * removal of frequencies above the new rate's limit. It also checks that streaming through a
 * SampleFeed in any chunk sizes, or again after Reset, gives the same samples as converting the
 * whole buffer at once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "audio/resampler.h"

namespace {

const double kPi = 3.14159265358979323846;

// Builds an interleaved sine of amplitude 0.5, with each channel shifted half a radian further
// than the one before so the channels can be told apart.
std::vector<float> Tone(long long frames, int rate, double hz, int channels = 1) {
    std::vector<float> v(static_cast<size_t>(frames * channels));
    for (long long i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            v[static_cast<size_t>(i * channels + c)] =
                static_cast<float>(0.5 * std::sin(2.0 * kPi * hz * i / rate + c * 0.5));
    return v;
}

TEST(SoundResampler, OutputLengthFollowsTheRatio) {
    struct Case {
        long long frames;
        int in, out;
        long long expected;
    } cases[] = {
        {22050, 22050, 44100, 44100}, {1000, 44100, 48000, 1089}, {1, 8000, 48000, 6},
        {48000, 48000, 44100, 44100}, {7, 11025, 44100, 28},     {100, 44100, 44100, 100},
    };
    // Each expected length is frames × out ÷ in, rounded up: 1000 × 48000 ÷ 44100 = 1088.4 gives
    // 1089, and 1 × 48000 ÷ 8000 gives 6.
    for (const Case& c : cases) {
        std::vector<float> in(static_cast<size_t>(c.frames), 0.25f);
        EXPECT_EQ(static_cast<long long>(sound::ResampleBuffer(in.data(), c.frames, 1, c.in, c.out).size()),
                  c.expected)
            << c.in << " -> " << c.out;
    }
}

TEST(SoundResampler, TonesKeepTheirShape) {
    // A tone well inside both bands comes out as the same tone sampled at the
    // new rate, to within -60 dB of full scale, away from the edges of the buffer.
    struct Case {
        int in, out;
        double hz;
    } cases[] = {
        {22050, 48000, 1000.0}, {22050, 44100, 3000.0}, {44100, 48000, 5000.0}, {48000, 44100, 5000.0},
        {11025, 44100, 440.0},  {8000, 48000, 1500.0},  {44100, 22050, 2000.0}, {11127, 48000, 2500.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.in << " -> " << c.out << " at " << c.hz);
        // The input is half a second long, and the ideal tone is sampled at the output rate for as
        // many frames as came out.
        long long frames = c.in / 2;
        std::vector<float> in = Tone(frames, c.in, c.hz, 2);
        std::vector<float> out = sound::ResampleBuffer(in.data(), frames, 2, c.in, c.out);
        std::vector<float> ideal = Tone(static_cast<long long>(out.size() / 2), c.out, c.hz, 2);
        double worst = 0.0;
        // Indices count interleaved floats, so the first 100 and last 200 stereo frames are
        // skipped.
        for (size_t i = 200; i + 400 < out.size(); ++i) worst = std::max(worst, std::fabs(double(out[i]) - ideal[i]));
        EXPECT_LT(worst, 0.001);
    }
}

TEST(SoundResampler, DownsamplingRemovesWhatTheNewRateCannotHold) {
    // 15 kHz does not exist at 22050 Hz: it must not come back as a 7 kHz alias.
    std::vector<float> in = Tone(44100, 44100, 15000.0);
    // At 22050 Hz the highest frequency that can be held is 11025 Hz, so all of the 15 kHz tone
    // lies outside it and the output must be close to silence.
    std::vector<float> out = sound::ResampleBuffer(in.data(), 44100, 1, 44100, 22050);
    double sum = 0.0;
    for (size_t i = 200; i + 200 < out.size(); ++i) sum += double(out[i]) * out[i];
    EXPECT_LT(std::sqrt(sum / double(out.size() - 400)), 0.001);
}

// Gives what is asked while the data lasts, then reports the end.
class VectorFeed final : public sound::SampleFeed {
public:
    VectorFeed(const std::vector<float>& data, int channels) : data_(data), channels_(channels) {}
    // Returns min(frames, frames left), so every pull after the data is used up returns 0. data_
    // is a reference, so the vector must outlive the feed.
    int Pull(float* dst, int frames) override {
        int total = static_cast<int>(data_.size()) / channels_;
        int n = std::min(frames, total - pos_);
        std::copy_n(data_.begin() + pos_ * channels_, n * channels_, dst);
        pos_ += n;
        return n;
    }

private:
    const std::vector<float>& data_;
    int channels_;
    int pos_ = 0;
};

TEST(SoundResampler, StreamingMatchesTheWholeBuffer) {
    // Asking for output in odd sizes changes nothing, bit for bit.
    std::vector<float> in = Tone(5000, 22050, 700.0, 2);
    std::vector<float> whole = sound::ResampleBuffer(in.data(), 5000, 2, 22050, 48000);
    sound::Resampler r(22050, 48000, 2);
    VectorFeed feed(in, 2);
    std::vector<float> streamed(whole.size());
    const int sizes[] = {1, 17, 300, 1023, 5, 64};
    size_t done = 0;
    for (int k = 0; done < whole.size() / 2; ++k) {
        // Chunk sizes cycle through sizes and are clamped so that the last chunk ends exactly at
        // the length of the whole-buffer result.
        int n = std::min<int>(sizes[k % 6], static_cast<int>(whole.size() / 2 - done));
        r.Process(streamed.data() + done * 2, n, feed);
        done += static_cast<size_t>(n);
    }
    EXPECT_EQ(streamed, whole);
}

TEST(SoundResampler, ResetStartsOver) {
    std::vector<float> in = Tone(2000, 44100, 440.0, 2);
    sound::Resampler r(44100, 48000, 2);
    auto run = [&] {
        VectorFeed feed(in, 2);
        std::vector<float> out(2 * 500);
        r.Process(out.data(), 500, feed);
        return out;
    };
    std::vector<float> first = run();
    // Each run builds a fresh feed, so only the resampler's own state could make the second run
    // differ; Reset must clear that state.
    r.Reset();
    EXPECT_EQ(run(), first);
}

}  // namespace
