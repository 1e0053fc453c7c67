#include "audio/audio_output.h"

#include "core/log.h"
#include "host/host.h"

namespace sound {

AudioOutput::AudioOutput(host::Host* host) : host_(host) {}

AudioOutput::~AudioOutput() {
    // The callback must be gone before the mixer it calls.
    if (mixer_ && host_) host_->CloseAudio();
}

bool AudioOutput::Start() {
    std::lock_guard<std::mutex> lock(startMutex_);
    if (started_.load()) return mixerReady_.load() != nullptr;
    started_.store(true);
    host::AudioFormat got;
    bool ok = false;
    if (host_) {
        // The callback runs under the device lock; the mixer is put in place
        // under the same lock once the device has told its rate.
        ok = host_->OpenAudio(
            kPreferredRate,
            [this](float* out, int frames) {
                if (mixer_) mixer_->Render(out, frames);
            },
            got, error_);
        if (ok && got.rate <= 0) {
            host_->CloseAudio();
            error_ = "audio device without a rate";
            ok = false;
        }
    } else {
        error_ = "no host";
    }
    if (!ok) {
        ReportLog("Sound : no audio device (%s); sound and music are silent", error_.c_str());
        return false;
    }
    host::Host* h = host_;
    auto mixer = std::make_unique<Mixer>(got.rate, [h] { h->LockAudio(); }, [h] { h->UnlockAudio(); });
    h->LockAudio();
    mixer_ = std::move(mixer);
    h->UnlockAudio();
    mixerReady_.store(mixer_.get(), std::memory_order_release);
    return true;
}

}  // namespace sound
