// Flows for tests: commands and flows written in a line, and a small world
// (a floor, the hero standing on it, a walker) whose hero or walker carries
// them. Commands that count ("S3 = S3 + 1") leave their traces in the stage
// variables.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "data/stage/flow_data.h"
#include "data/stage/kind_names.h"
#include "stage/flow/flow_runner.h"
#include "stage/stage_world_builder.h"

cCommandData Command(int kind, std::initializer_list<int32_t> params = {}, int tenths = 0, bool parallel = false);
// "コードの実行" of `text`.
cCommandData Code(const std::string& text, int tenths = 0, bool parallel = false);
// A movement command with its record.
cCommandData MoveCommand(int kind, const cEdMove& move, int tenths = 0, bool parallel = false);
cFlowData Flow(int trigger, std::vector<cCommandData> commands);
// A key condition holding `keys` (entry numbers of the 19 keys) with any length.
cKeyCondData Keys(std::initializer_list<int> held, bool anyLength = true, int min = 0, int max = 0);

// Key entries.
constexpr int KEY_NONE = 0, KEY_LEFT = 1, KEY_RIGHT = 2, KEY_UP = 3, KEY_DOWN = 4, KEY_DOWN_RIGHT = 8,
              KEY_BUTTON1 = 11, KEY_BUTTON2 = 12;

// A 30 x 15 stage with a floor on row 14, the hero at (2, 13) and a walker
// at (20, 13), at hit-judgement `level`.
class cFlowWorld {
public:
    cTestStage stage;
    std::unique_ptr<cWorldHarness> h;

    explicit cFlowWorld(int level = 1);
    cCharaData& HeroRecord() { return stage.stage.m_vCharas.front(); }
    cCharaData& WalkerRecord() { return stage.stage.m_vCharas.back(); }
    // Sets the world up; false when it did not start.
    bool Start();
    cStageWorld& W() { return h->W(); }
    cHero& Hero() { return h->Hero(); }
    cStageChara& Walker() { return h->W().m_charas[0]; }
    int32_t S(int i) { return h->W().m_vStageVars.at(static_cast<size_t>(i)); }
    void Frames(int n, const cStageInput& input = {}) { h->Frames(n, input); }
    // One RunCharaFlows of the hero, as its sub-step starts it.
    void HeroSubStep();
};
