// The player and the output together: events reach the synthesiser at their
// exact sample for the tempo in force, across buffers and however the mixer
// cuts its chunks; play, pause, stop, loop and the end of the song.
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

#include "audio/midi/midi_stream.h"
#include "audio/midi_test_support.h"
#include "data/game_path.h"
#include "support/current_game_dir.h"

using miditest::Received;
using miditest::Smf;
using miditest::Track;
using Bytes = std::vector<uint8_t>;

namespace {

constexpr int kRate = 44100;

// A game folder of its own, current while the test runs.
class MidiStream : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(dir_ / "bgm");
        output_ = std::make_shared<cMidiOutput>(std::make_unique<miditest::RecordingSynth>(&received_));
    }
    std::string Write(const std::string& name, const Bytes& file) {
        std::ofstream(dir_ / ("bgm/" + name), std::ios::binary)
            .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
        return "bgm\\" + name;
    }
    // Renders `frames` in chunks of the given sizes, repeated.
    void Render(int64_t frames, std::vector<int> chunks = {1024}) {
        std::vector<float> buffer;
        size_t i = 0;
        while (frames > 0) {
            int n = static_cast<int>(std::min<int64_t>(frames, chunks[i++ % chunks.size()]));
            buffer.assign(static_cast<size_t>(n) * 2, 0.0f);
            output_->Render(buffer.data(), n, kRate);
            frames -= n;
        }
    }
    // Samples at which note-on messages arrived.
    std::vector<int64_t> NoteOnSamples() const {
        std::vector<int64_t> samples;
        for (const Received& r : received_)
            if (r.kind == 0 && (r.status & 0xF0) == 0x90 && r.data2 != 0) samples.push_back(r.sample);
        return samples;
    }

    cCurrentGameDir dir_;
    std::vector<Received> received_;
    std::shared_ptr<cMidiOutput> output_;
};

// Notes at the given ticks, each one tick long, then the end.
Bytes NotesAt(const std::vector<uint32_t>& ticks, uint32_t endTick, int division = 480, uint32_t tempo = 500000) {
    Track t;
    t.Tempo(0, tempo);
    uint32_t now = 0;
    for (uint32_t tick : ticks) {
        t.Ev(tick - now, {0x90, 60, 100}).Ev(1, {0x80, 60, 0});
        now = tick + 1;
    }
    t.End(endTick - now);
    return Smf(0, division, {t});
}

}  // namespace

TEST_F(MidiStream, EventsLandOnTheirSampleWhateverTheChunks) {
    // 480 ticks a quarter at 120 beats a minute: a tick is 45.9375 samples.
    std::string name = Write("timing.mid", NotesAt({0, 1, 7, 480, 481, 4800}, 5000));
    for (std::vector<int> chunks : {std::vector<int>{1024}, {1}, {333, 4096, 17}, {44100}}) {
        SCOPED_TRACE(chunks.size());
        received_.clear();
        output_ = std::make_shared<cMidiOutput>(std::make_unique<miditest::RecordingSynth>(&received_));
        cMidiStream stream(name, output_);
        ASSERT_TRUE(stream.HasImage());
        stream.Play(false);
        Render(5 * kRate + 1, chunks);
        EXPECT_EQ(NoteOnSamples(), (std::vector<int64_t>{0, 45, 321, 22050, 22095, 220500}));
    }
}

TEST_F(MidiStream, TempoChangesTakeEffectFromTheirTick) {
    Track t;
    t.Tempo(0, 500000).Ev(0, {0x90, 60, 1}).Ev(480, {0x90, 61, 1});  // 22050
    t.Tempo(0, 250000).Ev(480, {0x90, 62, 1});                        // + 11025
    t.Tempo(240, 1000000).Ev(240, {0x90, 63, 1});                     // + 5512.5, + 22050
    t.End(0);
    cMidiStream stream(Write("tempo.mid", Smf(0, 480, {t})), output_);
    stream.Play(false);
    Render(3 * kRate, {1000});
    EXPECT_EQ(NoteOnSamples(), (std::vector<int64_t>{0, 22050, 33075, 60637}));
}

