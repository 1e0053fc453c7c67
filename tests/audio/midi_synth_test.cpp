// The synthesisers: our own is audible for every instrument family and for
// the drums, follows its controllers and renders the same samples every
// time; FluidSynth plays with the system's soundfont when there is one; the
// choice between them follows the soundfont search order.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "audio/midi/basic_midi_synth.h"
#include "audio/midi/fluid_midi_synth.h"
#include "audio/midi/midi_synth_factory.h"

namespace {

// Sample rate passed to every Mix call; frame counts below are fractions of it, so kRate / 4 is a
// quarter second.
constexpr int kRate = 44100;

// Root-mean-square level of each stereo side as Measure returns it; Total adds both, so a note
// panned hard to one side still registers.
struct Level {
    double left = 0, right = 0;
    double Total() const { return left + right; }
};

// RMS of each side over `frames` rendered from `synth`, in chunks of `chunk`.
Level Measure(cMidiSynth& synth, int frames, int chunk = 512, std::vector<float>* keep = nullptr) {
    std::vector<float> buffer;
    double l = 0, r = 0;
    for (int done = 0; done < frames; done += chunk) {
        // The last chunk may be shorter: 1000 frames in chunks of 512 render as 512 then 488.
        int n = std::min(chunk, frames - done);
        // Interleaved stereo, so n frames take 2n floats; cleared before each call so only this
        // chunk's Mix output is measured.
        buffer.assign(static_cast<size_t>(n) * 2, 0.0f);
        synth.Mix(buffer.data(), n, kRate);
        for (int i = 0; i < n; ++i) {
            // Squares are summed in double, left from even indices and right from odd ones.
            l += double{buffer[2 * i]} * buffer[2 * i];
            r += double{buffer[2 * i + 1]} * buffer[2 * i + 1];
        }
        // Appends every chunk in order, so callers see one continuous interleaved stream whatever
        // the chunk size.
        if (keep) keep->insert(keep->end(), buffer.begin(), buffer.end());
    }
    // Divides by all frames rendered, giving one RMS over the whole span rather than per chunk.
    return {std::sqrt(l / frames), std::sqrt(r / frames)};
}

// Sign changes of the left side: twice the frequency of a plain tone.
int ZeroCrossings(const std::vector<float>& stereo) {
    int n = 0;
    // Steps by two to compare each left sample with the previous left one; a 440 Hz tone over one
    // second gives about 880 changes.
    for (size_t i = 2; i < stereo.size(); i += 2) n += (stereo[i - 2] < 0) != (stereo[i] < 0) ? 1 : 0;
    return n;
}

}  // namespace

TEST(BasicMidiSynth, EveryFamilyAndDrumIsAudibleAndFallsSilentAfterNotesOff) {
    // Programs 0, 8, …, 120: one from each block of eight, sixteen in all.
    for (int program = 0; program < 128; program += 8) {
        SCOPED_TRACE(program);
        cBasicMidiSynth synth;
        synth.ShortMessage(0xC0, static_cast<uint8_t>(program), 0);
        synth.ShortMessage(0x90, 60, 100);
        EXPECT_GT(Measure(synth, kRate / 4).Total(), 0.01);
        synth.AllNotesOff();
        // Four seconds lets release tails finish before the voice count must reach zero.
        Measure(synth, 4 * kRate);
        EXPECT_EQ(synth.ActiveVoices(), 0);
        EXPECT_LT(Measure(synth, 1024).Total(), 1e-6);
    }
    // Status 0x99 is note-on for channel index 9, the General MIDI drum channel.
    for (int key : {35, 36, 38, 42, 46, 49, 45, 51, 39, 70}) {
        SCOPED_TRACE(key);
        cBasicMidiSynth synth;
        synth.ShortMessage(0x99, static_cast<uint8_t>(key), 110);
        synth.ShortMessage(0x89, static_cast<uint8_t>(key), 0);  // drums play out regardless
        // kRate / 20 is 2205 frames (50 ms), short because drum hits decay on their own.
        EXPECT_GT(Measure(synth, kRate / 20).Total(), 0.005);
        Measure(synth, 6 * kRate);
        EXPECT_EQ(synth.ActiveVoices(), 0);
    }
}

