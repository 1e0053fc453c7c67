// The desktop host over SDL2. The main thread owns the window, the renderer
// and the event queue; the game thread hands finished frames over through a
// staging buffer and reads keys and controllers from snapshots kept here.
#include <SDL.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <vector>

#include "host/host.h"
#include "host/sdl/scancode_to_vk.h"
#include "host/vk_codes.h"

namespace host {

namespace {

// Number of controller slots; a controller that arrives while all slots are taken is closed again
// in OpenPad.
constexpr int kMaxPads = 8;

// State is split by thread. The main thread alone touches the window, renderer, texture, pads_ and
// the SDL event queue, and writes keys_ while translating events. The game thread writes staging_
// in Present, under frameMutex_ together with frameReady_. Controller snapshots live in padStates_
// under padMutex_, so any thread may read them.
class SdlHost final : public Host {
public:
    explicit SdlHost(const Options& options) : options_(options) {}

    // Audio goes first, so the callback stops before anything else is torn down. SDL_Quit runs
    // only when OpenWindow got SDL initialised.
    ~SdlHost() override {
        CloseAudio();
        DestroyWindow();
        if (videoUp_) SDL_Quit();
    }

    bool IsHeadless() const override { return false; }

    bool OpenWindow(const std::string& title, std::string& error) override {
        // "0" asks for nearest-pixel scaling, so scaled frames keep hard pixel edges.
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "0");
        // Japanese compositions easily outgrow the 32 bytes of a plain
        // SDL_TEXTEDITING event.
        SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
            error = std::string("no display could be opened (") + SDL_GetError() + "); run with --headless";
            return false;
        }
        videoUp_ = true;
        // Without a display SDL falls back to drivers that show nothing; a
        // window nobody can see is worse than a clear refusal.
        const char* driver = SDL_GetCurrentVideoDriver();
        // The refusal applies only when the user did not pick a driver through SDL_VIDEODRIVER; an
        // explicit choice, even a dummy one, is honoured.
        const char* asked = SDL_getenv("SDL_VIDEODRIVER");
        if (driver && (!asked || !*asked) &&
            (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0 ||
             SDL_strcmp(driver, "evdev") == 0)) {
            error = "no display found (no X server or Wayland compositor); run with --headless";
            return false;
        }
        // A private event type, pushed by WakeMainThread and recognised in Translate's default
        // branch.
        wakeEvent_ = SDL_RegisterEvents(1);

        // A remembered size is used only when it is at least 320x240. Otherwise the frame is
        // multiplied by the scale; e.g. a scale of 2 gives 1280x960.
        int w = options_.windowWidth, h = options_.windowHeight;
        if (w < 320 || h < 240) {
            int scale = options_.scale;
            if (scale <= 0) scale = LargestScaleThatFits();
            w = kFrameWidth * scale;
            h = kFrameHeight * scale;
        }
        // Created hidden; ShowWindow reveals and raises it once the caller is ready.
        Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
        if (!window_) {
            error = std::string("the window cannot be created (") + SDL_GetError() + ")";
            return false;
        }
        SDL_SetWindowMinimumSize(window_, kFrameWidth / 2, kFrameHeight / 2);
        if (!CreateRenderer(error)) return false;
        // Desktop fullscreen keeps the display mode and stretches the window over it.
        if (options_.fullscreen) SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
        // SDL starts with text input on; an input method left in Japanese
        // mode would then take Z and X for itself and the game would never
        // see them. Dialogs that take text turn it on while they are open.
        SDL_StopTextInput();
        return true;
    }