TEST_F(MidiStream, SmpteDivisionCountsFramesAndTicks) {
    // 25 frames a second of 40 ticks: a tick is a millisecond.
    Track t;
    t.Ev(0, {0x90, 60, 1}).Ev(1000, {0x90, 61, 1}).Ev(10, {0x90, 62, 1}).End(0);
    cMidiStream stream(Write("smpte.mid", Smf(0, 0xE728, {t})), output_);
    stream.Play(false);
    Render(2 * kRate);
    EXPECT_EQ(NoteOnSamples(), (std::vector<int64_t>{0, 44100, 44541}));
}

TEST_F(MidiStream, ALongSongCrossesBuffersWithoutLosingTime) {
    Track t;
    const int notes = 7000;  // three and a half buffers
    for (int i = 0; i < notes; ++i) t.Ev(i == 0 ? 0 : 2, {0x90, static_cast<uint8_t>(i % 128), 64});
    t.Meta(3, 0x06, {'e'}).End(5);
    cMidiStream stream(Write("long.mid", Smf(0, 96, {t})), output_);
    stream.Play(false);
    // 96 ticks a quarter at 120: a tick is 229.6875 samples.
    Render(int64_t{notes} * 2 * 230 + kRate, {512, 300});
    std::vector<int64_t> samples = NoteOnSamples();
    ASSERT_EQ(samples.size(), static_cast<size_t>(notes));
    for (int i = 0; i < notes; ++i) ASSERT_EQ(samples[static_cast<size_t>(i)], int64_t{i} * 2 * 14700 / 64) << i;
    EXPECT_EQ(stream.GetState(), cMidiStream::STATE_STOPPED);
}

TEST_F(MidiStream, TheSongEndsAfterItsLongestTrackAndLoopsFromTheTop) {
    Track a, b;
    a.Tempo(0, 500000).Ev(0, {0x90, 60, 1}).Ev(10, {0x80, 60, 0}).End(0);
    b.Ev(100, {0x91, 62, 1}).End(860);  // the song lasts 960 ticks: 44100 samples
    std::string name = Write("loop.mid", Smf(1, 480, {a, b}));
    {
        cMidiStream once(name, output_);
        once.Play(false);
        Render(3 * kRate, {777});
        EXPECT_EQ(NoteOnSamples(), (std::vector<int64_t>{0, 4593}));
        EXPECT_EQ(once.GetState(), cMidiStream::STATE_STOPPED);
    }
    received_.clear();
    output_ = std::make_shared<cMidiOutput>(std::make_unique<miditest::RecordingSynth>(&received_));
    cMidiStream looping(name, output_);
    looping.Play(true);
    Render(3 * kRate + 10, {777});
    EXPECT_EQ(NoteOnSamples(), (std::vector<int64_t>{0, 4593, 44100, 48693, 88200, 92793, 132300}));
    EXPECT_EQ(looping.GetState(), cMidiStream::STATE_PLAYING);
    // Each restart releases the notes at the very sample of the end.
    int notesOffAtEnds = 0;
    for (const Received& r : received_) notesOffAtEnds += (r.kind == 2 && r.sample % 44100 == 0) ? 1 : 0;
    EXPECT_EQ(notesOffAtEnds, 3);
}

TEST_F(MidiStream, PauseHoldsThePositionAndStopRewinds) {
    cMidiStream stream(Write("pause.mid", NotesAt({0, 480, 960}, 1000)), output_);
    stream.Play(false);
    Render(10000);
    stream.Pause();
    EXPECT_EQ(stream.GetState(), cMidiStream::STATE_PAUSED);
    Render(50000);
    stream.Play(false);  // resumes where it was: 12050 samples to the second note
    Render(20000);
    EXPECT_EQ(NoteOnSamples(), (std::vector<int64_t>{0, 72050}));
    bool notesOffWhilePaused = false;
    for (const Received& r : received_) notesOffWhilePaused |= r.kind == 2 && r.sample == 10000;
    EXPECT_TRUE(notesOffWhilePaused);

    stream.Stop();
    EXPECT_EQ(stream.GetState(), cMidiStream::STATE_STOPPED);
    Render(1000);
    stream.Play(false);  // from the top again
    Render(30000);
    EXPECT_EQ(NoteOnSamples(), (std::vector<int64_t>{0, 72050, 81000, 103050}));
}

