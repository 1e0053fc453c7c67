// FluidSynth behind a plain header: a General MIDI synthesiser fed one MIDI
// message at a time and rendered on demand. No audio driver and no thread of
// FluidSynth's own: the caller's audio callback is the clock.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace host {

class FluidSynthEngine {
public:
    // Loads `soundfontPath` into a new synthesiser at `rate`; null with
    // `error` set when FluidSynth cannot start or the file is no soundfont.
    static std::unique_ptr<FluidSynthEngine> Create(const std::string& soundfontPath, int rate, float gain,
                                                    std::string& error);
    // "FluidSynth 2.3.1"
    static std::string VersionText();

    virtual ~FluidSynthEngine() = default;

    // A channel message (0x80..0xEF) with its data bytes.
    virtual void ShortMessage(uint8_t status, uint8_t data1, uint8_t data2) = 0;
    // The bytes between F0 and F7 of a system-exclusive message.
    virtual void SysEx(const uint8_t* data, int length) = 0;
    // Releases every note and the sustain pedals.
    virtual void AllNotesOff() = 0;
    // Voices sounding now.
    virtual int ActiveVoices() const = 0;
    // Adds `frames` interleaved stereo frames into `out`. Does not allocate.
    virtual void Mix(float* out, int frames) = 0;
    // Follows a change of the device rate (rare; may be slow).
    virtual void SetRate(int rate) = 0;
};

}  // namespace host
