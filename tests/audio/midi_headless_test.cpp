// The whole road of MIDI music in a headless run: the music manager plays
// "bgm\Title.mid" through the MIDI factory, the virtual device renders in
// step with the frames, and two runs write the same samples.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "audio/audio_output.h"
#include "audio/bgm_player.h"
#include "audio/midi/midi_music_player.h"
#include "audio/midi_test_support.h"
#include "data/game_path.h"
#include "host/host.h"
#include "support/current_game_dir.h"

namespace {

std::vector<uint8_t> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// One and a half seconds of a headless game with the title music on.
std::vector<uint8_t> RenderTitleMusic(const std::filesystem::path& wav) {
    host::Options options;
    options.headless = true;
    options.audioOut = wav.string();
    std::unique_ptr<host::Host> h = host::CreateHeadlessHost(options);
    {
        auto output = std::make_shared<sound::AudioOutput>(h.get());
        cBgmPlayer bgm(output);
        bgm.SetMidiFactory(MakeMidiMusicFactory(""));
        bgm.Init(1, 5);
        EXPECT_EQ(bgm.Play(0, 0, 1, 1), 1);  // no "bgm\Title.ogg": "bgm\Title.mid"
        for (int frame = 1; frame <= 90; ++frame) {
            h->WaitUntilMs(static_cast<uint32_t>(frame * 1000 / 60));
            h->BeginFrame();
        }
        bgm.Release();
    }
    h.reset();
    return ReadFile(wav);
}

}  // namespace

TEST(MidiHeadless, TitleMusicRendersTheSameSamplesEveryRun) {
    std::vector<uint8_t> first, second;
    {
        cCurrentGameDir dir;
        std::filesystem::create_directories(dir / "bgm");
        miditest::Track t;
        t.Tempo(0, 400000);
        for (int i = 0; i < 24; ++i) {
            uint8_t key = static_cast<uint8_t>(60 + (i * 5) % 12);
            t.Ev(0, {0x90, key, 100}).Ev(0, {0x99, static_cast<uint8_t>(i % 2 ? 38 : 36), 110}).Ev(110, {0x80, key, 0});
            t.Ev(10, {0x89, static_cast<uint8_t>(i % 2 ? 38 : 36), 0});
        }
        t.End(0);
        std::vector<uint8_t> song = miditest::Smf(0, 480, {t});
        std::ofstream(dir / "bgm/Title.mid", std::ios::binary)
            .write(reinterpret_cast<const char*>(song.data()), static_cast<std::streamsize>(song.size()));
        first = RenderTitleMusic(dir / "first.wav");
        second = RenderTitleMusic(dir / "second.wav");
    }

    ASSERT_GT(first.size(), 44u + 44100u * 4);  // at least a second of 16-bit stereo
    EXPECT_TRUE(first == second);
    double sum = 0;
    for (size_t i = 44; i + 1 < first.size(); i += 2) {
        double s = static_cast<int16_t>(first[i] | first[i + 1] << 8) / 32768.0;
        sum += s * s;
    }
    EXPECT_GT(std::sqrt(sum / static_cast<double>((first.size() - 44) / 2)), 0.01);
}
