// The 17 system sounds of the sound table (slots 0..16): menus, the stage's
// own events and the ranking. Short, clear and in one family of timbres
// (pulse waves with soft attacks, chimes of sine and triangle).
#include "audio/sounds.h"

namespace demo {
namespace {

// A short note at a MIDI key with a 3 ms attack. Decay and release are each 40% of the length, so
// len 0.1 decays over 0.04 s and releases over the last 0.04 s. There is no glide unless the
// caller sets freqEnd.
Layer Blip(double start, double len, double key, Wave w = Wave::kSquare, double vol = 0.5) {
    Layer l;
    l.wave = w;
    l.start = start;
    l.length = len;
    l.freq = KeyHz(key);
    l.attack = 0.003;
    l.decay = len * 0.4;
    l.sustain = 0.5;
    l.release = len * 0.4;
    l.volume = vol;
    l.duty = 0.25;
    return l;
}

// A sine note that fades longer and lower than a Blip: it decays over 70% of the length down to
// 0.15, then releases over the last 25%.
Layer Chime(double start, double len, double key, double vol = 0.5) {
    Layer l = Blip(start, len, key, Wave::kSine, vol);
    l.decay = len * 0.7;
    l.sustain = 0.15;
    l.release = len * 0.25;
    return l;
}

// Each key gives two layers: a Blip, and a quieter Chime one octave up and 1.4 times as long. Both
// start at i * step, so a step of 0.06 puts the fifth key at 0.24 s.
std::vector<Layer> Arpeggio(const std::vector<int>& keys, double step, double len, Wave w, double vol) {
    std::vector<Layer> v;
    for (size_t i = 0; i < keys.size(); ++i) {
        v.push_back(Blip(i * step, len, keys[i], w, vol));
        v.push_back(Chime(i * step, len * 1.4, keys[i] + 12, vol * 0.35));
    }
    return v;
}

}  // namespace

// Each use text begins with its position in this list; the two stay in step only while entries are
// kept in this order.
std::vector<SoundDef> SystemSounds() {
    std::vector<SoundDef> s;
    s.push_back({"wave/Cursor.wav", "0 cursor movement", {Blip(0, 0.045, 84, Wave::kSquare, 0.4), Chime(0, 0.06, 96, 0.2)}});
    s.push_back({"wave/Decide.wav", "1 decide", {Blip(0, 0.07, 79), Blip(0.06, 0.12, 86), Chime(0.06, 0.18, 98, 0.25)}});
    {
        Layer down = Blip(0, 0.12, 76);
        // Glides down one octave, from key 76 to 64.
        down.freqEnd = KeyHz(64);
        s.push_back({"wave/Cancel.wav", "2 cancel", {down, Blip(0.07, 0.08, 62, Wave::kTriangle, 0.4)}});
    }
    {
        Layer buzz = Blip(0, 0.22, 43, Wave::kSquare, 0.6);
        buzz.duty = 0.5;
        buzz.tremoloHz = 30;
        buzz.tremoloDepth = 0.6;
        buzz.lowpass = 1800;
        // buzz2 copies every setting but the pitch, so two square waves a semitone apart (keys 43
        // and 44) beat against each other. The 30 Hz tremolo and the 1800 Hz low-pass apply to
        // both.
        Layer buzz2 = buzz;
        buzz2.freq = KeyHz(44);
        s.push_back({"wave/Buzzer.wav", "3 refusal", {buzz, buzz2}});
    }
    s.push_back({"wave/Pause.wav", "4 opening the pause or world-map menu", {Blip(0, 0.08, 81, Wave::kTriangle), Blip(0.07, 0.12, 74, Wave::kTriangle), Chime(0.07, 0.2, 86, 0.2)}});
    s.push_back({"wave/Save.wav", "5 save completed", Arpeggio({72, 76, 79, 84, 88}, 0.06, 0.16, Wave::kSquare, 0.4)});
    {
        // Noise layers take a rate in Hz, not a key, so this one is set field by field. A sustain
        // of 0 silences it once its 16 ms of attack and decay have passed.
        Layer click;
        click.wave = Wave::kNoise;
        click.freq = 9000;
        click.length = 0.02;
        click.attack = 0.001;
        click.decay = 0.015;
        click.sustain = 0.0;
        click.release = 0.004;
        click.volume = 0.5;
        s.push_back({"wave/Switch.wav", "6 switch (toggle)", {click, Blip(0.01, 0.06, 88, Wave::kSquare, 0.35)}});
    }
    {
        Layer thud = Blip(0, 0.18, 50, Wave::kSquare, 0.6);
        // The thud glides down from key 50 to 38 under the noise crack.
        thud.freqEnd = KeyHz(38);
        thud.duty = 0.5;
        Layer crack;
        crack.wave = Wave::kNoise;
        crack.freq = 6000;
        crack.length = 0.12;
        crack.attack = 0.001;
        crack.decay = 0.08;
        crack.sustain = 0.1;
        crack.release = 0.03;
        crack.volume = 0.7;
        crack.lowpass = 3500;
        s.push_back({"wave/Damage.wav", "7 damage between characters", {thud, crack}});
    }
    {
        // a falling, slowing little lament
        std::vector<Layer> v;
        const int keys[6] = {76, 75, 74, 73, 72, 60};
        for (int i = 0; i < 6; ++i) {
            // Notes start every 0.11 s. The last one (i == 5, key 60) comes 0.08 s late, at 0.63
            // s, and lasts 0.45 s. It is the only note with vibrato, because the depth is 0 for
            // the others.
            Layer n = Blip(i * 0.11 + (i == 5 ? 0.08 : 0.0), i == 5 ? 0.45 : 0.12, keys[i], Wave::kSquare, 0.45);
            n.vibratoHz = 7;
            n.vibratoDepth = i == 5 ? 0.3 : 0.0;
            v.push_back(n);
        }
        Layer drop = Blip(0.0, 0.5, 55, Wave::kTriangle, 0.35);
        // A triangle wave falls from key 55 to 36 beneath the falling notes.
        drop.freqEnd = KeyHz(36);
        v.push_back(drop);
        s.push_back({"wave/Miss.wav", "8 the hero is defeated", v});
    }
    {
        Layer pop = Blip(0, 0.08, 60, Wave::kSquare, 0.5);
        pop.freqEnd = KeyHz(84);
        Layer puff;
        puff.wave = Wave::kNoise;
        puff.freq = 4000;
        puff.length = 0.25;
        puff.attack = 0.005;
        puff.decay = 0.15;
        puff.sustain = 0.2;
        puff.release = 0.08;
        puff.volume = 0.5;
        puff.lowpass = 2500;
        std::vector<Layer> v{pop, puff};
        for (Layer& l : Arpeggio({84, 88, 91}, 0.04, 0.08, Wave::kSquare, 0.25)) {
            // The arpeggio is shifted 0.08 s so that it begins as the 0.08 s pop ends.
            l.start += 0.08;
            v.push_back(l);
        }
        s.push_back({"wave/Defeat.wav", "9 an enemy is defeated", v});
    }
    {
        Layer boing = Blip(0, 0.35, 48, Wave::kSine, 0.7);
        boing.freqEnd = KeyHz(79);
        boing.vibratoHz = 14;
        boing.vibratoDepth = 0.8;
        boing.decay = 0.25;
        boing.sustain = 0.3;
        // twang copies boing's envelope and vibrato, but its glide runs from 60 to 91 instead of
        // 48 to 79. That is the same 31-semitone sweep, twelve semitones higher.
        Layer twang = boing;
        twang.wave = Wave::kTriangle;
        twang.freq = KeyHz(60);
        twang.freqEnd = KeyHz(91);
        twang.volume = 0.3;
        s.push_back({"wave/Spring.wav", "10 spring block (under-foot jump)", {boing, twang}});
    }
    {
        Layer pop = Blip(0, 0.07, 72, Wave::kTriangle, 0.5);
        pop.freqEnd = KeyHz(84);
        s.push_back({"wave/MessageOpen.wav", "11 a message opens", {pop, Chime(0.02, 0.12, 96, 0.2)}});
    }
    s.push_back({"wave/MessageNext.wav", "12 a message is closed with the key", {Blip(0, 0.04, 91, Wave::kSquare, 0.35), Chime(0.02, 0.08, 103, 0.15)}});
    // The two notes, an octave apart (93 and 81), sound together.
    s.push_back({"wave/TimeWarning.wav", "13 the time is running out (once a second)", {Blip(0, 0.1, 93, Wave::kSquare, 0.45), Blip(0, 0.1, 81, Wave::kTriangle, 0.3)}});
    {
        // a short fanfare: up the major chord, then the chord held with a trill on top
        std::vector<Layer> v = Arpeggio({67, 72, 76, 79}, 0.09, 0.12, Wave::kSquare, 0.45);
        for (int k : {72, 76, 79, 84}) {
            // The held chord enters at 0.4 s, just after the last arpeggio Blip ends at 0.39 s.
            Layer hold = Blip(0.4, 0.9, k, Wave::kSquare, 0.3);
            hold.decay = 0.3;
            hold.sustain = 0.6;
            hold.release = 0.3;
            hold.vibratoHz = 6;
            hold.vibratoDepth = 0.12;
            v.push_back(hold);
        }
        Layer trill = Blip(0.4, 0.8, 88, Wave::kTriangle, 0.3);
        // Sixteen steps of 0.05 s alternate between keys 88 and 90 across the trill's 0.8 s.
        trill.steps = {0, 2, 0, 2, 0, 2, 0, 2, 0, 2, 0, 2, 0, 2, 0, 2};
        trill.stepTime = 0.05;
        v.push_back(trill);
        Layer bass = Blip(0.4, 0.9, 48, Wave::kTriangle, 0.5);
        v.push_back(bass);
        s.push_back({"wave/StageClear.wav", "14 stage clear", v});
    }
    s.push_back({"wave/ExtraLife.wav", "15 extra life", Arpeggio({76, 79, 88, 84, 86, 91}, 0.07, 0.1, Wave::kSquare, 0.4)});
    {
        std::vector<Layer> v;
        // The keys are 84, 88 and 92, then the same three an octave up (96, 100, 104), each
        // starting 0.05 s after the one before.
        for (int i = 0; i < 6; ++i) v.push_back(Chime(i * 0.05, 0.4, 84 + (i % 3) * 4 + (i / 3) * 12, 0.4));
        s.push_back({"wave/Ranking.wav", "16 ranking registered", v});
    }
    return s;
}

}  // namespace demo
