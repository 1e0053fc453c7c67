#include <gtest/gtest.h>

#include "audio/audio_output.h"
#include "audio/bgm_player.h"
#include "audio/sound_system.h"
#include "host/host.h"
#include "sound_fixtures.h"

namespace {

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

uint32_t Le32(const std::vector<unsigned char>& b, size_t at) {
    return uint32_t{b[at]} | uint32_t{b[at + 1]} << 8 | uint32_t{b[at + 2]} << 16 | uint32_t{b[at + 3]} << 24;
}

// One second of a headless game: a sound effect on frame 10, the title music
// from the start, rendered by the virtual device in step with the frames.
std::vector<unsigned char> RenderGameSecond(const std::string& wavPath) {
    host::Options options;
    options.headless = true;
    options.audioOut = wavPath;
    std::unique_ptr<host::Host> h = host::CreateHeadlessHost(options);
    {
        auto output = std::make_shared<sound::AudioOutput>(h.get());
        cBgmPlayer bgm(output);
        cSoundSystem sfx(output);
        bgm.Init(1, 5);
        bgm.Play(0, 0, 1, 1);  // "bgm\Title.ogg"
        std::vector<std::string> names(17);
        names[1] = "wave\\decide.wav";
        sfx.BuildSoundTable(names, {});
        sfx.DS_Init(22050, 8, 1);
        sfx.LoadSoundTable(0);
        for (int frame = 1; frame <= 60; ++frame) {
            h->WaitUntilMs(static_cast<uint32_t>(frame * 1000 / 60));
            h->BeginFrame();
            if (frame == 10) sfx.PlaySound(1, 0);
        }
    }
    return ReadBytes(wavPath);
}

TEST(SoundHeadless, AudioOutWritesWhatWasMixedAndRepeatsExactly) {
    soundtest::TempGameDir dir;
    ASSERT_TRUE(soundtest::WriteSineOgg("bgm/Title.ogg", 0.5, 44100, 2, 330.0));
    soundtest::WaveRecipe decide;
    decide.bits = 16;
    decide.rate = 11025;
    decide.pcm = soundtest::Sine16(2000, 11025, 1000.0, 0.8);
    soundtest::WriteBytes("wave/decide.wav", soundtest::MakeWave(decide));

    std::vector<unsigned char> first = RenderGameSecond(dir.Path() + "/first.wav");
    ASSERT_GT(first.size(), 44u);
    EXPECT_EQ(std::string(first.begin(), first.begin() + 4), "RIFF");
    EXPECT_EQ(Le32(first, 24), 44100u);
    uint32_t dataBytes = Le32(first, 40);
    EXPECT_EQ(dataBytes, first.size() - 44);
    // The device opened at time 0 and the last frame began at 1000 ms: one
    // second of virtual time, 44100 stereo 16-bit frames.
    EXPECT_EQ(dataBytes, 44100u * 4);

    // Not silent: the music from the start, the effect from frame 10 (~150 ms) on.
    auto peak = [&](size_t fromFrame, size_t toFrame) {
        int best = 0;
        for (size_t i = fromFrame; i < toFrame; ++i) {
            auto s = static_cast<int16_t>(first[44 + 4 * i] | first[44 + 4 * i + 1] << 8);
            best = std::max(best, std::abs(static_cast<int>(s)));
        }
        return best;
    };
    EXPECT_GT(peak(0, 4410), 10000);
    EXPECT_GT(peak(7000, 12000), 25000);  // music and effect together

    // The same run renders the same samples.
    std::vector<unsigned char> second = RenderGameSecond(dir.Path() + "/second.wav");
    EXPECT_EQ(first, second);
}

}  // namespace
