// The MIDI synthesisers playing a busy song through the stream player and the
// output, as the mixer drives them: 44.1 kHz, 1024-frame chunks. The counter
// "realtime_x" is the real-time factor (seconds of music rendered per second
// of processor time on one core).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "audio/midi/basic_midi_synth.h"
#include "audio/midi/fluid_midi_synth.h"
#include "audio/midi/midi_stream.h"
#include "audio/midi/midi_synth_factory.h"

namespace {

constexpr int kRate = 44100;
constexpr int kChunk = 1024;

// The value is written as a MIDI variable-length quantity: 7 bits per byte, most significant group
// first, with the top bit set on every byte but the last. For example, 200 yields 0x81 0x48.
void PutVarLen(std::vector<uint8_t>& out, uint32_t value) {
    uint8_t bytes[5];
    int n = 0;
    bytes[n++] = static_cast<uint8_t>(value & 0x7F);
    while ((value >>= 7) != 0) bytes[n++] = static_cast<uint8_t>((value & 0x7F) | 0x80);
    while (n > 0) out.push_back(bytes[--n]);
}

// Thirty seconds at 150 beats a minute on eight channels: piano chords,
// bass, strings, brass stabs, a lead, a pad, guitar arpeggios and drums in
// sixteenths, with volume, pan and pitch-bend traffic.
std::vector<uint8_t> BusySong() {
    // At a division of 96 ticks a beat, a sixteenth is 24 ticks. The song has 30 × 150 / 60 × 4 =
    // 300 steps, which is 7 200 ticks.
    const int division = 96, sixteenth = 24, steps = 30 * 150 / 60 * 4;
    struct Ev {
        uint32_t tick;
        std::vector<uint8_t> bytes;
    };
    std::vector<Ev> events;
    const uint8_t programs[7] = {0, 33, 48, 61, 81, 89, 25};
    // Channels 0 to 6 each get a program change, and controller 10 is set to 16 + ch × 16, which
    // spreads them from 16 to 112.
    for (uint8_t ch = 0; ch < 7; ++ch) {
        events.push_back({0, {static_cast<uint8_t>(0xC0 | ch), programs[ch]}});
        events.push_back({0, {static_cast<uint8_t>(0xB0 | ch), 10, static_cast<uint8_t>(16 + ch * 16)}});
    }
    const int chord[4] = {0, 4, 7, 11};
    for (int s = 0; s < steps; ++s) {
        uint32_t t = static_cast<uint32_t>(s * sixteenth);
        // The root rises by 2 every 16 steps and cycles through 48, 50, 52 and 54.
        int root = 48 + (s / 16 % 4) * 2;
        auto note = [&](uint8_t ch, int key, int length, uint8_t velocity) {
            events.push_back({t, {static_cast<uint8_t>(0x90 | ch), static_cast<uint8_t>(key), velocity}});
            events.push_back({t + static_cast<uint32_t>(length), {static_cast<uint8_t>(0x80 | ch), static_cast<uint8_t>(key), 0}});
        };
        // Each channel has its own cadence: chords every 4 steps, bass every 2, strings every 16,
        // a stab on step 6 of each 8, pad chords every 32, and the lead and arpeggio on every
        // step.
        if (s % 4 == 0)
            for (int k : chord) note(0, root + 12 + k, sixteenth * 3, 80);
        if (s % 2 == 0) note(1, root - 12, sixteenth * 2 - 4, 100);
        if (s % 16 == 0)
            for (int k : chord) note(2, root + k, sixteenth * 16 - 4, 70);
        if (s % 8 == 6) note(3, root + 12, sixteenth, 110);
        note(4, root + 24 + chord[s % 4], sixteenth - 2, 90);
        if (s % 32 == 0)
            for (int k : chord) note(5, root + 12 + k, sixteenth * 32 - 4, 60);
        note(6, root + 12 + chord[(s * 3) % 4], sixteenth * 2, 75);
        // Channel 9 gets two short notes on every step.
        note(9, s % 8 == 4 ? 38 : 36, 4, 110);
        note(9, s % 4 == 2 ? 46 : 42, 4, 70);
        // Every step sends a pitch bend on channel 4, and controller 11 on channel 2 with values
        // from 90 to 119.
        events.push_back({t, {0xE4, 0, static_cast<uint8_t>(64 + (s % 8) - 4)}});
        events.push_back({t, {0xB2, 11, static_cast<uint8_t>(90 + s % 30)}});
    }
    // The stable sort keeps insertion order within a tick, so at tick 0 the program and controller
    // events still come before the first notes.
    std::stable_sort(events.begin(), events.end(), [](const Ev& a, const Ev& b) { return a.tick < b.tick; });
    std::vector<uint8_t> track;
    track.insert(track.end(), {0x00, 0xFF, 0x51, 0x03, 0x06, 0x1A, 0x80});  // 150 beats a minute
    // Events are sorted, so each delta e.tick − now is never negative.
    uint32_t now = 0;
    for (const Ev& e : events) {
        PutVarLen(track, e.tick - now);
        now = e.tick;
        track.insert(track.end(), e.bytes.begin(), e.bytes.end());
    }
    track.insert(track.end(), {0x00, 0xFF, 0x2F, 0x00});
    // The header declares a single track with the division above. The track's length follows it as
    // four big-endian bytes, which the loop writes by shifting 24, 16, 8 and then 0.
    std::vector<uint8_t> file = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, static_cast<uint8_t>(division),
                                 'M', 'T', 'r', 'k'};
    for (int s = 24; s >= 0; s -= 8) file.push_back(static_cast<uint8_t>(track.size() >> s));
    file.insert(file.end(), track.begin(), track.end());
    return file;
}

