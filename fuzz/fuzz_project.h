// The project a fuzz input is played in: the game folder's databases, system
// data and common palette, the load rules the runtime reads a player's stage
// or replay with, and a scratch folder that each input is written to before
// it is read back as the runtime reads its files.
#pragma once

#include <memory>
#include <string>

#include "data/database.h"
#include "data/load_context.h"
#include "data/stage/common_palette_data.h"
#include "data/system_data.h"
#include "stage/effects/stage_effect_tables.h"

class cFuzzProject {
public:
    std::shared_ptr<cDatabase> database = std::make_shared<cDatabase>();
    std::shared_ptr<cSystemData> system = std::make_shared<cSystemData>();
    std::shared_ptr<cCommonPaletteData> palette = std::make_shared<cCommonPaletteData>();
    cStageEffectTables effects;
    cLoadContext context;

    // Loads the project of the current directory (a game folder). A part
    // that does not load stays empty; false when any did not.
    bool LoadFromCurrentFolder();
    // The scratch folder (made on first use, removed with the project); ""
    // when none could be made.
    const std::string& Scratch();
    // Writes `bytes` to `name` in the scratch folder; the full path, or ""
    // when it could not be written.
    std::string WriteScratch(const std::string& name, const uint8_t* bytes, size_t size);

    cFuzzProject() = default;
    ~cFuzzProject();
    cFuzzProject(const cFuzzProject&) = delete;
    cFuzzProject& operator=(const cFuzzProject&) = delete;

private:
    std::string m_scratch;
};

// The fuzz targets' project: the game folder named by QUORVEL_FUZZ_GAME, or
// `defaultFolder`, made the current directory as the runtime makes its game
// folder current. Aborts when no scratch folder can be made.
std::unique_ptr<cFuzzProject> OpenFuzzProject(const char* defaultFolder);
