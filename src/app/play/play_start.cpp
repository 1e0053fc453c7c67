#include "app/play/play_start.h"

#include "app/frame/game_audio.h"
#include "app/frame/runtime.h"
#include "app/frame/scene.h"
#include "app/frame/scene_manager.h"
#include "app/play/play_session.h"
#include "core/checked_index.h"
#include "core/error_box.h"
#include "core/log.h"
#include "data/stage/stage_file.h"
#include "data/stage/stage_store.h"
#include "data/system_data.h"
#include "data/user/play_data.h"
#include "data/world_map.h"
#include "text/sjis_text.h"

namespace {

constexpr const char* kStageFolder = "data\\stg4\\";

std::string FoldAscii(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// The free-play base name: the extension becomes "stg4", the revision is
// the highest that exists.
std::string VersionedBase(const std::string& path) {
    std::string base = path;
    size_t dot = base.find_last_of('.');
    size_t sep = base.find_last_of("\\/");
    if (dot != std::string::npos && (sep == std::string::npos || dot > sep)) base.resize(dot);
    return base + ".stg4";
}

int32_t Setting(const std::vector<int32_t>& list, int kind) { return InRange(list, kind) ? At(list, kind) : 0; }

// Lives at the start of a game of `kind`: unlimited or the kind's setting,
// with one of them already in use.
void GiveLives(const cSystemData& sys, cPlayData& play, int kind, bool forceUnlimited) {
    if (forceUnlimited || Setting(sys.m_UnlimitedLives, kind) != 0) {
        play.m_nLivesAtStart = play.m_nLives = UNLIMITED_LIVES;
        return;
    }
    play.m_nLivesAtStart = Setting(sys.m_Lives, kind);
    play.m_nLives = play.m_nLivesAtStart - 1;
}

// "ステージファイル %s が読み込めません！" for a stage that did not load,
// unless its load already told the player (damaged) or the program closes.
void TellUnreadable(const cStageLoadResult& result, const std::string& name) {
    if (result.status == eStageLoad::Damaged || result.status == eStageLoad::Quit) return;
    std::string shown = ToUtf8Lenient(result.path.empty() ? name : result.path);
    ErrorBox(FormatText("ステージファイル %s が読み込めません！", shown.c_str()));
}

}  // namespace

bool IsStoredStageNameAllowed(std::string_view storedName) {
    std::vector<std::string> parts = SplitGamePath(storedName);
    // Relative, every part a name: nothing that climbs out of the game
    // folder, starts at a root or names a drive.
    bool ok = !parts.empty();
    for (const std::string& part : parts)
        if (part.empty() || part == "." || part == ".." || part.find(':') != std::string::npos) ok = false;
    if (!ok) ReportLog("refused a stage name outside the game folder: %s", ToUtf8Lenient(storedName).c_str());
    return ok;
}

std::string StoredStageBase(std::string_view storedName) {
    std::string base = VersionedBase(std::string(storedName));
    if (SplitGamePath(storedName).size() != 1 || FindStageFile(base, ePathTrust::GameData)) return base;
    // A name without a folder that is not found as given is a name in the stage folder.
    return VersionedBase(std::string(kStageFolder) + std::string(storedName));
}

bool IsFreePlayStageFileName(std::string_view name) {
    size_t dot = name.find_last_of('.');
    size_t sep = name.find_last_of("\\/");
    if (dot == std::string_view::npos || (sep != std::string_view::npos && sep > dot)) return false;
    return FoldAscii(std::string(name.substr(dot + 1, 5))) == "stg4_";
}

cNextPart NextPartPathOf(std::string_view stageKey, bool multiPart, int n, bool free) {
    cNextPart next;
    if (!multiPart || n == 0) return next;
    std::string stem(stageKey);
    if (!stem.empty() && stem.back() == '.') stem.pop_back();
    std::string name = FormatText("%s-%d.%s", stem.c_str(), n, STAGE_EXTENSION);
    // A free stage may be anywhere the player opened it; stages named by the
    // project stay in its stage folder.
    if (!free && !IsStoredStageNameAllowed(name)) {
        next.path = name;
        return next;
    }
    std::optional<std::string> found = FindStageFile(name, free ? ePathTrust::Player : ePathTrust::GameData);
    next.path = found.value_or(name);
    next.bExists = found.has_value();
    return next;
}

cNextPart NextPartPath(const cRuntime& rt, int n) {
    const cPlayData& play = rt.Play();
    return NextPartPathOf(play.m_strStageKey, play.m_bMultiPart != 0, n, rt.Session().m_nGameMode == 3);
}

void StartStoryFromBeginning(cRuntime& rt) {
    const cSystemData& sys = rt.System();
    rt.Play().NewGame(Setting(sys.m_Lives, PLAY_STORY), Setting(sys.m_UnlimitedLives, PLAY_STORY) != 0);
}

bool LoadPointStage(cRuntime& rt, const cWorldMapPosItemData& entry, std::string& loadedPath) {
    loadedPath.clear();
    cStageLoadResult result;
    result.path = entry.m_strFile;
    if (!IsStoredStageNameAllowed(entry.m_strFile)) {
        TellUnreadable(result, entry.m_strFile);
        return false;
    }
    if (!LoadStageForPlay(rt.Stages(), StoredStageBase(entry.m_strFile), true, rt.PlayLoadContext(), {}, &result)) {
        TellUnreadable(result, entry.m_strFile);
        return false;
    }
    if (!CheckHeroStart(rt.Stages().pristine)) return false;
    loadedPath = result.path;
    return true;
}

void StartStage(cRuntime& rt, const std::string& loadedPath, int point, int entry) {
    cPlayData& play = rt.Play();
    const cSystemData& sys = rt.System();
    play.SetStagePath(loadedPath);
    play.m_nStage = 0;
    if (rt.pWorldMap && InRange(rt.pWorldMap->m_Points, point)) {
        const cWorldMapPosData& p = At(rt.pWorldMap->m_Points, point);
        if (InRange(p.m_Items, entry)) play.m_nStage = At(p.m_Items, entry).m_nStage;
    }
    play.m_nSubStage = 1;
    bool unlimited = Setting(sys.m_UnlimitedLives, PLAY_STORY) != 0;
    if (sys.m_bStoryCarryLives != 0) {
        play.m_nLivesAtStart = unlimited ? UNLIMITED_LIVES : play.m_nLives + 1;
    } else {
        play.m_nLivesAtStart = Setting(sys.m_Lives, PLAY_STORY);
    }
    // Carried lives stay unlimited once unlimited; 999999 + 1 would be a count.
    if (play.m_nLives == UNLIMITED_LIVES && sys.m_bStoryCarryLives != 0) play.m_nLivesAtStart = UNLIMITED_LIVES;
    play.m_nEnteredPoint = point;
    play.m_nEnteredEntry = entry;
}

bool StartChallengeStage(cRuntime& rt, int row) {
    cPlayData& play = rt.Play();
    std::string name = ChallengeStageName(row + 1);
    cStageLoadResult result;
    result.path = name;
    bool loaded =
        IsStoredStageNameAllowed(name) && LoadStageForPlay(rt.Stages(), name, true, rt.PlayLoadContext(), {}, &result);
    if (!loaded) {
        RequestSound(rt, 3);
        TellUnreadable(result, name);
        return false;
    }
    if (!CheckHeroStart(rt.Stages().pristine)) return false;
    RequestSound(rt, 1);
    cPlaySession& session = rt.Session();
    session.m_nPlayKind = PLAY_CHALLENGE;
    session.m_nGameMode = 2;
    play.SetStagePath(result.path);
    play.m_nStage = row + 1;
    play.m_nSubStage = 1;
    GiveLives(rt.System(), play, PLAY_CHALLENGE, false);
    play.m_nEnteredPoint = play.m_nEnteredEntry = -1;
    return true;
}

bool StartFreePlay(cRuntime& rt, const std::string& path, bool versioned, ePathTrust trust) {
    cPlayData& play = rt.Play();
    const cSystemData& sys = rt.System();
    cPlaySession& session = rt.Session();

    play.NewGame(Setting(sys.m_Lives, PLAY_FREE), false);

    std::string name = versioned ? VersionedBase(path) : path;
    cStageLoadResult result;
    if (!versioned && !IsFreePlayStageFileName(name)) {
        // A replay (or anything else) is no stage file: its end fails the
        // damage check, which would close the program. Tell and stay.
        ReportLog("free play of %s refused: not a stage file", ToUtf8Lenient(name).c_str());
        result.status = eStageLoad::Failed;
        result.path = name;
        ErrorBox(StageLoadMessage(result));
        return false;
    }
    if (!LoadStageForPlay(rt.Stages(), name, versioned, rt.PlayLoadContext(), {}, &result, trust)) {
        std::string message = StageLoadMessage(result);
        if (!message.empty()) ErrorBox(message);
        return false;
    }
    if (!CheckHeroStart(rt.Stages().pristine)) return false;

    play.m_nStage = 1;
    play.m_nSubStage = 1;
    GiveLives(sys, play, PLAY_FREE, session.m_bDirectStart != 0);
    play.SetStagePath(result.path.empty() ? name : result.path);
    session.m_strFilePath = path;
    session.m_bVersioned = versioned;
    session.m_Trust = trust;
    return true;
}

bool RestartFreePlay(cRuntime& rt) {
    // A copy: StartFreePlay writes the session it reads from.
    cPlaySession session = rt.Session();
    if (session.m_strFilePath.empty()) return false;
    if (!StartFreePlay(rt, session.m_strFilePath, session.m_bVersioned, session.m_Trust)) return false;
    if (session.m_bDirectStart != 0) rt.Play().m_bMultiPart = 0;
    return true;
}

bool StartDirectFreePlay(cRuntime& rt, std::string& freeStage) {
    std::string base = VersionedBase(freeStage);
    if (!FindStageFile(base, ePathTrust::Player)) {
        ReportLog("「%s」の読み込みに失敗しました！", freeStage.c_str());
        freeStage.clear();
        return true;
    }
    cPlaySession& session = rt.Session();
    session.m_bDirectStart = 1;
    if (!StartFreePlay(rt, freeStage, true, ePathTrust::Player)) return false;
    // A test play repeats its one stage, whatever its name says.
    rt.Play().m_bMultiPart = 0;
    session.m_nPlayKind = PLAY_FREE;
    session.m_bRankingOn = 1;
    session.m_nGameMode = 3;
    cSceneManager& sm = rt.Scenes();
    sm.m_nScene = SCENE_STAGE;
    sm.m_nPrevScene = SCENE_TITLE;
    return true;
}
