// A game folder with a test runtime for the play services: system data built
// in the test, a world map with stage points, the play record with its
// limits; stage files written on demand.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/frame/scene_manager.h"
#include "app/play/play_session.h"
#include "app/play/progress.h"
#include "core/close_request.h"
#include "core/log.h"
#include "data/game_folder.h"
#include "data/stage_test_support.h"
#include "data/system_data.h"
#include "data/user/option_data.h"
#include "data/user/play_data.h"
#include "data/world_map.h"
#include "support/test_runtime.h"

class cPlayFixture : public cGameFolderTest {
protected:
    void SetUp() override {
        cGameFolderTest::SetUp();
        ResetCloseRequests();
        for (const char* dir : {"data/stg4", "user_data/story", "user_data/challenge", "user_data/free",
                                "user_data/rpl4"})
            MakeDir(dir);
        cWorldMapData map;
        map.SetSize(30, 20);
        map.m_nStartX = 4;
        map.m_nStartY = 5;
        runtime.WithWorldMap(map);
        Sys().m_nChallengeCount = 3;
        Sys().m_Lives = {5, 4, 3, 2};
        Sys().m_UnlimitedLives = {0, 0, 0, 0};
        SetPlayDataLimits(Rt());
    }

    cRuntime& Rt() { return *runtime; }
    cSystemData& Sys() { return Rt().System(); }
    cPlayData& Play() { return Rt().Play(); }
    cSceneManager& Sm() { return Rt().Scenes(); }
    cPlaySession& Session() { return Rt().Session(); }
    cWorldMapData& Map() { return Rt().WorldMap(); }

    // A playable stage file at `path` (a disk path under the game folder).
    void WriteStage(const std::string& path, const std::string& name = "small") {
        cStageData stage = SmallStage();
        stage.m_strName = name;
        WriteFile(path, StageBytes(stage));
    }

    // Point `p` at (x, y) with one stage entry.
    int AddPoint(int x, int y, int stage, const std::string& file, int clearAction = 0) {
        cWorldMapPosData point;
        point.m_nX = x;
        point.m_nY = y;
        cWorldMapPosItemData entry;
        entry.m_nKind = 0;
        entry.m_nStage = stage;
        entry.m_nClearAction = clearAction;
        entry.m_strFile = file;
        point.m_Items.push_back(entry);
        Map().m_Points.push_back(point);
        return static_cast<int>(Map().m_Points.size()) - 1;
    }

    void SetMode(int gameMode, int playKind) {
        Session().m_nGameMode = gameMode;
        Session().m_nPlayKind = playKind;
    }

    cTestRuntime runtime;
};
