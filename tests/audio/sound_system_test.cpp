#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/frame/game_audio.h"
#include "audio/audio_output.h"
#include "audio/sound_system.h"
#include "audio/volume.h"
#include "core/close_request.h"
#include "core/log.h"
#include "core/requests.h"
#include "host/host.h"
#include "input/player_input.h"
#include "sound_fixtures.h"
#include "support/test_runtime.h"

namespace {

using soundtest::MakeWave;
using soundtest::Render;
using soundtest::WaveRecipe;

// A game folder with a few waves, and a sound layer on a virtual device
// that the test renders by hand.
class SoundSystem : public ::testing::Test {
protected:
    void SetUp() override {
        host_ = host::CreateHeadlessHost(host::Options{});
        output_ = std::make_shared<sound::AudioOutput>(host_.get());
        // A ramp that is easy to follow in the output: sample n is (n + 1) / 1000.
        WaveRecipe ramp;
        ramp.bits = 16;
        ramp.rate = 44100;  // the virtual device's rate: no conversion
        for (int n = 0; n < 1000; ++n) AppendLe16(ramp.pcm, static_cast<uint16_t>(32768 * (n + 1) / 1000 / 2));
        soundtest::WriteBytes("wave/ramp.wav", MakeWave(ramp));
        WaveRecipe beep;
        beep.rate = 22050;
        beep.pcm = soundtest::Sine16(2205, 22050, 880.0, 0.5);
        beep.bits = 16;
        soundtest::WriteBytes("wave/beep.wav", MakeWave(beep));
    }

    float RampAt(int n) const { return static_cast<float>(32768 * (n + 1) / 1000 / 2) / 32768.0f; }

    sound::Mixer& Mixer() { return *output_->GetMixer(); }

