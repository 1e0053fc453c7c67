/*
 * Builds the runtime's environment settings and scene manager, installs the scene factory, and
 * sets 60 frames per second, fade speed 10 and the window title. UnInitGame destroys every scene.
 */
#include "app/init_game.h"

#include <memory>

#include "app/env_settings.h"
#include "app/scene_factory.h"
#include "app/scene_manager.h"
#include "core/runtime.h"
#include "platform/host/host.h"

bool InitGame(const cStartOptions& options) {
    cRuntime& rt = Runtime();
    rt.pEnv = std::make_shared<cEnvSettings>();
    rt.pSceneManager = std::make_shared<cSceneManager>();
    rt.pSceneManager->SetSceneFactory(CreateScene);
    rt.pSceneManager->m_nFrameRate = 60;
    rt.pSceneManager->m_nFadeSpeed = 10;
    host::Get().SetTitle("Quorvel");
    return true;
}

void UnInitGame() {
    // Does nothing when the runtime was never built.
    if (!g_pRuntime) return;
    if (g_pRuntime->pSceneManager) g_pRuntime->pSceneManager->DestroyAll();
}
