#include <gtest/gtest.h>

#include "audio/audio_output.h"
#include "audio/bgm_player.h"
#include "audio/mixer.h"
#include "audio/ogg_music.h"
#include "host/ogg_decoder.h"
#include "sound_fixtures.h"

namespace {

using soundtest::Render;
using soundtest::Rms;

std::vector<unsigned char> ReadBytes(const std::string& path) {
    std::vector<unsigned char> b;
    if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
        unsigned char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) b.insert(b.end(), buf, buf + n);
        std::fclose(f);
    }
    return b;
}

class OggMusic : public ::testing::Test {
protected:
    void SetUp() override {
        // A quarter second of 440 Hz at 22050 Hz, mono: the player must convert both.
        ASSERT_TRUE(soundtest::WriteSineOgg("bgm/tone.ogg", 0.25, 22050, 1));
        soundtest::WriteBytes("bgm/garbage.ogg", std::vector<unsigned char>(5000, 0x4F));
    }
    soundtest::TempGameDir dir_;
    sound::Mixer mixer_{48000};
};

TEST_F(OggMusic, DecoderReadsAndRewinds) {
    std::string error;
    auto d = host::OpenOggDecoder(ReadBytes("bgm/tone.ogg"), error);
    ASSERT_TRUE(d) << error;
    EXPECT_EQ(d->Rate(), 22050);
    EXPECT_EQ(d->Channels(), 1);
    EXPECT_EQ(d->TotalFrames(), 5512);
    std::vector<float> first(2 * 6000);
    int n = d->Read(first.data(), 6000);
    EXPECT_EQ(n, 5512);
    EXPECT_EQ(d->Read(first.data() + 2 * n, 100), 0);
    // Mono comes out on both sides; the tone is there at its level.
    EXPECT_FLOAT_EQ(first[2001], first[2000]);
    EXPECT_NEAR(Rms(first, 1000, 10000), 0.354, 0.02);
    ASSERT_TRUE(d->Rewind());
    std::vector<float> again(2 * 6000);
    EXPECT_EQ(d->Read(again.data(), 6000), 5512);
    EXPECT_EQ(again, first);

    EXPECT_FALSE(host::OpenOggDecoder(ReadBytes("bgm/garbage.ogg"), error));
    EXPECT_FALSE(host::OpenOggDecoder({}, error));
    // A file cut after its headers opens and simply ends early. (A sine
    // packs seconds into one page, and the headers take the first
    // kilobytes: twenty seconds give pages enough to cut between.)
    constexpr int kFrames = 20 * 22050;
    ASSERT_TRUE(soundtest::WriteSineOgg("bgm/long.ogg", 20.0, 22050, 1));
    std::vector<unsigned char> cut = ReadBytes("bgm/long.ogg");
    cut.resize(cut.size() * 6 / 10);
    auto c = host::OpenOggDecoder(cut, error);
    ASSERT_TRUE(c) << error;
    std::vector<float> buf(2 * kFrames);
    int got = c->Read(buf.data(), kFrames);
    EXPECT_GT(got, 0);
    EXPECT_LT(got, kFrames);
}

// The identification header's rate rewritten, with the page's checksum made
// good again, so that only the rate is wrong.
std::vector<unsigned char> WithRate(std::vector<unsigned char> file, uint32_t rate) {
    const size_t segments = file[26];
    size_t body = 27 + segments, size = body;
    for (size_t i = 0; i < segments; ++i) size += file[27 + i];
    for (int i = 0; i < 4; ++i) file[body + 12 + i] = static_cast<unsigned char>(rate >> (8 * i));
    for (int i = 0; i < 4; ++i) file[22 + i] = 0;
    uint32_t crc = 0;
    for (size_t i = 0; i < size; ++i) {
        crc ^= uint32_t{file[i]} << 24;
        for (int bit = 0; bit < 8; ++bit) crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
    }
    for (int i = 0; i < 4; ++i) file[22 + i] = static_cast<unsigned char>(crc >> (8 * i));
    return file;
}

TEST_F(OggMusic, RatesNoMusicHasAreRefused) {
    std::vector<unsigned char> tone = ReadBytes("bgm/tone.ogg");
    ASSERT_EQ(tone[27 + tone[26] + 0], 1);  // the identification packet starts the first page
    std::string error;
    auto same = host::OpenOggDecoder(WithRate(tone, 22050), error);
    ASSERT_TRUE(same) << error;  // the rewrite itself is sound
    for (uint32_t rate : {0x7FFFFFFFu, 200001u, 99u}) {
        EXPECT_FALSE(host::OpenOggDecoder(WithRate(tone, rate), error)) << rate;
        EXPECT_EQ(error, "Ogg Vorbis stream without a usable format") << rate;
    }
}

