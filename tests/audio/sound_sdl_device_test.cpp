#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "audio/audio_output.h"
#include "audio/sound_system.h"
#include "host/host.h"
#include "sound_fixtures.h"

namespace {

// The desktop back end: SDL's dummy audio driver runs a real callback thread
// without a sound card, and a driver that does not exist stands for a
// machine without sound.
TEST(SoundSdlDevice, RealCallbackThreadAndMissingDevice) {
    soundtest::TempGameDir dir;
    soundtest::WaveRecipe click;
    click.bits = 16;
    click.rate = 22050;
    click.pcm = soundtest::Sine16(1100, 22050, 600.0, 0.5);  // 50 ms
    soundtest::WriteBytes("wave/click.wav", soundtest::MakeWave(click));
    std::vector<std::string> names(17);
    names[0] = "wave\\click.wav";

    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    {
        std::unique_ptr<host::Host> h = host::CreateSdlHost(host::Options{});
        auto output = std::make_shared<sound::AudioOutput>(h.get());
        cSoundSystem s(output);
        s.BuildSoundTable(names, {});
        ASSERT_EQ(s.DS_Init(22050, 8, 1), 1);
        ASSERT_TRUE(s.IsRunning()) << output->Error();
        s.LoadSoundTable(0);
        ASSERT_TRUE(s.SlotInfo(0).pSample);
        // The game side never waits: a burst of plays returns at once, and the
        // callback thread plays and finishes them on its own.
        for (int i = 0; i < 100; ++i) s.PlaySound(0, 0);
        sound::Mixer& m = *output->GetMixer();
        bool sounded = false;
        for (int i = 0; i < 200 && !sounded; ++i) {
            sounded = m.ActiveVoiceCount() > 0;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_TRUE(sounded);
        bool finished = false;
        for (int i = 0; i < 400 && !finished; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            finished = m.ActiveVoiceCount() == 0;
        }
        EXPECT_TRUE(finished);
    }

    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        std::unique_ptr<host::Host> h = host::CreateSdlHost(host::Options{});
        auto output = std::make_shared<sound::AudioOutput>(h.get());
        cSoundSystem s(output);
        s.BuildSoundTable(names, {});
        EXPECT_EQ(s.DS_Init(22050, 8, 1), 1);
        EXPECT_FALSE(s.IsRunning());
        EXPECT_TRUE(output->IsNull());
        s.LoadSoundTable(0);
        s.PlaySound(0, 0);
    }
    ::unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
