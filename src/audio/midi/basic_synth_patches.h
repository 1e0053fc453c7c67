// The sounds of our own small synthesiser: one patch per General MIDI
// instrument family (programs in groups of eight) and one per kind of drum.
#pragma once

#include <cstdint>

enum class eSynthWave : uint8_t { Sine, Triangle, Saw, Square, Pulse, Organ, Noise };

struct cSynthPatch {
    eSynthWave wave = eSynthWave::Sine;
    // Times of the falls are the seconds they take to lose 60 dB.
    float attack = 0.01f;   // seconds to full level
    float decay = 1.0f;     // fall towards the sustain level
    float sustain = 0.7f;   // 0: the note dies away by itself
    float release = 0.3f;   // fall after the note is let go
    float brightness = 0;   // low-pass cut-off as a multiple of the note's frequency (0 = open)
    float gain = 1.0f;
};

struct cDrumPatch {
    float noise = 1.0f;         // share of noise
    float tone = 0.0f;          // share of the swept sine
    float toneStartHz = 0, toneEndHz = 0;
    float sweep = 0.05f;        // time constant of the pitch fall
    float decay = 0.3f;         // seconds for the level to lose 60 dB
    float noiseCutoffHz = 8000; // low-pass on the noise
    bool highPass = false;      // cymbals and hats: keep what the low-pass takes away
    float gain = 1.0f;
};

// The patch of a program (0..127).
const cSynthPatch& PatchForProgram(int program);
// The drum of a key on the percussion channel; the tone frequencies of the
// patch are multiplied by `toneScale` (the pitch of a tom).
const cDrumPatch& DrumForKey(int key, float& toneScale);
