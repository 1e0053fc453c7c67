// A fresh runtime for one test, thrown away with what it made. It holds the
// records every game has: system data and options at their defaults, a new
// play record and play session, empty stage records, environment settings
// with the frame-rate display off, and a scene manager without a scene
// factory. The With... calls add what a test needs besides.
#pragma once

#include <memory>

#include "app/frame/env_settings.h"
#include "app/frame/runtime.h"
#include "app/frame/scene_manager.h"
#include "app/play/play_session.h"
#include "data/stage/stage_store.h"
#include "data/system_data.h"
#include "data/user/option_data.h"
#include "data/user/play_data.h"
#include "data/world_map.h"
#include "gfx/graphics.h"
#include "input/input_system.h"

class cTestRuntime {
public:
    cTestRuntime() {
        rt_.pSystemData = std::make_shared<cSystemData>();
        rt_.pPlayData = std::make_shared<cPlayData>();
        rt_.pOptions = std::make_shared<cOptionData>();
        rt_.pPlaySession = std::make_shared<cPlaySession>();
        rt_.pStages = std::make_shared<cStageRecords>();
        rt_.pEnv = std::make_shared<cEnvSettings>();
        rt_.pEnv->m_nShowFps = 0;
        rt_.pSceneManager = std::make_shared<cSceneManager>(rt_);
    }
    // Scenes go first (they may hold surfaces), then the drawing layer a test
    // may have started.
    ~cTestRuntime() {
        if (rt_.pSceneManager) rt_.pSceneManager->DestroyAll();
        rt_.pStage = nullptr;
        GfxDestroy();
    }
    cTestRuntime(const cTestRuntime&) = delete;
    cTestRuntime& operator=(const cTestRuntime&) = delete;

    cRuntime& operator*() { return rt_; }
    cRuntime* operator->() { return &rt_; }

    cTestRuntime& WithWorldMap(const cWorldMapData& map) {
        rt_.pWorldMap = std::make_shared<cWorldMapData>(map);
        return *this;
    }
    // The input system over `devices`, with the key repeat and button maps
    // start-up gives it.
    cTestRuntime& WithInput(const cInputDevices& devices = HostInputDevices()) {
        rt_.pInput = std::make_shared<cInputSystem>(devices);
        rt_.pInput->SetRepeat(INPUT_REPEAT_DELAY, INPUT_REPEAT_INTERVAL);
        rt_.pInput->InitButtonMaps();
        return *this;
    }
    cTestRuntime& WithScenes(cSceneManager::SceneFactory factory) {
        rt_.pSceneManager->SetSceneFactory(std::move(factory));
        return *this;
    }

private:
    cRuntime rt_;
};
