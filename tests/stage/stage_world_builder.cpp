/*
 * Builds stage records in code and wraps them in a world ready to run. cTestStage's constructor
 * fills a small palette. Block, Row, Hero and Chara copy palette entries into placed blocks and
 * characters, so a palette edit must come before the placements it should reach. cWorldHarness
 * owns every record a cStageWorld reads and hands the world pointers to them through a
 * cStageContext; Start sets the stage up and Frames runs it. LoadDemoHarness fills a harness from
 * a built demo stage and its data files, then makes a fresh world over the same context.
 */
#include "stage/stage_world_builder.h"

#include <filesystem>

#include "support/test_runtime.h"
#include "data/game_path.h"
#include "data/stage/stage_file.h"

namespace fs = std::filesystem;

// Scroll limits are set to the last column and row, so the whole map can scroll. Palette entries 0
// keep their defaults. RecomputeDerived runs after the palette is filled, so the derived data
// matches it.
cTestStage::cTestStage(int width, int height, int hitLevel) {
    stage.m_nWidth = width;
    stage.m_nHeight = height;
    stage.m_nHitLevel = hitLevel;
    stage.m_nScrollHighX = width - 1;
    stage.m_nScrollHighY = height - 1;
    stage.m_palette.vBlocks.resize(3);
    stage.m_palette.vBlocks[1].m_nGraphic = 1;
    stage.m_palette.vBlocks[1].m_nHitType = BLOCK_SOLID;
    stage.m_palette.vBlocks[2].m_nGraphic = 2;
    stage.m_palette.vBlocks[2].m_nHitType = BLOCK_LETHAL;
    stage.m_palette.vCharas.resize(4);
    cCharaData& hero = stage.m_palette.vCharas[1];
    hero.m_bComputer = 0;
    hero.m_nGraphic = 1;
    hero.m_nGroup = 0;
    cCharaData& walker = stage.m_palette.vCharas[2];
    walker.m_nGraphic = 16;
    walker.m_nActivityRange = 3;  // acts wherever it is
    cCharaData& block = stage.m_palette.vCharas[3];
    block.m_nGraphic = 17;
    block.m_bBlockChara = 1;
    block.m_nActivityRange = 3;
    stage.m_palette.vItems.resize(2);
    stage.RecomputeDerived();
}

cTestStage& cTestStage::Block(int x, int y, int entry) {
    // at() throws for an entry past the palette's three blocks. The entry is copied, so changing
    // the palette afterwards leaves this block as it was.
    cBlockData b = stage.m_palette.vBlocks.at(static_cast<size_t>(entry));
    b.m_nX = static_cast<uint16_t>(x);
    b.m_nY = static_cast<uint16_t>(y);
    stage.m_vBlocks.push_back(b);
    return *this;
}

cTestStage& cTestStage::Row(int y, int fromX, int toX, int entry) {
    for (int x = fromX; x <= toX; ++x) Block(x, y, entry);
    return *this;
}

cTestStage& cTestStage::Hero(int x, int y) {
    cCharaData h = stage.m_palette.vCharas[1];
    h.m_nX = static_cast<uint16_t>(x);
    h.m_nY = static_cast<uint16_t>(y);
    // Inserted at the front, so the hero is placement 0 whatever order Hero and Chara are called
    // in.
    stage.m_vCharas.insert(stage.m_vCharas.begin(), h);
    return *this;
}

cCharaData& cTestStage::Chara(int x, int y, int entry) {
    cCharaData c = stage.m_palette.vCharas.at(static_cast<size_t>(entry));
    c.m_nX = static_cast<uint16_t>(x);
    c.m_nY = static_cast<uint16_t>(y);
    stage.m_vCharas.push_back(c);
    // The reference points into m_vCharas. It is only good until the next Hero or Chara call,
    // which may reallocate the vector.
    return stage.m_vCharas.back();
}

