// A scene that only fades in and shows a test picture of the drawing layer
// (gradient, keyed and mirrored sprites, Japanese text): stands in for
// scenes not built yet.
#pragma once

#include <string>

#include "app/scene.h"
#include "gfx/surface.h"

class cPlaceholderScene : public cScene {
public:
    explicit cPlaceholderScene(int sceneNumber);
    ~cPlaceholderScene() override;

    void Init() override;
    void FadeIn() override;

private:
    void Draw();

    DDSURFACEDATA m_Back;
    DDSURFACEDATA m_Sprite;
    std::string m_strLine;
    std::string m_strTitle;
    int m_nFrame = 0;
};
