#include "app/play/replay_services.h"

#include <memory>
#include <utility>
#include <vector>

#include "app/frame/runtime.h"
#include "app/play/play_session.h"
#include "core/error_box.h"
#include "core/log.h"
#include "data/file_kinds.h"
#include "data/stage/stage_data.h"
#include "data/stage/stage_store.h"
#include "data/system_data.h"
#include "data/user/play_data.h"
#include "data/user/replay_data.h"
#include "data/user/replay_file.h"
#include "data/user/user_file_names.h"
#include "host/host.h"
#include "stage/world/stage_context.h"
#include "text/sjis_text.h"

namespace {

bool ValidBuffer(int buffer) { return buffer >= 0 && buffer < REPLAY_BUFFERS; }

}  // namespace

bool PlayingReplay(const cRuntime& rt) {
    return rt.pPlaySession && rt.pPlaySession->m_nGameMode == REPLAY_GAME_MODE && rt.pReplay[0];
}

bool RecordingReplays(const cRuntime& rt) {
    if (!rt.pPlaySession || rt.pPlaySession->m_nGameMode == REPLAY_GAME_MODE) return false;
    return rt.pSystemData && rt.pSystemData->m_bReplay != 0;
}

cReplayData& ReplayRecording(cRuntime& rt, int buffer) {
    auto& slot = rt.pReplay[ValidBuffer(buffer) ? buffer : 0];
    if (!slot) slot = std::make_shared<cReplayData>();
    return *slot;
}

cReplayAttempt& ReplayAttempt(cRuntime& rt, int buffer) {
    auto& slot = rt.pReplayAttempt[ValidBuffer(buffer) ? buffer : 0];
    if (!slot) slot = std::make_shared<cReplayAttempt>();
    return *slot;
}

cPlayData& ReplayStart(cRuntime& rt, int buffer) { return ReplayAttempt(rt, buffer).start; }

bool HasReplayRecording(const cRuntime& rt, int buffer) {
    return ValidBuffer(buffer) && rt.pReplay[buffer] && !rt.pReplay[buffer]->Empty() && rt.pReplayAttempt[buffer] &&
           rt.pReplayAttempt[buffer]->stage;
}

void ClearReplayRecordings(cRuntime& rt) {
    for (int b = 0; b < REPLAY_BUFFERS; ++b) {
        if (rt.pReplay[b]) rt.pReplay[b]->Reset();
        if (rt.pReplayAttempt[b]) *rt.pReplayAttempt[b] = cReplayAttempt();
    }
}

void StartReplayAttempt(cRuntime& rt, cSetStageOptions& o) {
    if (PlayingReplay(rt)) {
        cReplayData& replay = *rt.pReplay[0];
        replay.ResetPlayback();
        o.seed = static_cast<uint32_t>(replay.m_nSeed);
        o.pReplaySnapshot = &ReplayStart(rt, 0);
        return;
    }
    if (!RecordingReplays(rt)) return;
    // The attempt that ends becomes the previous one; the previous one's
    // storage takes the new attempt.
    for (int b = 0; b < REPLAY_BUFFERS; ++b) {
        ReplayRecording(rt, b);
        ReplayAttempt(rt, b);
    }
    std::swap(rt.pReplay[0], rt.pReplay[1]);
    std::swap(rt.pReplayAttempt[0], rt.pReplayAttempt[1]);
    cReplayData& current = ReplayRecording(rt, 0);
    current.Reset();
    host::Host* h = host::TryGet();
    current.m_nSeed = static_cast<int32_t>(h ? h->NowMs() : 0);
    o.seed = static_cast<uint32_t>(current.m_nSeed);
    cReplayAttempt& attempt = ReplayAttempt(rt, 0);
    o.pAttemptStart = &attempt.start;
    // The stage as loaded for this attempt (commands change only the working
    // copy), so that the attempt can still be saved once another stage plays.
    attempt.stage = std::make_shared<const cStageData>(rt.Stages().pristine);
}

void RecordReplayFrame(cRuntime& rt, uint16_t directions, uint16_t buttons) {
    if (RecordingReplays(rt)) ReplayRecording(rt, 0).Record(directions, buttons);
}

bool PlayBackReplayFrame(cRuntime& rt, uint16_t& directions, uint16_t& buttons) {
    if (!PlayingReplay(rt)) return true;
    return rt.pReplay[0]->PlayBack(directions, buttons);
}

bool IsReplayFileName(std::string_view name) { return MatchFileSuffix(name, ".rpl4_", 3) != 0; }

bool LoadReplayForPlay(cRuntime& rt, const std::string& path, ePathTrust trust) {
    // Everything is read into copies first, so that a file that fails
    // halfway leaves the game as it was. A replay older than version 173
    // carries no play record: the current one stays.
    auto stage = std::make_shared<cStageData>();
    cReplayData recording;
    cPlayData progress = rt.Play();
    const eUserFileLoad result = LoadReplayFile(path, *stage, recording, progress, trust, rt.PlayLoadContext());
    if (result != eUserFileLoad::Loaded) {
        ReportError(kReplayUnreadable, ToUtf8Lenient(path).c_str());
        return false;
    }
    if (recording.Frames() <= 0) {
        // Nothing to play: the stage would only start again and again.
        ReportLog("%s: the replay holds no frame", ToUtf8Lenient(path).c_str());
        ReportError(kReplayUnreadable, ToUtf8Lenient(path).c_str());
        return false;
    }
    if (stage->HeroStartIndex() < 0) {
        // Another player's file: told, and the game stays where it is.
        ReportError("主人公が配置されていないのでプレイできません！");
        return false;
    }
    rt.Stages().pristine = std::move(*stage);
    rt.Stages().RestoreWorking();
    ClearReplayRecordings(rt);
    ReplayRecording(rt, 0) = std::move(recording);
    ReplayStart(rt, 0) = progress;
    rt.Play() = std::move(progress);
    // Where the replay came from, as a free play remembers its file.
    cPlaySession& session = rt.Session();
    session.m_strFilePath = path;
    session.m_bVersioned = false;
    session.m_Trust = ePathTrust::Player;
    return true;
}

std::string ProposedReplayName(cRuntime& rt, int buffer) {
    std::string key = ReplayStart(rt, buffer).m_strStageKey;
    if (key.empty() && rt.pPlayData) key = rt.pPlayData->m_strStageKey;
    // The key's file name alone (a stage the player opened may carry a
    // folder of any form).
    const std::vector<std::string> parts = SplitGamePath(key);
    if (parts.empty()) return {};
    return ProposeReplayFileName(parts.back(),
                                 [](const std::string& name) { return GamePathExists(name, ePathTrust::Player); });
}

bool WriteReplay(cRuntime& rt, int buffer, const std::string& gamePath) {
    if (!HasReplayRecording(rt, buffer)) return false;
    cReplayAttempt& attempt = ReplayAttempt(rt, buffer);
    // The writer takes a record it may fix up for saving: a copy of the stage.
    cStageData stage = *attempt.stage;
    return SaveReplayFile(gamePath, stage, ReplayRecording(rt, buffer), attempt.start, rt.PlaySaveRules());
}
