/*
 * Gives checked access to the runtime's shared members and assembles the play load context from
 * whatever project data is present.
 */
#include "app/frame/runtime.h"

#include <stdexcept>

#include "app/frame/env_settings.h"
#include "app/frame/scene_manager.h"
#include "app/play/play_session.h"
#include "data/database.h"
#include "data/stage/common_palette_data.h"
#include "data/stage/load_rules.h"
#include "data/stage/stage_store.h"
#include "data/system_data.h"
#include "data/user/option_data.h"
#include "data/user/play_data.h"
#include "data/world_map.h"
#include "input/input_system.h"

namespace {

template <class T>
T& Member(const std::shared_ptr<T>& member, const char* name) {
    // Throws instead of dereferencing null; the message names the member, for example "the runtime
    // has no scene manager".
    if (!member) throw std::logic_error(std::string("the runtime has no ") + name);
    return *member;
}

}  // namespace

// A const method can hand out a mutable reference, because a const shared_ptr does not make its
// pointee const.
cSystemData& cRuntime::System() const { return Member(pSystemData, "system data"); }
cWorldMapData& cRuntime::WorldMap() const { return Member(pWorldMap, "world map"); }
cStageRecords& cRuntime::Stages() const { return Member(pStages, "stage records"); }
cEnvSettings& cRuntime::Env() const { return Member(pEnv, "environment settings"); }
cSceneManager& cRuntime::Scenes() const { return Member(pSceneManager, "scene manager"); }
cPlayData& cRuntime::Play() const { return Member(pPlayData, "play record"); }
cOptionData& cRuntime::Options() const { return Member(pOptions, "options"); }
cPlaySession& cRuntime::Session() const { return Member(pPlaySession, "play session"); }
cInputSystem& cRuntime::Input() const { return Member(pInput, "input system"); }

cLoadContext cRuntime::PlayLoadContext() const {
    cLoadContext context;
    // Each part is filled only when its source exists; otherwise the context keeps its defaults,
    // so this also works before all project data is loaded.
    if (pDatabase) context.rules.limits = ReferenceLimitsOf(*pDatabase);
    if (pCommonPalette) context.rules.common = pCommonPalette->m_palette.Lists();
    // Without system data, disabled flows are not kept.
    context.bKeepDisabledFlows = pSystemData && pSystemData->m_bKeepDisabledFlows != 0;
    return context;
}