TEST(BasicMidiSynth, ControllersShapeTheSound) {
    auto level = [](std::initializer_list<std::array<uint8_t, 3>> messages) {
        cBasicMidiSynth synth;
        synth.ShortMessage(0xC0, 80, 0);  // a square lead: sustained
        for (auto m : messages) synth.ShortMessage(m[0], m[1], m[2]);
        synth.ShortMessage(0x90, 69, 127);
        // The first 2048 frames are rendered and discarded so the attack does not weigh in the
        // measured level.
        Measure(synth, 2048);
        return Measure(synth, 8192);
    };
    Level normal = level({});
    // Controller 7 is channel volume, 11 expression and 10 pan, where 0 is hard left and 127 hard
    // right.
    Level quiet = level({{0xB0, 7, 40}});
    Level soft = level({{0xB0, 11, 40}});
    Level left = level({{0xB0, 10, 0}});
    Level right = level({{0xB0, 10, 127}});
    Level muted = level({{0xB0, 7, 0}});
    // With no pan message the two sides must agree within 1%.
    EXPECT_NEAR(normal.left, normal.right, normal.left * 0.01);
    EXPECT_LT(quiet.Total(), normal.Total() * 0.3);
    EXPECT_LT(soft.Total(), normal.Total() * 0.3);
    EXPECT_LT(left.right, left.left * 0.01);
    EXPECT_LT(right.left, right.right * 0.01);
    EXPECT_EQ(muted.Total(), 0.0);

    cBasicMidiSynth quietVelocity, loudVelocity;
    quietVelocity.ShortMessage(0x90, 69, 30);
    loudVelocity.ShortMessage(0x90, 69, 120);
    // Velocity 30 is a quarter of 120, yet the level must fall by more than a factor of four.
    EXPECT_LT(Measure(quietVelocity, 4096).Total() * 4, Measure(loudVelocity, 4096).Total());
}

TEST(BasicMidiSynth, PitchBendAndItsRangeMoveTheNote) {
    auto crossings = [](std::initializer_list<std::array<uint8_t, 3>> messages) {
        cBasicMidiSynth synth;
        synth.ShortMessage(0xC0, 80, 0);
        synth.ShortMessage(0x90, 69, 127);  // 440 Hz
        for (auto m : messages) synth.ShortMessage(m[0], m[1], m[2]);
        std::vector<float> samples;
        Measure(synth, kRate, 512, &samples);
        return ZeroCrossings(samples);
    };
    EXPECT_NEAR(crossings({}), 880, 4);
    // 0x7F 0x7F is the largest 14-bit bend; over a two-semitone range 880 becomes about 988
    // crossings, and full bend down gives about 784.
    EXPECT_NEAR(crossings({{0xE0, 0x7F, 0x7F}}), 880 * std::pow(2.0, 2.0 / 12), 6);  // +2 semitones
    EXPECT_NEAR(crossings({{0xE0, 0x00, 0x00}}), 880 * std::pow(2.0, -2.0 / 12), 6);
    // RPN 0 set to 12 semitones, then full bend up: an octave.
    EXPECT_NEAR(crossings({{0xB0, 101, 0}, {0xB0, 100, 0}, {0xB0, 6, 12}, {0xE0, 0x7F, 0x7F}}), 1760, 8);
    // Program changes apply to the next note, the bend returns to the centre.
    EXPECT_NEAR(crossings({{0xE0, 0x7F, 0x7F}, {0xE0, 0x00, 0x40}}), 880, 4);
}

TEST(BasicMidiSynth, SustainPedalHoldsReleasedNotes) {
    cBasicMidiSynth synth;
    synth.ShortMessage(0xC0, 80, 0);
    synth.ShortMessage(0xB0, 64, 127);
    synth.ShortMessage(0x90, 60, 100);
    synth.ShortMessage(0x80, 60, 0);
    Measure(synth, kRate);
    // The note-off came while the pedal (controller 64) was down, so its voice is still held a
    // second later.
    EXPECT_EQ(synth.ActiveVoices(), 1);
    synth.ShortMessage(0xB0, 64, 0);
    Measure(synth, kRate);
    EXPECT_EQ(synth.ActiveVoices(), 0);
}

