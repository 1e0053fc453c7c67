// Sounds for the sound database: what the hero, the enemies and the things of
// the stages make. Entry k of the database plays slot 16 + k.
#include "audio/sounds.h"

namespace demo {
namespace {

// A pitched layer from MIDI key `key` to `keyEnd`; a keyEnd of 0 or less leaves freqEnd at 0,
// which RenderSound takes as no glide. Decay and release scale with the length, so len 0.16 gives
// a decay of 0.08 s and a release of 0.056 s. The 0.25 duty only affects square waves.
Layer Tone(Wave w, double start, double len, double key, double keyEnd, double vol) {
    Layer l;
    l.wave = w;
    l.start = start;
    l.length = len;
    l.freq = KeyHz(key);
    l.freqEnd = keyEnd > 0 ? KeyHz(keyEnd) : 0.0;
    l.attack = 0.003;
    l.decay = len * 0.5;
    l.sustain = 0.4;
    l.release = len * 0.35;
    l.volume = vol;
    l.duty = 0.25;
    return l;
}

// `pitch` is the sample-and-hold rate in Hz, not a tone, and a lowpass of 0 leaves that filter
// off. The seed is never set, so every noise layer here starts from the same random sequence.
Layer Noise(double start, double len, double pitch, double lowpass, double vol) {
    Layer l;
    l.wave = Wave::kNoise;
    l.start = start;
    l.length = len;
    l.freq = pitch;
    l.attack = 0.002;
    l.decay = len * 0.5;
    l.sustain = 0.3;
    l.release = len * 0.4;
    l.lowpass = lowpass;
    l.volume = vol;
    return l;
}

}  // namespace

// Sounds are appended in database order, so inserting one moves every later entry to another slot.
// File paths must all differ, because AssetSet::Add throws on a repeat.
std::vector<SoundDef> GameSounds() {
    std::vector<SoundDef> s;
    s.push_back({"wave/Jump.wav", "the hero jumps", {Tone(Wave::kSquare, 0, 0.16, 62, 79, 0.5), Tone(Wave::kTriangle, 0, 0.12, 50, 67, 0.3)}});
    s.push_back({"wave/Shot.wav", "a magic bolt is fired", {Tone(Wave::kSquare, 0, 0.14, 91, 72, 0.45), Noise(0, 0.05, 8000, 6000, 0.2)}});
    {
        // Only the 2500 Hz high-pass filters this noise, since its lowpass is 0; the slower 0.03 s
        // attack replaces Noise's 0.002 s.
        Layer swish = Noise(0, 0.16, 11000, 0, 0.6);
        swish.highpass = 2500;
        swish.attack = 0.03;
        // The ring starts at 0.03 s, just as the swish reaches full level.
        Layer ring = Tone(Wave::kMetal, 0.03, 0.12, 96, 93, 0.12);
        s.push_back({"wave/Sword.wav", "a sword swing", {swish, ring}});
    }
    s.push_back({"wave/Hit.wav", "a blow lands", {Noise(0, 0.09, 5000, 3000, 0.7), Tone(Wave::kSquare, 0, 0.08, 55, 43, 0.5)}});
    {
        // These overrides hold the boom longer than Noise would: a decay of 0.4 instead of 0.35,
        // and a sustain of 0.25 instead of 0.3.
        Layer boom = Noise(0, 0.7, 1800, 900, 0.9);
        boom.decay = 0.4;
        boom.sustain = 0.25;
        Layer low = Tone(Wave::kSine, 0, 0.5, 45, 28, 0.8);
        s.push_back({"wave/Explosion.wav", "an explosion", {boom, low, Noise(0, 0.08, 9000, 0, 0.4)}});
    }
    {
        // Four steps of 0.04 s climb from key 79 to 91. The last step is held from 0.12 s to the
        // 0.18 s end, because step indices past the list are clamped.
        Layer up = Tone(Wave::kSquare, 0, 0.18, 79, 0, 0.45);
        up.steps = {0, 4, 7, 12};
        up.stepTime = 0.04;
        s.push_back({"wave/Item.wav", "an item is taken", {up}});
    }
    // The second note starts at 0.055 s, 5 ms before the first one ends, so no gap is heard.
    s.push_back({"wave/Coin.wav", "a coin", {Tone(Wave::kSquare, 0, 0.06, 88, 0, 0.4), Tone(Wave::kSquare, 0.055, 0.22, 95, 0, 0.4)}});
    {
        Layer creak = Tone(Wave::kSaw, 0, 0.35, 40, 47, 0.35);
        creak.lowpass = 900;
        // Tremolo at 22 Hz with depth 0.5 swings the creak's gain between 1 and 0.5. The closing
        // noise at 0.3 s overlaps the creak's last 0.05 s.
        creak.tremoloHz = 22;
        creak.tremoloDepth = 0.5;
        s.push_back({"wave/Door.wav", "a door opens", {creak, Noise(0.3, 0.1, 2000, 1200, 0.5)}});
    }
    {
        Layer roar = Noise(0, 1.1, 700, 1400, 0.7);
        roar.attack = 0.08;
        roar.decay = 0.5;
        roar.sustain = 0.6;
        roar.tremoloHz = 9;
        roar.tremoloDepth = 0.35;
        // Both layers share the 1.1 s length and the 0.08 s attack, so they swell and end
        // together. A vibrato of 0.8 semitones at 5 Hz wobbles the growl as it falls from key 38
        // to 31.
        Layer growl = Tone(Wave::kSaw, 0, 1.1, 38, 31, 0.6);
        growl.lowpass = 700;
        growl.vibratoHz = 5;
        growl.vibratoDepth = 0.8;
        growl.attack = 0.08;
        s.push_back({"wave/Roar.wav", "the Cinder Drake roars", {roar, growl}});
    }
    {
        Layer rise = Tone(Wave::kSquare, 0, 0.6, 60, 0, 0.4);
        // Twelve steps of 0.05 s fill exactly the 0.6 s length: three four-note figures whose
        // first notes rise by 0, 2 and 4 semitones. A sustain of 0.8 keeps the later notes loud.
        rise.steps = {0, 4, 7, 12, 2, 5, 9, 14, 4, 7, 11, 16};
        rise.stepTime = 0.05;
        rise.sustain = 0.8;
        s.push_back({"wave/PowerUp.wav", "a charm changes the hero", {rise}});
    }
    // The second tone, five semitones higher, enters at 0.08 s while the first is still sounding.
    s.push_back({"wave/Key.wav", "a key is taken", {Tone(Wave::kMetal, 0, 0.3, 96, 0, 0.3), Tone(Wave::kMetal, 0.08, 0.35, 101, 0, 0.3)}});
    {
        Layer shimmer = Tone(Wave::kSine, 0, 0.5, 84, 0, 0.4);
        // Six steps of 0.06 s cover 0.36 s; the last one, two octaves up, is held until the 0.5 s
        // end.
        shimmer.steps = {0, 7, 12, 16, 19, 24};
        shimmer.stepTime = 0.06;
        shimmer.tremoloHz = 18;
        shimmer.tremoloDepth = 0.3;
        s.push_back({"wave/Heal.wav", "health is restored", {shimmer, Tone(Wave::kTriangle, 0, 0.4, 72, 0, 0.3)}});
    }
    s.push_back({"wave/Laser.wav", "a beam", {Tone(Wave::kSaw, 0, 0.3, 100, 76, 0.35), Tone(Wave::kSquare, 0, 0.3, 88, 64, 0.25)}});
    {
        Layer whoosh = Noise(0, 0.35, 2500, 2500, 0.6);
        whoosh.attack = 0.04;
        s.push_back({"wave/Fireball.wav", "a fireball", {whoosh, Tone(Wave::kTriangle, 0, 0.3, 55, 45, 0.4)}});
    }
    s.push_back({"wave/Stomp.wav", "stomping on an enemy", {Tone(Wave::kSquare, 0, 0.12, 57, 45, 0.55), Noise(0, 0.05, 4000, 2000, 0.3), Tone(Wave::kSquare, 0.08, 0.1, 76, 83, 0.3)}});
    {
        std::vector<Layer> v{Noise(0, 0.3, 3000, 2500, 0.7)};
        // One burst plus four short chips at 0.05 s intervals. Each chip's noise rate is 600 Hz
        // higher than the one before, going from 1500 to 3300 Hz.
        for (int k = 0; k < 4; ++k) v.push_back(Noise(0.05 + k * 0.05, 0.06, 1500 + k * 600, 2000, 0.4));
        s.push_back({"wave/Crumble.wav", "a block breaks", v});
    }
    {
        Layer splash = Noise(0, 0.45, 7000, 4000, 0.6);
        splash.attack = 0.01;
        splash.highpass = 600;
        s.push_back({"wave/Splash.wav", "into the water", {splash, Tone(Wave::kSine, 0.02, 0.15, 70, 86, 0.3)}});
    }
    {
        Layer warp = Tone(Wave::kSine, 0, 0.6, 60, 96, 0.45);
        warp.vibratoHz = 12;
        warp.vibratoDepth = 1.5;
        // warp2 keeps warp's envelope and vibrato but sets its frequencies directly. Its glide
        // runs from key 67 to 103, seven semitones above warp's 60 to 96.
        Layer warp2 = warp;
        warp2.wave = Wave::kTriangle;
        warp2.freq = KeyHz(67);
        warp2.freqEnd = KeyHz(103);
        s.push_back({"wave/Warp.wav", "a warp", {warp, warp2}});
    }
    s.push_back({"wave/Lever.wav", "a lever is pulled", {Noise(0, 0.04, 6000, 4000, 0.5), Tone(Wave::kSquare, 0.03, 0.1, 45, 0, 0.4), Tone(Wave::kMetal, 0.05, 0.15, 84, 0, 0.2)}});
    {
        Layer b = Tone(Wave::kSine, 0, 0.2, 52, 64, 0.6);
        b.vibratoHz = 20;
        b.vibratoDepth = 0.6;
        s.push_back({"wave/Bounce.wav", "a bounce", {b}});
    }
    {
        Layer sparkle = Tone(Wave::kSine, 0, 0.45, 91, 0, 0.35);
        sparkle.steps = {0, 3, 7, 10, 12, 15, 19, 22};
        sparkle.stepTime = 0.04;
        Layer hum = Tone(Wave::kTriangle, 0, 0.45, 67, 72, 0.3);
        hum.vibratoHz = 6;
        hum.vibratoDepth = 0.3;
        s.push_back({"wave/Magic.wav", "a spell", {sparkle, hum}});
    }
    {
        Layer crack = Noise(0, 0.9, 9000, 0, 0.8);
        // A decay of 0.15 to a sustain of 0.15 makes the crack fall fast and then linger quietly
        // through its 0.9 s. The rumble enters 0.05 s later with a slow 0.1 s attack.
        crack.decay = 0.15;
        crack.sustain = 0.15;
        Layer rumble = Noise(0.05, 1.0, 300, 300, 0.8);
        rumble.attack = 0.1;
        s.push_back({"wave/Thunder.wav", "thunder", {crack, rumble}});
    }
    s.push_back({"wave/Step.wav", "a footstep", {Noise(0, 0.05, 2500, 1500, 0.5), Tone(Wave::kTriangle, 0, 0.04, 40, 0, 0.3)}});
    s.push_back({"wave/Throw.wav", "something thrown", {Noise(0, 0.14, 7000, 0, 0.4), Tone(Wave::kTriangle, 0, 0.12, 67, 74, 0.2)}});
    return s;
}

}  // namespace demo