// The context holds pointers to this harness's own members, so the world is valid only while the
// harness stays where it is. pristine and working start as two copies of the same stage.
cWorldHarness::cWorldHarness(const cStageData& stage, uint32_t seed) : pristine(stage), working(stage), seed_(seed) {
    play.NewGame(3, false);
    cStageContext ctx;
    ctx.pDatabase = &db;
    ctx.pSystemData = &system;
    ctx.pPlayData = &play;
    ctx.pWorking = &working;
    ctx.pPristine = &pristine;
    ctx.pCommonPalette = &common;
    world = std::make_unique<cStageWorld>(ctx);
}

bool cWorldHarness::Start(const cSetStageOptions& options) {
    cSetStageOptions o = options;
    // A seed of 0 in the options stands for the harness's own seed, 12345 by default.
    if (!o.seed) o.seed = seed_;
    return world->SetStage(o);
}

void cWorldHarness::Frames(int n, const cStageInput& input) {
    for (int i = 0; i < n; ++i) world->StageFrame(input);
}

namespace {

fs::path DemoDir() { return fs::path(QUORVEL_BUILD_DIR) / "games" / "demo"; }

// The demo's folder as the current directory while it lives.
class cInDemoDir {
public:
    cInDemoDir() : previous_(fs::current_path()) {
        fs::current_path(DemoDir());
        // The game path cache is dropped on entering and on leaving, so paths resolve against the
        // current directory each time.
        ForgetGamePathCache();
    }
    ~cInDemoDir() {
        std::error_code ec;
        // The error_code form keeps the destructor from throwing if the old directory is gone.
        fs::current_path(previous_, ec);
        ForgetGamePathCache();
    }

private:
    fs::path previous_;
};

}  // namespace

std::vector<std::string> DemoStageFiles() {
    std::vector<std::string> files;
    std::error_code ec;
    // The error_code form gives an empty list when the folder is missing. Sorting keeps the stage
    // order the same from run to run.
    for (const auto& e : fs::directory_iterator(DemoDir() / "data" / "stg4", ec))
        if (e.path().filename().string().find(".stg4_") != std::string::npos) files.push_back(e.path().filename().string());
    std::sort(files.begin(), files.end());
    return files;
}

bool LoadDemoHarness(const std::string& stageFile, std::unique_ptr<cWorldHarness>& out, std::string* error) {
    // Checked first, so that a demo that was never built reports that and not a load error.
    if (!fs::exists(DemoDir() / "data" / "stg4" / stageFile)) {
        if (error) *error = "the demo game is not built";
        return false;
    }
    // Relative paths below resolve inside the demo folder until inDemo goes out of scope, on the
    // early returns as well.
    cInDemoDir inDemo;
    cTestRuntime runtime;
    auto db = std::make_shared<cDatabase>();
    if (!db->LoadAll()) {
        if (error) *error = "the demo's databases did not load";
        return false;
    }
    db->BuildDerivedTables();
    auto common = std::make_shared<cCommonPaletteData>();
    if (!common->LoadFile(COMMON_PALETTE_PATH)) {
        if (error) *error = "the demo's common palette did not load";
        return false;
    }
    auto system = std::make_shared<cSystemData>();
    system->LoadFile("data\\System.dat");
    runtime->pDatabase = db;
    runtime->pCommonPalette = common;
    runtime->pSystemData = system;
    cStageData stage;
    cStageLoadResult result;
    // LoadStage signals success by returning 1.
    if (LoadStage(std::string(STAGE_FOLDER) + stageFile, false, stage, runtime->PlayLoadContext(), {}, &result) != 1) {
        if (error) *error = "stage load: " + result.error;
        return false;
    }
    out = std::make_unique<cWorldHarness>(stage);
    // The loaded records are copied into the harness, whose world so far reads the harness's
    // default-constructed members.
    out->db = *db;
    out->common = *common;
    out->system = *system;
    // The world's tables come from the databases it was given.
    cStageContext ctx = out->world->Context();
    // The context already points at the harness members that now hold the copies, so a new world
    // built on it reads them.
    out->world = std::make_unique<cStageWorld>(ctx);
    return true;
}
