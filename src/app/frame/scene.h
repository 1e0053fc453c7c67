// cScene: one top-level screen, a small state machine whose states are a
// table of steps, with the fade-in first and the fade-out last.
#pragma once

#include <functional>
#include <vector>

struct cRuntime;

enum eSceneNumber {
    SCENE_TITLE = 0,
    SCENE_WORLDMAP = 1,
    SCENE_WORLDMENU = 2,
    SCENE_CHALLENGE = 3,
    SCENE_STAGE = 4,
    SCENE_OPTION = 5,
    SCENE_COUNT = 6,
};

class cScene {
public:
    // `sceneNumber` is also the previous-scene code its fade-out leaves.
    // `runtime` is what the scene reads and changes; it outlives the scene.
    cScene(int sceneNumber, cRuntime& runtime);
    virtual ~cScene();

    // One frame of the scene (the menu scenes' common form).
    virtual void Run();
    // First-frame set-up.
    virtual void Init();
    virtual void FadeIn();
    virtual void FadeOut();

    int m_nState = -1;     // -1: not initialised
    int m_nSubState = 0;
    std::vector<std::function<void()>> m_aSteps;

    int SceneNumber() const { return m_nSceneNumber; }
    // Index of the FadeOut step (the last one).
    int FadeOutState() const { return static_cast<int>(m_aSteps.size()) - 1; }

protected:
    // Fills the step table: FadeIn, then `steps`, then FadeOut.
    void SetSteps(std::vector<std::function<void()>> steps);
    // Asks for another scene: it takes over when this scene's fade-out ends.
    void RequestScene(int sceneNumber);
    // Moves to another step of this scene and resets the sub-state.
    void GoToState(int state);
    // Buttons of this scene made one-shot by Run (mask 3 or 15).
    int m_nOneShotMask = 3;
    cRuntime& m_Runtime;

private:
    int m_nSceneNumber;
};
