// Reads the input as a stage file with a play script behind it (see
// stage_play_input.h), loads the stage as free play loads a stage file the
// player named (with the project's database sizes and common palette as
// rules), and plays it headless for 600 frames with the script's input: the
// stage set up again after a clear and after the hero's death has played
// out. Nothing may crash, hang or allocate without bound, and nothing may
// end the way the runtime closes on an error (an index outside a game
// container, a thrown text) unless QUORVEL_FUZZ_CLOSE_OK is set.
//
// The project is the game folder named by QUORVEL_FUZZ_GAME (the demo game
// of the build by default).
#include <cstdint>
#include <memory>

#include "fuzz_project.h"
#include "fuzz_verdict.h"
#include "headless_play.h"

namespace {

constexpr int kFrames = 600;

std::unique_ptr<cFuzzProject> g_project;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!g_project) g_project = OpenFuzzProject(QUORVEL_FUZZ_DEMO_DIR);
    JudgePlay(PlayStageInput(*g_project, data, size, kFrames));
    return 0;
}
