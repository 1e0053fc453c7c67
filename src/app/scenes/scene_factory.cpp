#include "app/scenes/scene_factory.h"

#include "app/scenes/challenge_scene.h"
#include "app/scenes/option_scene.h"
#include "app/scenes/stage_pending_scene.h"
#include "app/scenes/title_scene.h"
#include "app/scenes/worldmap_scene.h"
#include "app/scenes/worldmenu_scene.h"

std::unique_ptr<cScene> CreateScene(int sceneNumber) {
    switch (sceneNumber) {
        case SCENE_TITLE: return std::make_unique<cTitleScene>();
        case SCENE_WORLDMAP: return std::make_unique<cWorldMapScene>();
        case SCENE_WORLDMENU: return std::make_unique<cWorldMenuScene>();
        case SCENE_CHALLENGE: return std::make_unique<cChallengeScene>();
        case SCENE_OPTION: return std::make_unique<cOptionScene>();
        case SCENE_STAGE: return std::make_unique<cStagePendingScene>();
        default: return nullptr;
    }
}
