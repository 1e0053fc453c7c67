/*
 * Starts free play or replay playback from a file chosen in a dialog or named on the command line.
 * The dialog handlers and the command-line start share StartChosenFreePlay and LoadReplayForPlay,
 * and SetTitleGameMode fills the session before either load runs. A replay file picked in the
 * free-play dialog switches the session to the replay's mode. StartFromCommandLine sets the scene
 * manager directly to the stage scene, with the title as the previous scene.
 */
#include "app/scenes/title_requests.h"

#include "app/frame/runtime.h"
#include "app/frame/scene.h"
#include "app/frame/scene_manager.h"
#include "app/play/play_session.h"
#include "app/play/play_start.h"
#include "app/play/replay_services.h"
#include "core/checked_index.h"
#include "core/close_request.h"
#include "core/error_box.h"
#include "core/log.h"
#include "core/requests.h"
#include "data/data_version.h"
#include "data/stage/stage_data.h"
#include "data/stage/stage_store.h"
#include "data/system_data.h"
#include "data/user/play_data.h"
#include "data/user/replay_file.h"
#include "text/sjis_text.h"

namespace {

// The title's free play.
constexpr int kFreeGameMode = 3, kFreePlayKind = 2;

// The stage of a file named on the command line: the file itself when it
// exists, else its newest revision.
bool StartNamedFreePlay(cRuntime& rt, const std::string& path) {
    // A path that exists is loaded as given; a missing one sets versioned, so the load looks for
    // the file's newest revision instead.
    bool exact = GamePathExists(path, ePathTrust::Player);
    return StartChosenFreePlay(rt, path, !exact, ePathTrust::Player);
}

}  // namespace

void SetTitleGameMode(cRuntime& rt, int gameMode, int playKind) {
    cPlaySession& session = rt.Session();
    session.m_nGameMode = gameMode;
    session.m_nPlayKind = playKind;
    session.m_bRankingOn = At(rt.System().m_PlayModes, playKind).m_bRanking != 0;
    session.m_bDirectStart = 0;
}

cFileDialogSetup StageFileDialogSetup() {
    cFileDialogSetup s;
    s.titleUtf8 = kFreePlayDialogTitle;
    s.folder = kFreePlayDialogFolder;
    s.filterUtf8 = kFreePlayDialogFilter;
    s.patterns = kFreePlayDialogPatterns;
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

bool StartChosenFreePlay(cRuntime& rt, const std::string& path, bool versioned, ePathTrust trust) {
    // Files are told apart by name only. A non-replay name goes to free play; a replay name first
    // switches the session to replay mode, which overrides the free-play mode the title had set.
    if (!IsReplayFileName(path)) return StartFreePlay(rt, path, versioned, trust);
    SetTitleGameMode(rt, REPLAY_GAME_MODE, REPLAY_PLAY_KIND);
    return LoadReplayForPlay(rt, path, trust);
}

void InstallTitleFileRequests(cRuntime& rt) {
    // Both handlers hold rt by reference, so the runtime must outlive them. An empty path means
    // the dialog was cancelled: the handler answers 0 and leaves the session untouched.
    SetRequestHandler(UM_OPENSTAGE, [&rt](long, long) {
        std::string path = RunFileDialog(StageFileDialogSetup());
        if (path.empty()) return 0;
        // Files chosen in a dialog load with game-data trust, while command-line paths load with
        // player trust.
        return StartChosenFreePlay(rt, path, false, ePathTrust::GameData) ? 1 : 0;
    });
    SetRequestHandler(UM_OPENREPLAY, [&rt](long, long) {
        std::string path = RunFileDialog(ReplayFileDialogSetup());
        if (path.empty()) return 0;
        return LoadReplayForPlay(rt, path, ePathTrust::GameData) ? 1 : 0;
    });
}

bool StartFromCommandLine(cRuntime& rt, const std::string& freeStage, const std::string& replay) {
    cSceneManager& sm = rt.Scenes();
    if (sm.m_nScene == SCENE_STAGE) return true;  // a stage file named alone came first
    bool started = false;
    // The count is taken before the load so the end can tell whether the failed load itself asked
    // the program to close.
    int closeRequests = CloseRequestCount();
    if (!replay.empty()) {
        SetTitleGameMode(rt, REPLAY_GAME_MODE, REPLAY_PLAY_KIND);
        started = LoadReplayForPlay(rt, replay, ePathTrust::Player);
    } else if (!freeStage.empty()) {
        SetTitleGameMode(rt, kFreeGameMode, kFreePlayKind);
        started = StartNamedFreePlay(rt, freeStage);
    } else {
        // When neither option is given there is nothing to start, and the title follows as usual.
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
    rt.Session().m_nGameMode = 0;
    rt.Session().m_nPlayKind = 0;
    // One more close request than before means the failed load is closing the program; any other
    // failure returns true.
    return CloseRequestCount() == closeRequests;
}
