/*
 * Adapts the FluidSynth engine wrapper to the cMidiSynth interface. CreateFluidMidiSynth starts
 * the engine with the soundfont, the rate and kFluidGain, then wraps it. The wrapper forwards
 * messages, note-off requests and mixing to the engine, and passes a new mixing rate on before it
 * renders.
 */
#include "audio/midi/fluid_midi_synth.h"

#include "host/fluid_synth.h"

namespace {

// Loud enough beside the sound effects, with headroom for a full General MIDI
// arrangement (FluidSynth's own default of 0.2 is on the quiet side).
constexpr float kFluidGain = 0.4f;

class cFluidMidiSynth final : public cMidiSynth {
public:
    cFluidMidiSynth(std::unique_ptr<host::FluidSynthEngine> engine, std::string soundfont, int rate)
        : engine_(std::move(engine)), soundfont_(std::move(soundfont)), rate_(rate) {}

    void ShortMessage(uint8_t status, uint8_t data1, uint8_t data2) override {
        // Only channel messages (status 0x80 to 0xEF) reach the engine; system messages are
        // dropped.
        if (status >= 0x80 && status < 0xF0) engine_->ShortMessage(status, data1, data2);
    }
    void SysEx(const uint8_t* data, int length) override { engine_->SysEx(data, length); }
    void AllNotesOff() override { engine_->AllNotesOff(); }
    // Counts as silent exactly when the engine reports no active voices.
    bool Silent() const override { return engine_->ActiveVoices() == 0; }
    void Mix(float* out, int frames, int rate) override {
        // The rate is compared on every Mix call, so a device rate change is applied before the
        // block is rendered.
        if (rate != rate_) {
            engine_->SetRate(rate);
            rate_ = rate;
        }
        engine_->Mix(out, frames);
    }
    std::string Describe() const override {
        return host::FluidSynthEngine::VersionText() + " with the soundfont " + soundfont_;
    }

private:
    std::unique_ptr<host::FluidSynthEngine> engine_;
    std::string soundfont_;
    int rate_;
};

}  // namespace

std::unique_ptr<cMidiSynth> CreateFluidMidiSynth(const std::string& soundfontPath, int rate, std::string& error) {
    auto engine = host::FluidSynthEngine::Create(soundfontPath, rate, kFluidGain, error);
    // On failure, `error` is filled by the engine's Create and no wrapper is made.
    if (!engine) return nullptr;
    return std::make_unique<cFluidMidiSynth>(std::move(engine), soundfontPath, rate);
}
