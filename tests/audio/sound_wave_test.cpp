/*
 * Tests the wave reader in three stages, each building its input with MakeWave from a WaveRecipe.
 * ParseWave finds the fmt and data chunks in a byte buffer and reports ReadFailed, CreateFailed or
 * Ok. DecodeWave turns an Ok parse into float samples at a given mixing rate, and LoadWaveFile
 * reads a named file and writes each failure to the trace log. Most recipes in the parse table
 * change one field from a good file so that each case holds a single defect. A random damage run
 * checks that any parse that succeeds points only into the bytes it was given.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>

#include "audio/wave_file.h"
#include "core/log.h"
#include "sound_fixtures.h"

namespace {

using soundtest::MakeWave;
using soundtest::WaveRecipe;
using sound::eWaveResult;

std::vector<unsigned char> Bytes(size_t n, unsigned char v) { return std::vector<unsigned char>(n, v); }

// Only the format and payload are set, and the other recipe fields keep their defaults, which the
// cases below change.
WaveRecipe Recipe(int channels, int rate, int bits, std::vector<unsigned char> pcm) {
    WaveRecipe s;
    s.channels = channels;
    s.rate = rate;
    s.bits = bits;
    s.pcm = std::move(pcm);
    return s;
}

// dataBytes is checked only when the result is not ReadFailed. A CreateFailed file was read but
// has a format that cannot be played, yet it still reports where its data lies.
TEST(SoundWave, ParseTable) {
    struct Case {
        const char* name;
        WaveRecipe recipe;
        eWaveResult result;
        size_t dataBytes;
    };
    std::vector<Case> cases;
    // 0x80 is the silent value of unsigned 8-bit samples.
    cases.push_back({"8-bit mono", Recipe(1, 22050, 8, Bytes(100, 0x80)), eWaveResult::Ok, 100});
    cases.push_back({"16-bit stereo", Recipe(2, 44100, 16, Bytes(400, 0)), eWaveResult::Ok, 400});
    cases.push_back({"odd rate", Recipe(1, 11127, 16, Bytes(64, 0)), eWaveResult::Ok, 64});
    cases.push_back({"lowest rate", Recipe(1, 100, 8, Bytes(8, 0)), eWaveResult::Ok, 8});
    {
        WaveRecipe s = Recipe(1, 8000, 8, Bytes(33, 0x80));
        s.extraChunkBeforeFmt = true;  // odd size, padded
        cases.push_back({"padded chunk before fmt", s, eWaveResult::Ok, 33});
    }
    {
        WaveRecipe s = Recipe(1, 8000, 8, Bytes(40, 0x80));
        s.fmtSize = 18;  // WAVEFORMATEX with cbSize
        cases.push_back({"18-byte fmt", s, eWaveResult::Ok, 40});
    }
    {
        WaveRecipe s = Recipe(1, 8000, 8, Bytes(40, 0x80));
        s.riffSizeDelta = 1000;  // claims more than the file holds; the chunks are whole
        cases.push_back({"RIFF size too large", s, eWaveResult::Ok, 40});
    }
    {
        WaveRecipe s = Recipe(1, 8000, 8, Bytes(40, 0x80));
        s.riffSizeDelta = -45;  // the data chunk header lies outside the RIFF
        cases.push_back({"RIFF size too small", s, eWaveResult::ReadFailed, 0});
    }
    {
        WaveRecipe s = Recipe(1, 8000, 16, Bytes(40, 0));
        s.dataSizeDelta = 1;  // one byte more than there is
        cases.push_back({"data size too large", s, eWaveResult::ReadFailed, 0});
    }
    {
        WaveRecipe s = Recipe(1, 8000, 16, Bytes(40, 0));
        // The declared size lies far past the end of the buffer, and the parse must refuse it
        // rather than read that far.
        s.dataSizeDelta = 0x7FFFFFF0;
        cases.push_back({"data size absurd", s, eWaveResult::ReadFailed, 0});
    }
    {
        WaveRecipe s = Recipe(2, 44100, 16, Bytes(400, 0));
        s.truncateTo = 200;
        cases.push_back({"truncated in the data", s, eWaveResult::ReadFailed, 0});
    }
    {
        WaveRecipe s = Recipe(2, 44100, 16, Bytes(400, 0));
        s.truncateTo = 30;
        cases.push_back({"truncated in the fmt", s, eWaveResult::ReadFailed, 0});
    }
    {
        WaveRecipe s = Recipe(1, 8000, 8, Bytes(40, 0x80));
        s.fmtSize = 14;  // the short format chunk, without the bit count
        cases.push_back({"short fmt", s, eWaveResult::ReadFailed, 0});
    }
    {
        WaveRecipe s = Recipe(1, 44100, 32, Bytes(40, 0));
        s.formatTag = 3;  // IEEE float
        cases.push_back({"float is not PCM", s, eWaveResult::ReadFailed, 0});
    }
    {
        WaveRecipe s = Recipe(2, 44100, 16, Bytes(40, 0));
        s.formatTag = 0xFFFE;
        cases.push_back({"extensible is not PCM", s, eWaveResult::ReadFailed, 0});
    }
    {
        WaveRecipe s = Recipe(1, 8000, 8, Bytes(40, 0x80));
        s.omitData = true;
        cases.push_back({"no data chunk", s, eWaveResult::ReadFailed, 0});
    }
    {
        WaveRecipe s = Recipe(1, 8000, 8, Bytes(40, 0x80));
        s.omitFmt = true;
        cases.push_back({"no fmt chunk", s, eWaveResult::ReadFailed, 0});
    }
    {
        WaveRecipe s = Recipe(1, 8000, 8, Bytes(40, 0x80));
        s.dataBeforeFmt = true;  // the reader looks for "data" after "fmt "
        cases.push_back({"data before fmt", s, eWaveResult::ReadFailed, 0});
    }
    // Each of these is well-formed but unplayable: 24-bit samples, four channels, a rate of 99 or
    // 200001, no samples at all, or a block align that disagrees with channels times bytes per
    // sample.
    cases.push_back({"24-bit", Recipe(1, 44100, 24, Bytes(60, 0)), eWaveResult::CreateFailed, 60});
    cases.push_back({"four channels", Recipe(4, 44100, 16, Bytes(64, 0)), eWaveResult::CreateFailed, 64});
    cases.push_back({"rate too low", Recipe(1, 99, 8, Bytes(64, 0)), eWaveResult::CreateFailed, 64});
    cases.push_back({"rate too high", Recipe(1, 200001, 8, Bytes(64, 0)), eWaveResult::CreateFailed, 64});
    cases.push_back({"empty data", Recipe(1, 22050, 8, {}), eWaveResult::CreateFailed, 0});
    {
        WaveRecipe s = Recipe(2, 22050, 16, Bytes(64, 0));
        s.blockAlign = 2;  // a stereo 16-bit frame is 4 bytes
        cases.push_back({"block align lies", s, eWaveResult::CreateFailed, 64});
    }

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<unsigned char> file = MakeWave(c.recipe);
        sound::WaveParse w = sound::ParseWave(file.data(), file.size());
        EXPECT_EQ(w.result, c.result);
        // For Ok and CreateFailed results the reported span must end inside the file.
        if (c.result != eWaveResult::ReadFailed) {
            EXPECT_EQ(w.dataBytes, c.dataBytes);
            ASSERT_NE(w.data, nullptr);
            EXPECT_LE(w.data + w.dataBytes, file.data() + file.size());
        }
    }
    // A null buffer of zero bytes is a read failure.
    EXPECT_EQ(sound::ParseWave(nullptr, 0).result, eWaveResult::ReadFailed);
}

TEST(SoundWave, SamplesBecomeFloats) {
    // 8-bit is unsigned around 128; 16-bit is signed.
    std::vector<unsigned char> file8 = MakeWave(Recipe(1, 8000, 8, {0x00, 0x80, 0xFF, 0x40}));
    sound::SampleData s8;
    // The source rate equals the mixing rate, so the samples come out unconverted: an 8-bit value
    // v gives (v - 128) / 128, so 0x40 is -64/128 = -0.5.
    ASSERT_TRUE(sound::DecodeWave(sound::ParseWave(file8.data(), file8.size()), 8000, s8));
    ASSERT_EQ(s8.frames, 4);
    EXPECT_FLOAT_EQ(s8.samples[0], -1.0f);
    EXPECT_FLOAT_EQ(s8.samples[1], 0.0f);
    EXPECT_FLOAT_EQ(s8.samples[2], 127.0f / 128.0f);
    EXPECT_FLOAT_EQ(s8.samples[3], -0.5f);

    // These are little-endian 16-bit values in interleaved frames: 0x8000 is -32768 and gives -1,
    // 0x7FFF gives 32767/32768, and 0x4000 gives 0.5. Indexes 0 and 1 are the two channels of
    // frame 0.
    std::vector<unsigned char> file16 = MakeWave(Recipe(2, 8000, 16, {0x00, 0x80, 0xFF, 0x7F, 0x00, 0x40, 0x00, 0x00}));
    sound::SampleData s16;
    ASSERT_TRUE(sound::DecodeWave(sound::ParseWave(file16.data(), file16.size()), 8000, s16));
    EXPECT_EQ(s16.channels, 2);
    ASSERT_EQ(s16.frames, 2);
    EXPECT_FLOAT_EQ(s16.samples[0], -1.0f);
    EXPECT_FLOAT_EQ(s16.samples[1], 32767.0f / 32768.0f);
    EXPECT_FLOAT_EQ(s16.samples[2], 0.5f);
    EXPECT_FLOAT_EQ(s16.samples[3], 0.0f);
}

TEST(SoundWave, TheDecodedSizeBoundCoversTheFilesOwnSamples) {
    // 65 million 8-bit samples at 200 kHz: converted to 44.1 kHz they are few
    // enough, but as floats before the conversion they are a gigabyte.
    std::vector<unsigned char> file = MakeWave(Recipe(1, 200000, 8, std::vector<unsigned char>(65u << 20, 0x80)));
    sound::SampleData s;
    // The 200 kHz source is 65 × 2^20 = 68157440 samples. DecodeWave must refuse it and leave
    // samples empty, so its size bound counts the source samples and not only the converted
    // frames.
    EXPECT_FALSE(sound::DecodeWave(sound::ParseWave(file.data(), file.size()), 44100, s));
    EXPECT_TRUE(s.samples.empty());
}

TEST(SoundWave, ConvertedToTheMixingRate) {
    // 2205 frames at 22050 Hz are 0.1 s, and at 48000 Hz that is 4800 frames.
    std::vector<unsigned char> file = MakeWave(Recipe(1, 22050, 16, soundtest::Sine16(2205, 22050, 500.0, 0.5)));
    sound::SampleData s;
    ASSERT_TRUE(sound::DecodeWave(sound::ParseWave(file.data(), file.size()), 48000, s));
    EXPECT_EQ(s.frames, 4800);
    EXPECT_EQ(s.channels, 1);
    // The tone keeps its level (0.5 / sqrt 2) in the middle of the sound.
    EXPECT_NEAR(soundtest::Rms(s.samples, 1000, 3800), 0.3536, 0.005);
}

TEST(SoundWave, DamagedFilesNeverReadOutside) {
    // Cuts and random byte damage over a good file: every parse stays inside
    // the bytes it was given (an exact-size copy each time).
    std::vector<unsigned char> good = MakeWave(Recipe(2, 22050, 16, soundtest::Sine16(300, 22050, 440.0, 0.5, 2)));
    // A fixed seed makes the 3000 rounds the same on every run.
    std::mt19937 rng(1234);
    for (int round = 0; round < 3000; ++round) {
        std::vector<unsigned char> bad = good;
        // Every third round first cuts the file to a random shorter length, which may be zero.
        if (round % 3 == 0) bad.resize(rng() % good.size());
        int hits = 1 + static_cast<int>(rng() % 6);
        for (int i = 0; i < hits && !bad.empty(); ++i) bad[rng() % bad.size()] = static_cast<unsigned char>(rng());
        // After resize, bad may keep spare capacity past its size. The copy holds exactly its
        // bytes, so any read past the end goes outside the buffer.
        std::vector<unsigned char> exact(bad.begin(), bad.end());
        sound::WaveParse w = sound::ParseWave(exact.data(), exact.size());
        if (w.result == eWaveResult::ReadFailed) continue;
        ASSERT_GE(w.data, exact.data());
        ASSERT_LE(w.data + w.dataBytes, exact.data() + exact.size());
        sound::SampleData s;
        // Decoding damaged files that still parse as Ok exercises DecodeWave on odd headers. Its
        // result is not checked, only that it returns.
        if (w.result == eWaveResult::Ok) sound::DecodeWave(w, 44100, s);
    }
}

std::string ReadText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

TEST(SoundWave, FailedLoadsLeaveTheTraceLine) {
    soundtest::TempGameDir dir;
    std::string trace = dir.Path() + "/EC_Game.txt";
    TraceLogSetup(trace, true);
    WaveRecipe notPcm = Recipe(1, 8000, 8, Bytes(40, 0x80));
    // Format tag 2 is not PCM, so this file fails at reading, while the 24-bit file reads but
    // fails at creation. They leave different trace texts.
    notPcm.formatTag = 2;
    soundtest::WriteBytes("wave/adpcm.wav", MakeWave(notPcm));
    soundtest::WriteBytes("wave/deep.wav", MakeWave(Recipe(1, 8000, 24, Bytes(60, 0))));
    soundtest::WriteBytes("wave/good.wav", MakeWave(Recipe(1, 8000, 8, Bytes(40, 0x90))));

    // The names use backslashes while the files were written with forward slashes.
    EXPECT_EQ(sound::LoadWaveFile("wave\\missing.wav", 44100), nullptr);
    EXPECT_EQ(sound::LoadWaveFile("wave\\adpcm.wav", 44100), nullptr);
    EXPECT_EQ(sound::LoadWaveFile("wave\\deep.wav", 44100), nullptr);
    // Stored names are matched without regard to case.
    auto good = sound::LoadWaveFile("WAVE\\Good.WAV", 44100);
    ASSERT_NE(good, nullptr);
    // 40 frames at 8000 Hz resampled to 44100 Hz give 40 × 44100 / 8000 = 220.5, which is expected
    // as 221.
    EXPECT_EQ(good->frames, 221);
    // The trace is switched off before the file is read back.
    TraceLogSetup("", false);

    std::string text = ReadText(trace);
    EXPECT_NE(text.find("wave\\missing.wav読み込み失敗！"), std::string::npos) << text;
    EXPECT_NE(text.find("wave\\adpcm.wav読み込み失敗！"), std::string::npos) << text;
    EXPECT_NE(text.find("wave\\deep.wav生成失敗！"), std::string::npos) << text;
    // A load that succeeds leaves no line.
    EXPECT_EQ(text.find("Good"), std::string::npos) << text;
}

}  // namespace
