/*
 * Each start-up step loads into a new object. On failure it shows its error message and returns
 * null or false, so the caller can stop start-up.
 */
#include "data/project_loader.h"

#include <memory>

#include "core/error_box.h"
#include "data/database.h"
#include "data/project_folders.h"
#include "data/system_data.h"
#include "data/world_map.h"

const char* const kSystemDataPath = "data\\System.dat";
const char* const kWorldMapPath = "data\\WorldMap.dat";

bool PrepareProjectFolders() {
    if (!PrepareDataFolder()) {
        ReportError("「data」フォルダの作成に失敗…\n「default」フォルダに問題がある可能性があります。");
        return false;
    }
    // The folder pass runs only after "data" is in place. If it ran first, it would create an
    // empty "data", and PrepareDataFolder would then accept that folder and never copy "default".
    CreateProjectFolders();
    return true;
}

std::shared_ptr<cDatabase> LoadProjectDatabase(void (*prepare)(cDatabase&)) {
    auto database = std::make_shared<cDatabase>();
    if (!database->LoadAll()) {
        ReportError("データベースの読み込みに失敗…");
        return nullptr;
    }
    if (prepare) prepare(*database);
    // The derived tables are built after `prepare`, so any builders it added run as well.
    database->BuildDerivedTables();
    return database;
}

std::shared_ptr<cSystemData> LoadProjectSystemData() {
    auto system = std::make_shared<cSystemData>();
    if (!system->LoadFile(kSystemDataPath)) {
        ReportError("%s の読み込みに失敗…", kSystemDataPath);
        return nullptr;
    }
    return system;
}

std::shared_ptr<cWorldMapData> LoadProjectWorldMap() {
    auto map = std::make_shared<cWorldMapData>();
    if (!map->LoadFile(kWorldMapPath)) {
        ReportError("%s のロードに失敗！", kWorldMapPath);
        return nullptr;
    }
    return map;
}
