// The title scene (scene 0): the title picture and the menu of game modes
// (new story, continue, challenge, free play, replay, options, quit), and the
// list of story saves for "continue".
#pragma once

#include <vector>

#include "app/frame/scene.h"
#include "app/scenes/title_menu.h"
#include "app/widgets/save_list.h"
#include "gfx/surface.h"

class cTitleScene : public cScene {
public:
    explicit cTitleScene(cRuntime& runtime);
    ~cTitleScene() override;

    void Init() override;
    void FadeIn() override;
    void FadeOut() override;

private:
    void MenuStep();
    void SaveListStep();
    void Draw();
    void Choose(int entry);
    bool BuildMenuSurface();

    std::vector<int> m_aEntries;
    int m_nCursor = 0;
    cTitleMenuLayout m_Layout;
    DDSURFACEDATA m_Menu;
    cSaveList m_SaveList;
};
