// The audio device and its mixer, shared by the sound layer and the music
// manager (the title music may start before the sound layer does). The host
// device is opened once, at the device's own rate; when there is no device
// the output stays null: no mixer, and every sound call becomes a no-op.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include "audio/mixer.h"

namespace host {
class Host;
}

namespace sound {

class AudioOutput {
public:
    // `host` may be null: a null device from the start.
    explicit AudioOutput(host::Host* host);
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    // Opens the device the first time; later calls answer as the first did.
    // A failure is logged once and leaves the null device.
    bool Start();
    // The mixer of the running device, or null (not started, or no device).
    Mixer* GetMixer() { return mixerReady_.load(std::memory_order_acquire); }
    bool IsNull() const { return started_.load() && !mixerReady_.load(); }
    const std::string& Error() const { return error_; }

    // Preferred device rate; the device may choose another.
    static constexpr int kPreferredRate = 48000;

private:
    host::Host* host_;
    std::mutex startMutex_;
    std::atomic<bool> started_{false};
    std::string error_;
    std::unique_ptr<Mixer> mixer_;
    std::atomic<Mixer*> mixerReady_{nullptr};  // mixer_ once the device runs
};

}  // namespace sound
