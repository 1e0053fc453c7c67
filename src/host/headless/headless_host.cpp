// The headless host: no window and no devices. A virtual clock makes frames
// run back to back, keys come from an input script, frames can be written as
// PNG files or hashed, and audio is mixed against a virtual device in step
// with the virtual clock so that every run renders the same samples.
#include <atomic>
#include <csignal>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "host/frame_digest.h"
#include "host/headless/input_script.h"
#include "host/host.h"
#include "host/png_writer.h"
#include "host/vk_codes.h"
#include "host/wav_writer.h"

namespace host {

namespace {

// The rate OpenAudio always reports; RenderAudioUntilNow also uses it to turn virtual milliseconds
// into sample frames.
constexpr int kVirtualAudioRate = 44100;

// Ctrl+C or a kill ends a headless run through the normal close path.
volatile std::sig_atomic_t g_signalled = 0;
// The handler only sets the flag; PollEvent turns it into a single CloseRequested event.
void OnSignal(int) { g_signalled = 1; }

Event MakeEvent(EventKind kind, int code) {
    Event e;
    e.kind = kind;
    e.vk = code;
    return e;
}

// mutex_ guards the event queue and the state-digest provider and pairs with cv_ for WaitEvent.
// audioMutex_ guards the audio callback, the WAV writer and the render counters, and it is the
// lock that LockAudio and UnlockAudio take. The frame number and virtual time are atomics, read
// without either lock.
class HeadlessHost final : public Host {
public:
    explicit HeadlessHost(const Options& options) : options_(options) {}

    // Clears any earlier signal and installs the handlers. A script that fails to load makes
    // creation fail with the reason; no script means no keys are ever down.
    bool Init(std::string& error) {
        g_signalled = 0;
        std::signal(SIGINT, OnSignal);
        std::signal(SIGTERM, OnSignal);
        if (!options_.inputScript.empty() && !script_.Load(options_.inputScript, error)) return false;
        return true;
    }

    bool IsHeadless() const override { return true; }

    bool OpenWindow(const std::string&, std::string&) override { return true; }
    void SetTitle(const std::string&) override {}
    void ShowWindow() override {}
    void DestroyWindow() override {}
    bool IsFullscreen() const override { return false; }
    void GetWindowSize(int& width, int& height) const override {
        width = kFrameWidth;
        height = kFrameHeight;
    }
    DisplayInfo GetDisplayInfo() const override {
        DisplayInfo d;
        d.depth = 32;
        d.refreshRate = 60;
        d.desktopWidth = kFrameWidth;
        d.desktopHeight = kFrameHeight;
        d.driver = "headless";
        d.renderer = "software";
        return d;
    }
    void SetVSync(bool) override {}

    // The signal is checked before the queue, so a close request overtakes queued events; clearing
    // the flag yields one close per signal.
    bool PollEvent(Event& event) override {
        if (g_signalled) {
            g_signalled = 0;
            event = MakeEvent(EventKind::CloseRequested, 0);
            return true;
        }
        std::lock_guard<std::mutex> lock(mutex_);
        if (events_.empty()) return false;
        event = std::move(events_.front());
        events_.pop_front();
        return true;
    }

    // Returns as soon as an event is queued or when timeoutMs has passed.
    void WaitEvent(int timeoutMs) override {
        std::unique_lock<std::mutex> lock(mutex_);
        cv_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return !events_.empty(); });
    }

    void WakeMainThread() override { Push(MakeEvent(EventKind::Wake, 0)); }
    void ShowPendingFrame() override {}

