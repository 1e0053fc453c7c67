// One sounding note of our own synthesiser: an oscillator (or, for a drum,
// noise and a falling sine), a one-pole filter and an envelope.
#pragma once

#include <cstdint>

#include "audio/midi/basic_synth_patches.h"

// A sine cycle in kSineTableSize steps, one guard entry after the last.
constexpr int kSineTableSize = 4096;

class cSynthVoice {
public:
    void StartNote(const cSynthPatch& patch, int channel, int key, int velocity, double frequency, int rate,
                   uint32_t age);
    void StartDrum(const cDrumPatch& patch, float toneScale, int channel, int key, int velocity, int rate,
                   uint32_t seed, uint32_t age);
    // The key was let go: the envelope falls with the patch's release.
    void Release();
    // Cut at once (all sound off, a stolen voice).
    void Kill() { active_ = false; }
    // A new pitch factor (pitch bend) for a note that is sounding.
    void SetPitchFactor(double factor) { increment_ = baseIncrement_ * factor; }

    // Adds `frames` samples into the interleaved stereo `out`, scaled by the
    // channel's left and right gains.
    void Mix(float* out, int frames, float gainLeft, float gainRight, const float* sineTable);

    bool Active() const { return active_; }
    bool Released() const { return stage_ == kRelease; }
    bool IsDrum() const { return drum_; }
    int Channel() const { return channel_; }
    int Key() const { return key_; }
    uint32_t Age() const { return age_; }
    float Level() const { return level_; }
    bool sustained = false;  // let go while the sustain pedal was down

private:
    enum { kAttack, kDecay, kRelease };
    float Oscillator(const float* sineTable);

    bool active_ = false;
    bool drum_ = false;
    int channel_ = 0, key_ = 0;
    uint32_t age_ = 0;
    eSynthWave wave_ = eSynthWave::Sine;
    double phase_ = 0, baseIncrement_ = 0, increment_ = 0;
    int stage_ = kAttack;
    float level_ = 0, attackStep_ = 1, decayCoef_ = 0, sustain_ = 0, releaseCoef_ = 0;
    float releaseSeconds_ = 0.1f;
    int rate_ = 44100;
    float amplitude_ = 0;
    float filter_ = 0, filterCoef_ = 1;
    bool filterOn_ = false, highPass_ = false;
    // Drums.
    float noiseShare_ = 0, toneShare_ = 0;
    double tonePhase_ = 0, toneHz_ = 0, toneEndHz_ = 0;
    float sweepCoef_ = 0;
    uint32_t noise_ = 1;
};
