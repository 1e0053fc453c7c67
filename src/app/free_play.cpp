/*
 * Starts free play of one stage file. StartFreePlay resets the play record, loads the stage,
 * requires a hero start and then sets stage 1, sub-stage 1 and the stage path. StartDirectFreePlay
 * does the same at start-up for a stage named there, then points the scene manager straight at the
 * stage scene with the title as the previous scene.
 */
#include "app/free_play.h"

#include "app/scene.h"
#include "app/scene_manager.h"
#include "core/checked_index.h"
#include "core/log.h"
#include "core/runtime.h"
#include "data/stage/stage_file.h"
#include "data/stage/stage_store.h"
#include "data/system_data.h"
#include "data/user/play_data.h"
#include "core/error_box.h"

namespace {

// The free-play base name: the extension becomes "stg4", the revision is
// the highest that exists.
std::string VersionedBase(const std::string& path) {
    std::string base = path;
    size_t dot = base.find_last_of('.');
    size_t sep = base.find_last_of("\\/");
    // Only a dot after the last separator is an extension: "a.b\stage" becomes "a.b\stage.stg4",
    // while "x.dat" becomes "x.stg4".
    if (dot != std::string::npos && (sep == std::string::npos || dot > sep)) base.resize(dot);
    return base + ".stg4";
}

}  // namespace

bool StartFreePlay(const std::string& path, bool versioned, ePathTrust trust) {
    cRuntime& rt = Runtime();
    cPlayData& play = *rt.pPlayData;
    const cSystemData& sys = *rt.pSystemData;
    cSceneManager& sm = SceneManager();

    // A direct start always gets unlimited lives, whatever the system data says.
    bool unlimited = sm.m_bDirectStart || At(sys.m_UnlimitedLives, PLAY_FREE) != 0;
    play.NewGame(At(sys.m_Lives, PLAY_FREE), unlimited);

    std::string name = versioned ? VersionedBase(path) : path;
    cStageLoadResult result;
    if (!LoadStageForPlay(name, versioned, {}, &result, trust)) {
        std::string message = StageLoadMessage(result);
        // An empty message shows no box; the function still returns false.
        if (!message.empty()) ErrorBox(message);
        return false;
    }
    // A stage without a hero start fails here with no message of its own.
    if (!CheckHeroStart(PristineStage())) return false;

    play.m_nStage = 1;
    play.m_nSubStage = 1;
    // When the load reports no path, the requested name is kept.
    play.SetStagePath(result.path.empty() ? name : result.path);
    return true;
}

bool StartDirectFreePlay(std::string& freeStage) {
    std::string base = VersionedBase(freeStage);
    if (!FindStageFile(base, ePathTrust::Player)) {
        ReportLog("「%s」の読み込みに失敗しました！", freeStage.c_str());
        freeStage.clear();
        // True with the name cleared, so start-up goes on as if no stage had been named.
        return true;
    }
    cSceneManager& sm = SceneManager();
    // This is set before StartFreePlay because StartFreePlay reads it to decide on unlimited
    // lives.
    sm.m_bDirectStart = 1;
    if (!StartFreePlay(freeStage, true, ePathTrust::Player)) return false;
    Runtime().pPlayData->m_bMultiPart = 0;
    sm.m_nPlayKind = 2;
    sm.m_bRankingOn = 1;
    sm.m_nGameMode = 3;
    // The scene is set directly with no fade, so the next Frame's Switch creates the stage scene.
    sm.m_nScene = SCENE_STAGE;
    sm.m_nPrevScene = SCENE_TITLE;
    return true;
}
