#include "app/frame/frame_services.h"

#include <cstdio>

#include "app/frame/env_settings.h"
#include "app/frame/runtime.h"
#include "app/frame/scene_manager.h"
#include "core/log.h"
#include "gfx/dd.h"
#include "gfx/gfx_startup.h"
#include "host/host.h"
#include "input/input_system.h"

namespace {

// Until start-up brings the drawing layer up with the game's settings, the
// frame cycle starts it itself from the environment settings, so that a
// game folder without pictures still shows a frame.
bool StartDrawingLayer(cRuntime& rt) {
    if (GfxReady()) return true;
    GFXSTARTUP p;
    if (const cEnvSettings* env = rt.pEnv.get()) {
        p.init.bDirect3D = env->m_nDirect3D != 0;
        if (env->m_nBpp == 16 || env->m_nBpp == 32 || (env->m_nBpp == 8 && !p.init.bDirect3D)) p.init.nBpp = env->m_nBpp;
        p.nD3DFontCache = env->m_nD3DFontCache;
        p.nDDFontCache = env->m_nDDFontCache;
    }
    p.bBuiltInPaletteWhenMissing = true;
    if (!GfxStartUp(p)) {
        // Said once: the frame cycle asks again every frame.
        if (!rt.bDrawingFailureReported) ReportLog("drawing layer could not start");
        rt.bDrawingFailureReported = true;
        return false;
    }
    return true;
}

double FadeSpeed(const cRuntime& rt) { return rt.pSceneManager ? rt.pSceneManager->m_nFadeSpeed : 10.0; }

}  // namespace

bool FrameEnsureDrawingLayer(cRuntime& rt) { return StartDrawingLayer(rt); }

void FrameReadInput(cRuntime& rt) {
    // Before start-up has built the input there is nothing to read into.
    if (rt.pInput) rt.pInput->ReadFrame();
}

bool FrameCheckSurfaces() {
    cGraphics* g = GfxReady();
    // Under the DirectDraw rules a lost display is found here, before the frame.
    if (!g || g->m_bDirect3D || !DDIsPresentationLost()) return true;
    return DDRestore();
}

void FrameDrawFps(cRuntime& rt, int showFps, int framesPerSecond, int averageMs) {
    if (!FrameEnsureDrawingLayer(rt)) return;
    DDSURFACEDATA* bb = DDBackBuffer();
    if (showFps == 2) {
        if (cFont* f = AppFont(0)) f->DrawTextF(bb, 549, 469, "FPS%2d(%2d)", framesPerSecond, averageMs);
        return;
    }
    if (cFont* f = AppFont(1)) {
        char text[64];
        std::snprintf(text, sizeof text, "FPS%2d(%2d)", framesPerSecond, averageMs);
        f->DrawTextWindow(bb, 495, 463, 0, 0, text);
    }
}

void FramePresent(cRuntime& rt) {
    // A lost device: the software device resets at once, on the game thread;
    // nothing has to wait for the main thread.
    if (FrameEnsureDrawingLayer(rt) && !DDPresent()) DDRestoreSurface();
    rt.Scenes().FramePresented();
}

void SceneInputPrologue(cRuntime& rt, int oneShotMask) {
    if (!rt.pInput) return;
    cPlayerInput& player = rt.pInput->Player1();
    player.ApplyRepeat();
    player.MakeOneShot(oneShotMask);
}

bool SceneFadeIn(cRuntime& rt) {
    if (!FrameEnsureDrawingLayer(rt)) return true;
    cGraphics* g = GfxReady();
    return DDFadeIn(g->m_aPalette.data(), 0, 255, 0, 0, 0, FadeSpeed(rt), false);
}

bool SceneFadeOut(cRuntime& rt) {
    if (!FrameEnsureDrawingLayer(rt)) return true;
    cGraphics* g = GfxReady();
    if (!DDFadeOut(g->m_aPalette.data(), 0, 255, 0, 0, 0, FadeSpeed(rt), false)) return false;
    DDClearBackBuffer();
    return true;
}
