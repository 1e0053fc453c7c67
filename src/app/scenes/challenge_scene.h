// The challenge scene (scene 3): the list of challenge stages with their
// clear marks and best scores, the ranking of the stage under the cursor,
// and the start of the chosen stage.
#pragma once

#include "app/scene.h"
#include "app/scenes/challenge_list.h"
#include "data/user/ranking_data.h"
#include "gfx/surface.h"

class cChallengeScene : public cScene {
public:
    cChallengeScene();
    ~cChallengeScene() override;

    void Init() override;
    void FadeIn() override;
    void FadeOut() override;

    int Rows() const { return m_nRows; }
    const cChallengeCursor& Cursor() const { return m_Cursor; }

private:
    void ListStep();
    void Draw();
    // Loads the ranking of the row under the cursor and redraws the overlay.
    void ShowRanking();
    void RedrawOverlay();
    bool OverlayShown() const;
    void Remember();

    int m_nRows = 0;
    cChallengeCursor m_Cursor;
    cRankingData m_Ranking;
    DDSURFACEDATA m_Overlay;
    bool m_bOverlayMade = false;
};
