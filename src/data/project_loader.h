// The start-up steps that read the project, with their messages. Each
// returns what it loaded, or null after its message when start-up must end.
#pragma once

#include <memory>

class cDatabase;
class cSystemData;
class cWorldMapData;

// "data" from "default" when missing, then the folders. Failure:
// "「data」フォルダの作成に失敗…\n「default」フォルダに問題がある可能性があります。"
bool PrepareProjectFolders();

// The ten database files, then the derived tables (`prepare` runs between
// the two, so a layer can add its own table builders to the database).
// Failure: "データベースの読み込みに失敗…"
std::shared_ptr<cDatabase> LoadProjectDatabase(void (*prepare)(cDatabase&) = nullptr);

// "data\\System.dat". Failure: "%s の読み込みに失敗…" with the path.
std::shared_ptr<cSystemData> LoadProjectSystemData();

// "data\\WorldMap.dat". Failure: "%s のロードに失敗！" with the path.
std::shared_ptr<cWorldMapData> LoadProjectWorldMap();

// The project file names.
extern const char* const kSystemDataPath;
extern const char* const kWorldMapPath;