    soundtest::TempGameDir dir_;
    std::unique_ptr<host::Host> host_;
    std::shared_ptr<sound::AudioOutput> output_;
};

std::vector<std::string> SystemNames() {
    std::vector<std::string> names(17);
    names[0] = "wave\\ramp.wav";
    names[1] = "wave\\beep.wav";
    names[16] = "wave\\beep.wav";
    return names;
}

TEST_F(SoundSystem, TableHoldsSystemSoundsThenTheDatabase) {
    cSoundSystem s(output_);
    // Database entry 0 is never used; entries 1.. follow the sixteen system slots.
    s.BuildSoundTable(SystemNames(), {"wave\\unused.wav", "wave\\ramp.wav", "wave\\missing.wav", "wave\\beep.wav"});
    ASSERT_EQ(s.SlotCount(), 20);
    EXPECT_EQ(s.NameInfo(0).strFile, "wave\\ramp.wav");
    EXPECT_EQ(s.NameInfo(16).strFile, "wave\\beep.wav");
    EXPECT_EQ(s.NameInfo(17).strFile, "wave\\ramp.wav");
    EXPECT_EQ(s.NameInfo(19).strFile, "wave\\beep.wav");
    EXPECT_EQ(s.NameInfo(17).nVoices, 1);
    EXPECT_EQ(s.NameInfo(17).nFlag, 1);

    ASSERT_EQ(s.DS_Init(22050, 8, 1), 1);
    EXPECT_TRUE(s.IsRunning());
    s.LoadSoundTable(sound::VolumeOfLevel(7));
    EXPECT_TRUE(s.SlotInfo(0).pSample);
    EXPECT_TRUE(s.SlotInfo(17).pSample);
    EXPECT_FALSE(s.SlotInfo(18).pSample);  // missing file: silent slot
    EXPECT_FALSE(s.SlotInfo(5).pSample);   // no name
    EXPECT_EQ(s.SlotInfo(0).Voices.at(0).nVolume, -150);
    // An empty database still gives the sixteen system slots (the 17th name has no slot).
    cSoundSystem small(output_);
    small.BuildSoundTable(SystemNames(), {});
    EXPECT_EQ(small.SlotCount(), 16);
}

TEST_F(SoundSystem, LoadSoundTableVolumeZeroUsesEachEntrysOwn) {
    cSoundSystem s(output_);
    s.BuildSoundTable(SystemNames(), {});
    s.DS_Init(22050, 8, 1);
    s.LoadSoundTable(0);
    EXPECT_EQ(s.SlotInfo(0).Voices.at(0).nVolume, 0);
    // Slots that already hold a sound are left alone by a later call.
    s.SetSoundVolume(0, 0, -1234, 0);
    s.LoadSoundTable(-500);
    EXPECT_EQ(s.SlotInfo(0).Voices.at(0).nVolume, -1234);
}

TEST_F(SoundSystem, RoundRobinOverTheVoicesAndRewindOnReplay) {
    cSoundSystem s(output_);
    s.BuildSoundTable(SystemNames(), {});
    s.DS_Init(22050, 8, 1);
    ASSERT_EQ(s.LoadSound(0, "wave\\ramp.wav", 2, 0), 1);
    ASSERT_EQ(s.LoadSound(2, "wave\\ramp.wav", 1, 0), 1);

    // Two voices: the second play overlaps the first; the third takes the
    // first voice again and starts it over.
    s.PlaySound(0, 0);
    Render(Mixer(), 100);
    s.PlaySound(0, 0);
    std::vector<float> two = Render(Mixer(), 100);
    EXPECT_FLOAT_EQ(two[0], RampAt(100) + RampAt(0));
    s.PlaySound(0, 0);
    std::vector<float> three = Render(Mixer(), 1);
    EXPECT_FLOAT_EQ(three[0], RampAt(0) + RampAt(100));
    Render(Mixer(), 2000);

    // One voice: playing again before the end restarts it.
    s.PlaySound(2, 0);
    Render(Mixer(), 300);
    s.PlaySound(2, 0);
    std::vector<float> again = Render(Mixer(), 1);
    EXPECT_FLOAT_EQ(again[0], RampAt(0));
    EXPECT_EQ(Mixer().ActiveVoiceCount(), 1);
}

TEST_F(SoundSystem, LoopFlagAndVolumes) {
    cSoundSystem s(output_);
    s.BuildSoundTable(SystemNames(), {});
    s.DS_Init(22050, 8, 1);
    s.LoadSound(0, "wave\\ramp.wav", 1, -600);
    EXPECT_EQ(s.SlotInfo(0).Voices[0].nVolume, -600);
    s.PlaySound(0, 1);
    std::vector<float> out = Render(Mixer(), 1001);
    EXPECT_NEAR(out[0], RampAt(0) * sound::GainOfVolume(-600), 1e-6);
    EXPECT_NEAR(out[2 * 1000], RampAt(0) * sound::GainOfVolume(-600), 1e-6);  // looped round

    // Relative changes add up and stop at the ends of the range.
    s.SetSoundVolume(0, 0, -600, 1);
    EXPECT_EQ(s.SlotInfo(0).Voices[0].nVolume, -1200);
    s.SetSoundVolume(0, 0, -9000, 1);
    EXPECT_EQ(s.SlotInfo(0).Voices[0].nVolume, -10000);
    s.SetSoundVolume(0, 0, 20000, 1);
    EXPECT_EQ(s.SlotInfo(0).Voices[0].nVolume, 0);
    // The playing voice follows at once.
    s.SetSoundVolume(0, 0, -2000, 0);
    out = Render(Mixer(), 1);
    EXPECT_NEAR(out[0], RampAt(1) * 0.1f, 1e-6);

    // The options' level reaches the first voice of every loaded sound.
    s.LoadSound(1, "wave\\beep.wav", 2, 0);
    s.SetVolumeLevel(3);
    EXPECT_EQ(s.SlotInfo(0).Voices[0].nVolume, -1300);
    EXPECT_EQ(s.SlotInfo(1).Voices[0].nVolume, -1300);
    EXPECT_EQ(s.SlotInfo(1).Voices[1].nVolume, 0);
}

TEST_F(SoundSystem, ReleasedSlotsFallSilent) {
    cSoundSystem s(output_);
    s.BuildSoundTable(SystemNames(), {});
    s.DS_Init(22050, 8, 1);
    s.LoadSoundTable(0);
    s.PlaySound(0, 1);
    s.PlaySound(1, 1);
    Render(Mixer(), 10);
    EXPECT_EQ(Mixer().ActiveVoiceCount(), 2);
    s.ReleaseSound(0);
    Render(Mixer(), 10);
    EXPECT_EQ(Mixer().ActiveVoiceCount(), 1);
    s.PlaySound(0, 0);  // no buffer: nothing
    s.ReleaseSoundLayer();
    EXPECT_FALSE(s.IsRunning());
    std::vector<float> out = Render(Mixer(), 10);
    EXPECT_EQ(Mixer().ActiveVoiceCount(), 0);
    EXPECT_EQ(soundtest::Rms(out), 0.0);
    s.PlaySound(1, 0);
    Render(Mixer(), 10);
    EXPECT_EQ(Mixer().ActiveVoiceCount(), 0);
}

TEST(SoundNullDevice, WithoutADeviceEverythingIsANoOpAndStartUpGoesOn) {
    soundtest::TempGameDir dir;
    auto output = std::make_shared<sound::AudioOutput>(nullptr);
    cSoundSystem s(output);
    s.BuildSoundTable(SystemNames(), {"", "wave\\x.wav"});
    EXPECT_EQ(s.DS_Init(22050, 8, 1), 1);
    EXPECT_FALSE(s.IsRunning());
    EXPECT_TRUE(output->IsNull());
    EXPECT_EQ(output->GetMixer(), nullptr);
    s.LoadSoundTable(0);
    EXPECT_EQ(s.LoadSound(3, "wave\\x.wav", 1, 0), 1);
    ResetCloseRequests();
    s.PlaySound(3, 1);
    s.SetSoundVolume(3, 0, -100, 1);
    s.SetVolumeLevel(5);
    s.ReleaseSound(3);
    EXPECT_EQ(CloseRequestCount(), 0);
    // A bad index is still the caller's fault, device or not.
    s.PlaySound(40, 0);
    EXPECT_EQ(CloseRequestCount(), 1);
    ResetCloseRequests();
}

std::string ReadText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

TEST_F(SoundSystem, SoundRequestsDirectAndThroughTheMainThread) {
    cTestRuntime rt;
    rt->pSound = std::make_shared<cSoundSystem>(output_);
    rt->pSound->BuildSoundTable(SystemNames(), {"", "wave\\ramp.wav"});
    rt->pSound->DS_Init(22050, 8, 1);
    rt->pSound->LoadSoundTable(0);
    SetRequestServerThread();
    InstallSoundRequestHandlers(*rt);
    ReportLogOpen(dir_.Path() + "/Report_Game.txt");
    ResetCloseRequests();

    // Database sound 1 is index 17, the same file as system sound 0.
    RequestSound(*rt, 17);
    std::vector<float> out = Render(Mixer(), 1);
    EXPECT_FLOAT_EQ(out[0], RampAt(0));
    Render(Mixer(), 2000);

    SendRequest(UM_SOUND, 17);
    out = Render(Mixer(), 1);
    EXPECT_FLOAT_EQ(out[0], RampAt(0));
    Render(Mixer(), 2000);
    EXPECT_EQ(CloseRequestCount(), 0);

    // Outside the table: the error line, a close request, and sound 0 plays.
    SendRequest(UM_SOUND, 99);
    out = Render(Mixer(), 1);
    EXPECT_FLOAT_EQ(out[0], RampAt(0));
    EXPECT_EQ(CloseRequestCount(), 1);
    EXPECT_NE(ReadText(dir_.Path() + "/Report_Game.txt").find("err V[99] ( 18 ,"), std::string::npos);
    ResetCloseRequests();
    SetRequestHandler(UM_SOUND, nullptr);
    SetRequestHandler(UM_MUSIC, nullptr);
}

TEST_F(SoundSystem, CursorSoundFollowsTheAxes) {
    cTestRuntime rt;
    rt->pSound = std::make_shared<cSoundSystem>(output_);
    rt->pSound->BuildSoundTable(SystemNames(), {});
    rt->pSound->DS_Init(22050, 8, 1);
    rt->pSound->LoadSoundTable(0);
    struct Case {
        unsigned directions;
        int axes;
        bool plays;
    } cases[] = {
        {0x1, 1, true},  {0x2, 1, true},  {0x4, 1, false}, {0x8, 1, false}, {0x4, 2, true}, {0x8, 2, true},
        {0x1, 2, false}, {0x3, 3, true},  {0x0, 3, false}, {0xF, 0, false}, {0x9, 2, true},
    };
    for (const Case& c : cases) {
        Mixer().StopAllVoices();
        Render(Mixer(), 1);
        cPlayerInput input;
        input.m_wDir = static_cast<uint16_t>(c.directions);
        PlayCursorSound(*rt, input, c.axes, 0);
        Render(Mixer(), 1);
        EXPECT_EQ(Mixer().ActiveVoiceCount(), c.plays ? 1 : 0) << c.directions << " axes " << c.axes;
    }
    // Without a sound layer nothing plays and nothing fails.
    Mixer().StopAllVoices();
    rt->pSound.reset();
    cPlayerInput left;
    left.m_wDir = DIR_LEFT;
    PlayCursorSound(*rt, left, 1, 0);
    Render(Mixer(), 1);
    EXPECT_EQ(Mixer().ActiveVoiceCount(), 0);
}

}  // namespace
