#include "app/placeholder_scene.h"

cPlaceholderScene::cPlaceholderScene(int sceneNumber) : cScene(sceneNumber) {
    SetSteps({[] {}});
}
