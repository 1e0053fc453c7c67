#include "app/shell/shell.h"

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "app/frame/runtime.h"
#include "app/frame/scene_manager.h"
#include "app/frame/window_state.h"
#include "app/scenes/stage/stage_scene.h"
#include "app/scenes/stage/stage_state_file.h"
#include "app/shell/command_line.h"
#include "app/shell/init_game.h"
#include "app/shell/instance_lock.h"
#include "app/shell/port_settings.h"
#include "app/shell/system_report.h"
#include "app/shell/user_folders.h"
#include "core/close_request.h"
#include "core/error_box.h"
#include "core/exit_status.h"
#include "core/log.h"
#include "core/paths.h"
#include "core/requests.h"
#include "core/thread.h"
#include "data/data_version.h"
#include "gfx/graphics.h"
#include "host/host.h"
#include "host/vk_codes.h"

namespace {

// What the main thread and the game thread of one run share besides the
// runtime: the close requests that reach the main loop, and whether the end
// of a headless run has asked to close yet.
struct cRunState {
    explicit cRunState(cRuntime& rt) : runtime(rt) {}
    cRuntime& runtime;
    std::atomic<bool> closeRequested{false};
    std::atomic<bool> frameLimitClosePosted{false};
};

// Message boxes are shown by the main thread; other threads ask it to.
bool MessageBoxOnMainThread(const std::string& text, const std::string& caption, eBoxKind kind) {
    host::Host* h = host::TryGet();
    if (!h) {
        std::fprintf(stderr, "[%s] %s\n", caption.c_str(), text.c_str());
        return kind == eBoxKind::Ok;
    }
    auto show = [&] {
        auto r = h->ShowMessageBox(text, caption, kind == eBoxKind::Ok ? host::MessageBoxKind::Ok
                                                                         : host::MessageBoxKind::YesNo);
        return r != host::MessageBoxResult::No;
    };
    return RunOnMainThread([&] { return show() ? 1 : 0; }, true) != 0;
}

void ServeWhileWaiting() {
    ServeRequests();
    if (host::Host* h = host::TryGet()) h->ShowPendingFrame();
}

// Main thread: a close request. While the stage's pause loop runs it ends
// first (the stage then asks to close again); otherwise requests are refused,
// the Ogg player stops and every game-side thread ends, the game thread last.
// True when the loop must end.
bool HandleCloseRequest(cRuntime& rt) {
    if (thPause.IsRunning() || rt.closeHooks.bStageWaiting.load()) {
        TraceLog("WM_CLOSE thPause.m_hThread");
        rt.closeHooks.bStageAbort.store(true);
        if (rt.closeHooks.flagStageClose) rt.closeHooks.flagStageClose();
        if (thPause.IsRunning()) thPause.PostMessage(WM_QUIT);
        return false;
    }
    TraceLog("WM_CLOSE 成功！");
    RefuseRequests(true);
    if (rt.closeHooks.stopOgg) rt.closeHooks.stopOgg();
    thLoad.Exit(ServeWhileWaiting);
    thPause.Exit(ServeWhileWaiting);
    thRanking.Exit(ServeWhileWaiting);
    TraceLog("thPause.Exit()");
    thGame.Exit(ServeWhileWaiting);
    TraceLog("thGame.Exit()");
    TraceLog("WM_DESTROY");
    return true;
}

void DispatchEvent(cRuntime& rt, const host::Event& e, bool& quit) {
    switch (e.kind) {
        case host::EventKind::CloseRequested: quit = HandleCloseRequest(rt); break;
        case host::EventKind::KeyDown:
            if (e.vk == host::vk::Escape && !e.repeat) quit = HandleCloseRequest(rt);
            break;
        default: HandleWindowStateEvent(e); break;
    }
}

// Main thread: events, requests of the game side and finished frames until
// the close path has run.
void RunMainLoop(cRunState& state) {
    host::Host& h = host::Get();
    bool quit = false;
    while (!quit) {
        host::Event e;
        while (!quit && h.PollEvent(e)) DispatchEvent(state.runtime, e, quit);
        if (quit) break;
        ServeRequests();
        if (state.closeRequested.exchange(false)) quit = HandleCloseRequest(state.runtime);
        if (quit) break;
        h.ShowPendingFrame();
        h.WaitEvent(100);
    }
}

// The procedure of thGame: one frame of the scene manager at a time while the
// program is active, until WM_QUIT.
int GameLoop(void* argument) {
    cRunState& state = *static_cast<cRunState*>(argument);
    host::Host& h = host::Get();
    for (;;) {
        cThreadMessage m;
        while (thGame.PeekMessage(m)) {
            if (m.message == WM_QUIT) {
                TraceLog("GameLoop WM_QUIT!");
                return 1;
            }
        }
        if (h.FrameLimitReached()) {
            // The end of a headless run closes through the normal path.
            if (!state.frameLimitClosePosted.exchange(true)) PostCloseRequest();
            thGame.WaitMessage(50);
            continue;
        }
        if (!g_bActive.load()) {
            thGame.WaitMessage(10);
            continue;
        }
        int result = 0;
        try {
            result = state.runtime.Scenes().Frame();
        } catch (const char* text) {
            TraceLog("%s", text);
            MarkFatalError();
            PostCloseRequest();
            result = 1;
        } catch (const std::exception& ex) {
            // An empty game container has no element 0 to stand in.
            TraceLog("%s", ex.what());
            ReportLogText(ex.what());
            MarkFatalError();
            PostCloseRequest();
            thGame.WaitMessage(50);
            result = 1;
        }
        if (result == 0) {
            MarkFatalError();
            PostCloseRequest();
            return 1;
        }
    }
}

std::string CurrentDirectory() {
    char buf[4096];
    return getcwd(buf, sizeof buf) ? std::string(buf) : std::string(".");
}

bool IsDirectory(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The game folder becomes the current directory, so every relative path of
// the game works: --game, else the bundled demo game, else where we stand.
bool EnterGameFolder(const cCommandLine& cl, const std::string& startDir) {
    std::string gameDir = cl.gameDir;
#ifdef QUORVEL_DEMO_DIR
    if (gameDir.empty() && IsDirectory(QUORVEL_DEMO_DIR)) gameDir = QUORVEL_DEMO_DIR;
#endif
    if (gameDir.empty()) gameDir = startDir;
    if (IsDirectory(gameDir) && ::chdir(gameDir.c_str()) == 0) return true;
    std::fprintf(stderr, "quorvel: cannot open the game folder %s: %s\n", gameDir.c_str(),
                 IsDirectory(gameDir) ? std::strerror(errno) : "no such folder");
    return false;
}

// The two logs, then the start report.
bool OpenLogs(const cUserFolders& folders, bool trace) {
    TraceLogSetup(folders.logDir + "/EC_Game.txt", trace);
    if (!ReportLogOpen(folders.logDir + "/Report_Game.txt")) {
        std::fprintf(stderr, "quorvel: cannot create %s/Report_Game.txt\n", folders.logDir.c_str());
        return false;
    }
    ReportLog("App : ver %d", DATA_VERSION);
    if (folders.movedUserData) ReportLog("user_data : %s", folders.userData.c_str());
    WriteStartReport();
    return true;
}

// One copy at a time per user data folder. True when another copy holds the
// lock: the player has been told (in a box of its own when a display exists).
bool AnotherCopyRuns(cInstanceLock& lock, const cUserFolders& folders, bool headless) {
    if (lock.Acquire(folders.userData + "/.quorvel.lock") != cInstanceLock::Result::AlreadyRunning) return false;
    std::fprintf(stderr, "[二重起動] 既に起動しています\n");
    if (!headless) {
        auto probe = host::CreateSdlHost(host::Options{});
        std::string ignored;
        if (probe && probe->OpenWindow("", ignored))
            probe->ShowMessageBox("既に起動しています", "二重起動", host::MessageBoxKind::Ok);
    }
    return true;
}

host::Options MakeHostOptions(const cCommandLine& cl, const cPortSettings& port) {
    host::Options ho;
    ho.headless = cl.headless;
    // The window opens as a window; start-up decides full screen from the
    // game's settings unless the player said otherwise.
    ho.fullscreen = false;
    ho.scale = cl.scale > 0 ? cl.scale : port.scale;
    ho.fitScaling = cl.fit >= 0 ? cl.fit == 1 : port.fitScaling;
    if (cl.scale == 0) {
        ho.windowWidth = port.windowWidth;
        ho.windowHeight = port.windowHeight;
    }
    ho.inputScript = cl.inputScript;
    ho.shots = cl.shots;
    ho.digest = cl.digest;
    ho.frames = cl.frames;
    ho.answerYes = cl.answerYes;
    ho.audioOut = cl.audioOut;
    ho.audioBufferFrames = port.audioBufferFrames;
    return ho;
}

cStartOptions MakeStartOptions(const cCommandLine& cl, const cPortSettings& port) {
    cStartOptions start;
    start.commandLineStage = cl.stageFile;
    start.freeStage = cl.freeStage;
    start.replay = cl.replay;
    start.soundfont = cl.soundfont.empty() ? port.soundfont : cl.soundfont;
    if (cl.windowed >= 0) start.windowedOverride = cl.windowed;
    else if (port.fullscreen >= 0) start.windowedOverride = port.fullscreen == 0 ? 1 : 0;
    return start;
}

// A headless run's view into the stage: the digest of its state beside
// every frame's hash, and the state files after the frames asked for.
void InstallStateOutputs(host::Host& h, cRuntime& rt, const std::vector<cCommandLine::cStateFile>& files) {
    h.SetStateDigest([&rt](long& playFrames, uint64_t& stateHash) {
        if (!rt.pStage || !rt.pSceneManager || rt.pSceneManager->m_nScene != SCENE_STAGE) return false;
        rt.pStage->Digest(playFrames, stateHash);
        return true;
    });
    if (files.empty()) return;
    rt.Scenes().SetFrameObserver([&rt, files](long frame) {
        for (const cCommandLine::cStateFile& f : files)
            if (f.frame == frame) WriteStateFile(rt, frame, f.path);
    });
}

// Start-up, the two loops and shut-down, on an open window. Returns the exit code.
int RunGame(host::Host& h, const cStartOptions& start, const std::vector<cCommandLine::cStateFile>& stateFiles) {
    cRuntime runtime;
    cRunState state(runtime);
    SetCloseRequestHandler([&state] {
        state.closeRequested.store(true);
        if (host::Host* host = host::TryGet()) host->WakeMainThread();
    });
    int status = 0;
    switch (InitGame(runtime, start)) {
        case eStartUp::Started:
            InstallStateOutputs(h, runtime, stateFiles);
            h.ShowWindow();
            TraceLog("I");
            thGame.Start(GameLoop, &state);
            TraceLog("J");
            RunMainLoop(state);
            UnInitGame(runtime);
            TraceLog("UnInitGame後");
            status = ExitStatus();
            break;
        case eStartUp::AbortedByPlayer: UnInitGame(runtime); break;
        case eStartUp::Failed:
            UnInitGame(runtime);
            status = 1;
            break;
    }
    SetCloseRequestHandler(nullptr);
    h.SetStateDigest(nullptr);
    GfxDestroy();
    return status;
}

// The window's size is remembered for the next run (not of a full screen).
void RememberWindow(host::Host& h, cPortSettings& port, const std::string& portPath) {
    if (h.IsHeadless()) return;
    if (!h.IsFullscreen()) h.GetWindowSize(port.windowWidth, port.windowHeight);
    if (!portPath.empty()) port.Save(portPath);
}

}  // namespace

int RunApplication(int argc, const char* const* argv) {
    cCommandLine cl;
    std::string error;
    std::string startDir = CurrentDirectory();
    if (!ParseCommandLine(argc, argv, startDir, cl, error)) {
        std::fprintf(stderr, "quorvel: %s\n", error.c_str());
        return 2;
    }
    if (cl.help) {
        std::fputs(CommandLineHelp(), stdout);
        return 0;
    }
    if (cl.version) {
        std::printf("quorvel %s (data version %d)\n", QUORVEL_VERSION_TEXT, DATA_VERSION);
        return 0;
    }
    if (!EnterGameFolder(cl, startDir)) return 1;

    cUserFolders folders;
    if (!folders.Choose(cl.userDir, error)) {
        std::fprintf(stderr, "quorvel: %s\n", error.c_str());
        return 1;
    }
    SetUserDataDir(folders.userData);

    cPortSettings port;
    std::string portPath = cPortSettings::DefaultPath();
    if (!portPath.empty()) port.Load(portPath);

    if (!OpenLogs(folders, cl.trace)) return 1;
    cInstanceLock lock;
    if (AnotherCopyRuns(lock, folders, cl.headless)) return 0;

    host::Options ho = MakeHostOptions(cl, port);
    std::unique_ptr<host::Host> hostObject = cl.headless ? host::CreateHeadlessHost(ho) : host::CreateSdlHost(ho);
    if (!hostObject) return 1;
    host::Install(hostObject.get());
    SetRequestServerThread();
    SetMessageBoxHandler(MessageBoxOnMainThread);

    // The window, titled by start-up.
    if (!hostObject->OpenWindow("", error)) {
        std::fprintf(stderr, "quorvel: %s\n", error.c_str());
        host::Install(nullptr);
        return 1;
    }
    TraceLog("G");
    TraceLog("H");

    int status = RunGame(*hostObject, MakeStartOptions(cl, port), cl.stateFiles);

    RememberWindow(*hostObject, port, portPath);
    hostObject->DestroyWindow();
    lock.Release();
    TraceLog("ReleaseMutex後");
    SetMessageBoxHandler(nullptr);
    ClearRequestServerThread();
    host::Install(nullptr);
    return status;
}
