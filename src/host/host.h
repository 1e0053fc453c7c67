// The host: the one seam between the game and the operating system (window,
// events, clock, keyboard, controllers, audio device, message boxes).
// Two back ends: a desktop one over SDL2 and a headless one for tests and benches.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace host {

constexpr int kFrameWidth = 640;
constexpr int kFrameHeight = 480;

// What the main thread learns from the host each time it polls.
enum class EventKind {
    None,
    CloseRequested,   // window close button, or the end of a headless run
    FocusGained,
    FocusLost,
    KeyDown,          // a key went down; `vk` holds its Windows virtual-key code
    KeyUp,
    TextInput,        // committed text (UTF-8) for name entry
    TextEditing,      // IME composition in progress (UTF-8)
    PresentationLost, // the presentation texture must be rebuilt
    Wake,             // another thread asked the main thread to look at its queues
};

struct Event {
    EventKind kind = EventKind::None;
    int vk = 0;
    bool repeat = false;
    std::string text;
    // TextEditing: the cursor and the length of the selected part of the
    // composition, in characters.
    int editStart = 0;
    int editLength = 0;
};

// A game controller as the game reads it: axes 0..65535 with the centre at
// 32767, and a button word.
struct JoystickState {
    bool connected = false;
    uint32_t x = 32767, y = 32767, z = 32767, r = 32767, u = 32767, v = 32767;
    uint32_t buttons = 0;  // bit i = button i
};

enum class MessageBoxKind { Ok, YesNo };
enum class MessageBoxResult { Ok, Yes, No };

struct ShotRequest {
    long frame = 0;
    std::string path;
};

struct Options {
    bool headless = false;
    bool fullscreen = false;
    int scale = 0;               // 0 = the remembered or largest integer scale that fits
    bool fitScaling = false;     // false: integer scaling; true: aspect-kept fit
    int windowWidth = 0;         // remembered window size (0 = none)
    int windowHeight = 0;
    std::string inputScript;     // headless: held key ranges
    std::vector<ShotRequest> shots;
    bool digest = false;
    long frames = 0;             // headless: close after this many frames (0 = no limit)
    bool answerYes = true;       // headless: answer of Yes/No questions
    std::string audioOut;        // headless: WAV file of everything mixed
    int audioBufferFrames = 1024;
};

// Mixes `frames` stereo frames of 32-bit float samples into `out` (interleaved L, R).
using AudioCallback = std::function<void(float* out, int frames)>;

struct AudioFormat {
    int rate = 0;
    int channels = 0;
    int bufferFrames = 0;
};

struct DisplayInfo {
    int depth = 32;
    int refreshRate = 60;
    int desktopWidth = 0;
    int desktopHeight = 0;
    std::string driver;    // video driver name
    std::string renderer;  // renderer name
    int maxTextureWidth = 0;
    int maxTextureHeight = 0;
};

class Host {
public:
    virtual ~Host() = default;

    virtual bool IsHeadless() const = 0;

    // Window. Fails (with `error`) when no display can be opened.
    virtual bool OpenWindow(const std::string& titleUtf8, std::string& error) = 0;
    virtual void SetTitle(const std::string& titleUtf8) = 0;
    virtual void ShowWindow() = 0;
    virtual void DestroyWindow() = 0;
    virtual bool IsFullscreen() const = 0;
    virtual void SetFullscreen(bool on) {}
    // The window's current outer size, remembered by the port settings.
    virtual void GetWindowSize(int& width, int& height) const = 0;
    virtual DisplayInfo GetDisplayInfo() const = 0;
    virtual void SetVSync(bool on) = 0;

    // Events, main thread only. Returns false when nothing is pending.
    virtual bool PollEvent(Event& event) = 0;
    // Sleeps until an event arrives or `timeoutMs` passed (main thread only).
    virtual void WaitEvent(int timeoutMs) = 0;
    // Any thread: makes the main thread's PollEvent/WaitEvent return a Wake event.
    virtual void WakeMainThread() = 0;
    // Main thread: shows the newest frame handed over by Present.
    virtual void ShowPendingFrame() = 0;

    // Clock in milliseconds. The headless host runs a virtual clock that
    // only moves when the frame pacer waits, so frames run back to back.
    virtual uint32_t NowMs() = 0;
    virtual void WaitUntilMs(uint32_t dueMs) = 0;
    virtual void SleepMs(int ms) = 0;

    // Game thread: called once per frame after pacing, before input is read.
    virtual void BeginFrame() = 0;
    // Game thread: hands a finished 640x480 ARGB8888 frame over for showing.
    virtual void Present(const uint32_t* pixels, int pitchPixels) = 0;
    // Frames begun so far (frame 1 is the first).
    virtual long FrameNumber() const = 0;
    // Headless --frames: true once the last frame asked for has been begun.
    virtual bool FrameLimitReached() const = 0;
    // Headless --input: keys come from a script (dialogs then wait for them
    // instead of taking their default answer).
    virtual bool HasScriptedInput() const { return false; }
    // Headless --digest: while a stage runs the provider gives its play-frame
    // counter and a hash of its whole state, printed after the frame's hash
    // ("play P STATEHASH"); it returns false when no stage runs.
    using StateDigest = std::function<bool(long& playFrames, uint64_t& stateHash)>;
    virtual void SetStateDigest(StateDigest provider) = 0;

    // Input, any thread.
    virtual bool IsKeyDown(int vk) const = 0;
    virtual int JoystickCount() const = 0;
    virtual bool ReadJoystick(int index, JoystickState& state) const = 0;
    // Text input (TextInput / TextEditing events, the input method) is off
    // while the game plays, so that an input method cannot swallow game keys;
    // a dialog that takes text turns it on while it is open. Main thread.
    virtual void StartTextInput() = 0;
    virtual void StopTextInput() = 0;
    // Where the text being edited is on the 640x480 frame, so that the input
    // method shows its candidates beside it. Main thread.
    virtual void SetTextInputArea(int x, int y, int width, int height) {}

    // Message boxes, main thread. Also written to stderr when headless.
    virtual MessageBoxResult ShowMessageBox(const std::string& textUtf8, const std::string& captionUtf8,
                                            MessageBoxKind kind) = 0;

    // Audio device. `callback` runs on the audio thread (or, headless, on the
    // game thread once per frame against a virtual device).
    virtual bool OpenAudio(int wantRate, AudioCallback callback, AudioFormat& got, std::string& error) = 0;
    virtual void CloseAudio() = 0;
    virtual void LockAudio() = 0;
    virtual void UnlockAudio() = 0;
};

std::unique_ptr<Host> CreateSdlHost(const Options& options);
std::unique_ptr<Host> CreateHeadlessHost(const Options& options);

// The host of this process; set by the shell at start.
Host& Get();
Host* TryGet();
void Install(Host* host);

}  // namespace host
