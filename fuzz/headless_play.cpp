#include "headless_play.h"

#include <exception>
#include <functional>

#include "core/checked_index.h"
#include "core/exit_status.h"
#include "data/stage/stage_store.h"
#include "data/user/replay_data.h"
#include "data/user/replay_file.h"
#include "fuzz_project.h"
#include "stage_play_input.h"
#include "stage/world/stage_world.h"

namespace {

// The free-play stage file in the scratch folder: the highest revision, so
// that finding the stage's newest revision picks it at once.
constexpr const char* kStageFileName = "fuzz.stg4_999";
constexpr const char* kStageBase = "fuzz.stg4";
constexpr const char* kReplayFileName = "fuzz.rpl4_576";

int Setting(const std::vector<int32_t>& list, int kind) { return InRange(list, kind) ? At(list, kind) : 0; }

// What one play needs besides the world: how an attempt is set up and which
// input the hero gets on a frame (true when the attempt is to start again
// instead, as a replay's end does).
struct cPlayRules {
    std::function<bool(cStageWorld&, bool firstEntry)> setUp;
    std::function<bool(cStageInput&)> nextInput;
};

// Plays `frames` frames of the loaded stage as the stage scene does, every
// thrown text or exception caught as the shell catches it.
void Play(cFuzzProject& project, cStageRecords& records, cPlayData& play, const cPlayRules& rules, int frames,
          cHeadlessPlay& out) {
    ResetExitStatus();
    cStageContext ctx;
    ctx.pDatabase = project.database.get();
    ctx.pSystemData = project.system.get();
    ctx.pPlayData = &play;
    ctx.pWorking = &records.working;
    ctx.pPristine = &records.pristine;
    ctx.pCommonPalette = project.palette.get();
    ctx.pEffectTables = &project.effects;
    try {
        cStageWorld world(ctx);
        auto setUp = [&](bool firstEntry) {
            if (!rules.setUp(world, firstEntry)) return false;
            world.Requests().Clear();
            ++out.setUps;
            return true;
        };
        if (!setUp(true)) return;
        for (int frame = 0; frame < frames; ++frame) {
            cStageInput input;
            if (!rules.nextInput(input)) {
                if (!setUp(true)) break;
                continue;
            }
            const eFrameResult result = world.StageFrame(input);
            world.Requests().Clear();
            ++out.frames;
            if (result == eFrameResult::StageClear) {
                if (!setUp(true)) break;
            } else if (world.HeroDeathOver()) {
                if (!setUp(false)) break;
            }
        }
    } catch (const char* text) {
        out.fatal = true;
        out.fatalText = text;
    } catch (const std::exception& ex) {
        out.fatal = true;
        out.fatalText = ex.what();
    }
    if (ExitStatus() != 0) out.fatal = true;
}

}  // namespace

cHeadlessPlay PlayStageInput(cFuzzProject& project, const uint8_t* data, size_t size, int frames) {
    cHeadlessPlay out;
    const cStagePlayInput input = SplitStagePlayInput(data, size, frames > 0 ? static_cast<size_t>(frames) : 0);
    if (project.WriteScratch(kStageFileName, input.stage, input.stageSize).empty()) return out;
    cStageRecords records;
    const std::string base = project.Scratch() + "/" + kStageBase;
    if (!LoadStageForPlay(records, base, true, project.context, {}, nullptr, ePathTrust::Player)) return out;
    // Without a hero start the runtime refuses to play.
    if (records.pristine.HeroStartIndex() < 0) return out;
    out.loaded = true;

    // A free play: a new game with the lives of free play, stage 1.
    cPlayData play;
    play.NewGame(Setting(project.system->m_Lives, PLAY_FREE), false);
    play.m_nStage = 1;
    play.m_nSubStage = 1;
    long frame = 0;
    bool entered = false;
    cPlayRules rules;
    rules.setUp = [&](cStageWorld& world, bool firstEntry) {
        cSetStageOptions o;
        // The first entry plays the stage as loaded; every later attempt
        // starts from the stage as read (a clear loads the file again).
        o.bReload = entered;
        o.bFirstEntry = firstEntry;
        if (!entered) o.seed = input.seed;
        entered = true;
        return world.SetStage(o);
    };
    rules.nextInput = [&](cStageInput& in) {
        in = ScriptFrame(input, frame++);
        return true;
    };
    Play(project, records, play, rules, frames, out);
    return out;
}

cHeadlessPlay PlayReplayInput(cFuzzProject& project, const uint8_t* data, size_t size, int frames) {
    cHeadlessPlay out;
    const std::string path = project.WriteScratch(kReplayFileName, data, size);
    if (path.empty()) return out;
    cStageRecords records;
    cReplayData recording;
    cPlayData start;
    if (LoadReplayFile(path, records.pristine, recording, start, ePathTrust::Player, project.context) !=
        eUserFileLoad::Loaded)
        return out;
    // What the runtime refuses before playing.
    if (recording.Frames() <= 0 || records.pristine.HeroStartIndex() < 0) return out;
    records.RestoreWorking();
    out.loaded = true;

    // Every attempt starts from the replay's stage, seed and play record.
    cPlayData play = start;
    cPlayRules rules;
    rules.setUp = [&](cStageWorld& world, bool) {
        cSetStageOptions o;
        o.bReload = true;
        o.seed = static_cast<uint32_t>(recording.m_nSeed);
        o.pReplaySnapshot = &start;
        recording.ResetPlayback();
        return world.SetStage(o);
    };
    // The recording's end starts the replay again.
    rules.nextInput = [&](cStageInput& in) { return !recording.PlayBack(in.wDir, in.wButton); };
    Play(project, records, play, rules, frames, out);
    return out;
}