TEST_F(MidiStream, FilesThatFailGiveAPlayerThatNeverPlays) {
    miditest::CapturedLog log;
    cMidiStream missing("bgm\\none.mid", output_);
    cMidiStream format2(Write("f2.mid", Smf(2, 96, {Track{}.End()})), output_);
    for (cMidiStream* s : {&missing, &format2}) {
        EXPECT_FALSE(s->HasImage());
        s->Play(true);
        s->Pause();
        s->Stop();
        EXPECT_EQ(s->GetState(), cMidiStream::STATE_STOPPED);
    }
    Render(kRate);
    EXPECT_TRUE(received_.empty());
    std::string text = log.Text();
    EXPECT_NE(text.find("Midi bgm\\none.mid Create ファイルが開けません"), std::string::npos);
    EXPECT_NE(text.find("Midi bgm\\f2.mid Init 対応フォーマットが2でない"), std::string::npos);
}

TEST_F(MidiStream, OneStreamAtATimeOnAnOutput) {
    miditest::CapturedLog log;
    std::string name = Write("a.mid", NotesAt({0}, 10));
    auto first = std::make_unique<cMidiStream>(name, output_);
    {
        cMidiStream second(name, output_);
        second.Play(false);
        EXPECT_NE(log.Text().find("Midi bgm\\a.mid Open "), std::string::npos);
    }
    first->Play(false);
    Render(100);
    EXPECT_EQ(NoteOnSamples(), (std::vector<int64_t>{0}));
    // Once the first is gone the output is free again.
    first.reset();
    cMidiStream third(name, output_);
    third.Play(false);
    Render(100);
    EXPECT_EQ(NoteOnSamples().size(), 2u);
}

TEST_F(MidiStream, AnEmptyLoopingSongDoesNotHoldTheAudioThread) {
    Track t;
    t.End(0);
    cMidiStream stream(Write("empty.mid", Smf(0, 96, {t})), output_);
    stream.Play(true);
    Render(kRate);  // returns: the restarts per chunk are bounded
    EXPECT_EQ(stream.GetState(), cMidiStream::STATE_PLAYING);
}

// Players made, played and destroyed on one thread while another renders:
// no callback may reach a player after its destructor returned.
TEST_F(MidiStream, PlayersComeAndGoWhileTheAudioThreadRenders) {
    std::string name = Write("busy.mid", NotesAt({0, 1, 2, 3, 4, 5}, 6, 24, 1000));
    std::atomic<bool> done{false};
    std::thread audio([&] {
        std::vector<float> buffer(256 * 2);
        while (!done.load()) output_->Render(buffer.data(), 256, kRate);
    });
    for (int i = 0; i < 300; ++i) {
        cMidiStream stream(name, output_);
        stream.Play(true);
        if (i % 3 == 0) stream.Pause();
        if (i % 5 == 0) stream.Stop();
        std::this_thread::yield();
    }
    done = true;
    audio.join();
    // Every player took its buffers with it: rendering on starts no note of
    // theirs, and a new player still gets the output.
    const size_t notesBefore = NoteOnSamples().size();
    Render(kRate / 10);
    EXPECT_EQ(NoteOnSamples().size(), notesBefore);
    cMidiStream fresh(name, output_);
    fresh.Play(false);
    Render(kRate / 10);
    EXPECT_GT(NoteOnSamples().size(), notesBefore);
}

TEST_F(MidiStream, ADivisionTheOutputRefusesIsLoggedAndTheDefaultKept) {
    miditest::CapturedLog log;
    Track t;
    t.Ev(0, {0x90, 60, 1}).Ev(96, {0x90, 61, 1}).End(0);
    cMidiStream stream(Write("div0.mid", Smf(0, 0, {t})), output_);
    stream.Play(false);
    Render(kRate);
    // 96 ticks a quarter at 120 beats a minute: the second note after half a second.
    EXPECT_EQ(NoteOnSamples(), (std::vector<int64_t>{0, 22050}));
    EXPECT_NE(log.Text().find("Midi bgm\\div0.mid Property 無効なパラメータが渡されました。"), std::string::npos);
}