void PlaySong(benchmark::State& state, std::unique_ptr<cMidiSynth> synth) {
    // The directory name carries the process id, so concurrent runs do not share files. The
    // working directory is changed because the stream opens "busy.mid" by that relative name.
    auto dir = std::filesystem::temp_directory_path() / ("quorvel_midi_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::vector<uint8_t> song = BusySong();
    std::ofstream(dir / "busy.mid", std::ios::binary)
        .write(reinterpret_cast<const char*>(song.data()), static_cast<std::streamsize>(song.size()));
    auto previous = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    {
        auto output = std::make_shared<cMidiOutput>(std::move(synth));
        cMidiStream stream("busy.mid", output);
        stream.Play(true);
        std::vector<float> buffer(static_cast<size_t>(kChunk) * 2);
        int64_t frames = 0;
        double sumSquares = 0;
        float peak = 0;
        // The inner loop renders 44 chunks, 45 056 frames, which is slightly more than one second.
        // `frames` counts what was actually rendered, so "realtime_x" uses the true amount.
        for (auto _ : state) {
            // One second of music per iteration.
            for (int done = 0; done < kRate; done += kChunk) {
                std::fill(buffer.begin(), buffer.end(), 0.0f);
                output->Render(buffer.data(), kChunk, kRate);
                frames += kChunk;
                for (float s : buffer) {
                    sumSquares += double{s} * s;
                    peak = std::max(peak, std::fabs(s));
                }
            }
            benchmark::DoNotOptimize(buffer.data());
        }
        state.counters["realtime_x"] =
            benchmark::Counter(static_cast<double>(frames) / kRate, benchmark::Counter::kIsRate);
        // Loudness, to keep the two synthesisers alike.
        state.counters["rms"] = frames > 0 ? std::sqrt(sumSquares / (2.0 * static_cast<double>(frames))) : 0.0;
        state.counters["peak"] = peak;
        state.SetLabel(output->Describe());
    }
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(dir);
}

void BM_MidiBuiltInSynth(benchmark::State& state) { PlaySong(state, std::make_unique<cBasicMidiSynth>()); }
BENCHMARK(BM_MidiBuiltInSynth)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

void BM_MidiFluidSynth(benchmark::State& state) {
    std::string soundfont;
    // The first candidate path that exists on disk is used.
    for (const std::string& path : SoundfontCandidates(""))
        if (std::filesystem::exists(path)) {
            soundfont = path;
            break;
        }
    std::string error;
    auto synth = soundfont.empty() ? nullptr : CreateFluidMidiSynth(soundfont, kRate, error);
    if (!synth) {
        state.SkipWithError(soundfont.empty() ? "no soundfont installed" : error.c_str());
        for (auto _ : state) {
        }
        return;
    }
    PlaySong(state, std::move(synth));
}
BENCHMARK(BM_MidiFluidSynth)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
