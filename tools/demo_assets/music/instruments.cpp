/*
 * Synthesises single notes and drum hits into a mono float buffer for the song renderer, adding to
 * each sample rather than overwriting it, so parts and overlapping notes mix. RenderNote sends
 * five plucked programs to the Karplus-Strong string in Pluck. All other programs go through one
 * oscillator loop that picks a waveform and low-pass cutoff by program / 8 and shapes the result
 * with Env. RenderDrum picks a recipe by drum key. Every write goes through Put, which wraps the
 * index at the buffer end, and noise comes from a seeded Rng, so the same inputs always render the
 * same samples.
 */
#include "music/instruments.h"

#include <algorithm>
#include <cmath>

namespace demo {
namespace {

constexpr double kTau = 6.283185307179586;

// Equal-tempered pitch of a MIDI key: key 69 gives 440 Hz, 81 gives 880 Hz and 60 about 261.6 Hz.
double Hz(int key) { return 440.0 * std::pow(2.0, (key - 69) / 12.0); }

// Small deterministic noise source; seeding it from note or hit parameters makes renders
// repeatable.
struct Rng {
    uint32_t s;
    double Next() {
        // Linear congruential step; unsigned arithmetic wraps modulo 2^32.
        s = s * 1664525u + 1013904223u;
        // Takes 16 bits from the middle of the state and maps them to [-1, 1): 0 gives -1.0 and
        // 0xFFFF gives about 0.99997.
        return ((s >> 8) & 0xFFFF) / 32768.0 - 1.0;
    }
};

// The index is taken modulo the buffer size, so a note running past the end continues at the
// start; this wrap is what lets the rendered loop join without a gap.
void Put(std::vector<float>& buffer, size_t at, double v) {
    buffer[at % buffer.size()] += static_cast<float>(v);
}

// Envelope: attack, hold at 1, then release after `seconds`; or a pure
// exponential decay when `decay` > 0.
double Env(double t, double seconds, double attack, double release, double decay) {
    // The three factors multiply. With attack 0.005 s, a sample at 2.5 ms is at half level. With
    // seconds 1.0 and release 0.08, a sample at 1.04 s is at half level again. A decay of 0 or
    // less switches the exponential off.
    double a = attack > 0 ? std::min(1.0, t / attack) : 1.0;
    double d = decay > 0 ? std::exp(-t / decay) : 1.0;
    double r = t > seconds ? std::max(0.0, 1.0 - (t - seconds) / release) : 1.0;
    return a * d * r;
}

// Writes seconds plus a fixed 0.08 s release into b from start. Damping below 1 shortens the ring,
// and bright, in (0, 1], sets how much high content the initial noise keeps.
void Pluck(std::vector<float>& b, int rate, size_t start, double seconds, int key, double amp, double damping, double bright) {
    // Karplus-Strong: a burst of noise circulating in a delay line one period long.
    const double f = Hz(key);
    // The delay line length sets the pitch, rounded to whole samples. At 44100 Hz, key 69 gives
    // 100.2, so 100 samples and an actual 441 Hz. The length is at least 2 so the averaging step
    // always has two cells.
    const int period = std::max(2, static_cast<int>(std::lround(rate / f)));
    std::vector<double> line(period);
    // Seeded from key and period, so every note of the same key at the same rate starts with the
    // same noise burst.
    Rng rng{static_cast<uint32_t>(key * 7919 + period)};
    double smooth = 0.0;
    for (double& v : line) {
        // One-pole smoothing of the noise: bright 0.9 follows it almost fully, while 0.5 rounds
        // off more of the high end.
        smooth += (rng.Next() - smooth) * bright;
        v = smooth;
    }
    const double release = 0.08;
    const size_t n = static_cast<size_t>((seconds + release) * rate);
    size_t pos = 0;
    for (size_t i = 0; i < n; ++i) {
        double t = double(i) / rate;
        double v = line[pos];
        size_t next = (pos + 1) % line.size();
        // Each step replaces a cell with the damped mean of itself and its neighbour. This acts as
        // a low-pass inside the loop, so high partials die first and the level drops by the
        // damping factor on every period.
        line[pos] = (v + line[next]) * 0.5 * damping;
        pos = next;
        // Linear fade over the release after the held length, the same rule Env uses.
        double r = t > seconds ? std::max(0.0, 1.0 - (t - seconds) / release) : 1.0;
        Put(b, start + i, v * amp * r * 1.6);
    }
}

}  // namespace

// Adds one note of program at key to b. The sound lasts seconds plus a tail that depends on the
// voice, wrapping at the buffer end.
void RenderNote(std::vector<float>& b, int rate, size_t start, double seconds, int program, int key, double amp) {
    const double f = Hz(key);
    // plucked strings: guitars, pizzicato, harp, harpsichord
    if (program == 24 || program == 25 || program == 45 || program == 46 || program == 6) {
        // Pizzicato (45) loses energy fastest and is also cut to 0.25 s below; harpsichord (6)
        // rings longest and gets the brightest noise burst.
        double damping = program == 45 ? 0.985 : program == 6 ? 0.997 : 0.996;
        Pluck(b, rate, start, program == 45 ? std::min(seconds, 0.25) : seconds, key, amp, damping, program == 6 ? 0.9 : 0.5);
        return;
    }
    double attack = 0.005, release = 0.08, decay = 0.0;
    // Eight programs per General MIDI family: 12 gives family 1, 38 gives 4 and 60 gives 7.
    int family = program / 8;
    // Family 1 voices decay instead of holding: 0.25 s time constant for 12 and 13, 0.7 s for the
    // rest.
    if (family == 1) decay = program == 12 || program == 13 ? 0.25 : 0.7;  // mallets and bells
    // These voices swell in over 0.12 s and fade over 0.35 s after release.
    if (family == 6 || family == 11 || program == 48 || program == 49 || program == 52) {
        attack = 0.12;
        release = 0.35;
    }
    if (program == 47) decay = 0.5;  // timpani
    // Decaying voices get three time constants of tail, by which point exp(-3) leaves about 5% of
    // the level; decay 0.7 gives a 2.1 s tail.
    const double tail = decay > 0 ? std::max(release, decay * 3.0) : release;
    const size_t n = static_cast<size_t>((seconds + tail) * rate);
    double phase = 0.0, phase2 = 0.0, phase3 = 0.0, low = 0.0;
    Rng rng{static_cast<uint32_t>(key * 131 + program)};
    for (size_t i = 0; i < n; ++i) {
        double t = double(i) / rate;
        // Vibrato of plus or minus 0.4% at 5.5 Hz starts only after 0.25 s, so attacks sound at a
        // steady pitch.
        double vib = t > 0.25 ? std::sin(kTau * 5.5 * t) * 0.004 : 0.0;
        double ff = f * (1.0 + vib);
        // Timpani replace vibrato with a glide that starts 6% sharp and settles with a 1/30 s time
        // constant.
        if (program == 47) ff = f * (1.0 + 0.06 * std::exp(-t * 30));
        // Phases are counted in cycles and kept in [0, 1), so the waveforms below are read
        // straight off them.
        phase += ff / rate;
        phase -= std::floor(phase);
        phase2 += ff * 1.005 / rate;  // detuned copies for pads and ensembles
        phase2 -= std::floor(phase2);
        phase3 += ff * 0.995 / rate;
        phase3 -= std::floor(phase3);
        // The saw rises from -1 to 1 across a cycle; the triangle is 1 at phase 0 and -1 at phase
        // 0.5.
        double saw = 2.0 * phase - 1.0, tri = 4.0 * std::fabs(phase - 0.5) - 1.0, sine = std::sin(kTau * phase);
        double v;
        double cutoff;
        switch (family) {
            case 1:  // celesta, glockenspiel, music box, vibraphone, marimba, xylophone
                v = sine + 0.35 * std::sin(kTau * phase * (program == 12 ? 4.0 : 3.0)) * std::exp(-t * 8) + 0.2 * std::sin(kTau * phase * 2.0);
                cutoff = 0;
                break;
            case 2:  // organ
                v = 0.6 * sine + 0.4 * std::sin(kTau * phase * 2) + 0.25 * std::sin(kTau * phase * 3) + 0.2 * std::sin(kTau * phase * 4);
                cutoff = 0;
                break;
            case 3:  // distorted guitars
                v = std::tanh((saw + 0.5 * (2.0 * phase2 - 1.0)) * 3.0) * 0.7;
                cutoff = 2500;
                break;
            case 4:  // basses
                // Program 38 is a raw saw whose filter sweeps from 1800 Hz down toward 300 Hz; the
                // other basses blend a triangle with a square.
                v = program == 38 ? saw : 0.7 * tri + 0.3 * (phase < 0.5 ? 1.0 : -1.0);
                cutoff = program == 38 ? 300 + 1500 * std::exp(-t * 8) : 900;
                break;
            case 5:  // strings, timpani
                v = program == 47 ? sine + 0.3 * rng.Next() * std::exp(-t * 40) : (saw + (2.0 * phase2 - 1.0)) * 0.5;
                cutoff = program == 47 ? 0 : 2200;
                break;
            case 6:  // ensembles and choir
                v = program == 52 ? sine + 0.3 * std::sin(kTau * phase2 * 2) : (saw + (2.0 * phase2 - 1.0) + (2.0 * phase3 - 1.0)) / 3.0;
                cutoff = program == 52 ? 0 : 1800;
                break;
            case 7:  // brass
                v = saw;
                // The cutoff starts at 900 Hz, reaches about 3330 Hz at 60 ms and then settles
                // toward 2460 Hz.
                cutoff = 900 + 2600 * std::min(1.0, t / 0.06) * (0.6 + 0.4 * std::exp(-t * 3));
                break;
            case 8:  // reeds
                // Pulse wave with a 35% duty cycle.
                v = phase < 0.35 ? 1.0 : -1.0;
                cutoff = 1600;
                break;
            case 9:  // flutes
                v = sine + 0.15 * std::sin(kTau * phase * 2) + 0.04 * rng.Next();
                cutoff = 0;
                break;
            case 10:  // synth leads
                v = program == 80 ? (phase < 0.5 ? 0.8 : -0.8) : saw * 0.8;
                cutoff = 3500;
                break;
            case 11:  // pads
                v = (saw + (2.0 * phase2 - 1.0) + (2.0 * phase3 - 1.0)) / 3.0;
                cutoff = 1200 + 400 * std::sin(kTau * 0.3 * t);
                break;
            default:  // pianos and anything else
                v = 0.6 * tri + 0.4 * sine;
                cutoff = 0;
                // Pianos and the fallback decay with a 0.9 s time constant unless a decay is
                // already set.
                decay = decay > 0 ? decay : 0.9;
                break;
        }
        // One-pole low-pass whose state, low, carries from sample to sample; a cutoff of 0 leaves
        // the wave unfiltered. At 44100 Hz, a 900 Hz cutoff gives a = 1 - exp(-0.128), about 0.12.
        if (cutoff > 0) {
            double a = 1.0 - std::exp(-kTau * cutoff / rate);
            low += a * (v - low);
            v = low;
        }
        Put(b, start + i, v * amp * Env(t, seconds, attack, release, decay));
    }
}

// Adds one hit of the drum key to b, lasting a fixed length per key (0.2 s unless listed below).
// The seed varies the noise, so repeated hits of one key differ.
void RenderDrum(std::vector<float>& b, int rate, size_t start, int key, double amp, uint32_t seed) {
    Rng rng{seed * 2654435761u + static_cast<uint32_t>(key)};
    double len = 0.2, phase = 0.0, low = 0.0, high = 0.0;
    switch (key) {
        case 49: len = 1.6; break;  // crash
        case 51: len = 0.5; break;  // ride
        case 46: len = 0.35; break; // open hat
        case 81: len = 0.8; break;  // triangle
        case 36: len = 0.3; break;
        default: break;
    }
    const size_t n = static_cast<size_t>(len * rate);
    for (size_t i = 0; i < n; ++i) {
        double t = double(i) / rate;
        double noise = rng.Next();
        double v = 0.0;
        switch (key) {
            case 36: {  // kick: a falling sine thump
                // Pitch falls from 155 Hz to 45 Hz with a 1/35 s time constant.
                double f = 45 + 110 * std::exp(-t * 35);
                phase += f / rate;
                v = std::sin(kTau * phase) * std::exp(-t * 9) * 1.4;
                break;
            }
            case 38:
            case 39: {  // snare and clap: noise over a short tone
                phase += 190.0 / rate;
                // high follows the noise, and subtracting half of it tilts the burst toward higher
                // frequencies.
                high += (noise - high) * 0.5;
                v = (noise - high * 0.5) * std::exp(-t * 18) * 0.8 + std::sin(kTau * phase) * std::exp(-t * 30) * 0.5;
                break;
            }
            case 42:
            case 46:
            case 49:
            case 51:
            case 54: {  // metals: high-passed noise
                // Noise minus its own one-pole low-pass keeps only the highs.
                low += (noise - low) * 0.15;
                double metal = noise - low;
                // Decay rate per second, by key: 60 for key 42 dies within tens of milliseconds,
                // while 2.2 for key 49 keeps the crash ringing across its 1.6 s.
                double d = key == 42 ? 60 : key == 54 ? 25 : key == 46 ? 9 : key == 51 ? 6 : 2.2;
                v = metal * std::exp(-t * d) * (key == 49 ? 0.6 : 0.45);
                break;
            }
            case 45:
            case 48: {  // toms
                // Pitch starts 50% high and falls to 90 Hz for key 45 or 140 Hz for key 48.
                double f = (key == 45 ? 90 : 140) * (1 + 0.5 * std::exp(-t * 20));
                phase += f / rate;
                v = std::sin(kTau * phase) * std::exp(-t * 10);
                break;
            }
            case 76:
            case 77: {  // wood block
                phase += 1000.0 / rate;
                v = std::sin(kTau * phase) * std::exp(-t * 50);
                break;
            }
            case 81: {  // triangle
                phase += 4200.0 / rate;
                v = std::sin(kTau * phase) * std::exp(-t * 4) * 0.3;
                break;
            }
            default:
                // Any other key gets a short noise burst.
                v = noise * std::exp(-t * 30) * 0.3;
                break;
        }
        Put(b, start + i, v * amp);
    }
}

}  // namespace demo
