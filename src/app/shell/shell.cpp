#include "app/shell/shell.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "app/frame/scene_manager.h"
#include "app/frame/window_state.h"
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
#include "core/runtime.h"
#include "core/thread.h"
#include "data/data_version.h"
#include "gfx/dd.h"
#include "host/host.h"
#include "host/vk_codes.h"

std::atomic<bool> g_bRunning{false};
std::atomic<bool> g_bClosing{false};

namespace {

std::atomic<bool> g_bCloseRequested{false};
std::atomic<bool> g_bFrameLimitClosePosted{false};

void OnCloseRequest() {
    g_bCloseRequested.store(true);
    if (host::Host* h = host::TryGet()) h->WakeMainThread();
}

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

void DispatchEvent(const host::Event& e, bool& quit) {
    switch (e.kind) {
        case host::EventKind::CloseRequested: quit = HandleCloseRequest(); break;
        case host::EventKind::KeyDown:
            if (e.vk == host::vk::Escape && !e.repeat) quit = HandleCloseRequest();
            break;
        default: HandleWindowStateEvent(e); break;
    }
}

void RunMainLoop() {
    host::Host& h = host::Get();
    bool quit = false;
    while (!quit) {
        host::Event e;
        while (!quit && h.PollEvent(e)) DispatchEvent(e, quit);
        if (quit) break;
        ServeRequests();
        if (g_bCloseRequested.exchange(false)) quit = HandleCloseRequest();
        if (quit) break;
        h.ShowPendingFrame();
        h.WaitEvent(100);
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

}  // namespace

cCloseHooks& CloseHooks() {
    static cCloseHooks hooks;
    return hooks;
}

bool HandleCloseRequest() {
    g_bClosing.store(true);
    if (thPause.IsRunning()) {
        // The pause loop ends first; the stage then asks to close again.
        TraceLog("WM_CLOSE thPause.m_hThread");
        if (CloseHooks().flagStageClose) CloseHooks().flagStageClose();
        thPause.PostMessage(WM_QUIT);
        return false;
    }
    TraceLog("WM_CLOSE 成功！");
    RefuseRequests(true);
    if (CloseHooks().stopOgg) CloseHooks().stopOgg();
    thLoad.Exit(ServeWhileWaiting);
    thPause.Exit(ServeWhileWaiting);
    thRanking.Exit(ServeWhileWaiting);
    TraceLog("thPause.Exit()");
    thGame.Exit(ServeWhileWaiting);
    TraceLog("thGame.Exit()");
    TraceLog("WM_DESTROY");
    return true;
}

int GameLoop(void*) {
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
            if (!g_bFrameLimitClosePosted.exchange(true)) PostCloseRequest();
            thGame.WaitMessage(50);
            continue;
        }
        if (!g_bActive.load()) {
            thGame.WaitMessage(10);
            continue;
        }
        int result = 0;
        try {
            result = SceneManager().Frame();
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

    // The game folder becomes the current directory, so every relative path
    // of the game works as it did beside the original program.
    std::string gameDir = cl.gameDir;
#ifdef QUORVEL_DEMO_DIR
    if (gameDir.empty() && IsDirectory(QUORVEL_DEMO_DIR)) gameDir = QUORVEL_DEMO_DIR;
#endif
    if (gameDir.empty()) gameDir = startDir;
    if (!IsDirectory(gameDir) || ::chdir(gameDir.c_str()) != 0) {
        std::fprintf(stderr, "quorvel: cannot open the game folder %s: %s\n", gameDir.c_str(),
                     IsDirectory(gameDir) ? std::strerror(errno) : "no such folder");
        return 1;
    }

    cUserFolders folders;
    if (!folders.Choose(cl.userDir, error)) {
        std::fprintf(stderr, "quorvel: %s\n", error.c_str());
        return 1;
    }
    SetUserDataDir(folders.userData);

    cPortSettings port;
    std::string portPath = cPortSettings::DefaultPath();
    if (!portPath.empty()) port.Load(portPath);

    // 1-2: the logs first.
    TraceLogSetup(folders.logDir + "/EC_Game.txt", cl.trace);
    if (!ReportLogOpen(folders.logDir + "/Report_Game.txt")) {
        std::fprintf(stderr, "quorvel: cannot create %s/Report_Game.txt\n", folders.logDir.c_str());
        return 1;
    }
    ReportLog("App : ver %d", DATA_VERSION);
    if (folders.movedUserData) ReportLog("user_data : %s", folders.userData.c_str());
    WriteStartReport();

    // 4: one copy at a time.
    cInstanceLock lock;
    if (lock.Acquire(folders.userData + "/.quorvel.lock") == cInstanceLock::Result::AlreadyRunning) {
        std::fprintf(stderr, "[二重起動] 既に起動しています\n");
        if (!cl.headless) {
            auto probe = host::CreateSdlHost(host::Options{});
            std::string ignored;
            if (probe && probe->OpenWindow("", ignored)) {
                probe->ShowMessageBox("既に起動しています", "二重起動", host::MessageBoxKind::Ok);
            }
        }
        return 0;
    }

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
    std::unique_ptr<host::Host> hostObject = cl.headless ? host::CreateHeadlessHost(ho) : host::CreateSdlHost(ho);
    if (!hostObject) return 1;
    host::Install(hostObject.get());
    SetRequestServerThread();
    SetMessageBoxHandler(MessageBoxOnMainThread);
    SetCloseRequestHandler(OnCloseRequest);

    // 6-7: the window (titled by InitGame).
    if (!hostObject->OpenWindow("", error)) {
        std::fprintf(stderr, "quorvel: %s\n", error.c_str());
        host::Install(nullptr);
        return 1;
    }
    TraceLog("G");
    TraceLog("H");

    cRuntime runtime;
    g_pRuntime = &runtime;
    cStartOptions start;
    start.commandLineStage = cl.stageFile;
    start.freeStage = cl.freeStage;
    start.replay = cl.replay;
    start.soundfont = cl.soundfont.empty() ? port.soundfont : cl.soundfont;
    if (cl.windowed >= 0) start.windowedOverride = cl.windowed;
    else if (port.fullscreen >= 0) start.windowedOverride = port.fullscreen == 0 ? 1 : 0;
    int status = 0;
    if (!InitGame(start)) {
        UnInitGame();
        status = InitGameAbortedByPlayer() ? 0 : 1;
    } else {
        hostObject->ShowWindow();
        g_bRunning.store(true);
        TraceLog("I");
        thGame.Start(GameLoop, nullptr);
        TraceLog("J");
        RunMainLoop();
        UnInitGame();
        TraceLog("UnInitGame後");
        status = ExitStatus();
    }

    if (!hostObject->IsHeadless()) {
        if (!hostObject->IsFullscreen()) hostObject->GetWindowSize(port.windowWidth, port.windowHeight);
        if (!portPath.empty()) port.Save(portPath);
    }
    hostObject->DestroyWindow();
    lock.Release();
    TraceLog("ReleaseMutex後");
    SetMessageBoxHandler(nullptr);
    SetCloseRequestHandler(nullptr);
    ClearRequestServerThread();
    g_pRuntime = nullptr;
    host::Install(nullptr);
    return status;
}
