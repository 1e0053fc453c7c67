// The player's files under fuzzing, with what the generic data-file target
// cannot do: small stand-ins for the character and stage records that saves
// and replays embed (so the fuzzer reaches the play record and recording
// behind them), and the operations the game runs on a loaded file: replay
// playback to its end, ranking positions and insertion, flag and variable
// access, the project's limits.
//
// Each input is tried as every kind of the player; what loads must save, load
// again to the same bytes and survive the JSON form unchanged.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "data/file_kinds.h"
#include "data/user/embedded_records.h"
#include "data/user/replay_file.h"
#include "data/user/user_files.h"
#include "record_json.h"
#include "user_stand_ins.h"

namespace {

[[noreturn]] void Broken(const char* kind, const char* what, const std::string& detail) {
    std::fprintf(stderr, "%s: %s\n%s\n", kind, what, detail.c_str());
    std::abort();
}

std::vector<uint8_t> Saved(cDataFileContent& content) {
    cDataWriter w(content.HasVersionHeader());
    SaveDataContent(w, content);
    return w.Bytes();
}

bool Load(const std::vector<uint8_t>& bytes, cDataFileContent& content, bool asRuntime) {
    cDataReader r;
    cLoadContext context;
    context.bRemoveCR = asRuntime;
    r.SetContext(context);
    r.SetFixUps(asRuntime);
    return r.OpenMemory(bytes, "input", content.HasVersionHeader()) && LoadDataContent(r, content);
}

void CheckSaveAndJson(const cFileKind& kind, cDataFileContent& content, bool asRuntime) {
    std::vector<uint8_t> first = Saved(content);
    auto again = kind.create();
    if (!Load(first, *again, asRuntime)) Broken(kind.name.c_str(), "what it saved does not load", "");
    if (Saved(*again) != first) Broken(kind.name.c_str(), "saving again changes the bytes", "");
    qvdata::Json json = qvdata::Json::object();
    qvdata::ContentToJson(*again, json);
    auto fromJson = kind.create();
    try {
        qvdata::ContentFromJson(json, *fromJson, "", {});
    } catch (const std::exception& e) {
        Broken(kind.name.c_str(), "its JSON form is refused", e.what());
    }
    if (Saved(*fromJson) != first) Broken(kind.name.c_str(), "the JSON form changes the bytes", "");
}

void ExercisePlay(cPlayData& play) {
    for (int i : {-1, 0, 999, 1000, 255, 256}) {
        play.SetFlag(i, play.Flag(i) + 1);
        play.SetVariable(i, play.Variable(i) - 1);
    }
    for (int kind = -1; kind <= CARRY_KIND_COUNT; ++kind) play.SetStored(kind, !play.IsStored(kind));
    play.RecordBestScore(play.m_strStageKey, play.m_nTotalScore);
    play.TakeStageStartSnapshot();
    play.RestoreStageStart(true, true);
    play.m_Limits = cPlayDataLimits{true, 20, 15, 9, 7, 40};
    play.ApplyLimits();
    if (play.m_vecChallenge.size() != 40) std::abort();
}

void ExerciseRanking(cRankingData& ranking) {
    for (cRankingTable& table : ranking.m_vecTables) {
        for (int32_t value : {INT32_MIN, -1, 0, 1, INT32_MAX}) {
            size_t rows = table.m_vecRows.size();
            table.Insert(table.Position(value), value, "fz");
            if (table.m_vecRows.size() != rows) std::abort();
        }
    }
}

void ExerciseReplay(cReplayData& recording) {
    // Playback ends within the frames the runs add up to (a run of no length
    // counts one), however the lengths were damaged. Long recordings are
    // played only in part: a run of two billion frames is a valid replay.
    const int64_t kMaxFrames = 100000;
    int64_t total = recording.Frames();
    uint16_t d = 0, b = 0;
    int64_t frames = 0;
    while (frames <= kMaxFrames && !recording.PlayBack(d, b)) ++frames;
    if (total <= kMaxFrames && frames != total) std::abort();
}

void Exercise(const cFileKind& kind, const std::vector<uint8_t>& bytes, bool asRuntime) {
    auto content = kind.create();
    if (!Load(bytes, *content, asRuntime)) return;
    CheckSaveAndJson(kind, *content, asRuntime);
    if (auto* play = dynamic_cast<cRecordFile<cPlayData>*>(content.get())) ExercisePlay(play->record);
    if (auto* ranking = dynamic_cast<cRecordFile<cRankingData>*>(content.get())) ExerciseRanking(ranking->record);
    if (auto* replay = dynamic_cast<cReplayFile*>(content.get())) {
        ExerciseReplay(replay->m_Recording);
        ExercisePlay(replay->m_Progress);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static cUserStandIns standIns;
    static const std::vector<const cFileKind*> kinds = [] {
        std::vector<const cFileKind*> k;
        for (const char* name : {"story", "ranking", "replay", "options", "boot", "keyconfig"}) {
            const cFileKind* kind = FindFileKind(name);
            if (!kind) Broken(name, "is not registered", "");
            k.push_back(kind);
        }
        return k;
    }();
    std::vector<uint8_t> bytes(data, data + size);
    for (const cFileKind* kind : kinds) {
        Exercise(*kind, bytes, false);
        Exercise(*kind, bytes, true);
    }
    return 0;
}
