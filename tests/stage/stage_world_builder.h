// Worlds for tests and benchmarks: a stage record built in code (a map with
// a hero start, blocks and characters) or a built demo stage file, with the
// records a world reads around it, ready to set up and run.
#pragma once

#include <memory>
#include <string>

#include "data/database.h"
#include "data/stage/common_palette_data.h"
#include "data/stage/stage_data.h"
#include "data/system_data.h"
#include "data/user/play_data.h"
#include "stage/world/stage_world.h"

// A stage in code: palette entry 1 is a solid block, entry 2 a lethal block,
// character entry 1 the hero, entry 2 a walking computer character, entry 3
// a block character.
class cTestStage {
public:
    cStageData stage;

    cTestStage(int width, int height, int hitLevel);
    // A placed block of palette entry `entry` at map cell (x, y).
    cTestStage& Block(int x, int y, int entry = 1);
    cTestStage& Row(int y, int fromX, int toX, int entry = 1);
    cTestStage& Hero(int x, int y);
    // A placed character of palette entry `entry`; returns its placement.
    cCharaData& Chara(int x, int y, int entry = 2);
};

// A world with its records; Start sets it up.
class cWorldHarness {
public:
    cDatabase db;
    cSystemData system;
    cPlayData play;
    cCommonPaletteData common;
    cStageData pristine;
    cStageData working;
    std::unique_ptr<cStageWorld> world;

    explicit cWorldHarness(const cStageData& stage, uint32_t seed = 12345);
    bool Start(const cSetStageOptions& options = {});
    void Frames(int n, const cStageInput& input = {});
    cStageWorld& W() { return *world; }
    cHero& Hero() { return *world->Hero(); }

private:
    uint32_t seed_;
};

// A built demo stage ("meadow.stg4_576" under the build's demo game) with
// the demo's databases, common palette and system data; false when the demo
// was not built. `error` says why.
bool LoadDemoHarness(const std::string& stageFile, std::unique_ptr<cWorldHarness>& out, std::string* error);
// The built demo's stage files (file names only).
std::vector<std::string> DemoStageFiles();
