/*
 * Holds the fixed sound settings of the built-in synthesiser: one patch per General MIDI
 * instrument family and ten drum patches. PatchForProgram maps a program number to its family's
 * patch. DrumForKey maps a drum key to a drum patch and a tone scale that tells the toms apart.
 */
#include "audio/midi/basic_synth_patches.h"

namespace {

using W = eSynthWave;

// Piano, chromatic percussion, organ, guitar, bass, strings, ensemble, brass,
// reed, pipe, synth lead, synth pad, synth effects, ethnic, percussive, sound effects.
constexpr cSynthPatch kFamilies[16] = {
    {W::Saw, 0.002f, 3.0f, 0.0f, 0.40f, 5.0f, 0.9f},
    {W::Sine, 0.001f, 1.5f, 0.0f, 0.60f, 0.0f, 1.0f},
    {W::Organ, 0.010f, 0.30f, 0.9f, 0.20f, 0.0f, 0.6f},
    {W::Saw, 0.002f, 2.5f, 0.0f, 0.30f, 3.5f, 0.9f},
    {W::Triangle, 0.004f, 1.5f, 0.5f, 0.20f, 0.0f, 1.2f},
    {W::Saw, 0.120f, 1.00f, 0.85f, 0.80f, 4.0f, 0.6f},
    {W::Saw, 0.150f, 1.00f, 0.80f, 1.00f, 3.0f, 0.6f},
    {W::Saw, 0.040f, 0.60f, 0.75f, 0.40f, 7.0f, 0.6f},
    {W::Square, 0.030f, 0.40f, 0.80f, 0.30f, 5.0f, 0.55f},
    {W::Triangle, 0.050f, 0.40f, 0.85f, 0.40f, 0.0f, 0.9f},
    {W::Square, 0.005f, 0.40f, 0.80f, 0.30f, 8.0f, 0.5f},
    {W::Saw, 0.300f, 1.50f, 0.80f, 1.50f, 2.5f, 0.55f},
    {W::Pulse, 0.100f, 2.00f, 0.60f, 1.50f, 4.0f, 0.5f},
    {W::Pulse, 0.002f, 1.50f, 0.10f, 0.50f, 4.0f, 0.7f},
    {W::Sine, 0.001f, 0.80f, 0.0f, 0.30f, 0.0f, 1.1f},
    {W::Noise, 0.010f, 1.50f, 0.30f, 0.80f, 8.0f, 0.6f},
};

//                          noise tone  start  end    sweep  decay cutoff  highpass gain
const cDrumPatch kKick =   {0.15f, 1.0f, 160.f, 48.f,  0.04f, 0.50f, 1500.f, false, 1.4f};
const cDrumPatch kSnare =  {0.90f, 0.5f, 240.f, 180.f, 0.05f, 0.35f, 7000.f, false, 0.9f};
const cDrumPatch kStick =  {0.70f, 0.3f, 900.f, 700.f, 0.02f, 0.10f, 5000.f, false, 0.7f};
const cDrumPatch kClap =   {1.00f, 0.0f, 0.f,   0.f,   0.05f, 0.25f, 4000.f, false, 0.8f};
const cDrumPatch kHatShut ={1.00f, 0.0f, 0.f,   0.f,   0.05f, 0.10f, 7000.f, true,  0.5f};
const cDrumPatch kHatOpen ={1.00f, 0.0f, 0.f,   0.f,   0.05f, 0.80f, 7000.f, true,  0.45f};
const cDrumPatch kCymbal = {1.00f, 0.0f, 0.f,   0.f,   0.05f, 2.50f, 6000.f, true,  0.45f};
const cDrumPatch kRide =   {0.80f, 0.2f, 3200.f, 3000.f, 0.5f, 1.50f, 6000.f, true,  0.4f};
const cDrumPatch kTom =    {0.10f, 1.0f, 1.4f,  1.0f,  0.08f, 0.60f, 2000.f, false, 1.0f};
const cDrumPatch kOther =  {0.80f, 0.3f, 500.f, 400.f, 0.05f, 0.30f, 5000.f, false, 0.6f};

}  // namespace

// Eight programs per family: program 40 gives 40 >> 3 = 5, strings. The mask folds a value above
// 127 back into range, so 130 gives organ.
const cSynthPatch& PatchForProgram(int program) { return kFamilies[(program & 0x7F) >> 3]; }

const cDrumPatch& DrumForKey(int key, float& toneScale) {
    // Every key but the toms gets a scale of 1.
    toneScale = 1.0f;
    switch (key) {
    case 35: case 36: return kKick;
    case 38: case 40: return kSnare;
    case 37: return kStick;
    case 39: return kClap;
    case 42: case 44: return kHatShut;
    case 46: return kHatOpen;
    case 49: case 52: case 55: case 57: return kCymbal;
    case 51: case 53: case 59: return kRide;
    case 41: case 43: case 45: case 47: case 48: case 50:
        // Toms climb from about 80 Hz (key 41) to about 200 Hz (key 50).
        toneScale = 80.0f + static_cast<float>(key - 41) * 13.0f;
        return kTom;
    // Every other key, those outside the General MIDI drum range included, gets the generic patch.
    default: return kOther;
    }
}
