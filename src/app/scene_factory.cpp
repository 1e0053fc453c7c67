#include "app/scene_factory.h"

#include "app/placeholder_scene.h"

std::unique_ptr<cScene> CreateScene(int sceneNumber) { return std::make_unique<cPlaceholderScene>(sceneNumber); }
