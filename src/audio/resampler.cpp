/*
 * Converts interleaved float audio between rates with a windowed-sinc polyphase filter.
 * Coefficient tables are cached per rate pair; each Resampler keeps a window of input frames
 * pulled from a SampleFeed and, for each output frame, blends two adjacent phase rows and sums 48
 * input frames around its position, advancing it by an exact integer fraction. ResampleBuffer runs
 * one over an in-memory array.
 */
#include "audio/resampler.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <map>
#include <mutex>

namespace sound {

namespace {

// 48 taps at about 65 dB of stopband: inaudible aliasing for game audio, and
// cheap enough that an Ogg stream costs a fraction of a percent of a core.
constexpr int kHalfTaps = 24;
constexpr int kTaps = 2 * kHalfTaps;
constexpr int kPhases = 256;
constexpr double kBeta = 6.2;
// Cut-off relative to the lower of the two Nyquist frequencies, leaving room
// for the window's transition band below it.
constexpr double kCutoff = 0.91;
constexpr long long kHistoryFrames = 4096;

// Power series of (x²/4)^k / (k!)², stopping once a term no longer changes the sum or after 63
// terms.
double BesselI0(double x) {
    double sum = 1.0, term = 1.0, q = x * x / 4.0;
    for (int k = 1; k < 64; ++k) {
        term *= q / (static_cast<double>(k) * k);
        sum += term;
        if (term < sum * 1e-17) break;
    }
    return sum;
}

std::vector<float> BuildTable(int inRate, int outRate) {
    const double pi = 3.14159265358979323846;
    // In units of the input Nyquist frequency; downsampling lowers it by the rate ratio. Example:
    // 48000 to 22050 gives 0.91 × 0.459 ≈ 0.418, while upsampling keeps 0.91.
    double fc = kCutoff * std::min(1.0, static_cast<double>(outRate) / inRate);
    double i0Beta = BesselI0(kBeta);
    // One extra row lets Process blend toward row j + 1 even at j = 255.
    std::vector<float> table(static_cast<size_t>(kPhases + 1) * kTaps);
    std::vector<double> row(kTaps);
    for (int j = 0; j <= kPhases; ++j) {
        double t = static_cast<double>(j) / kPhases;
        double sum = 0.0;
        for (int k = 0; k < kTaps; ++k) {
            // Tap k weighs input frame pos - 23 + k, and d is its distance from the fractional
            // position pos + t, so the taps span 23 frames before to 24 after.
            double d = (k - kHalfTaps + 1) - t;
            double x = d / kHalfTaps;
            double w = std::fabs(x) >= 1.0 ? 0.0 : BesselI0(kBeta * std::sqrt(1.0 - x * x)) / i0Beta;
            double arg = pi * fc * d;
            double sinc = std::fabs(arg) < 1e-12 ? 1.0 : std::sin(arg) / arg;
            row[k] = fc * sinc * w;
            sum += row[k];
        }
        // Each phase passes a constant signal unchanged.
        for (int k = 0; k < kTaps; ++k)
            table[static_cast<size_t>(j) * kTaps + k] = static_cast<float>(row[k] / sum);
    }
    return table;
}

// Tables depend only on the two rates; a game loads its sounds at a handful
// of rates, so each table is built once and shared (read-only) afterwards.
std::shared_ptr<const std::vector<float>> TableFor(int inRate, int outRate) {
    static std::mutex mutex;
    static std::map<std::pair<int, int>, std::shared_ptr<const std::vector<float>>> tables;
    std::lock_guard<std::mutex> lock(mutex);
    auto& t = tables[{inRate, outRate}];
    if (!t) t = std::make_shared<const std::vector<float>>(BuildTable(inRate, outRate));
    return t;
}

class ArrayFeed final : public SampleFeed {
public:
    ArrayFeed(const float* data, long long frames, int channels) : data_(data), left_(frames), channels_(channels) {}
    int Pull(float* dst, int frames) override {
        int n = static_cast<int>(std::min<long long>(frames, left_));
        std::memcpy(dst, data_, sizeof(float) * static_cast<size_t>(n) * channels_);
        data_ += static_cast<std::ptrdiff_t>(n) * channels_;
        left_ -= n;
        return n;
    }

private:
    const float* data_;
    long long left_;
    int channels_;
};

}  // namespace

Resampler::Resampler(int inRate, int outRate, int channels)
    : inRate_(std::max(1, inRate)), outRate_(std::max(1, outRate)), channels_(std::max(1, channels)) {
    // Passthrough leaves table and buffers empty; Process then copies straight from the feed.
    if (!Passthrough()) {
        table_ = TableFor(inRate_, outRate_);
        history_.assign(static_cast<size_t>(kHistoryFrames) * channels_, 0.0f);
        row_.assign(kTaps, 0.0f);
    }
    Reset();
}

void Resampler::Reset() {
    if (Passthrough()) return;
    // The frames before the first one are silence.
    std::fill(history_.begin(), history_.end(), 0.0f);
    // The history starts with 23 zero frames numbered -23 to -1, the taps left of output position
    // 0.
    base_ = -(kHalfTaps - 1);
    filled_ = kHalfTaps - 1;
    pos_ = 0;
    frac_ = 0;
}

void Resampler::Compact() {
    // Frames before pos - 23 are out of reach of every tap, since pos never goes back, so they are
    // dropped by moving the rest to the front.
    long long start = pos_ - kHalfTaps + 1 - base_;
    if (start <= 0) return;
    start = std::min(start, filled_);
    std::memmove(history_.data(), history_.data() + start * channels_,
                 sizeof(float) * static_cast<size_t>((filled_ - start) * channels_));
    filled_ -= start;
    base_ += start;
}

void Resampler::Refill(SampleFeed& feed) {
    Compact();
    long long free = kHistoryFrames - filled_;
    float* dst = history_.data() + filled_ * channels_;
    int n = std::clamp(feed.Pull(dst, static_cast<int>(free)), 0, static_cast<int>(free));
    // A short pull is padded with zeros and the history counts as full, so after the input ends
    // the filter runs on silence and its tail decays.
    std::fill(dst + static_cast<std::ptrdiff_t>(n) * channels_, dst + free * channels_, 0.0f);
    filled_ = kHistoryFrames;
}

void Resampler::Process(float* out, int frames, SampleFeed& feed) {
    if (frames <= 0) return;
    if (Passthrough()) {
        int n = std::clamp(feed.Pull(out, frames), 0, frames);
        std::fill(out + static_cast<std::ptrdiff_t>(n) * channels_, out + static_cast<std::ptrdiff_t>(frames) * channels_, 0.0f);
        return;
    }
    for (int i = 0; i < frames; ++i) {
        while (base_ + filled_ <= pos_ + kHalfTaps) Refill(feed);
        // frac_ stays below outRate_, so phase lies in 0..256; j picks the row and a the blend.
        // Example, 22050 to 48000: after the first frame frac_ is 22050, giving phase 117.6, j 117
        // and a 0.6.
        double phase = static_cast<double>(frac_) * kPhases / outRate_;
        int j = std::min(static_cast<int>(phase), kPhases - 1);
        float a = static_cast<float>(phase - j);
        const float* r0 = table_->data() + static_cast<size_t>(j) * kTaps;
        const float* r1 = r0 + kTaps;
        const float* in = &history_[static_cast<size_t>((pos_ - kHalfTaps + 1 - base_) * channels_)];
        float* o = out + static_cast<std::ptrdiff_t>(i) * channels_;
        if (channels_ == 2) {
            float l = 0.0f, r = 0.0f;
            for (int k = 0; k < kTaps; ++k) {
                float c = r0[k] + a * (r1[k] - r0[k]);
                l += in[2 * k] * c;
                r += in[2 * k + 1] * c;
            }
            o[0] = l;
            o[1] = r;
        } else {
            for (int k = 0; k < kTaps; ++k) row_[k] = r0[k] + a * (r1[k] - r0[k]);
            for (int c = 0; c < channels_; ++c) {
                float acc = 0.0f;
                for (int k = 0; k < kTaps; ++k) acc += in[k * channels_ + c] * row_[k];
                o[c] = acc;
            }
        }
        // Whole input frames move into pos_ and the remainder stays in frac_, so no rounding error
        // accumulates.
        frac_ += inRate_;
        pos_ += frac_ / outRate_;
        frac_ %= outRate_;
    }
}

std::vector<float> ResampleBuffer(const float* in, long long frames, int channels, int inRate, int outRate) {
    if (frames <= 0 || channels <= 0) return {};
    if (inRate == outRate || inRate <= 0 || outRate <= 0)
        return std::vector<float>(in, in + frames * channels);
    // Ceiling division: 1000 frames from 22050 to 48000 give (48,000,000 + 22049) / 22050 = 2177
    // frames.
    long long outFrames = (frames * outRate + inRate - 1) / inRate;
    std::vector<float> out(static_cast<size_t>(outFrames * channels));
    Resampler r(inRate, outRate, channels);
    ArrayFeed feed(in, frames, channels);
    // In pieces, so that the position arithmetic stays within int.
    const long long kPiece = 1 << 16;
    for (long long done = 0; done < outFrames; done += kPiece) {
        int n = static_cast<int>(std::min(kPiece, outFrames - done));
        r.Process(out.data() + done * channels, n, feed);
    }
    return out;
}

}  // namespace sound
