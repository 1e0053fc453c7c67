/*
 * Owns the scenes in an array indexed by scene number and drives each frame. Frame paces on the
 * timer, reads input and lets Switch make the current scene exist while destroying all others. It
 * then runs that scene, measures the frame's time and presents. A scene changes the scene by
 * writing m_nScene, and the change takes effect on the next Frame call.
 */
#include "app/frame/scene_manager.h"

#include <new>

#include "app/frame/env_settings.h"
#include "app/frame/frame_services.h"
#include "app/frame/runtime.h"
#include "core/close_request.h"
#include "core/error_box.h"
#include "core/exit_status.h"
#include "core/log.h"
#include "host/host.h"

cSceneManager::cSceneManager(cRuntime& runtime) : m_Runtime(runtime) {}
cSceneManager::~cSceneManager() { DestroyAll(); }

cScene* cSceneManager::Scene(int n) const {
    // A number outside 0 to SCENE_COUNT-1 gives null, so Current() is null when m_nScene is
    // invalid.
    if (n < 0 || n >= SCENE_COUNT) return nullptr;
    return m_apScene[n].get();
}

void cSceneManager::Pace() {
    host::Host& h = host::Get();
    // Always by the clock: vertical sync decides when a frame is shown, never
    // how fast the game runs.
    while (!m_timer.Try(h.NowMs(), m_nFrameRate)) h.WaitUntilMs(m_timer.Due());
}

int cSceneManager::Frame() {
    host::Host& h = host::Get();
    Pace();
    h.BeginFrame();
    uint32_t start = h.NowMs();
    // A failed surface check returns 0 and ends the program before input is read or a scene runs.
    if (!FrameCheckSurfaces()) return 0;
    FrameReadInput(m_Runtime);
    // Switch comes before Run so that a scene number written by the previous frame's fade-out
    // creates the new scene ahead of its first Run.
    Switch(m_nScene);
    if (cScene* scene = Current()) scene->Run();

    m_nMeasuredFps = m_counter.Count(h.NowMs());
    // The time covers input, switch and scene but not the present; unsigned subtraction still
    // gives the right difference across a wrap of the clock.
    m_nLastFrameMs = static_cast<int>(h.NowMs() - start);

    int showFps = m_Runtime.pEnv ? m_Runtime.pEnv->m_nShowFps : 0;
    if (showFps != 0) {
        // The averaging ring is fed only while the frame rate is shown.
        m_ring.Put(m_nLastFrameMs);
        FrameDrawFps(m_Runtime, showFps, m_nMeasuredFps, m_ring.Average());
    }
    FramePresent(m_Runtime);
    return 1;
}

void cSceneManager::FramePresented() {
    if (m_fnObserver) m_fnObserver(host::Get().FrameNumber());
}

void cSceneManager::Switch(int n) {
    for (int i = 0; i < SCENE_COUNT; ++i) {
        if (i == n || !m_apScene[i]) continue;
        m_apScene[i].reset();
        // The runtime's stage pointer is cleared along with the stage scene, so it never points at
        // a deleted scene.
        if (i == SCENE_STAGE) m_Runtime.pStage = nullptr;
    }
    // An invalid n leaves every scene destroyed; without a factory, nothing is created.
    if (n < 0 || n >= SCENE_COUNT || m_apScene[n] || !m_fnCreate) return;
    try {
        m_apScene[n] = m_fnCreate(m_Runtime, n);
    } catch (const std::bad_alloc&) {
        // After a failed creation the slot stays empty, so Current() is null and Frame runs no
        // scene.
        OutOfMemory();
    } catch (const char* text) {
        TraceLog("%s", text);
        MarkFatalError();
        PostCloseRequest();
    }
}

void cSceneManager::DestroyAll() {
    for (auto& s : m_apScene) s.reset();
    m_Runtime.pStage = nullptr;
}
