// The stage records of a game: the stage as read from its file (every
// restart begins from it) and the working copy that play may change (the
// background command, palette changes). The runtime holds one pair.
#pragma once

#include <string>
#include <string_view>

#include "data/stage/stage_data.h"
#include "data/stage/stage_file.h"

struct cStageRecords {
    cStageData pristine;
    cStageData working;

    // The working copy becomes the pristine stage again (a restart or retry).
    void RestoreWorking() { working = pristine; }
};

// The message a caller shows for a stage that did not load: "ステージファイル
// %s が読み込めません！" when there was nothing to read, "ステージファイル %s
// の読み込みに失敗しました！" when the file does not hold a stage; "" for a
// loaded stage, a damaged one (already told) and a load ended by closing.
std::string StageLoadMessage(const cStageLoadResult& result);

// Play needs a hero start among the placed characters. Without one:
// "主人公が配置されていないのでプレイできません！" and the program is asked to
// close; false.
bool CheckHeroStart(const cStageData& stage);

// Reads a stage for play (LoadStage into the pristine record, on the loader
// thread) and starts the working copy from it. Nothing changes on failure.
int LoadStageForPlay(cStageRecords& stages, std::string_view path, bool find, const cLoadContext& context,
                     const StageLoadWait& whileWaiting = {}, cStageLoadResult* result = nullptr,
                     ePathTrust trust = ePathTrust::GameData);
