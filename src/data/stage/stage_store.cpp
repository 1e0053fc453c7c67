#include "data/stage/stage_store.h"

#include <memory>

#include "core/close_request.h"
#include "core/error_box.h"
#include "core/log.h"
#include "core/runtime.h"
#include "data/stage/stage_data.h"
#include "text/sjis_text.h"

namespace {

cStageData& Ensure(std::shared_ptr<cStageData>& slot) {
    if (!slot) slot = std::make_shared<cStageData>();
    return *slot;
}

}  // namespace

cStageData& PristineStage() { return Ensure(Runtime().pStageData); }
cStageData& WorkingStage() { return Ensure(Runtime().pStageWork); }

void RestoreWorkingStage() { WorkingStage() = PristineStage(); }

int LoadStageForPlay(std::string_view path, bool find, const StageLoadWait& whileWaiting, cStageLoadResult* result,
                     ePathTrust trust) {
    if (!LoadStage(path, find, PristineStage(), whileWaiting, result, trust)) return 0;
    RestoreWorkingStage();
    return 1;
}

std::string StageLoadMessage(const cStageLoadResult& result) {
    const std::string path = ToUtf8Lenient(result.path);
    switch (result.status) {
        case eStageLoad::NotFound: return FormatText("ステージファイル %s が読み込めません！", path.c_str());
        case eStageLoad::Failed: return FormatText("ステージファイル %s の読み込みに失敗しました！", path.c_str());
        default: return {};
    }
}

bool CheckHeroStart(const cStageData& stage) {
    if (stage.HeroStartIndex() >= 0) return true;
    ReportError("主人公が配置されていないのでプレイできません！");
    PostCloseRequest();
    return false;
}
