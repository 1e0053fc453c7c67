#include "app/scenes/stage/stage_state_file.h"

#include <fstream>

#include "app/frame/runtime.h"
#include "app/frame/scene_manager.h"
#include "app/scenes/stage/stage_scene.h"
#include "core/log.h"
#include "data/user/play_data.h"
#include "text/json_string.h"

std::string StateFileJson(const cRuntime& rt, long frame) {
    const int scene = rt.pSceneManager ? rt.pSceneManager->m_nScene : 0;
    std::string json = "{\"frame\":" + std::to_string(frame) + ",\"scene\":" + std::to_string(scene);
    // The play record's place in the game: the stage last set up and the
    // world-map cell, so that a test can follow a story from stage to map.
    if (const cPlayData* play = rt.pPlayData.get()) {
        json += ",\"play\":{\"stage_key\":";
        AppendJsonString(json, play->m_strStageKey);
        json += ",\"map_x\":" + std::to_string(play->m_nMapX) + ",\"map_y\":" + std::to_string(play->m_nMapY) + "}";
    }
    if (const cStageScene* stage = rt.pStage; stage && scene == SCENE_STAGE) {
        json += ",\"state\":" + std::to_string(stage->m_nState) + ",\"substate\":" + std::to_string(stage->m_nSubState);
        json += "," + stage->StateJsonMembers();
    }
    json += "}\n";
    return json;
}

bool WriteStateFile(const cRuntime& rt, long frame, const std::string& path) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << StateFileJson(rt, frame);
    out.close();
    if (!out) {
        ReportLog("the state file %s could not be written", path.c_str());
        return false;
    }
    return true;
}
