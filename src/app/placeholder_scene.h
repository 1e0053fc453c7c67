// A scene that only fades in and waits: stands in for scenes not built yet.
#pragma once

#include "app/scene.h"

class cPlaceholderScene : public cScene {
public:
    explicit cPlaceholderScene(int sceneNumber);
};
