// The runtime context: the process-wide instances of the game (project data,
// settings, scene manager, play record, the running stage, the devices) in
// one object reached through one pointer, so a test can build a fresh
// runtime and throw it away. Members are shared_ptr so that this header
// needs only the names of the classes; each layer fills in its own.
#pragma once

#include <memory>

class cDatabase;
class cSystemData;
class cWorldMapData;
class cCommonPaletteData;
class cStageData;
class cEnvSettings;
class cSceneManager;
class cPlayData;
class cStageScene;
class cInputSystem;
class cSoundSystem;
class cBgmPlayer;
class cGraphics;
class cOptionData;
class cPlaySession;
class cReplayData;

struct cRuntime {
    // Project data, loaded once at start-up.
    std::shared_ptr<cDatabase> pDatabase;
    std::shared_ptr<cSystemData> pSystemData;
    std::shared_ptr<cWorldMapData> pWorldMap;
    std::shared_ptr<cCommonPaletteData> pCommonPalette;
    // The stage being played: as read from its file (restarts begin from it)
    // and the working copy that commands may change during an attempt.
    std::shared_ptr<cStageData> pStageData;
    std::shared_ptr<cStageData> pStageWork;
    // Environment settings ("System.ini").
    std::shared_ptr<cEnvSettings> pEnv;
    // Game flow.
    std::shared_ptr<cSceneManager> pSceneManager;
    std::shared_ptr<cPlayData> pPlayData;
    std::shared_ptr<cOptionData> pOptions;
    // What the current game was started from (the free-play or replay file).
    std::shared_ptr<cPlaySession> pPlaySession;
    // Replay recordings: [0] the current attempt, or the replay chosen on the
    // title for playback; [1] the attempt before it.
    std::shared_ptr<cReplayData> pReplay[2];
    // The running stage, published by the scene manager while scene 4 exists.
    cStageScene* pStage = nullptr;
    // Devices of the game side.
    std::shared_ptr<cInputSystem> pInput;
    std::shared_ptr<cSoundSystem> pSound;
    std::shared_ptr<cBgmPlayer> pBgm;
    std::shared_ptr<cGraphics> pGraphics;
};

// The runtime of this process; null until the shell (or a test) installs one.
extern cRuntime* g_pRuntime;

// The installed runtime; throws when none is installed.
cRuntime& Runtime();

// Installs a fresh runtime for its lifetime and restores the previous one after
// (tests and tools).
class cScopedRuntime {
public:
    cScopedRuntime();
    ~cScopedRuntime();
    cScopedRuntime(const cScopedRuntime&) = delete;
    cScopedRuntime& operator=(const cScopedRuntime&) = delete;
    cRuntime& operator*() { return runtime_; }
    cRuntime* operator->() { return &runtime_; }

private:
    cRuntime runtime_;
    cRuntime* previous_;
};