    void SetTitle(const std::string& title) override {
        if (window_) SDL_SetWindowTitle(window_, title.c_str());
    }
    void ShowWindow() override {
        if (!window_) return;
        SDL_ShowWindow(window_);
        SDL_RaiseWindow(window_);
    }
    // Every pointer is nulled after release, so a second call, such as the one in the destructor,
    // does nothing. Open controllers are closed here too.
    void DestroyWindow() override {
        if (texture_) SDL_DestroyTexture(texture_);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        texture_ = nullptr;
        renderer_ = nullptr;
        window_ = nullptr;
        for (auto& p : pads_) SDL_GameControllerClose(p.second.controller);
        pads_.clear();
    }
    bool IsFullscreen() const override {
        return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
    }
    void SetFullscreen(bool on) override {
        // Switching clears what was shown, so the last frame is flagged for a redraw.
        if (!window_ || on == IsFullscreen()) return;
        SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        RepaintLastFrame();
    }
    // In fullscreen it reports 640x480 rather than the desktop size, so a fullscreen run does not
    // overwrite the remembered window size with the screen's.
    void GetWindowSize(int& width, int& height) const override {
        width = kFrameWidth;
        height = kFrameHeight;
        if (window_ && !IsFullscreen()) SDL_GetWindowSize(window_, &width, &height);
    }
    DisplayInfo GetDisplayInfo() const override {
        DisplayInfo d;
        SDL_DisplayMode mode;
        // A failed lookup (negative index) falls back to display 0.
        int index = window_ ? SDL_GetWindowDisplayIndex(window_) : 0;
        if (SDL_GetDesktopDisplayMode(index < 0 ? 0 : index, &mode) == 0) {
            int bpp = SDL_BITSPERPIXEL(mode.format);
            // Any depth above 16 bits is reported as 32; e.g. a 24-bit mode reads 32.
            d.depth = bpp > 16 ? 32 : bpp;
            d.refreshRate = mode.refresh_rate;
            d.desktopWidth = mode.w;
            d.desktopHeight = mode.h;
        }
        if (const char* drv = SDL_GetCurrentVideoDriver()) d.driver = drv;
        SDL_RendererInfo info;
        if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0) {
            d.renderer = info.name;
            d.maxTextureWidth = info.max_texture_width;
            d.maxTextureHeight = info.max_texture_height;
        }
        return d;
    }
    void SetVSync(bool on) override {
        // Kept so that CreateRenderer, including after a device reset, builds the renderer with
        // the same setting.
        vsync_ = on;
        if (renderer_) SDL_RenderSetVSync(renderer_, on ? 1 : 0);
    }

    // SDL events that translate to nothing (controller motion, exposure, Alt+Enter) are consumed
    // here, so one call yields the next event the game sees, or false once the queue is empty.
    bool PollEvent(Event& event) override {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (Translate(e, event)) return true;
        }
        return false;
    }

    // With a null event pointer SDL only waits and leaves the event queued for the next PollEvent.
    void WaitEvent(int timeoutMs) override {
        SDL_WaitEventTimeout(nullptr, timeoutMs);
    }

    // SDL_PushEvent may be called from any thread; the event reaches the main thread through its
    // queue.
    void WakeMainThread() override {
        SDL_Event e;
        SDL_zero(e);
        e.type = wakeEvent_;
        SDL_PushEvent(&e);
    }

    // Only the upload into the texture happens under the lock. The clear, copy and present run
    // outside it, so a vsync wait does not hold up the game thread's next Present.
    void ShowPendingFrame() override {
        if (!renderer_) return;
        {
            std::lock_guard<std::mutex> lock(frameMutex_);
            if (!frameReady_) return;
            // The staging rows are packed, so the byte pitch is the frame width times 4.
            if (texture_) SDL_UpdateTexture(texture_, nullptr, staging_.data(), kFrameWidth * 4);
            frameReady_ = false;
        }
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
        SDL_RenderPresent(renderer_);
    }

    uint32_t NowMs() override { return SDL_GetTicks(); }
    // The signed difference survives the 32-bit tick wraparound; e.g. due 5 and now 4294967290
    // give 11 ms left. It sleeps one millisecond short and loops, so the last stretch is made in 1
    // ms steps rather than overshooting.
    void WaitUntilMs(uint32_t due) override {
        for (;;) {
            int32_t left = static_cast<int32_t>(due - SDL_GetTicks());
            if (left <= 0) return;
            SDL_Delay(left > 1 ? static_cast<Uint32>(left - 1) : 1);
        }
    }
    // Negative durations are clamped to 0 instead of wrapping into a huge unsigned delay.
    void SleepMs(int ms) override { SDL_Delay(static_cast<Uint32>(std::max(ms, 0))); }

    void BeginFrame() override { ++frame_; }
    // Copies row by row because the caller's pitch may exceed 640. A frame not yet shown is simply
    // overwritten, so only the newest reaches the screen. The wake makes the main thread's
    // Translate call ShowPendingFrame.
    void Present(const uint32_t* pixels, int pitch) override {
        {
            std::lock_guard<std::mutex> lock(frameMutex_);
            staging_.resize(static_cast<size_t>(kFrameWidth) * kFrameHeight);
            for (int y = 0; y < kFrameHeight; ++y)
                std::memcpy(&staging_[static_cast<size_t>(y) * kFrameWidth], pixels + static_cast<size_t>(y) * pitch,
                            kFrameWidth * 4);
            frameReady_ = true;
        }
        WakeMainThread();
    }
    long FrameNumber() const override { return frame_.load(); }
    bool FrameLimitReached() const override { return false; }
    void SetStateDigest(StateDigest) override {}

    bool IsKeyDown(int code) const override {
        // keys_ only ever receives left and right codes from ScancodeToVk, so the generic Shift,
        // Control and Menu codes are answered by combining the two sides.
        if (code <= 0 || code >= vk::kCount) return false;
        if (code == vk::Shift) return keys_[vk::LShift].load() || keys_[vk::RShift].load();
        if (code == vk::Control) return keys_[vk::LControl].load() || keys_[vk::RControl].load();
        if (code == vk::Menu) return keys_[vk::LMenu].load() || keys_[vk::RMenu].load();
        return keys_[code].load();
    }

    // Counts connected slots, which may have gaps; e.g. pads in slots 0 and 2 give 2, while slot 1
    // reads as disconnected.
    int JoystickCount() const override {
        std::lock_guard<std::mutex> lock(padMutex_);
        int n = 0;
        for (const auto& s : padStates_) n += s.connected ? 1 : 0;
        return n;
    }
    bool ReadJoystick(int index, JoystickState& state) const override {
        std::lock_guard<std::mutex> lock(padMutex_);
        // Reset before the checks, so a false return leaves a centred, disconnected state.
        state = JoystickState{};
        if (index < 0 || index >= kMaxPads || !padStates_[index].connected) return false;
        state = padStates_[index];
        return true;
    }
    void StartTextInput() override { SDL_StartTextInput(); }
    void StopTextInput() override { SDL_StopTextInput(); }
    // SDL_RenderLogicalToWindow accounts for the logical-size scaling and letterboxing; width and
    // height are kept at least 1.
    void SetTextInputArea(int x, int y, int width, int height) override {
        if (!renderer_) return;
        // The frame is scaled into the window; the input method wants window pixels.
        int left = 0, top = 0, right = 0, bottom = 0;
        SDL_RenderLogicalToWindow(renderer_, static_cast<float>(x), static_cast<float>(y), &left, &top);
        SDL_RenderLogicalToWindow(renderer_, static_cast<float>(x + width), static_cast<float>(y + height), &right,
                                  &bottom);
        SDL_Rect r{left, top, std::max(right - left, 1), std::max(bottom - top, 1)};
        SDL_SetTextInputRect(&r);
    }

    // Button ids are 1 for OK, 2 for the first Yes/No button, taken by Return, and 3 for the
    // second, taken by Escape. Any id other than 2, including a box closed without a button,
    // counts as No.
    MessageBoxResult ShowMessageBox(const std::string& text, const std::string& caption,
                                    MessageBoxKind kind) override {
        std::fprintf(stderr, "[%s] %s\n", caption.c_str(), text.c_str());
        SDL_MessageBoxButtonData okButton{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "OK"};
        SDL_MessageBoxButtonData yesNo[2] = {{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 2, "はい"},
                                             {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 3, "いいえ"}};
        SDL_MessageBoxData data{};
        // Ok boxes carry the error icon and Yes/No boxes the information icon.
        data.flags = kind == MessageBoxKind::Ok ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION;
        data.window = window_;
        data.title = caption.c_str();
        data.message = text.c_str();
        data.numbuttons = kind == MessageBoxKind::Ok ? 1 : 2;
        data.buttons = kind == MessageBoxKind::Ok ? &okButton : yesNo;
        int pressed = kind == MessageBoxKind::Ok ? 1 : 3;
        // When video never came up or the box cannot be shown, the answer comes from
        // options_.answerYes.
        if (!videoUp_ || SDL_ShowMessageBox(&data, &pressed) != 0)
            pressed = kind == MessageBoxKind::Ok ? 1 : (options_.answerYes ? 2 : 3);
        // Keys held when the box opened may have been released while it had the input, so all are
        // cleared to keep them from sticking down.
        ClearKeys();  // the box swallowed the key releases
        if (kind == MessageBoxKind::Ok) return MessageBoxResult::Ok;
        return pressed == 2 ? MessageBoxResult::Yes : MessageBoxResult::No;
    }

    // Any earlier device is closed first, and the audio subsystem is brought up on each open and
    // shut down by CloseAudio. The rate defaults to 44100 and the buffer is clamped to 256..8192
    // frames (e.g. 100 becomes 256). Only the frequency may change, so the callback always sees
    // stereo 32-bit floats, and got reports the frequency actually obtained.
    bool OpenAudio(int wantRate, AudioCallback callback, AudioFormat& got, std::string& error) override {
        CloseAudio();
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            error = std::string("no audio: ") + SDL_GetError();
            return false;
        }
        audioUp_ = true;
        audio_ = std::move(callback);
        SDL_AudioSpec want{}, have{};
        want.freq = wantRate > 0 ? wantRate : 44100;
        want.format = AUDIO_F32SYS;
        want.channels = 2;
        want.samples = static_cast<Uint16>(std::clamp(options_.audioBufferFrames, 256, 8192));
        want.callback = &SdlHost::AudioThunk;
        want.userdata = this;
        audioDevice_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
        // audioUp_ stays set, so a later CloseAudio still shuts the subsystem down.
        if (audioDevice_ == 0) {
            error = std::string("no audio device: ") + SDL_GetError();
            audio_ = nullptr;
            return false;
        }
        got.rate = have.freq;
        got.channels = have.channels;
        got.bufferFrames = have.samples;
        // Devices open paused; this starts the callbacks.
        SDL_PauseAudioDevice(audioDevice_, 0);
        return true;
    }
    // The device is closed before audio_ is dropped, because the callback reads audio_ on the
    // audio thread.
    void CloseAudio() override {
        if (audioDevice_) SDL_CloseAudioDevice(audioDevice_);
        audioDevice_ = 0;
        audio_ = nullptr;
        if (audioUp_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        audioUp_ = false;
    }
    // Holds off the audio callback while the game changes what the callback reads; does nothing
    // without a device.
    void LockAudio() override {
        if (audioDevice_) SDL_LockAudioDevice(audioDevice_);
    }
    void UnlockAudio() override {
        if (audioDevice_) SDL_UnlockAudioDevice(audioDevice_);
    }

private:
    // len is in bytes and a stereo float frame takes 8 of them, so 8192 bytes make 1024 frames.
    // The buffer is zeroed first, so no callback, or a mixer that adds into it, still yields
    // silence.
    static void AudioThunk(void* self, Uint8* stream, int len) {
        auto* host = static_cast<SdlHost*>(self);
        float* out = reinterpret_cast<float*>(stream);
        int frames = len / static_cast<int>(sizeof(float) * 2);
        std::fill(out, out + frames * 2, 0.0f);
        if (host->audio_) host->audio_(out, frames);
    }

    // Uses 90% of display 0's usable area; e.g. 1920x1040 usable gives min(1728 / 640, 936 / 480)
    // = min(2, 1) = 1. It never returns less than 1.
    int LargestScaleThatFits() const {
        SDL_Rect usable;
        if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 1;
        int scale = std::min((usable.w * 9 / 10) / kFrameWidth, (usable.h * 9 / 10) / kFrameHeight);
        return std::max(scale, 1);
    }

    // An accelerated renderer is tried first and a software one is the fallback. The logical size
    // makes SDL scale the 640x480 frame into the window with borders, in whole-number steps unless
    // fitScaling is set.
    bool CreateRenderer(std::string& error) {
        Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync_ ? SDL_RENDERER_PRESENTVSYNC : 0);
        renderer_ = SDL_CreateRenderer(window_, -1, flags);
        if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer_) {
            error = std::string("no renderer (") + SDL_GetError() + ")";
            return false;
        }
        SDL_RenderSetLogicalSize(renderer_, kFrameWidth, kFrameHeight);
        SDL_RenderSetIntegerScale(renderer_, options_.fitScaling ? SDL_FALSE : SDL_TRUE);
        return CreateTexture(error);
    }

    // A new texture starts empty, so frameReady_ is raised whenever a frame was ever staged; the
    // next ShowPendingFrame then uploads it again.
    bool CreateTexture(std::string& error) {
        if (texture_) SDL_DestroyTexture(texture_);
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, kFrameWidth,
                                     kFrameHeight);
        if (!texture_) {
            error = std::string("no texture (") + SDL_GetError() + ")";
            return false;
        }
        std::lock_guard<std::mutex> lock(frameMutex_);
        frameReady_ = !staging_.empty();
        return true;
    }

    // Used on focus loss and after a message box, where key-up events may never reach this window.
    void ClearKeys() {
        for (auto& k : keys_) k.store(false);
    }

    // Reads the controller's whole state on any change, not just the axis or button that moved.
    // SDL axes of -32768..32767 are shifted to 0..65535; e.g. -32768 becomes 0 and 0 becomes
    // 32768.
    void UpdatePad(SDL_JoystickID id) {
        auto it = pads_.find(id);
        if (it == pads_.end()) return;
        SDL_GameController* c = it->second.controller;
        auto axis = [&](SDL_GameControllerAxis a) {
            return static_cast<uint32_t>(SDL_GameControllerGetAxis(c, a) + 32768);
        };
        auto button = [&](SDL_GameControllerButton b) { return SDL_GameControllerGetButton(c, b) != 0; };
        JoystickState s;
        s.connected = true;
        s.x = axis(SDL_CONTROLLER_AXIS_LEFTX);
        s.y = axis(SDL_CONTROLLER_AXIS_LEFTY);
        s.z = axis(SDL_CONTROLLER_AXIS_RIGHTX);
        s.r = axis(SDL_CONTROLLER_AXIS_RIGHTY);
        s.u = axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT);
        s.v = axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT);
        // The pad's cross reads as the stick, as old joysticks reported it.
        if (button(SDL_CONTROLLER_BUTTON_DPAD_LEFT)) s.x = 0;
        if (button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT)) s.x = 65535;
        if (button(SDL_CONTROLLER_BUTTON_DPAD_UP)) s.y = 0;
        if (button(SDL_CONTROLLER_BUTTON_DPAD_DOWN)) s.y = 65535;
        const SDL_GameControllerButton order[] = {
            SDL_CONTROLLER_BUTTON_A,          SDL_CONTROLLER_BUTTON_B,         SDL_CONTROLLER_BUTTON_X,
            SDL_CONTROLLER_BUTTON_Y,          SDL_CONTROLLER_BUTTON_LEFTSHOULDER, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
            SDL_CONTROLLER_BUTTON_BACK,       SDL_CONTROLLER_BUTTON_START,     SDL_CONTROLLER_BUTTON_LEFTSTICK,
            SDL_CONTROLLER_BUTTON_RIGHTSTICK, SDL_CONTROLLER_BUTTON_GUIDE};
        // Bit i is button order[i], so A is bit 0 and GUIDE bit 10. The triggers become bits 11
        // and 12 once past 49152, three quarters of their range.
        for (size_t i = 0; i < std::size(order); ++i)
            if (button(order[i])) s.buttons |= 1u << i;
        if (s.u > 49152) s.buttons |= 1u << 11;
        if (s.v > 49152) s.buttons |= 1u << 12;
        // The snapshot is built without the lock and stored under it, so readers never see half of
        // it.
        std::lock_guard<std::mutex> lock(padMutex_);
        padStates_[it->second.slot] = s;
    }

    // Only devices SDL maps as game controllers are taken. A second open of an instance already
    // held is closed again. A slot is reserved by marking it connected under the lock, and with
    // all slots taken the controller is closed again.
    void OpenPad(int deviceIndex) {
        if (!SDL_IsGameController(deviceIndex)) return;
        SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
        if (!c) return;
        SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
        if (pads_.count(id)) {
            SDL_GameControllerClose(c);
            return;
        }
        int slot = -1;
        {
            std::lock_guard<std::mutex> lock(padMutex_);
            for (int i = 0; i < kMaxPads && slot < 0; ++i)
                if (!padStates_[i].connected) slot = i;
            if (slot >= 0) padStates_[slot].connected = true;
        }
        if (slot < 0) {
            SDL_GameControllerClose(c);
            return;
        }
        pads_[id] = Pad{c, slot};
        UpdatePad(id);
    }

    // Resetting the slot to the default state marks it disconnected, so ReadJoystick returns false
    // for it and OpenPad may reuse it.
    void ClosePad(SDL_JoystickID id) {
        auto it = pads_.find(id);
        if (it == pads_.end()) return;
        {
            std::lock_guard<std::mutex> lock(padMutex_);
            padStates_[it->second.slot] = JoystickState{};
        }
        SDL_GameControllerClose(it->second.controller);
        pads_.erase(it);
    }

    // out is reset on every call. It returns true only for events the game sees; events handled
    // entirely here return false, and PollEvent moves on to the next one.
    bool Translate(const SDL_Event& e, Event& out) {
        out = Event{};
        switch (e.type) {
            case SDL_QUIT:
                out.kind = EventKind::CloseRequested;
                return true;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_CLOSE: out.kind = EventKind::CloseRequested; return true;
                    case SDL_WINDOWEVENT_FOCUS_GAINED: out.kind = EventKind::FocusGained; return true;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        ClearKeys();
                        out.kind = EventKind::FocusLost;
                        return true;
                    case SDL_WINDOWEVENT_EXPOSED:
                        // The last frame is flagged for redraw; exposure is not passed on.
                        RepaintLastFrame();
                        return false;
                    default: return false;
                }
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                int code = ScancodeToVk(e.key.keysym.scancode);
                bool down = e.type == SDL_KEYDOWN;
                // The key state is recorded before the Alt+Enter check, so keys_ stays accurate.
                // Alt+Enter then toggles fullscreen and is swallowed, and its auto-repeats are
                // ignored so that holding it toggles only once.
                if (code > 0) keys_[code].store(down);
                if (down && code == vk::Return && (e.key.keysym.mod & KMOD_ALT)) {
                    if (!e.key.repeat) ToggleFullscreen();
                    return false;
                }
                // Keys without a mapping are recorded nowhere and not reported.
                if (code <= 0) return false;
                out.kind = down ? EventKind::KeyDown : EventKind::KeyUp;
                out.vk = code;
                out.repeat = e.key.repeat != 0;
                return true;
            }
            case SDL_TEXTINPUT:
                out.kind = EventKind::TextInput;
                out.text = e.text.text;
                return true;
            case SDL_TEXTEDITING:
                out.kind = EventKind::TextEditing;
                out.text = e.edit.text;
                out.editStart = e.edit.start;
                out.editLength = e.edit.length;
                return true;
            case SDL_TEXTEDITING_EXT:
                out.kind = EventKind::TextEditing;
                if (e.editExt.text) out.text = e.editExt.text;
                out.editStart = e.editExt.start;
                out.editLength = e.editExt.length;
                // SDL allocates the text of an extended editing event and the receiver must free
                // it.
                SDL_free(e.editExt.text);
                return true;
            // The added event carries a device index, while removal and motion carry an instance
            // id, matching OpenPad and the pads_ keys.
            case SDL_CONTROLLERDEVICEADDED: OpenPad(e.cdevice.which); return false;
            case SDL_CONTROLLERDEVICEREMOVED: ClosePad(e.cdevice.which); return false;
            case SDL_CONTROLLERAXISMOTION: UpdatePad(e.caxis.which); return false;
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP: UpdatePad(e.cbutton.which); return false;
            // A targets reset loses the texture's contents, so only the texture is rebuilt. A
            // device reset loses the renderer, so both are rebuilt. Failures are only logged, and
            // the event is still passed on.
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET: {
                std::string error;
                if (e.type == SDL_RENDER_DEVICE_RESET) {
                    if (texture_) SDL_DestroyTexture(texture_);
                    texture_ = nullptr;
                    SDL_DestroyRenderer(renderer_);
                    renderer_ = nullptr;
                    if (!CreateRenderer(error)) std::fprintf(stderr, "quorvel: %s\n", error.c_str());
                } else if (!CreateTexture(error)) {
                    std::fprintf(stderr, "quorvel: %s\n", error.c_str());
                }
                out.kind = EventKind::PresentationLost;
                return true;
            }
            default:
                // The pending frame is shown while the wake event is translated, so frames handed
                // over by Present appear even when the main loop only polls.
                if (e.type == wakeEvent_) {
                    ShowPendingFrame();
                    out.kind = EventKind::Wake;
                    return true;
                }
                return false;
        }
    }

    // staging_ still holds the last frame; raising the flag makes the next ShowPendingFrame upload
    // and present it again.
    void RepaintLastFrame() {
        std::lock_guard<std::mutex> lock(frameMutex_);
        if (!staging_.empty()) frameReady_ = true;
    }

    void ToggleFullscreen() {
        bool full = IsFullscreen();
        SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        RepaintLastFrame();
    }

    // The open controller handle and its index into padStates_.
    struct Pad {
        SDL_GameController* controller = nullptr;
        int slot = 0;
    };

    Options options_;
    bool videoUp_ = false;
    bool audioUp_ = false;
    bool vsync_ = true;
    Uint32 wakeEvent_ = 0;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;

    // Guards staging_ and frameReady_, which are shared by Present on the game thread and
    // ShowPendingFrame, CreateTexture and RepaintLastFrame on the main thread.
    std::mutex frameMutex_;
    std::vector<uint32_t> staging_;
    bool frameReady_ = false;
    // Atomic because BeginFrame and FrameNumber may run on different threads.
    std::atomic<long> frame_{0};

    // Indexed by virtual-key code; written by Translate, ClearKeys and the destructor path on the
    // main thread, and read by IsKeyDown from any thread.
    std::array<std::atomic<bool>, vk::kCount> keys_{};
    // Keyed by SDL instance id and touched only on the main thread, so it has no lock.
    std::map<SDL_JoystickID, Pad> pads_;
    mutable std::mutex padMutex_;
    // Guarded by padMutex_; index is the slot handed out by OpenPad.
    std::array<JoystickState, kMaxPads> padStates_{};

    SDL_AudioDeviceID audioDevice_ = 0;
    AudioCallback audio_;
};

}  // namespace

// Construction opens nothing; SDL starts in OpenWindow and the audio subsystem in OpenAudio.
std::unique_ptr<Host> CreateSdlHost(const Options& options) { return std::make_unique<SdlHost>(options); }

}  // namespace host
