// A small synthesiser for the sound effects: a sound is the sum of layers, each
// an oscillator gliding between two pitches under an envelope, optionally
// filtered, shaken by vibrato or tremolo, or broken into arpeggio steps.
#pragma once

#include <cstdint>
#include <vector>

namespace demo {

enum class Wave { kSine, kTriangle, kSaw, kSquare, kNoise, kMetal };

struct Layer {
    Wave wave = Wave::kSquare;
    double start = 0.0;        // seconds into the sound
    double length = 0.1;       // seconds, release included
    double freq = 440.0;       // Hz at the start
    double freqEnd = 0.0;      // Hz at the end (0: no glide); glides exponentially
    double duty = 0.5;         // square waves
    double attack = 0.005, decay = 0.05, sustain = 0.7, release = 0.05;  // seconds / level
    double volume = 0.5;
    double vibratoHz = 0.0, vibratoDepth = 0.0;  // depth in semitones
    double tremoloHz = 0.0, tremoloDepth = 0.0;  // depth 0..1
    double lowpass = 0.0;      // cut-off in Hz (0: off)
    double highpass = 0.0;     // cut-off in Hz (0: off)
    std::vector<double> steps; // arpeggio: semitone offsets, each lasting stepTime
    double stepTime = 0.05;
    uint32_t seed = 1;         // noise
};

// Mixes the layers into mono samples at `rate`, normalised to `peak`.
std::vector<float> RenderSound(const std::vector<Layer>& layers, int rate, double peak = 0.8);

// Frequency of a MIDI key number (69 = A4 = 440 Hz).
double KeyHz(double key);

}  // namespace demo
