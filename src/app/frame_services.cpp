#include "app/frame_services.h"

#include <vector>

#include "platform/host/host.h"

namespace {
// Until the drawing layer exists the frame is a plain buffer.
std::vector<uint32_t>& BackBuffer() {
    static std::vector<uint32_t> buffer(static_cast<size_t>(host::kFrameWidth) * host::kFrameHeight, 0xFF000000u);
    return buffer;
}
}  // namespace

void FrameReadInput() {}

bool FrameCheckSurfaces() { return true; }

void FrameDrawFps(int, int, int) {}

void FramePresent() { host::Get().Present(BackBuffer().data(), host::kFrameWidth); }

void SceneInputPrologue(int) {}

bool SceneFadeIn() { return true; }

bool SceneFadeOut() { return true; }
