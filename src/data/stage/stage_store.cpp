/*
 * Loads a stage for play, restarts its working copy from it, and turns load results and a missing
 * hero start into the messages shown to the player.
 */
#include "data/stage/stage_store.h"

#include "core/close_request.h"
#include "core/error_box.h"
#include "core/log.h"
#include "text/sjis_text.h"

int LoadStageForPlay(cStageRecords& stages, std::string_view path, bool find, const cLoadContext& context,
                     const StageLoadWait& whileWaiting, cStageLoadResult* result, ePathTrust trust) {
    // The load goes into the pristine copy. The working copy is overwritten only after the load
    // succeeds, and the result is reported as 1 or 0 rather than as a bool.
    if (!LoadStage(path, find, stages.pristine, context, whileWaiting, result, trust)) return 0;
    stages.RestoreWorking();
    return 1;
}

std::string StageLoadMessage(const cStageLoadResult& result) {
    const std::string path = ToUtf8Lenient(result.path);
    switch (result.status) {
        case eStageLoad::NotFound: return FormatText("ステージファイル %s が読み込めません！", path.c_str());
        case eStageLoad::Failed: return FormatText("ステージファイル %s の読み込みに失敗しました！", path.c_str());
        // Every other status yields an empty message.
        default: return {};
    }
}

bool CheckHeroStart(const cStageData& stage) {
    if (stage.HeroStartIndex() >= 0) return true;
    ReportError("主人公が配置されていないのでプレイできません！");
    PostCloseRequest();
    return false;
}
