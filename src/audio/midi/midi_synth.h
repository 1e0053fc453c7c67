// What plays the MIDI messages of a stream: FluidSynth with a soundfont, or
// our own small synthesiser when there is none. Every call comes from the
// audio thread, in time order; Mix must not block or allocate.
#pragma once

#include <cstdint>
#include <string>

class cMidiSynth {
public:
    virtual ~cMidiSynth() = default;

    // A channel message (0x80..0xEF); other status values are ignored.
    virtual void ShortMessage(uint8_t status, uint8_t data1, uint8_t data2) = 0;
    // The bytes between F0 and the closing F7 of a system-exclusive message.
    virtual void SysEx(const uint8_t* data, int length) = 0;
    // Releases every sounding note and the sustain pedals (stop, pause, reset).
    virtual void AllNotesOff() = 0;
    // True when no voice sounds (effect tails may still ring for a while).
    virtual bool Silent() const = 0;
    // Adds `frames` interleaved stereo frames at `rate` into `out`.
    virtual void Mix(float* out, int frames, int rate) = 0;
    // For the report log: "FluidSynth 2.3.1 (soundfont ...)" or the fallback's name.
    virtual std::string Describe() const = 0;
};