TEST(BasicMidiSynth, RendersTheSameSamplesEveryTimeWhateverTheChunks) {
    auto render = [](int chunk) {
        cBasicMidiSynth synth;
        std::vector<float> all;
        const uint8_t programs[] = {0, 33, 48, 56, 73, 81, 89, 24};
        // Each of channels 0–7 gets its own program before any note starts.
        for (int ch = 0; ch < 8; ++ch) synth.ShortMessage(static_cast<uint8_t>(0xC0 | ch), programs[ch], 0);
        // Each step plays eight keys from 48 to 71 via (step * 5 + ch * 7) % 24 (step 1, channel 2
        // gives 67), plus a kick or snare and a hi-hat, renders 2205 frames, then releases the
        // keys.
        for (int step = 0; step < 16; ++step) {
            for (int ch = 0; ch < 8; ++ch)
                synth.ShortMessage(static_cast<uint8_t>(0x90 | ch), static_cast<uint8_t>(48 + (step * 5 + ch * 7) % 24), 90);
            synth.ShortMessage(0x99, step % 2 ? 38 : 36, 100);
            synth.ShortMessage(0x99, 42, 70);
            Measure(synth, 2205, chunk, &all);
            for (int ch = 0; ch < 8; ++ch)
                synth.ShortMessage(static_cast<uint8_t>(0x80 | ch), static_cast<uint8_t>(48 + (step * 5 + ch * 7) % 24), 0);
        }
        return all;
    };
    std::vector<float> a = render(512);
    std::vector<float> b = render(512);
    // 2205 is 22 × 97 + 71, so with chunks of 97 the Mix boundaries fall in different places than
    // with 512.
    std::vector<float> c = render(97);
    ASSERT_EQ(a.size(), b.size());
    // Exact float equality: rendering must not depend on the run or on how frames are split across
    // Mix calls.
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(a == c);
    float peak = 0;
    for (float s : a) peak = std::max(peak, std::fabs(s));
    EXPECT_GT(peak, 0.05f);
    // Loud enough to hear yet below full scale, with sixteen channels sounding at once.
    EXPECT_LT(peak, 1.0f);
}

TEST(FluidMidiSynth, PlaysWithTheDebianSoundfont) {
    std::string soundfont;
    // The first path that exists is used; the loop stops there.
    for (const char* path : {"/usr/share/sounds/sf2/default-GM.sf2", "/usr/share/sounds/sf2/TimGM6mb.sf2",
                             "/usr/share/sounds/sf2/FluidR3_GM.sf2", "/usr/share/soundfonts/default.sf2"})
        if (std::filesystem::exists(path)) {
            soundfont = path;
            break;
        }
    // Skips rather than fails, since no soundfont may be installed.
    if (soundfont.empty()) GTEST_SKIP() << "no General MIDI soundfont installed";
    std::string error;
    auto synth = CreateFluidMidiSynth(soundfont, kRate, error);
    ASSERT_TRUE(synth) << error;
    // Describe must name the soundfont actually loaded.
    EXPECT_NE(synth->Describe().find(soundfont), std::string::npos);
    // Nothing sounds before the first message.
    EXPECT_LT(Measure(*synth, 1024).Total(), 1e-6);
    synth->ShortMessage(0xC0, 0, 0);
    synth->ShortMessage(0x90, 60, 110);
    synth->ShortMessage(0x99, 38, 110);
    EXPECT_GT(Measure(*synth, kRate / 2).Total(), 0.005);
}

TEST(MidiSynthChoice, SoundfontsAreSearchedInOrderAndOurSynthesiserIsTheLastResort) {
    const char* previous = std::getenv("QUORVEL_SOUNDFONT");
    // Copied, because a later setenv may invalidate the pointer getenv returned.
    std::string saved = previous ? previous : "";
    ::setenv("QUORVEL_SOUNDFONT", "/nonexistent/env.sf2", 1);
    std::vector<std::string> list = SoundfontCandidates("/nonexistent/option.sf2");
    // The option and the variable come first, then at least four fixed system paths, the last
    // checked at index 5.
    ASSERT_GE(list.size(), 6u);
    EXPECT_EQ(list[0], "/nonexistent/option.sf2");
    EXPECT_EQ(list[1], "/nonexistent/env.sf2");
    EXPECT_EQ(list[2], "/usr/share/sounds/sf2/default-GM.sf2");
    EXPECT_EQ(list[5], "/usr/share/soundfonts/default.sf2");

    // A file that is no soundfont is passed over with its reason.
    auto bogus = std::filesystem::temp_directory_path() / "quorvel_not_a_soundfont.sf2";
    { std::FILE* f = std::fopen(bogus.c_str(), "wb"); std::fputs("RIFF nonsense", f); std::fclose(f); }
    std::string why;
    auto synth = CreateMidiSynth(bogus.string(), kRate, why);
    // Every candidate fails here, yet a synthesiser still comes back; why collects the reason for
    // each candidate passed over.
    ASSERT_TRUE(synth);
    EXPECT_NE(why.find("no such file: /nonexistent/env.sf2"), std::string::npos) << why;
    EXPECT_NE(why.find(bogus.string()), std::string::npos) << why;
    std::filesystem::remove(bogus);
    // Puts the variable back as found, removing it if it was unset.
    if (previous)
        ::setenv("QUORVEL_SOUNDFONT", saved.c_str(), 1);
    else
        ::unsetenv("QUORVEL_SOUNDFONT");
}
