#include "data/stage/stage_store.h"

#include <memory>

#include "core/runtime.h"
#include "data/stage/stage_data.h"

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
