/*
 * Renders layered sound effects. Each layer is synthesised sample by sample and added into a
 * shared mix of doubles. The mix is then scaled so its largest sample equals `peak`, and its tail
 * is faded out. Each layer keeps its own phase, noise state and filters, so one layer does not
 * affect another before mixing.
 */
#include "audio/synth.h"

#include <algorithm>
#include <cmath>

namespace demo {
namespace {

constexpr double kTau = 6.283185307179586;

// The envelope rises linearly to 1 over the attack, falls linearly to the sustain over the decay,
// and ramps down over the last `release` seconds. For example, with attack 0.003, decay 0.08 and
// sustain 0.4, the level at t = 0.043 is 0.7.
double Envelope(const Layer& l, double t) {
    if (t < 0 || t >= l.length) return 0.0;
    double level;
    if (t < l.attack) level = t / l.attack;
    else if (t < l.attack + l.decay) level = 1.0 - (1.0 - l.sustain) * (t - l.attack) / l.decay;
    else level = l.sustain;
    double releaseStart = l.length - l.release;
    if (t > releaseStart && l.release > 0) level *= std::max(0.0, (l.length - t) / l.release);
    return level;
}

// One pole filters, run per layer.
struct OnePole {
    double state = 0.0;
    double Low(double x, double cutoff, int rate) {
        // This is the coefficient of a one-pole low-pass at `cutoff`. RenderSound subtracts the
        // output from the input to get the matching high-pass.
        double a = 1.0 - std::exp(-kTau * cutoff / rate);
        state += a * (x - state);
        return state;
    }
};

}  // namespace

double KeyHz(double key) { return 440.0 * std::pow(2.0, (key - 69.0) / 12.0); }

std::vector<float> RenderSound(const std::vector<Layer>& layers, int rate, double peak) {
    double total = 0.0;
    for (const Layer& l : layers) total = std::max(total, l.start + l.length);
    // The mix runs one sample past the end of the latest layer; shorter layers add nothing past
    // their own end.
    std::vector<double> mix(static_cast<size_t>(std::ceil(total * rate)) + 1, 0.0);
    for (const Layer& l : layers) {
        double phase = 0.0;
        // The seed is scrambled into the starting state of the xorshift generator used for noise.
        uint32_t noise = l.seed * 2654435761u + 12345u;
        double held = 0.0;
        double noisePhase = 0.0;
        OnePole low, high;
        size_t first = static_cast<size_t>(l.start * rate), count = static_cast<size_t>(l.length * rate);
        for (size_t i = 0; i < count && first + i < mix.size(); ++i) {
            double t = double(i) / rate;
            double f = l.freq;
            // The glide is exponential, so at half the length the frequency is the geometric mean;
            // a glide from 440 to 880 Hz passes 622 Hz.
            if (l.freqEnd > 0) f = l.freq * std::pow(l.freqEnd / l.freq, t / l.length);
            if (!l.steps.empty()) {
                size_t step = static_cast<size_t>(t / l.stepTime);
                // Past the last step, the final offset is held.
                f *= std::pow(2.0, l.steps[std::min(step, l.steps.size() - 1)] / 12.0);
            }
            if (l.vibratoDepth > 0) f *= std::pow(2.0, l.vibratoDepth * std::sin(kTau * l.vibratoHz * t) / 12.0);
            phase += f / rate;
            // Phase is kept in [0,1), so every waveform is computed from the fraction of a cycle.
            phase -= std::floor(phase);
            double s = 0.0;
            switch (l.wave) {
                case Wave::kSine: s = std::sin(kTau * phase); break;
                case Wave::kTriangle: s = 4.0 * std::fabs(phase - 0.5) - 1.0; break;
                case Wave::kSaw: s = 2.0 * phase - 1.0; break;
                case Wave::kSquare: s = phase < l.duty ? 1.0 : -1.0; break;
                case Wave::kNoise: {
                    // sample-and-hold noise at the layer's frequency: lower pitches rumble
                    noisePhase += f / rate;
                    if (noisePhase >= 1.0) {
                        noisePhase -= std::floor(noisePhase);
                        noise ^= noise << 13;
                        noise ^= noise >> 17;
                        noise ^= noise << 5;
                        // The low 16 bits map onto -1..1: 0 gives -1 and 65535 gives 1.
                        held = (noise & 0xFFFF) / 32767.5 - 1.0;
                    }
                    s = held;
                    break;
                }
                // A half-duty square is mixed with a sine at 2.76 times the frequency, a partial
                // that is not a whole multiple.
                case Wave::kMetal: s = (phase < 0.5 ? 1.0 : -1.0) * 0.6 + std::sin(kTau * phase * 2.76) * 0.4; break;
            }
            if (l.lowpass > 0) s = low.Low(s, l.lowpass, rate);
            // The high-pass removes the low-passed part of the sample, which has already been
            // through the low-pass when both filters are set.
            if (l.highpass > 0) s -= high.Low(s, l.highpass, rate);
            // The gain swings between 1 and 1 - depth, so a depth of 0.5 gives 0.5 to 1.
            double trem = l.tremoloDepth > 0 ? 1.0 - l.tremoloDepth * 0.5 * (1.0 + std::sin(kTau * l.tremoloHz * t)) : 1.0;
            mix[first + i] += s * Envelope(l, t) * l.volume * trem;
        }
    }
    double maxAbs = 0.0;
    for (double v : mix) maxAbs = std::max(maxAbs, std::fabs(v));
    std::vector<float> out(mix.size());
    // An all-silent mix stays at zero rather than dividing by zero.
    double gain = maxAbs > 0 ? peak / maxAbs : 0.0;
    for (size_t i = 0; i < mix.size(); ++i) out[i] = static_cast<float>(mix[i] * gain);
    // a few milliseconds of fade at the end so no sound ends in a click
    size_t fade = std::min<size_t>(out.size(), static_cast<size_t>(rate / 200));
    // The fade lasts rate/200 samples, which is 110 at 22050 Hz. It ramps the very last sample to
    // 0.
    for (size_t i = 0; i < fade; ++i) out[out.size() - 1 - i] *= static_cast<float>(double(i) / fade);
    return out;
}

}  // namespace demo
