#include "app/frame_services.h"

#include <vector>

#include "core/runtime.h"
#include "platform/host/host.h"
#include "platform/input/input_system.h"

namespace {
// Until the drawing layer exists the frame is a plain buffer.
std::vector<uint32_t>& BackBuffer() {
    static std::vector<uint32_t> buffer(static_cast<size_t>(host::kFrameWidth) * host::kFrameHeight, 0xFF000000u);
    return buffer;
}
}  // namespace

void FrameReadInput() {
    // Before start-up has built the input there is nothing to read into.
    if (!g_pRuntime || !g_pRuntime->pInput) return;
    g_pRuntime->pInput->ReadFrame();
}

bool FrameCheckSurfaces() { return true; }

void FrameDrawFps(int, int, int) {}

void FramePresent() { host::Get().Present(BackBuffer().data(), host::kFrameWidth); }

void SceneInputPrologue(int oneShotMask) {
    if (!g_pRuntime || !g_pRuntime->pInput) return;
    cPlayerInput& player = Player1Input();
    player.ApplyRepeat();
    player.MakeOneShot(oneShotMask);
}

bool SceneFadeIn() { return true; }

bool SceneFadeOut() { return true; }
