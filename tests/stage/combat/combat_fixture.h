// Worlds and records for the combat, shot and item tests: a floor with the
// hero at column 2 and walkers placed where a test wants them, shot records
// and item commands written in a line.
#pragma once

#include <memory>
#include <vector>

#include "data/stage/ed_shot.h"
#include "data/stage/item_data.h"
#include "stage/flow/flow_fixture.h"

// A 40-block wide stage (`height` blocks high) with a floor on its last row
// but one and the hero at column 2 on it, at hit-judgement `level`. Walkers
// (group 1, HP 10) are added before Start.
struct cArena {
    cTestStage t;
    std::unique_ptr<cWorldHarness> h;
    int floor;

    explicit cArena(int level = 1, int height = 15) : t(40, height, level), floor(height - 1) {
        t.Hero(2, floor - 1).Row(floor, 0, 39);
    }
    // A walker on the floor at column x (or at row y).
    cCharaData& Walker(int x, int y = -1) { return t.Chara(x, y < 0 ? floor - 1 : y); }
    cCharaData& HeroRecord() { return t.stage.m_vCharas.front(); }
    bool Start() {
        h = std::make_unique<cWorldHarness>(t.stage);
        return h->Start();
    }
    cStageWorld& W() { return h->W(); }
    cHero& Hero() { return h->Hero(); }
    cStageChara& Chara(size_t i) { return h->W().m_charas[i]; }
    int32_t S(int i) { return h->W().m_vStageVars.at(static_cast<size_t>(i)); }
    void Frames(int n) { h->Frames(n); }
    // Requests of kind `kind` queued since the last frame started.
    int Requests(int kind);
};

// A shot record: `count` shots of formation `formation` toward direction
// code `direction`, speed in tenths of a dot per frame; the shots take
// their user's group and fly through blocks.
cEdShot ShotRecord(int count = 1, int formation = 0, int direction = 0, int speed = 40);
// A flow command carrying a shot record.
cCommandData ShotCommand(int kind, const cEdShot& e, int tenths = 0);
// An item command running flow kind `flowKind`.
cCommandData ItemCommand(int flowKind, std::vector<int32_t> params);
// "ステータスの操作" that does `op` with `value` to stage variable `index`.
std::vector<int32_t> AddToStageVariable(int index, int value = 1, int op = 1);
// An item record with a graphic that runs `commands`.
cItemData ItemRecord(std::vector<cCommandData> commands, int takeType = 0);
