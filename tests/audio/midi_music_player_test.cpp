// The MIDI player as the music manager sees it: made by the factory for a
// mixer, heard through that mixer, one after another on the same synthesiser.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "audio/midi/midi_music_player.h"
#include "audio/midi_test_support.h"
#include "audio/mixer.h"
#include "data/game_path.h"
#include "support/current_game_dir.h"

namespace {

class MidiMusicPlayer : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(dir_ / "bgm");
        miditest::Track t;
        t.Ev(0, {0xC0, 0}).Ev(0, {0x90, 60, 110}).Ev(0, {0x90, 64, 110}).Ev(960, {0x80, 60, 0}).End(0);
        std::vector<uint8_t> file = miditest::Smf(0, 480, {t});
        std::ofstream(dir_ / "bgm/song.mid", std::ios::binary)
            .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    }
    double Level(sound::Mixer& mixer, int frames) {
        std::vector<float> buffer(static_cast<size_t>(frames) * 2, 0.0f);
        mixer.Render(buffer.data(), frames);
        double sum = 0;
        for (float s : buffer) sum += double{s} * s;
        return std::sqrt(sum / buffer.size());
    }
    cCurrentGameDir dir_;
};

}  // namespace

TEST_F(MidiMusicPlayer, PlayersAreHeardThroughTheMixerOneAfterAnother) {
    miditest::CapturedLog log;
    sound::Mixer mixer(44100);
    MidiMusicFactory factory = MakeMidiMusicFactory("");
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        std::unique_ptr<cMidiMusic> player = factory(&mixer);
        ASSERT_TRUE(player);
        ASSERT_TRUE(player->Open("bgm\\song.mid"));
        player->Play(true);
        EXPECT_GT(Level(mixer, 8192), 0.002);
        player->Pause();
        Level(mixer, 44100 * 4);
        EXPECT_LT(Level(mixer, 4096), 1e-4);  // paused music falls silent
        player->Play(true);  // resumes after the notes; the loop brings them back
        EXPECT_GT(Level(mixer, 44100), 0.002);
        player->Release();
    }
    // The report log names the synthesiser once: it was made for the first player only.
    std::string text = log.Text();
    size_t first = text.find("MIDI : ");
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(text.find("MIDI : ", first + 1), std::string::npos);
}

TEST_F(MidiMusicPlayer, MissingFilesAndAMissingDeviceLeaveSilence) {
    sound::Mixer mixer(44100);
    MidiMusicFactory factory = MakeMidiMusicFactory("");
    std::unique_ptr<cMidiMusic> missing = factory(&mixer);
    EXPECT_FALSE(missing->Open("bgm\\none.mid"));
    missing->Play(true);
    EXPECT_LT(Level(mixer, 4096), 1e-6);

    // Without an audio device the file is still converted (the manager's
    // answer depends on it) and nothing plays.
    std::unique_ptr<cMidiMusic> deviceless = factory(nullptr);
    EXPECT_TRUE(deviceless->Open("bgm\\song.mid"));
    deviceless->Play(true);
    deviceless->SetLoop(false);
    deviceless->Stop();
    deviceless->Release();
}
