// Sample-rate conversion: a band-limited (Kaiser-windowed sinc) polyphase
// filter. Wave files are converted once when loaded; Ogg music streams through
// one of these on the audio thread. Positions advance by exact integer ratios,
// so the same input always gives the same output.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace sound {

// Where a streaming resampler takes its input from.
class SampleFeed {
public:
    virtual ~SampleFeed() = default;
    // Writes up to `frames` interleaved frames into `dst`; returns how many.
    // Fewer than asked means the input has ended for now (the rest is silence).
    virtual int Pull(float* dst, int frames) = 0;
};

class Resampler {
public:
    Resampler(int inRate, int outRate, int channels);

    bool Passthrough() const { return inRate_ == outRate_; }
    int Channels() const { return channels_; }

    // Overwrites `out` with `frames` interleaved output frames. Does not allocate.
    void Process(float* out, int frames, SampleFeed& feed);
    // Forgets the input history (after a seek).
    void Reset();

private:
    void Refill(SampleFeed& feed);
    void Compact();

    int inRate_;
    int outRate_;
    int channels_;
    std::shared_ptr<const std::vector<float>> table_;  // (phases + 1) rows of taps
    std::vector<float> history_;  // buffered input frames, interleaved
    std::vector<float> row_;      // coefficients of the current output position
    long long base_ = 0;          // input frame number of history_[0]
    long long filled_ = 0;        // frames held in history_
    long long pos_ = 0;           // integer input position of the next output frame
    long long frac_ = 0;          // its fraction, in units of 1/outRate
};

// Converts a whole buffer of interleaved frames from one rate to another.
// The result has ceil(frames * outRate / inRate) frames.
std::vector<float> ResampleBuffer(const float* in, long long frames, int channels, int inRate, int outRate);

}  // namespace sound
