// Scene 4 until the stage can be played: the stage file has been read and the
// play record set up exactly as for play; this scene says so and hands the
// player back to where the stage was entered from.
#pragma once

#include "app/frame/scene.h"

class cStagePendingScene : public cScene {
public:
    explicit cStagePendingScene(cRuntime& runtime);

    void FadeIn() override;
    void FadeOut() override;

    // Where the player goes back to: the world map, the challenge list or the title.
    static int ReturnScene(int playKind);

private:
    void Wait();
    void Draw();
};
