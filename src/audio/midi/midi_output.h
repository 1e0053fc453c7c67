// The MIDI output: the device the MIDI stream player queues its buffers on,
// living inside the mixer. Stream buffers queued by the player are sequenced
// on the audio thread by sample count: an event falls on the exact sample
// that its delta time gives at the tempo in force, whatever the size of the
// mixing chunks, so a headless run renders the same samples every time.
// Events go to a synthesiser (FluidSynth or our own), which this source mixes.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "audio/audio_source.h"
#include "audio/midi/midi_stream_format.h"
#include "audio/midi/midi_synth.h"

// Results of the stream calls.
enum eMidiResult {
    MIDI_OK = 0,
    MIDI_ERR_ALLOCATED,     // another stream holds the output
    MIDI_ERR_INVALHANDLE,   // the stream is not open
    MIDI_ERR_INVALPARAM,
    MIDI_ERR_UNPREPARED,
    MIDI_ERR_STILLPLAYING,  // the header is still queued
    MIDI_ERR_QUEUEFULL,
};
// The error text written beside a failed call in the log.
const char* MidiErrorText(int result);

// The player that opened the stream. Called on the audio thread with the
// output's lock held, when a record flagged MEVT_F_CALLBACK has been played
// (`header->dwOffset` is its offset); it may call the stream operations.
class cMidiStreamClient {
public:
    virtual void OnStreamPosition(cMidiHeader* header) = 0;

protected:
    ~cMidiStreamClient() = default;
};

class cMidiOutput final : public cAudioSource {
public:
    explicit cMidiOutput(std::unique_ptr<cMidiSynth> synth);
    ~cMidiOutput() override;
    cMidiOutput(const cMidiOutput&) = delete;
    cMidiOutput& operator=(const cMidiOutput&) = delete;

    void Render(float* out, int frames, int rate) override;
    std::string Describe() const;

    // The stream operations. Each must be called with Lock() held (the
    // position callback already runs under it); `client` is the stream.
    std::unique_lock<std::mutex> Lock();
    int StreamOpen(cMidiStreamClient* client);
    int StreamClose(cMidiStreamClient* client);
    // The division of the song: ticks per quarter note, or SMPTE frames and ticks.
    int SetTimeDivision(cMidiStreamClient* client, uint32_t division);
    int PrepareHeader(cMidiStreamClient* client, cMidiHeader* header);
    int UnprepareHeader(cMidiStreamClient* client, cMidiHeader* header);
    int StreamOut(cMidiStreamClient* client, cMidiHeader* header);
    int Restart(cMidiStreamClient* client);
    int Pause(cMidiStreamClient* client);
    // Returns every queued buffer, releases all notes, rewinds (tempo back to 120).
    int Stop(cMidiStreamClient* client);
    int Reset(cMidiStreamClient* client);

    // Position callbacks allowed in one Render call. A song that keeps
    // ending without time passing (empty, looping) would otherwise hold the
    // audio thread; real songs never come near it.
    static constexpr int kCallbacksPerRender = 64;
    // Seconds that a silent synthesiser with no stream open is still mixed
    // (reverb tails) before it is left out until the next stream.
    static constexpr int kIdleSeconds = 3;

private:
    struct cQueuedEvent {
        int offset = 0;
        uint8_t kind = 0;  // 0 short message, 1 system exclusive, 2 all notes off
        uint8_t status = 0, data1 = 0, data2 = 0;
        uint32_t arenaPos = 0, length = 0;
    };
    static constexpr int kEventCapacity = 1024;
    static constexpr uint32_t kArenaBytes = 32768;

    // Sequencing under the lock: events from the clock position `from` up to
    // `frames` into the event list; returns where the list ends (the clock
    // stands there).
    int CollectEvents(int from, int frames, int rate);
    bool LoadNextEvent(int rate);
    uint64_t DeltaToSamples(uint32_t delta, int rate);
    void PopHead();
    void ReturnAllBuffers();
    bool Owns(cMidiStreamClient* client) const { return client && client == client_; }

    std::unique_ptr<cMidiSynth> synth_;
    mutable std::mutex mutex_;

    // Guarded by mutex_.
    cMidiStreamClient* client_ = nullptr;
    uint32_t division_ = 96;
    uint32_t tempo_ = 500000;
    bool running_ = false;
    std::array<cMidiHeader*, 4> queue_{};
    int queueHead_ = 0, queueCount_ = 0;
    uint32_t recordOffset_ = 0;  // next record in the head buffer
    bool haveEvent_ = false;     // the head record's delta has been turned into samples
    uint64_t samplesToEvent_ = 0;
    uint64_t fraction_ = 0;      // sub-sample remainder, in 1/denominator samples
    bool pendingNotesOff_ = false;
    int callbacksThisRender_ = 0;
    int rate_ = 0;

    // Audio thread: frames since the synthesiser fell silent with no stream open.
    int64_t idleFrames_ = 0;

    // Filled under the lock, played outside it (audio thread only).
    std::array<cQueuedEvent, kEventCapacity> events_{};
    int eventCount_ = 0;
    std::array<uint8_t, kArenaBytes> arena_{};
    uint32_t arenaUsed_ = 0;
};
