// The runtime context: the game's process-wide instances (project data,
// settings, scene manager, play record and play session, the stage records,
// the devices of the game side) in one object. The shell makes one and hands
// it to start-up, the frame cycle and the request handlers; the scene factory
// hands it to every scene. A test makes a fresh one and throws it away.
#pragma once

#include <atomic>
#include <functional>
#include <memory>

#include "data/load_context.h"

class cDatabase;
class cSystemData;
class cWorldMapData;
class cCommonPaletteData;
struct cStageRecords;
class cEnvSettings;
class cSceneManager;
class cPlayData;
class cPlaySession;
class cStageScene;
class cInputSystem;
class cSoundSystem;
class cBgmPlayer;
class cOptionData;
class cReplayData;
struct cReplayAttempt;
struct cStageEffectTables;

// Steps that later parts of the program hang into the close path.
struct cCloseHooks {
    std::function<void()> stopOgg;          // stop the Ogg player before threads end
    std::function<void()> flagStageClose;   // tell the stage its pause loop must end
    // The stage's wait loop runs (nested on the game thread): a close request
    // ends it first, through the stage's abort flag, and the stage then asks
    // to close again.
    std::atomic<bool> bStageWaiting{false};
    std::atomic<bool> bStageAbort{false};
};

struct cRuntime {
    // Project data, loaded once at start-up.
    std::shared_ptr<cDatabase> pDatabase;
    std::shared_ptr<cSystemData> pSystemData;
    std::shared_ptr<cWorldMapData> pWorldMap;
    std::shared_ptr<cCommonPaletteData> pCommonPalette;
    // The effect databases' states prepared for the stage's effect slots
    // (made once, with the database).
    std::shared_ptr<cStageEffectTables> pEffectTables;
    // The stage being played: as read from its file (restarts begin from it)
    // and the working copy that commands may change during an attempt.
    std::shared_ptr<cStageRecords> pStages;
    // Environment settings ("System.ini").
    std::shared_ptr<cEnvSettings> pEnv;
    // Game flow.
    std::shared_ptr<cSceneManager> pSceneManager;
    std::shared_ptr<cPlayData> pPlayData;
    std::shared_ptr<cOptionData> pOptions;
    // What the current game was started as.
    std::shared_ptr<cPlaySession> pPlaySession;
    // Replay recordings: [0] the current attempt, or the replay chosen on the
    // title for playback; [1] the attempt before it.
    std::shared_ptr<cReplayData> pReplay[2];
    // What each recording's attempt started from: the play record and the
    // stage (for a replay chosen for playback, [0] holds the play record it
    // carries).
    std::shared_ptr<cReplayAttempt> pReplayAttempt[2];
    // The running stage, published by the scene manager while scene 4 exists.
    cStageScene* pStage = nullptr;
    // Devices of the game side.
    std::shared_ptr<cInputSystem> pInput;
    std::shared_ptr<cSoundSystem> pSound;
    std::shared_ptr<cBgmPlayer> pBgm;
    cCloseHooks closeHooks;
    // The frame cycle could not start the drawing layer and said so once.
    bool bDrawingFailureReported = false;

    // The members by reference; each throws std::logic_error when it has not
    // been made (a fault of start-up or of a test's set-up, not of play).
    cSystemData& System() const;
    cWorldMapData& WorldMap() const;
    cStageRecords& Stages() const;
    cEnvSettings& Env() const;
    cSceneManager& Scenes() const;
    cPlayData& Play() const;
    cOptionData& Options() const;
    cPlaySession& Session() const;
    cInputSystem& Input() const;

    // What stage files, palettes and replays are read with in play: the
    // project's database sizes and common palette, and whether the project
    // keeps disabled flows.
    cLoadContext PlayLoadContext() const;
    // The rules a stage is checked against when it is saved (in a replay).
    cLoadRules PlaySaveRules() const { return PlayLoadContext().rules; }
};
