#include "app/scenes/stage/stage_state_file.h"

#include <fstream>

#include "app/frame/runtime.h"
#include "app/frame/scene_manager.h"
#include "app/scenes/stage/stage_scene.h"
#include "core/log.h"

std::string StateFileJson(const cRuntime& rt, long frame) {
    const int scene = rt.pSceneManager ? rt.pSceneManager->m_nScene : 0;
    std::string json = "{\"frame\":" + std::to_string(frame) + ",\"scene\":" + std::to_string(scene);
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