TEST_F(OggMusic, OpenFailuresLeaveSilence) {
    sound::OggPlayer p(&mixer_);
    EXPECT_FALSE(p.Open("bgm\\missing.ogg"));
    EXPECT_FALSE(p.Open("bgm\\garbage.ogg"));
    EXPECT_FALSE(p.Open("..\\outside.ogg"));
    p.Play();
    EXPECT_EQ(Rms(Render(mixer_, 4800)), 0.0);
    sound::OggPlayer noDevice(nullptr);
    EXPECT_FALSE(noDevice.Open("bgm\\tone.ogg"));
}

TEST_F(OggMusic, PlayOnceEndsWithTheFile) {
    sound::OggPlayer p(&mixer_);
    ASSERT_TRUE(p.Open("BGM\\Tone.ogg"));
    p.SetLoop(0);
    p.Play();
    std::vector<float> out = Render(mixer_, 48000 / 2);
    EXPECT_TRUE(p.IsPlaying());
    // 0.25 s of tone at the output rate, then nothing.
    EXPECT_NEAR(Rms(out, 2 * 1000, 2 * 11000), 0.354, 0.02);
    EXPECT_EQ(Rms(out, 2 * 12200, out.size()), 0.0);
    Render(mixer_, 256);
    EXPECT_FALSE(p.IsPlaying());
    // Started again after its end, it plays from the beginning.
    p.Play();
    std::vector<float> again = Render(mixer_, 48000 / 2);
    EXPECT_NEAR(Rms(again, 2 * 1000, 2 * 11000), 0.354, 0.02);
}

TEST_F(OggMusic, EndlessLoopAndCountedLoop) {
    sound::OggPlayer endless(&mixer_);
    ASSERT_TRUE(endless.Open("bgm\\tone.ogg"));
    endless.SetLoop(cOggMusic::kLoopEndless);
    endless.Play();
    std::vector<float> out = Render(mixer_, 48000);
    EXPECT_GT(Rms(out, 2 * 40000, out.size()), 0.3);
    endless.Release();
    EXPECT_EQ(Rms(Render(mixer_, 1000)), 0.0);

    sound::OggPlayer twice(&mixer_);
    ASSERT_TRUE(twice.Open("bgm\\tone.ogg"));
    twice.SetLoop(1);  // back to the start once: half a second of tone
    twice.Play();
    out = Render(mixer_, 48000);
    EXPECT_GT(Rms(out, 2 * 14000, 2 * 22000), 0.3);
    EXPECT_EQ(Rms(out, 2 * 24500, out.size()), 0.0);
}

TEST_F(OggMusic, StopRewindsAndLoopsAreSeamlessAcrossCallbacks) {
    sound::OggPlayer p(&mixer_);
    ASSERT_TRUE(p.Open("bgm\\tone.ogg"));
    p.SetLoop(0);
    p.Play();
    std::vector<float> fresh = Render(mixer_, 3000);
    Render(mixer_, 2000);
    p.Stop();
    EXPECT_EQ(Rms(Render(mixer_, 500)), 0.0);
    p.Play();
    EXPECT_EQ(Render(mixer_, 3000), fresh);

    // Rendering in small pieces gives the same samples as in large ones.
    sound::Mixer a(48000), b(48000);
    sound::OggPlayer pa(&a), pb(&b);
    pa.Open("bgm\\tone.ogg");
    pb.Open("bgm\\tone.ogg");
    pa.SetLoop(cOggMusic::kLoopEndless);
    pb.SetLoop(cOggMusic::kLoopEndless);
    pa.Play();
    pb.Play();
    std::vector<float> big = Render(a, 30000);
    std::vector<float> small;
    while (small.size() < big.size()) {
        std::vector<float> piece = Render(b, 333);
        small.insert(small.end(), piece.begin(), piece.end());
    }
    small.resize(big.size());
    EXPECT_EQ(small, big);
}

TEST_F(OggMusic, TheMusicManagerPlaysOggThroughTheMixer) {
    auto output = std::make_shared<sound::AudioOutput>(nullptr);
    cBgmPlayer bgm(output);
    bgm.SetOggFactory([this] { return std::make_unique<sound::OggPlayer>(&mixer_); });
    ASSERT_EQ(bgm.Init(1, 5), 1);
    bgm.SetTrack(2, "bgm\\tone.ogg");
    ASSERT_EQ(bgm.Play(0, 2, 1, 1), 1);
    EXPECT_GT(Rms(Render(mixer_, 48000), 2 * 30000, 2 * 48000), 0.3);
    bgm.StopOgg();
    EXPECT_EQ(Rms(Render(mixer_, 1000)), 0.0);
    // The title slot's files do not exist: nothing plays.
    EXPECT_EQ(bgm.Play(0, 0, 1, 1), 0);
    bgm.Release();
    EXPECT_EQ(Rms(Render(mixer_, 1000)), 0.0);
}

}  // namespace
