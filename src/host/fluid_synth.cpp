/*
 * Wraps FluidSynth in an engine that the caller drives entirely. Create installs process-wide log
 * hooks once and captures FluidSynth's errors and warnings on the creating thread while Start
 * builds the settings and synthesiser and loads the soundfont. Those messages are appended to the
 * error if Start fails. After that, channel messages, AllNotesOff and Mix are direct calls into
 * the synthesiser, and Mix renders through a scratch buffer allocated in Start. The engine owns
 * the settings and the synthesiser and frees both in its destructor, including after a failed
 * Start.
 */
#include "host/fluid_synth.h"

#include <fluidsynth.h>

#include <algorithm>
#include <mutex>
#include <vector>

namespace host {
namespace {

// FluidSynth's log configuration is process-wide. Its messages are collected
// only while a synthesiser is being created (so that a failure can say why);
// at any other time, on the audio thread in particular, they are dropped.
thread_local std::string* t_logCapture = nullptr;

// Levels numerically above FLUID_WARN (info and debug) are dropped; kept messages are joined with
// "; ".
void CaptureLog(int level, const char* message, void*) {
    if (!t_logCapture || !message) return;
    if (level > FLUID_WARN) return;
    if (!t_logCapture->empty()) *t_logCapture += "; ";
    *t_logCapture += message;
}

// call_once means every level from FLUID_PANIC up to LAST_LOG_LEVEL is routed to CaptureLog once
// per process, even when Create runs on several threads.
void InstallLogHandlers() {
    static std::once_flag once;
    std::call_once(once, [] {
        for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level)
            fluid_set_log_function(level, CaptureLog, nullptr);
    });
}

// Interleaved frames rendered per call to FluidSynth; longer requests are cut.
constexpr int kScratchFrames = 2048;

class FluidSynthEngineImpl final : public FluidSynthEngine {
public:
    // The synthesiser is deleted first because it was made from the settings.
    ~FluidSynthEngineImpl() override {
        if (synth_) delete_fluid_synth(synth_);
        if (settings_) delete_fluid_settings(settings_);
    }

    // Each failure returns early and leaves whatever was already made for the destructor. The
    // soundfont check comes before sfload so that a non-soundfont file gets its own message.
    // Passing 1 to sfload resets the presets to the new font.
    bool Start(const std::string& path, int rate, float gain, std::string& error) {
        settings_ = new_fluid_settings();
        if (!settings_) {
            error = "FluidSynth settings could not be created";
            return false;
        }
        fluid_settings_setnum(settings_, "synth.sample-rate", static_cast<double>(rate));
        fluid_settings_setnum(settings_, "synth.gain", static_cast<double>(gain));
        // Every call comes from the one audio thread: no locking inside FluidSynth,
        // and no worker threads of its own (the rendering stays deterministic).
        fluid_settings_setint(settings_, "synth.threadsafe-api", 0);
        fluid_settings_setint(settings_, "synth.cpu-cores", 1);
        fluid_settings_setint(settings_, "synth.midi-channels", 16);
        synth_ = new_fluid_synth(settings_);
        if (!synth_) {
            error = "FluidSynth could not start";
            return false;
        }
        if (!fluid_is_soundfont(path.c_str())) {
            error = "not a SoundFont file: " + path;
            return false;
        }
        if (fluid_synth_sfload(synth_, path.c_str(), 1) == FLUID_FAILED) {
            error = "the SoundFont could not be loaded: " + path;
            return false;
        }
        // Holds kScratchFrames interleaved stereo frames, sized here so that Mix never allocates.
        scratch_.assign(static_cast<size_t>(kScratchFrames) * 2, 0.0f);
        return true;
    }

    void ShortMessage(uint8_t status, uint8_t data1, uint8_t data2) override {
        // The low nibble is the channel (0 to 15) and the high nibble the message type; system
        // messages (0xF0 and up) fall to default and are ignored.
        int channel = status & 0x0F;
        switch (status & 0xF0) {
        case 0x80: fluid_synth_noteoff(synth_, channel, data1); break;
        case 0x90: fluid_synth_noteon(synth_, channel, data1, data2); break;
        case 0xA0: fluid_synth_key_pressure(synth_, channel, data1, data2); break;
        case 0xB0: fluid_synth_cc(synth_, channel, data1, data2); break;
        case 0xC0: fluid_synth_program_change(synth_, channel, data1); break;
        case 0xD0: fluid_synth_channel_pressure(synth_, channel, data1); break;
        // The two 7-bit bytes form a 14-bit value: data1 0x00 with data2 0x40 gives 0x2000 = 8192,
        // the centre.
        case 0xE0: fluid_synth_pitch_bend(synth_, channel, data1 | (data2 << 7)); break;
        default: break;
        }
    }

    void SysEx(const uint8_t* data, int length) override {
        if (length <= 0) return;
        fluid_synth_sysex(synth_, reinterpret_cast<const char*>(data), length, nullptr, nullptr, nullptr, 0);
    }

    void AllNotesOff() override {
        // The sustain pedal (controller 64) is lifted on all 16 channels first, so that released
        // notes are not held by it; then notes are released on every channel (-1).
        for (int channel = 0; channel < 16; ++channel) fluid_synth_cc(synth_, channel, 64, 0);
        fluid_synth_all_notes_off(synth_, -1);
    }

    int ActiveVoices() const override { return fluid_synth_get_active_voice_count(synth_); }

    // Rendering is done in chunks of at most 2048 frames; 5000 frames, for example, become 2048,
    // 2048 and 904. Left goes to even and right to odd scratch slots (offsets 0 and 1, stride 2),
    // so the result is interleaved. It is added onto what out already holds, which mixes it with
    // the other sources.
    void Mix(float* out, int frames) override {
        while (frames > 0) {
            int n = std::min(frames, kScratchFrames);
            float* s = scratch_.data();
            fluid_synth_write_float(synth_, n, s, 0, 2, s, 1, 2);
            for (int i = 0; i < n * 2; ++i) out[i] += s[i];
            out += static_cast<size_t>(n) * 2;
            frames -= n;
        }
    }

    void SetRate(int rate) override {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
        // This is the deprecated rate setter, so its warning is silenced around this call only.
        fluid_synth_set_sample_rate(synth_, static_cast<float>(rate));
#pragma GCC diagnostic pop
    }

private:
    fluid_settings_t* settings_ = nullptr;
    fluid_synth_t* synth_ = nullptr;
    std::vector<float> scratch_;
};

}  // namespace

// t_logCapture points at the local string only while Start runs and is cleared before returning,
// so later messages, on the audio thread in particular, are dropped. Being thread_local, it
// captures only this thread's messages. On failure the unique_ptr frees the half-built engine.
std::unique_ptr<FluidSynthEngine> FluidSynthEngine::Create(const std::string& soundfontPath, int rate, float gain,
                                                           std::string& error) {
    InstallLogHandlers();
    std::string messages;
    t_logCapture = &messages;
    auto engine = std::make_unique<FluidSynthEngineImpl>();
    bool ok = engine->Start(soundfontPath, rate, gain, error);
    t_logCapture = nullptr;
    if (!ok) {
        if (!messages.empty()) error += " (" + messages + ")";
        return nullptr;
    }
    return engine;
}

// Reports the version of the FluidSynth library loaded at run time.
std::string FluidSynthEngine::VersionText() {
    int major = 0, minor = 0, micro = 0;
    fluid_version(&major, &minor, &micro);
    return "FluidSynth " + std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(micro);
}

}  // namespace host
