/*
 * Makes the scene object for a scene number: the world map and the world menu get their own
 * classes, and every other number gets a placeholder that keeps the number.
 */
#include "app/scene_factory.h"

#include "app/placeholder_scene.h"
#include "app/scenes/worldmap_scene.h"
#include "app/scenes/worldmenu_scene.h"

std::unique_ptr<cScene> CreateScene(int sceneNumber) {
    switch (sceneNumber) {
        case SCENE_WORLDMAP: return std::make_unique<cWorldMapScene>();
        case SCENE_WORLDMENU: return std::make_unique<cWorldMenuScene>();
        default: break;
    }
    return std::make_unique<cPlaceholderScene>(sceneNumber);
}
