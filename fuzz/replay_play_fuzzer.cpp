// Loads the input as a replay file the way the runtime does (as a file of the
// player, read with the project's rules) and plays it back headless for 600
// frames as the stage scene plays a replay: the replay's seed and play record
// at every start, its input frame by frame, the stage started again when
// the recording ends, the hero's death has played out or the stage is
// cleared. Nothing may crash, hang or allocate without bound.
//
// The project is the game folder named by QUORVEL_FUZZ_GAME (the demo game
// of the build by default): its databases, system data and common palette.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "data/database.h"
#include "data/project_loader.h"
#include "data/stage/load_rules.h"
#include "data/stage/common_palette_data.h"
#include "data/stage/stage_data.h"
#include "data/system_data.h"
#include "data/user/play_data.h"
#include "data/user/replay_data.h"
#include "data/user/replay_file.h"
#include "stage/effects/stage_effect_tables.h"
#include "stage/world/stage_world.h"

namespace {

constexpr int kFrames = 600;

struct cProject {
    std::shared_ptr<cDatabase> database = std::make_shared<cDatabase>();
    std::shared_ptr<cSystemData> system = std::make_shared<cSystemData>();
    std::shared_ptr<cCommonPaletteData> palette = std::make_shared<cCommonPaletteData>();
    cStageEffectTables effects;
    cLoadContext context;
    std::string input;  // the file each input is written to
};

cProject* g_project = nullptr;

cProject* LoadProject() {
    auto* p = new cProject;
    const char* game = std::getenv("QUORVEL_FUZZ_GAME");
    const std::string folder = game ? game : QUORVEL_FUZZ_DEMO_DIR;
    if (::chdir(folder.c_str()) == 0) {
        if (auto db = LoadProjectDatabase()) p->database = db;
        if (auto sys = LoadProjectSystemData()) p->system = sys;
        p->context.rules.limits = ReferenceLimitsOf(*p->database);
        if (auto pal = LoadProjectCommonPalette(p->context)) p->palette = pal;
        p->context.rules.common = p->palette->m_palette.Lists();
        p->context.bKeepDisabledFlows = p->system->m_bKeepDisabledFlows != 0;
    } else {
        std::fprintf(stderr, "no game folder %s: an empty project\n", folder.c_str());
    }
    p->effects.Prepare(*p->database);
    char name[] = "/tmp/quorvel_fuzz_replay_XXXXXX";
    const int fd = ::mkstemp(name);
    if (fd < 0) std::abort();
    ::close(fd);
    p->input = name;
    return p;
}

// Plays the loaded replay as the stage scene plays one back.
void Play(cProject& project, cStageData& stage, cReplayData& recording, const cPlayData& start) {
    cStageData working = stage;
    cPlayData play = start;
    cStageContext ctx;
    ctx.pDatabase = project.database.get();
    ctx.pSystemData = project.system.get();
    ctx.pPlayData = &play;
    ctx.pWorking = &working;
    ctx.pPristine = &stage;
    ctx.pCommonPalette = project.palette.get();
    ctx.pEffectTables = &project.effects;
    cStageWorld world(ctx);
    auto setUp = [&] {
        cSetStageOptions o;
        o.bReload = true;
        o.seed = static_cast<uint32_t>(recording.m_nSeed);
        o.pReplaySnapshot = &start;
        recording.ResetPlayback();
        return world.SetStage(o);
    };
    if (!setUp()) return;
    for (int frame = 0; frame < kFrames; ++frame) {
        cStageInput input;
        if (recording.PlayBack(input.wDir, input.wButton)) {
            if (!setUp()) return;
            continue;
        }
        const eFrameResult result = world.StageFrame(input);
        world.Requests().Clear();
        if ((result == eFrameResult::StageClear || world.HeroDeathOver()) && !setUp()) return;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!g_project) g_project = LoadProject();
    cProject& project = *g_project;
    FILE* f = std::fopen(project.input.c_str(), "wb");
    if (!f) std::abort();
    if (size > 0) std::fwrite(data, 1, size, f);
    std::fclose(f);

    cStageData stage;
    cReplayData recording;
    cPlayData start;
    if (LoadReplayFile(project.input, stage, recording, start, ePathTrust::Player, project.context) !=
        eUserFileLoad::Loaded)
        return 0;
    // What the runtime refuses before playing.
    if (recording.Frames() <= 0 || stage.HeroStartIndex() < 0) return 0;
    Play(project, stage, recording, start);
    return 0;
}