    // Virtual time starts at 0 and moves only through WaitUntilMs.
    uint32_t NowMs() override { return now_.load(); }
    // Instead of waiting, this jumps the clock to due. The signed 32-bit difference survives
    // wrap-around, and a past due time leaves the clock alone, so it never runs backwards. From
    // 1000, due 1016 gives 16 > 0 and the clock becomes 1016; due 990 gives -10 and it stays at
    // 1000.
    void WaitUntilMs(uint32_t due) override {
        uint32_t now = now_.load();
        if (static_cast<int32_t>(due - now) > 0) now_.store(due);
    }
    // Sleeps on the wall clock and does not advance virtual time.
    void SleepMs(int ms) override { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

    // The counter is incremented first, so the first frame is 1, as in the script. A KeyDown event
    // is sent only for a key whose range starts this frame and that was not already down the frame
    // before. With ranges 10-20 and 21-30 both holding Escape, one event comes, at frame 10. Audio
    // is then rendered up to the current virtual time.
    void BeginFrame() override {
        long frame = ++frame_;
        // Keys that go down this frame reach the main thread as key events too,
        // which is how Escape closes a headless run.
        for (const auto& r : script_.Ranges())
            if (r.first == frame)
                for (int k : r.keys)
                    if (!script_.IsKeyDown(frame - 1, k)) Push(MakeEvent(EventKind::KeyDown, k));
        RenderAudioUntilNow();
    }

    // When digests are on, one line is printed per frame. The state provider is copied under
    // mutex_ and called outside it; if it is missing or returns false, only the frame hash is
    // printed. Each screenshot requested for this frame is written, and a failure is reported on
    // stderr without stopping the run.
    void Present(const uint32_t* pixels, int pitch) override {
        long frame = frame_.load();
        if (options_.digest) {
            uint64_t back = HashFrame(pixels, kFrameWidth, kFrameHeight, pitch);
            StateDigest state;
            {
                std::lock_guard<std::mutex> lock(mutex_);
                state = stateDigest_;
            }
            long play = 0;
            uint64_t hash = 0;
            if (state && state(play, hash))
                std::printf("frame %ld back %016llx play %ld %016llx\n", frame, static_cast<unsigned long long>(back),
                            play, static_cast<unsigned long long>(hash));
            else
                std::printf("frame %ld back %016llx\n", frame, static_cast<unsigned long long>(back));
            std::fflush(stdout);
        }
        for (const ShotRequest& shot : options_.shots) {
            if (shot.frame != frame) continue;
            std::string error;
            if (!WritePng(shot.path, pixels, kFrameWidth, kFrameHeight, pitch, error))
                std::fprintf(stderr, "quorvel: %s\n", error.c_str());
        }
    }

    long FrameNumber() const override { return frame_.load(); }
    bool HasScriptedInput() const override { return !options_.inputScript.empty(); }
    // A frame count of 0 or less means no limit.
    bool FrameLimitReached() const override { return options_.frames > 0 && frame_.load() >= options_.frames; }
    void SetStateDigest(StateDigest provider) override {
        std::lock_guard<std::mutex> lock(mutex_);
        stateDigest_ = std::move(provider);
    }

    // The generic and side-specific modifier codes answer for each other. A script holding LShift
    // makes Shift down, and a script holding Shift makes RShift down.
    bool IsKeyDown(int code) const override {
        long frame = frame_.load();
        if (script_.IsKeyDown(frame, code)) return true;
        // The generic modifier codes answer for either side, as the desktop does.
        if (code == vk::Shift) return script_.IsKeyDown(frame, vk::LShift) || script_.IsKeyDown(frame, vk::RShift);
        if (code == vk::Control)
            return script_.IsKeyDown(frame, vk::LControl) || script_.IsKeyDown(frame, vk::RControl);
        if (code == vk::LShift || code == vk::RShift) return script_.IsKeyDown(frame, vk::Shift);
        if (code == vk::LControl || code == vk::RControl) return script_.IsKeyDown(frame, vk::Control);
        return false;
    }

    // The one pad exists only when the script names a Pad: input.
    int JoystickCount() const override { return script_.UsesPad() ? 1 : 0; }
    bool ReadJoystick(int index, JoystickState& state) const override {
        state = JoystickState{};
        if (index != 0 || !script_.UsesPad()) return false;
        state.connected = true;
        long frame = frame_.load();
        state.buttons = script_.PadButtons(frame);
        script_.PadAxes(frame, state.x, state.y);
        return true;
    }
    void StartTextInput() override {}
    void StopTextInput() override {}
    void SetTextInputArea(int, int, int, int) override {}

    // No dialog is shown. A Yes/No question takes its answer from answerYes and anything else
    // answers Ok; text and answer are logged on stderr.
    MessageBoxResult ShowMessageBox(const std::string& text, const std::string& caption,
                                    MessageBoxKind kind) override {
        MessageBoxResult result = MessageBoxResult::Ok;
        if (kind == MessageBoxKind::YesNo) result = options_.answerYes ? MessageBoxResult::Yes : MessageBoxResult::No;
        std::fprintf(stderr, "[%s] %s%s\n", caption.c_str(), text.c_str(),
                     kind == MessageBoxKind::YesNo ? (options_.answerYes ? " -> Yes" : " -> No") : "");
        return result;
    }

    // The requested rate is ignored: the device is always 44100 Hz stereo. The WAV file is opened
    // only when audioOut is set, and if it cannot be opened, OpenAudio fails. Recording the
    // virtual start time makes audio count from this moment.
    bool OpenAudio(int, AudioCallback callback, AudioFormat& got, std::string& error) override {
        std::lock_guard<std::mutex> lock(audioMutex_);
        if (!options_.audioOut.empty() && !wav_.Open(options_.audioOut, kVirtualAudioRate, error)) return false;
        audio_ = std::move(callback);
        audioStartMs_ = now_.load();
        renderedFrames_ = 0;
        got.rate = kVirtualAudioRate;
        got.channels = 2;
        got.bufferFrames = options_.audioBufferFrames;
        return true;
    }
    // Clearing the callback stops RenderAudioUntilNow from producing more audio; the destructor
    // ends through here as well.
    void CloseAudio() override {
        std::lock_guard<std::mutex> lock(audioMutex_);
        audio_ = nullptr;
        wav_.Close();
    }
    void LockAudio() override { audioMutex_.lock(); }
    void UnlockAudio() override { audioMutex_.unlock(); }

    ~HeadlessHost() override { CloseAudio(); }

private:
    // The virtual device plays exactly as many samples as virtual time has passed.
    void RenderAudioUntilNow() {
        std::lock_guard<std::mutex> lock(audioMutex_);
        if (!audio_) return;
        // due is computed from the total time since OpenAudio, so rounding never adds up. At 16
        // ms, 705 frames are due; at 33 ms, 1455 are due, so the second step renders 750.
        uint64_t elapsedMs = static_cast<uint32_t>(now_.load() - audioStartMs_);
        uint64_t due = elapsedMs * kVirtualAudioRate / 1000;
        while (renderedFrames_ < due) {
            // Rendered in chunks of at most 1024 frames, each buffer cleared to silence before the
            // callback fills it and then recorded.
            int n = static_cast<int>(std::min<uint64_t>(due - renderedFrames_, 1024));
            buffer_.assign(static_cast<size_t>(n) * 2, 0.0f);
            audio_(buffer_.data(), n);
            wav_.Write(buffer_.data(), n);
            renderedFrames_ += static_cast<uint64_t>(n);
        }
    }

    void Push(Event e) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            events_.push_back(std::move(e));
        }
        // Waiters are woken after the lock is released.
        cv_.notify_all();
    }

    Options options_;
    InputScript script_;
    // The current frame, 0 before the first BeginFrame.
    std::atomic<long> frame_{0};
    // Virtual milliseconds.
    std::atomic<uint32_t> now_{0};
    mutable std::mutex mutex_;
    std::condition_variable cv_;
    std::deque<Event> events_;
    StateDigest stateDigest_;

    std::mutex audioMutex_;
    AudioCallback audio_;
    uint32_t audioStartMs_ = 0;
    // Sample frames delivered since OpenAudio.
    uint64_t renderedFrames_ = 0;
    std::vector<float> buffer_;
    WavWriter wav_;
};

}  // namespace

// Prints the reason and returns null when the input script cannot be loaded.
std::unique_ptr<Host> CreateHeadlessHost(const Options& options) {
    auto h = std::make_unique<HeadlessHost>(options);
    std::string error;
    if (!h->Init(error)) {
        std::fprintf(stderr, "quorvel: %s\n", error.c_str());
        return nullptr;
    }
    return h;
}

}  // namespace host
