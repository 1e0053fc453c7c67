/*
 * Renders one note or one drum hit into a stereo buffer, sample by sample. StartNote or StartDrum
 * loads every setting the voice needs from a patch. Mix then runs the following per sample: it
 * advances the envelope, builds the signal, scales it by envelope level and velocity gain, and
 * adds it to both channels. For a note, the signal comes from Oscillator and an optional low-pass;
 * for a drum, it is filtered noise plus a falling sine. Release switches a note to its release
 * fall. The voice turns itself inactive once its level sinks below kSilence in a stage that cannot
 * rise again.
 */
#include "audio/midi/basic_synth_voice.h"

#include <algorithm>
#include <cmath>

namespace {

// About -80 dB; below it, a falling voice counts as finished.
constexpr float kSilence = 1.0e-4f;
constexpr double kTwoPi = 6.283185307179586;

// The per-sample factor of a fall with that time constant.
float FallFactor(float seconds, int rate) {
    // The per-sample factor is exp(-1 / (seconds * rate)), so the level falls by a factor of e per
    // time constant. Fall60Factor divides by ln(1000), since a 60 dB fall is a factor of 1000. The
    // floor of one sample keeps a zero time from dividing by zero.
    double samples = std::max(1.0, static_cast<double>(seconds) * rate);
    return static_cast<float>(std::exp(-1.0 / samples));
}

// The per-sample factor of a fall that loses 60 dB in `seconds`.
float Fall60Factor(float seconds, int rate) { return FallFactor(seconds / 6.907755f, rate); }

// A one-pole low-pass coefficient, 1 - exp(-2*pi*fc/rate), with the cut-off held at 0.45 of the
// rate. Example: 1080 Hz at 44100 gives about 0.143.
float OnePoleCoef(double cutoffHz, int rate) {
    double fc = std::min(cutoffHz, 0.45 * rate);
    return static_cast<float>(1.0 - std::exp(-kTwoPi * fc / rate));
}

// Band-limiting correction at the jumps of saw and square waves.
float Blep(double t, double dt) {
    // Within one increment after the jump, x = t/dt in [0,1) gives 2x - x*x - 1; for example, t =
    // dt/2 gives -0.25. Within one increment before the jump, the mirrored polynomial applies.
    // Everywhere else there is no correction.
    if (t < dt) {
        t /= dt;
        return static_cast<float>(t + t - t * t - 1.0);
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return static_cast<float>(t * t + t + t + 1.0);
    }
    return 0.0f;
}

// Linear interpolation between neighbouring entries. For example, phase 0.25 reads entry 1024
// exactly. When i is the last index, i + 1 lands on the guard entry.
float SineAt(const float* table, double phase) {
    double x = phase * kSineTableSize;
    int i = static_cast<int>(x);
    float f = static_cast<float>(x - i);
    i &= kSineTableSize - 1;
    return table[i] + (table[i + 1] - table[i]) * f;
}

// Square of velocity/127: 127 gives 1, and 64 gives about 0.25.
float VelocityGain(int velocity) {
    float v = static_cast<float>(velocity) / 127.0f;
    return v * v;
}

// A linear congruential step. Callers read the result as a signed 32-bit value and scale it by
// 2^-31 into [-1, 1).
uint32_t NextNoise(uint32_t& state) {
    state = state * 1664525u + 1013904223u;
    return state;
}

}  // namespace

void cSynthVoice::StartNote(const cSynthPatch& patch, int channel, int key, int velocity, double frequency, int rate,
                            uint32_t age) {
    active_ = true;
    drum_ = false;
    sustained = false;
    channel_ = channel;
    key_ = key;
    age_ = age;
    rate_ = rate;
    wave_ = patch.wave;
    phase_ = 0;
    // The increment is in cycles per sample (440 Hz at 44100 gives about 0.00998). The base value
    // is kept so that SetPitchFactor always scales from the unbent pitch.
    baseIncrement_ = increment_ = frequency / rate;
    stage_ = kAttack;
    level_ = 0;
    // The envelope rises linearly: 0.01 s at 44100 is 441 samples, a step of 1/441. An attack of 0
    // still takes one sample.
    attackStep_ = 1.0f / std::max(1.0f, patch.attack * static_cast<float>(rate));
    decayCoef_ = Fall60Factor(patch.decay, rate);
    sustain_ = patch.sustain;
    releaseSeconds_ = patch.release;
    amplitude_ = VelocityGain(velocity) * patch.gain;
    filterOn_ = patch.brightness > 0;
    highPass_ = false;
    filter_ = 0;
    // The cut-off follows the pitch: 440 Hz with brightness 2 gives 440*2 + 200 = 1080 Hz.
    if (filterOn_) filterCoef_ = OnePoleCoef(frequency * patch.brightness + 200.0, rate);
    // The noise seed depends only on key and channel, so the same key on the same channel always
    // starts the same noise sequence.
    noise_ = static_cast<uint32_t>(key * 7919 + channel * 104729 + 1);
}

