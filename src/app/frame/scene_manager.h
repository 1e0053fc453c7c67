// cSceneManager: the single owner of the six top-level scenes and of the frame
// cycle: pace, read input, switch scenes, run the current one, measure the
// frame rate, present.
#pragma once

#include <functional>
#include <memory>

#include "app/frame/frame_timer.h"
#include "app/frame/scene.h"

class cSceneManager {
public:
    using SceneFactory = std::function<std::unique_ptr<cScene>(int sceneNumber)>;

    cSceneManager();
    ~cSceneManager();

    // One frame; 1 to go on, 0 to end the program.
    int Frame();
    // Makes sure scene `n` exists and deletes every other scene.
    void Switch(int n);
    void DestroyAll();

    void SetSceneFactory(SceneFactory factory) { m_fnCreate = std::move(factory); }
    cScene* Scene(int n) const;
    cScene* Current() const { return Scene(m_nScene); }

    // Fields in the order the game knows them.
    std::unique_ptr<cScene> m_apScene[SCENE_COUNT];
    int m_nScene = 0;           // current scene
    int m_nNextScene = 0;       // requested next scene
    int m_nPrevScene = 0;       // where the player came from
    int m_nGameMode = 0;        // 0 new story, 1 continued story, 2 challenge, 3 free play, 4 replay
    int m_nPlayKind = 0;        // 0 story, 1 challenge, 2 free play, 3 replay
    int m_nChallengeCursor = 0;
    int m_nChallengeTop = 0;
    int m_bRankingOn = 0;
    int m_nFrameRate = 60;      // target frames per second
    int m_nFadeSpeed = 10;
    // A stage named at start-up is being played (the editor's test play:
    // unlimited lives, always ranked).
    int m_bDirectStart = 0;

    // Measured frames per second (last full second) and processing time.
    int m_nMeasuredFps = 0;
    int m_nLastFrameMs = 0;
    const cProcessingRing& ProcessingRing() const { return m_ring; }

private:
    void Pace();

    SceneFactory m_fnCreate;
    cFrameTimer m_timer;
    cFrameCounter m_counter;
    cProcessingRing m_ring;
};

// The scene manager of the running program.
cSceneManager& SceneManager();
