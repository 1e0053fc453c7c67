/*
 * Maps a scene number to a newly made scene object bound to the runtime. A number with no case
 * gives a null pointer, so the caller must handle an unknown number itself.
 */
#include "app/scenes/scene_factory.h"

#include "app/scenes/challenge_scene.h"
#include "app/scenes/option_scene.h"
#include "app/scenes/stage/stage_scene.h"
#include "app/scenes/title_scene.h"
#include "app/scenes/worldmap_scene.h"
#include "app/scenes/worldmenu_scene.h"

std::unique_ptr<cScene> CreateScene(cRuntime& runtime, int sceneNumber) {
    switch (sceneNumber) {
        case SCENE_TITLE: return std::make_unique<cTitleScene>(runtime);
        case SCENE_WORLDMAP: return std::make_unique<cWorldMapScene>(runtime);
        case SCENE_WORLDMENU: return std::make_unique<cWorldMenuScene>(runtime);
        case SCENE_CHALLENGE: return std::make_unique<cChallengeScene>(runtime);
        case SCENE_OPTION: return std::make_unique<cOptionScene>(runtime);
        case SCENE_STAGE: return std::make_unique<cStageScene>(runtime);
        default: return nullptr;
    }
}
