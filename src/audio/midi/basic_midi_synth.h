// Our own small General MIDI synthesiser, for machines without a soundfont:
// simple waveforms with envelopes per instrument family, drums as noise
// bursts and falling sines, velocity, volume, expression, pan, sustain, pitch
// bend (with its range), program changes and the all-notes/sound-off
// controllers. Deterministic: the same messages at the same samples give the
// same output, however the rendering is cut into chunks.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "audio/midi/basic_synth_voice.h"
#include "audio/midi/midi_synth.h"

class cBasicMidiSynth final : public cMidiSynth {
public:
    static constexpr int kVoices = 48;

    cBasicMidiSynth();

    void ShortMessage(uint8_t status, uint8_t data1, uint8_t data2) override;
    void SysEx(const uint8_t* data, int length) override;
    void AllNotesOff() override;
    bool Silent() const override { return ActiveVoices() == 0; }
    void Mix(float* out, int frames, int rate) override;
    std::string Describe() const override;

    int ActiveVoices() const;

private:
    struct cChannel {
        int program = 0;
        int volume = 100;
        int expression = 127;
        int pan = 64;
        int bend = 8192;
        int bendRangeSemitones = 2;
        int bendRangeCents = 0;
        int rpnMsb = 127, rpnLsb = 127;
        bool sustain = false;
        double pitchFactor = 1.0;
        float gainLeft = 0, gainRight = 0;
    };

    void NoteOn(int channel, int key, int velocity);
    void NoteOff(int channel, int key);
    void ControlChange(int channel, int controller, int value);
    void ResetControllers(cChannel& c);
    void ResetAll();
    void UpdateGains(cChannel& c);
    void UpdatePitch(int channel);
    cSynthVoice& AllocateVoice();

    std::array<cChannel, 16> channels_{};
    std::array<cSynthVoice, kVoices> voices_{};
    std::array<float, kSineTableSize + 1> sine_{};
    uint32_t age_ = 0;
    uint32_t drumSeed_ = 0x1234567u;
    int rate_ = 44100;
};
