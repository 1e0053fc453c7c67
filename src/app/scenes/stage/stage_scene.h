// cStageScene: scene 4, the running stage. It owns the stage's model (one
// cStageWorld), sets it up, runs its play frames, plays the requests each
// frame leaves, draws it (DrawStage) and leads through its states: fade-in,
// start banner, play, pause menu, result screen, continue menu, game over
// and fade-out, which hands the result to the game flow.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/frame/scene.h"
#include "app/play/ranking_services.h"
#include "app/play/replay_save_keys.h"
#include "app/play/stage_result.h"
#include "app/scenes/stage/draw_stage.h"
#include "app/scenes/stage/stage_wait.h"
#include "app/widgets/popup_menu.h"
#include "data/stage/chara_data.h"
#include "stage/world/stage_context.h"

class cStageWorld;
class cStagePictures;
struct cStageEffectTables;

enum eStageState {
    STAGE_FADE_IN = 0,
    STAGE_BANNER = 1,
    STAGE_PLAY = 2,
    STAGE_PAUSE = 3,
    STAGE_RESULT = 4,
    STAGE_CONTINUE = 5,
    STAGE_GAME_OVER = 6,
    STAGE_FADE_OUT = 7,
};

class cStageScene : public cScene, public cStageServices, private cStageWaitHost {
public:
    explicit cStageScene(cRuntime& runtime);
    ~cStageScene() override;

    void Run() override;
    void Init() override;
    void FadeIn() override;
    void FadeOut() override;

    // ---- what the model asks of the scene ----
    cCarriedIntoStage RestoreCarriedValues(cCharaData& heroStart) override;
    void OnFrameInput(const cStageInput& input) override;
    void RunWait(int kind, bool waitForKey, int count, bool noDelay) override;
    bool Closing() const override { return Aborted(); }
    bool PictureSize(int number, int& width, int& height) override;

    // The wait loop: the stage stands still, drawn frozen, until `count`
    // frames have passed or (waitForKey) the confirm button is pressed. The
    // game-wait command, waiting messages, pictures and effects and the
    // extra-life notice call it.
    eWaitEnd Wait(int kind, bool waitForKey, int count, bool noDelay);

    // One frame of the stage onto the back buffer.
    void DrawStage(const cDrawStageFlags& flags);

    cStageWorld& World() { return *m_pWorld; }
    const cStageWorld& World() const { return *m_pWorld; }

    // The stage's members of the state file (after "frame", "scene",
    // "state" and "substate").
    std::string StateJsonMembers() const;
    // The play-frame counter and the hash of the whole simulation state.
    void Digest(long& playFrames, uint64_t& stateHash);

    // ---- state ----
    int m_nSavedState = STAGE_PLAY;   // where the pause menu returns to
    int m_nSavedSubState = 0;
    int m_nBannerCounter = 0;
    int m_nResultCounter = 0;
    int m_nNextScene = SCENE_TITLE;   // the scene the fade-out hands over to
    bool m_bSetUpFailed = false;      // the stage could not be set up: the program closes
    cStageRanking m_Ranking;          // the result screen's positions
    cStageClear m_Clear;              // what the result flow is given

private:
    void BannerStep();
    void PlayStep();
    void PauseStep();
    void ResultStep();
    void ContinueStep();
    void GameOverStep();

    // Sets the stage up for an attempt and plays what the set-up asked for.
    bool SetUpStage(bool reload, bool firstEntry);
    // Plays and clears the requests the model left.
    void PlayRequests();
    // Enters a screen over the frozen stage; buttons still held count only
    // once released.
    void EnterScreen(int state);
    void OpenPause();
    void Resume();
    // F1 / F2 of a recorded stage; true when the frame went to a save dialog.
    bool AskSaveReplay();
    // A replay's end, the hero's death in it or its clear: the play record
    // back to the replay's start and the stage from its beginning again.
    void RestartReplay();
    // Buttons still held stay away from the hero (not in a replay, whose
    // input needs no holding back).
    void HoldBackButtons();
    // The hero's death animation has ended: restart, continue menu or game over.
    void AfterHeroDeath();
    // The stage was cleared: totals, extra lives, ranking positions, result screen.
    void EndStage();
    // The result flow, then the fade-out.
    void FinishResult();
    void LeaveTo(int scene);
    cDrawStageScene DrawSceneInfo() const;

    // cStageWaitHost
    void DrawFrozen(DDSURFACEDATA* frame) override;
    bool Aborted() const override;
    void KeyEnded() override;
    void WaitFrame() override;
    bool ServeReplaySaveKeys() override { return AskSaveReplay(); }

    std::unique_ptr<cStageWorld> m_pWorld;
    std::unique_ptr<cStagePictures> m_pPictures;
    std::unique_ptr<cStageDrawer> m_pDrawer;
    cPopupMenu m_Popup;
    bool m_bPauseRetry = false;       // the pause menu offers its third line
    cCharaData m_HeroAtClear;         // the hero's status as the result flow stores it
    bool m_bRebuildShotSheets = false;
    cReplaySaveKeys m_SaveKeys;
};