void cSynthVoice::StartDrum(const cDrumPatch& patch, float toneScale, int channel, int key, int velocity, int rate,
                            uint32_t seed, uint32_t age) {
    active_ = true;
    drum_ = true;
    sustained = false;
    channel_ = channel;
    key_ = key;
    age_ = age;
    rate_ = rate;
    // A drum starts at full level, already in decay, with sustain 0. It therefore sounds only
    // until the decay has fallen below kSilence.
    stage_ = kDecay;
    level_ = 1.0f;
    sustain_ = 0;
    decayCoef_ = Fall60Factor(patch.decay, rate);
    releaseSeconds_ = patch.decay;
    amplitude_ = VelocityGain(velocity) * patch.gain;
    noiseShare_ = patch.noise;
    toneShare_ = patch.tone;
    tonePhase_ = 0;
    toneHz_ = static_cast<double>(patch.toneStartHz) * toneScale;
    toneEndHz_ = static_cast<double>(patch.toneEndHz) * toneScale;
    sweepCoef_ = FallFactor(patch.sweep, rate);
    filterOn_ = true;
    highPass_ = patch.highPass;
    filter_ = 0;
    filterCoef_ = OnePoleCoef(patch.noiseCutoffHz, rate);
    // The OR with 1 makes the seed odd, and so never zero.
    noise_ = seed | 1u;
}

void cSynthVoice::Release() {
    // Drums and already released notes ignore this call; a drum's decay runs on to its end.
    if (!active_ || drum_ || stage_ == kRelease) return;
    stage_ = kRelease;
    releaseCoef_ = Fall60Factor(releaseSeconds_, rate_);
}

float cSynthVoice::Oscillator(const float* sineTable) {
    double t = phase_;
    double dt = increment_;
    float s = 0;
    switch (wave_) {
    case eSynthWave::Sine: s = SineAt(sineTable, t); break;
    // Triangle wave: +1 at t = 0, -1 at t = 0.5, and back to +1 at the wrap.
    case eSynthWave::Triangle: s = static_cast<float>(4.0 * std::fabs(t - 0.5) - 1.0); break;
    // The saw rises from -1 to +1 and drops at the phase wrap; the Blep term smooths that drop.
    case eSynthWave::Saw: s = static_cast<float>(2.0 * t - 1.0) - Blep(t, dt); break;
    case eSynthWave::Square: {
        double u = t + 0.5;
        if (u >= 1.0) u -= 1.0;
        // High for the first half cycle. The rising jump sits at t = 0. The falling jump at t =
        // 0.5 is corrected by moving it onto u's wrap with a half-cycle shift.
        s = (t < 0.5 ? 1.0f : -1.0f) + Blep(t, dt) - Blep(u, dt);
        break;
    }
    case eSynthWave::Pulse: {
        double u = t + 0.75;
        if (u >= 1.0) u -= 1.0;
        // High for the first quarter; the 0.75 shift puts the falling jump at t = 0.25 onto u's
        // wrap.
        s = (t < 0.25 ? 1.0f : -1.0f) + Blep(t, dt) - Blep(u, dt);
        break;
    }
    case eSynthWave::Organ: {
        double t2 = t * 2.0, t4 = t * 4.0;
        t2 -= std::floor(t2);
        t4 -= std::floor(t4);
        // The harmonic weights 1, 0.5 and 0.25 sum to 1.75; 0.57 is about 1/1.75, which keeps the
        // peak near 1.
        s = 0.57f * (SineAt(sineTable, t) + 0.5f * SineAt(sineTable, t2) + 0.25f * SineAt(sineTable, t4));
        break;
    }
    case eSynthWave::Noise:
        s = static_cast<float>(static_cast<int32_t>(NextNoise(noise_))) * (1.0f / 2147483648.0f);
        break;
    }
    phase_ += dt;
    // Subtracting the floor also wraps increments larger than one cycle.
    if (phase_ >= 1.0) phase_ -= std::floor(phase_);
    return s;
}

void cSynthVoice::Mix(float* out, int frames, float gainLeft, float gainRight, const float* sineTable) {
    if (!active_) return;
    for (int i = 0; i < frames; ++i) {
        switch (stage_) {
        case kAttack:
            level_ += attackStep_;
            if (level_ >= 1.0f) {
                level_ = 1.0f;
                stage_ = kDecay;
            }
            break;
        // Each sample keeps decayCoef_ of the distance to the sustain level, so the level
        // approaches it exponentially.
        case kDecay: level_ = sustain_ + (level_ - sustain_) * decayCoef_; break;
        default: level_ *= releaseCoef_; break;
        }
        // Only stages that cannot rise again end the voice: release, or a decay towards a sustain
        // below kSilence (as every drum has). A held note with a real sustain never ends here.
        if (level_ < kSilence && (stage_ == kRelease || (stage_ == kDecay && sustain_ < kSilence))) {
            active_ = false;
            return;
        }
        float s;
        if (drum_) {
            float n = static_cast<float>(static_cast<int32_t>(NextNoise(noise_))) * (1.0f / 2147483648.0f);
            // A one-pole low-pass on the noise. In high-pass mode the voice keeps n minus the
            // low-passed part, which is what the filter removed.
            filter_ += filterCoef_ * (n - filter_);
            float coloured = highPass_ ? n - filter_ : filter_;
            // The tone glides exponentially from the start frequency to the end frequency, keeping
            // sweepCoef_ of the distance each sample.
            toneHz_ = toneEndHz_ + (toneHz_ - toneEndHz_) * sweepCoef_;
            tonePhase_ += toneHz_ / rate_;
            if (tonePhase_ >= 1.0) tonePhase_ -= std::floor(tonePhase_);
            s = noiseShare_ * coloured + toneShare_ * SineAt(sineTable, tonePhase_);
        } else {
            s = Oscillator(sineTable);
            if (filterOn_) {
                filter_ += filterCoef_ * (s - filter_);
                s = filter_;
            }
        }
        s *= level_ * amplitude_;
        // The output is interleaved: frame i uses 2i for the left channel and 2i+1 for the right.
        // Voices are added, not stored, so they sum.
        out[2 * i] += s * gainLeft;
        out[2 * i + 1] += s * gainRight;
    }
}
