// The challenge scene (scene 3): the list of challenge stages with their
// clear marks and best scores, the ranking of the stage under the cursor,
// and the start of the chosen stage.
#pragma once

#include "app/frame/scene.h"
#include "app/scenes/challenge_list.h"
#include "app/widgets/ranking_overlay.h"

class cChallengeScene : public cScene {
public:
    explicit cChallengeScene(cRuntime& runtime);
    ~cChallengeScene() override;

    void Init() override;
    void FadeIn() override;
    void FadeOut() override;

private:
    void ListStep();
    void Draw();
    // Loads the ranking of the row under the cursor and redraws the overlay.
    void ShowRanking();
    bool RankingsOn() const;
    bool OverlayShown() const;
    void Remember();

    int m_nRows = 0;
    cChallengeCursor m_Cursor;
    cRankingOverlay m_Overlay;
};
