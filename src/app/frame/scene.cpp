/*
 * Runs one top-level screen as a table of step callbacks indexed by m_nState. SetSteps wraps the
 * scene's own steps between FadeIn and FadeOut, and Run calls Init once on the first frame and
 * then the current step on every frame. RequestScene stores the next scene number and jumps to the
 * last step. When that fade-out ends, it writes the scene manager's current scene, and the manager
 * switches scenes on its next frame.
 */
#include "app/frame/scene.h"

#include "app/frame/frame_services.h"
#include "app/frame/runtime.h"
#include "app/frame/scene_manager.h"
#include "core/close_request.h"
#include "core/exit_status.h"
#include "core/log.h"

cScene::cScene(int sceneNumber, cRuntime& runtime) : m_Runtime(runtime), m_nSceneNumber(sceneNumber) {
    // Even a scene with no steps of its own gets two: FadeIn at 0 and FadeOut at 1.
    SetSteps({});
}

cScene::~cScene() = default;

void cScene::SetSteps(std::vector<std::function<void()>> steps) {
    m_aSteps.clear();
    // The lambdas capture this and make the call when the step runs, so a subclass's FadeIn or
    // FadeOut override is the one used.
    m_aSteps.push_back([this] { FadeIn(); });
    for (auto& s : steps) m_aSteps.push_back(std::move(s));
    m_aSteps.push_back([this] { FadeOut(); });
}

void cScene::Run() {
    SceneInputPrologue(m_Runtime, m_nOneShotMask);
    if (m_nState == -1) {
        try {
            // A const char* thrown by Init is logged and the program is asked to close. The state
            // still becomes 0, so the fade-in step runs.
            Init();
        } catch (const char* text) {
            TraceLog("%s", text);
            MarkFatalError();
            PostCloseRequest();
        }
        m_nState = 0;
    }
    // A state outside the table runs nothing; with three steps, only 0 to 2 do anything.
    if (m_nState >= 0 && m_nState < static_cast<int>(m_aSteps.size())) m_aSteps[m_nState]();
}

void cScene::Init() {}

void cScene::FadeIn() {
    // Step 1 is the first of the scene's own steps, or FadeOut when it has none.
    if (SceneFadeIn(m_Runtime)) GoToState(1);
}

void cScene::FadeOut() {
    // Until the fade finishes, the step stays the same and repeats on the next frame.
    if (!SceneFadeOut(m_Runtime)) return;
    cSceneManager& sm = m_Runtime.Scenes();
    sm.m_nPrevScene = m_nSceneNumber;
    sm.m_nScene = sm.m_nNextScene;
}

void cScene::RequestScene(int sceneNumber) {
    m_Runtime.Scenes().m_nNextScene = sceneNumber;
    GoToState(FadeOutState());
}

void cScene::GoToState(int state) {
    m_nState = state;
    m_nSubState = 0;
}
