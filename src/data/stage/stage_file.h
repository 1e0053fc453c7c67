// Stage files on disk: finding the newest revision of a stage, the damage
// check, and loading on the loader thread while the caller keeps serving.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "data/game_path.h"
#include "data/load_context.h"

class cStageData;

// The extension of stage files, and the stage folder of the project.
constexpr const char* STAGE_EXTENSION = "stg4";
constexpr const char* STAGE_FOLDER = "data\\stg4\\";

// Stored names of stages before FindStageFile resolves their revision: a
// world-map stage "<base>-<n>.stg4", challenge stage n "data\stg4\c<nn>-1.stg4".
std::string WorldMapStageName(std::string_view base, int number);
std::string ChallengeStageName(int number);

// Replaces the extension of `base` (what follows the last dot of its last
// component) by "stg4" and returns the first of "<name>_999" down to
// "<name>_000" that exists, as a stored name in the form of `base`.
std::optional<std::string> FindStageFile(std::string_view base, ePathTrust trust = ePathTrust::GameData);

// False only for a damaged file: a stage of version 174 or later that does
// not end with the closing value. Then "ステージファイル %s が破損しています！"
// is shown and the program is asked to close. A file that cannot be opened
// passes (its load reports it).
bool CheckStageFile(std::string_view path, ePathTrust trust = ePathTrust::GameData);

enum class eStageLoad {
    Loaded,
    NotFound,  // no such file (or no revision of it): "ステージファイル %s が読み込めません！"
    Damaged,   // refused by CheckStageFile, which already told the player
    Failed,    // the file does not hold a stage: "ステージファイル %s の読み込みに失敗しました！"
    Quit,      // the program is closing; the wait ended early
};

struct cStageLoadResult {
    eStageLoad status = eStageLoad::NotFound;
    std::string path;   // the stored name that was read (with its revision)
    std::string error;  // why a load failed
};

// Called while the loader thread works; returns false when the program is
// quitting, which ends the wait.
using StageLoadWait = std::function<bool()>;

// Resolves `path` (with FindStageFile when `find`), checks it, reads it with
// `context` on thLoad while `whileWaiting` runs on the calling thread, and
// copies the stage into `target` only when it was read whole. 1 on success.
int LoadStage(std::string_view path, bool find, cStageData& target, const cLoadContext& context,
              const StageLoadWait& whileWaiting = {}, cStageLoadResult* result = nullptr,
              ePathTrust trust = ePathTrust::GameData);
