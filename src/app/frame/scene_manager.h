// cSceneManager: the single owner of the six top-level scenes and of the frame
// cycle: pace, read input, switch scenes, run the current one, measure the
// frame rate, present.
#pragma once

#include <functional>
#include <memory>

#include "app/frame/frame_timer.h"
#include "app/frame/scene.h"

struct cRuntime;

class cSceneManager {
public:
    using SceneFactory = std::function<std::unique_ptr<cScene>(cRuntime& runtime, int sceneNumber)>;

    // The scenes it makes receive `runtime`, which holds this manager.
    explicit cSceneManager(cRuntime& runtime);
    ~cSceneManager();

    // One frame; 1 to go on, 0 to end the program.
    int Frame();
    // A loop nested in a scene (the stage's wait loop) paces its frames on
    // the same timer, so the game keeps its speed across it.
    void PaceNestedFrame() { Pace(); }
    // Called after every presented frame with the frame's number, also the
    // frames of a loop nested in a scene (the state files of a headless run
    // are written there, so a frame inside a wait has its state too).
    void SetFrameObserver(std::function<void(long frame)> observer) { m_fnObserver = std::move(observer); }
    void FramePresented();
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
    int m_nFrameRate = 60;      // target frames per second
    int m_nFadeSpeed = 10;

    // Measured frames per second (last full second) and processing time.
    int m_nMeasuredFps = 0;
    int m_nLastFrameMs = 0;
    const cProcessingRing& ProcessingRing() const { return m_ring; }

private:
    void Pace();

    cRuntime& m_Runtime;
    SceneFactory m_fnCreate;
    std::function<void(long frame)> m_fnObserver;
    cFrameTimer m_timer;
    cFrameCounter m_counter;
    cProcessingRing m_ring;
};

