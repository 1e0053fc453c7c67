// A stage world for the simulation benchmarks: the project records it reads
// (empty database and system data, a new game's play record), the stage as
// given, set up with seed 1. Each benchmark adds how its frames are played.
#pragma once

#include <memory>

#include "data/database.h"
#include "data/stage/common_palette_data.h"
#include "data/stage/stage_data.h"
#include "data/system_data.h"
#include "data/user/play_data.h"
#include "stage/world/stage_world.h"

struct cBenchStageWorld {
    cDatabase db;
    cSystemData system;
    cPlayData play;
    cCommonPaletteData common;
    cStageData pristine;
    cStageData working;
    std::unique_ptr<cStageWorld> world;

    explicit cBenchStageWorld(cStageData stage) : pristine(std::move(stage)), working(pristine) {
        play.NewGame(3, false);
        cStageContext ctx{&db, &system, &play, &working, &pristine, &common, nullptr};
        world = std::make_unique<cStageWorld>(ctx);
        cSetStageOptions o;
        o.seed = 1;
        world->SetStage(o);
    }
};

// An empty stage of width × height blocks at the given hit-judgement level,
// scrolling over all of it, with palette block 1 (graphic 1) and
// `paletteCharas` palette character entries, entry 1 the hero (graphic 1,
// group 0). Each benchmark adds its characters and blocks.
inline cStageData BenchStage(int width, int height, int hitLevel, int paletteCharas) {
    cStageData s;
    s.m_nWidth = width;
    s.m_nHeight = height;
    s.m_nHitLevel = hitLevel;
    s.m_nScrollHighX = width - 1;
    s.m_nScrollHighY = height - 1;
    s.m_palette.vBlocks.resize(2);
    s.m_palette.vBlocks[1].m_nGraphic = 1;
    s.m_palette.vCharas.resize(static_cast<size_t>(paletteCharas));
    cCharaData& hero = s.m_palette.vCharas.at(1);
    hero.m_bComputer = 0;
    hero.m_nGraphic = 1;
    hero.m_nGroup = 0;
    return s;
}

// Places palette block 1 of `s` at cell (x, y).
inline void PlaceBlock(cStageData& s, int x, int y) {
    cBlockData b = s.m_palette.vBlocks[1];
    b.m_nX = static_cast<uint16_t>(x);
    b.m_nY = static_cast<uint16_t>(y);
    s.m_vBlocks.push_back(b);
}

// A command of `kind` that lasts `tenths` tenths of a second.
inline cCommandData TimedCommand(int kind, int tenths) {
    cCommandData c;
    c.m_nKind = static_cast<uint8_t>(kind);
    c.m_nWaitBase = static_cast<int16_t>(tenths);
    return c;
}
