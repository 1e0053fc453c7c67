/*
 * Builds MIDI music players that share one output per mixer. The factory's closure holds a single
 * cSharedOutput across all calls. On the first request for a mixer, it creates the MIDI output
 * with the soundfont at the mixer's rate and adds it to that mixer; later requests for the same
 * mixer reuse it. Each player holds that output and at most one cMidiStream. Every control call
 * forwards to the stream and does nothing when there is none.
 */
#include "audio/midi/midi_music_player.h"

#include <memory>
#include <mutex>

#include "audio/midi/midi_stream.h"
#include "audio/midi/midi_synth_factory.h"
#include "audio/mixer.h"

namespace {

class cMidiMusicPlayer final : public cMidiMusic {
public:
    explicit cMidiMusicPlayer(std::shared_ptr<cMidiOutput> output) : m_pOutput(std::move(output)) {}

    bool Open(const std::string& fileName) override {
        // The old stream is destroyed before the new one is built; the output accepts only one
        // stream client at a time.
        m_pStream.reset();
        m_pStream = std::make_unique<cMidiStream>(fileName, m_pOutput);
        // The stream is kept even when no image could be made, so later calls still reach it.
        return m_pStream->HasImage();
    }
    void Play(bool loop) override {
        if (m_pStream) m_pStream->Play(loop);
    }
    void Stop() override {
        if (m_pStream) m_pStream->Stop();
    }
    void Pause() override {
        if (m_pStream) m_pStream->Pause();
    }
    void SetLoop(bool loop) override {
        if (m_pStream) m_pStream->SetLoop(loop);
    }
    void Release() override { m_pStream.reset(); }

private:
    std::shared_ptr<cMidiOutput> m_pOutput;  // null without an audio device
    std::unique_ptr<cMidiStream> m_pStream;
};

// The output of the mixer now in use, made on the first request.
struct cSharedOutput {
    std::mutex mutex;
    std::string soundfont;
    sound::Mixer* mixer = nullptr;
    std::shared_ptr<cMidiOutput> output;
};

}  // namespace

MidiMusicFactory MakeMidiMusicFactory(const std::string& soundfont) {
    auto shared = std::make_shared<cSharedOutput>();
    shared->soundfont = soundfont;
    return [shared](sound::Mixer* mixer) -> std::unique_ptr<cMidiMusic> {
        std::shared_ptr<cMidiOutput> output;
        if (mixer) {
            // The lock makes the check, the creation and the AddSource a single step. A new output
            // is made when the mixer differs or none exists yet.
            std::lock_guard<std::mutex> lock(shared->mutex);
            if (shared->mixer != mixer || !shared->output) {
                shared->output = CreateMidiOutput(shared->soundfont, mixer->Rate());
                shared->mixer = mixer;
                mixer->AddSource(shared->output);
            }
            output = shared->output;
        }
        // Without a mixer, the player gets a null output.
        return std::make_unique<cMidiMusicPlayer>(std::move(output));
    };
}
