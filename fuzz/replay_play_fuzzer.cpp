// Loads the input as a replay file the way the runtime does (as a file of the
// player, read with the project's rules) and plays it back headless for 600
// frames as the stage scene plays a replay: the replay's seed and play record
// at every start, its input frame by frame, the stage started again when
// the recording ends, the hero's death has played out or the stage is
// cleared. Nothing may crash, hang or allocate without bound, and nothing
// may end the way the runtime closes on an error unless
// QUORVEL_FUZZ_CLOSE_OK is set.
//
// The project is the game folder named by QUORVEL_FUZZ_GAME (the demo game
// of the build by default): its databases, system data and common palette.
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
    JudgePlay(PlayReplayInput(*g_project, data, size, kFrames));
    return 0;
}
