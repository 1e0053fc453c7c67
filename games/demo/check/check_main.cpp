// qv_demo_data_check GAME_FOLDER: loads the built demo game the way the
// runtime does and fails (exit 1) when play would meet a missing file, a
// stage without a hero start or a reference to nothing.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "data/database.h"
#include "data/project_loader.h"
#include "data/stage/common_palette_data.h"
#include "data/stage/load_rules.h"
#include "data/stage/stage_data.h"
#include "data/stage/stage_file.h"
#include "data/system_data.h"
#include "data/world_map.h"
#include "demo_data_check.h"

namespace {

// The stage files of data\stg4, by name.
std::vector<std::string> StageFiles() {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator("data/stg4")) {
        const std::string n = e.path().filename().string();
        const size_t at = n.rfind(".stg4_");
        if (e.is_regular_file() && at != std::string::npos && n.size() == at + 9) names.push_back(n);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Records are read without the clamps of play (so that a bad reference is
// seen, not quietly reset) but with the common palette to inherit from.
cLoadContext RawContext(const cPalette* common) {
    cLoadContext context;
    if (common) context.rules.common = common->Lists();
    return context;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: qv_demo_data_check GAME_FOLDER\n");
        return 2;
    }
    if (::chdir(argv[1]) != 0) {
        std::fprintf(stderr, "qv_demo_data_check: cannot enter %s\n", argv[1]);
        return 2;
    }
    std::shared_ptr<cDatabase> database = LoadProjectDatabase();
    std::shared_ptr<cSystemData> system = database ? LoadProjectSystemData() : nullptr;
    std::shared_ptr<cWorldMapData> map = system ? LoadProjectWorldMap() : nullptr;
    // The context play reads the project's palettes and stages with.
    cLoadContext play;
    if (map) {
        play.rules.limits = ReferenceLimitsOf(*database);
        play.bKeepDisabledFlows = system->m_bKeepDisabledFlows != 0;
    }
    std::shared_ptr<cCommonPaletteData> commonPlayed = map ? LoadProjectCommonPalette(play) : nullptr;
    if (!commonPlayed) {
        std::fprintf(stderr, "qv_demo_data_check: the project does not load\n");
        return 1;
    }
    play.rules.common = commonPlayed->m_palette.Lists();
    const cDatabase& db = *database;
    cCheckReport report;
    CheckDatabaseFiles(db, report);
    CheckSystemData(db, *system, play, report);
    CheckWorldMap(*map, play, report);

    cCommonPaletteData common;
    if (!common.LoadFile(COMMON_PALETTE_PATH, ePathTrust::GameData, RawContext(nullptr)))
        report.Problem("CommonPalette.cplt4", "does not load");
    CheckPaletteReferences(common.m_palette, common.m_palette, nullptr, "CommonPalette.cplt4", db, report);
    CheckDroppedCommonReferences(*commonPlayed, report);

    int stages = 0;
    for (const std::string& name : StageFiles()) {
        const std::string path = std::string(STAGE_FOLDER) + name;
        cStageData played;
        if (LoadStage(path, false, played, play) != 1) {
            report.Problem(name, "does not load as play loads it");
            continue;
        }
        ++stages;
        cStageData stage;
        if (!stage.LoadFile(path, ePathTrust::GameData, RawContext(&common.m_palette)))
            report.Problem(name, "does not load");
        CheckStageFiles(played, name, db, report);
        CheckDroppedReferences(path, played, name, report);
        CheckPaletteReferences(stage.m_palette, common.m_palette, &stage, name + " palette", db, report);
        CheckPlacedReferences(stage, common.m_palette, name, db, report);
    }
    if (stages == 0) report.Problem("data/stg4", "holds no stage");

    for (const std::string& p : report.problems) std::printf("qv_demo_data_check: %s\n", p.c_str());
    std::printf("qv_demo_data_check: %d stages, %d files and %d references checked, %zu problem%s\n", stages,
                report.filesChecked, report.referencesChecked, report.problems.size(),
                report.problems.size() == 1 ? "" : "s");
    return report.problems.empty() ? 0 : 1;
}
