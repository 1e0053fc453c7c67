#include "app/scenes/title_requests.h"

#include "app/frame/scene.h"
#include "app/frame/scene_manager.h"
#include "app/play/play_start.h"
#include "core/checked_index.h"
#include "core/close_request.h"
#include "core/error_box.h"
#include "core/log.h"
#include "core/requests.h"
#include "core/runtime.h"
#include "data/data_version.h"
#include "data/stage/stage_data.h"
#include "data/stage/stage_store.h"
#include "data/system_data.h"
#include "data/user/play_data.h"
#include "data/user/replay_file.h"
#include "text/sjis_text.h"

namespace {

// The title's game modes that lead to the stage through a file.
constexpr int kFreeGameMode = 3, kReplayGameMode = 4;
constexpr int kFreePlayKind = 2, kReplayPlayKind = 3;

// The stage of a file named on the command line: the file itself when it
// exists, else its newest revision.
bool StartNamedFreePlay(const std::string& path) {
    bool exact = GamePathExists(path, ePathTrust::Player);
    return StartFreePlay(path, !exact, ePathTrust::Player);
}

}  // namespace

void SetTitleGameMode(int gameMode, int playKind) {
    cSceneManager& sm = SceneManager();
    sm.m_nGameMode = gameMode;
    sm.m_nPlayKind = playKind;
    sm.m_bRankingOn = At(Runtime().pSystemData->m_PlayModes, playKind).m_bRanking != 0;
    sm.m_bDirectStart = 0;
}

cFileDialogSetup StageFileDialogSetup() {
    cFileDialogSetup s;
    s.titleUtf8 = kFreePlayDialogTitle;
    s.folder = kFreePlayDialogFolder;
    s.filterUtf8 = kFreePlayDialogFilter;
    s.patterns = std::string("*.") + kFreePlayDialogPattern;
    s.order = eFileOrder::ByName;
    return s;
}

cFileDialogSetup ReplayFileDialogSetup() {
    cFileDialogSetup s;
    s.titleUtf8 = "リプレイファイルの選択";
    s.folder = "user_data\\rpl4";
    s.filterUtf8 = "ReplayFile ( *.rpl4_* )";
    s.patterns = "*.rpl4_*";
    s.order = eFileOrder::NewestFirst;
    return s;
}

bool LoadReplayForPlay(const std::string& path, ePathTrust trust) {
    cRuntime& rt = Runtime();
    // Everything is read into copies first, so that a file that fails
    // halfway leaves the game as it was. A replay older than version 173
    // carries no play record: the current one stays.
    auto stage = std::make_shared<cStageData>();
    cReplayData recording;
    cPlayData progress = *rt.pPlayData;
    eUserFileLoad result = LoadReplayFile(path, *stage, recording, progress, trust);
    if (result != eUserFileLoad::Loaded) {
        ReportError("リプレイファイル %s が読み込めません！", ToUtf8Lenient(path).c_str());
        return false;
    }
    if (!CheckHeroStart(*stage)) return false;
    PristineStage() = *stage;
    RestoreWorkingStage();
    if (!rt.pReplay[0]) rt.pReplay[0] = std::make_shared<cReplayData>();
    *rt.pReplay[0] = std::move(recording);
    *rt.pPlayData = std::move(progress);
    // Where the replay came from, as a free play remembers its file.
    cPlaySession& session = PlaySession();
    session.m_strFilePath = path;
    session.m_bVersioned = false;
    session.m_Trust = ePathTrust::Player;
    return true;
}

void InstallTitleFileRequests() {
    SetRequestHandler(UM_OPENSTAGE, [](long, long) {
        std::string path = RunFileDialog(StageFileDialogSetup());
        if (path.empty()) return 0;
        return StartFreePlay(path, false, ePathTrust::GameData) ? 1 : 0;
    });
    SetRequestHandler(UM_OPENREPLAY, [](long, long) {
        std::string path = RunFileDialog(ReplayFileDialogSetup());
        if (path.empty()) return 0;
        return LoadReplayForPlay(path, ePathTrust::GameData) ? 1 : 0;
    });
}

bool StartFromCommandLine(const std::string& freeStage, const std::string& replay) {
    cSceneManager& sm = SceneManager();
    if (sm.m_nScene == SCENE_STAGE) return true;  // the original's stage argument came first
    bool started = false;
    int closeRequests = CloseRequestCount();
    if (!replay.empty()) {
        SetTitleGameMode(kReplayGameMode, kReplayPlayKind);
        started = LoadReplayForPlay(replay, ePathTrust::Player);
    } else if (!freeStage.empty()) {
        SetTitleGameMode(kFreeGameMode, kFreePlayKind);
        started = StartNamedFreePlay(freeStage);
    } else {
        return true;
    }
    if (started) {
        TraceLog("Scene -> %d (%s)", SCENE_STAGE, replay.empty() ? "--free" : "--replay");
        sm.m_nScene = SCENE_STAGE;
        sm.m_nPrevScene = SCENE_TITLE;
        return true;
    }
    // A damaged stage or one without a hero closes the program, as at the
    // title; any other failure was told and the title follows.
    sm.m_nGameMode = 0;
    sm.m_nPlayKind = 0;
    return CloseRequestCount() == closeRequests;
}
