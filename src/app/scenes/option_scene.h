// The options scene (scene 5): colour set, music on/off, sound-effect
// volume, ranking registration mode, the fixed ranking name, back.
#pragma once

#include <vector>

#include "app/frame/scene.h"
#include "app/scenes/option_edit.h"

class cOptionScene : public cScene {
public:
    explicit cOptionScene(cRuntime& runtime);

    void Init() override;
    void FadeIn() override;
    void FadeOut() override;

private:
    void ListStep();
    void Draw();
    void Decide();
    // Makes a changed value take effect where it does at once.
    void Apply(int entry);

    std::vector<int> m_aEntries;
    int m_nCursor = 0;
    cOptionEdit m_Edit;
    bool m_bSaved = false;
};
