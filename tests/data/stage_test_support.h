// Helpers of the stage tests: stages built in code, saved to bytes and read
// back the way the runtime reads them.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/data_file.h"
#include "data/stage/common_palette_data.h"
#include "data/stage/stage_data.h"
#include "data/stage/stage_file_kinds.h"
#include "round_trip.h"

// The stage as a tool writes it (no fix-up before the save).
inline std::vector<uint8_t> StageBytes(const cStageData& stage) {
    cStageFile file;
    file.stage = stage;
    return ContentBytes(file);
}

// The stage as the runtime saves it (the fix-up runs first).
inline std::vector<uint8_t> StageBytesAsRuntime(const cStageData& stage) {
    cRecordFile<cStageData> file;
    file.record = stage;
    return ContentBytes(file);
}

// Reads a stage file's bytes; `fixUps` as the runtime reads it.
inline bool ReadStage(const std::vector<uint8_t>& bytes, cStageData& stage, bool fixUps = true,
                      std::string* error = nullptr, const cLoadContext& context = {}) {
    cRecordFile<cStageData> file;
    bool ok = LoadContentBytes(bytes, file, fixUps, error, context);
    stage = std::move(file.record);
    return ok;
}

inline std::vector<uint8_t> PaletteBytes(const cCommonPaletteData& palette) {
    cPaletteFile file;
    file.palette = palette;
    return ContentBytes(file);
}

inline bool ReadPalette(const std::vector<uint8_t>& bytes, cCommonPaletteData& palette, bool fixUps = true,
                        std::string* error = nullptr) {
    cPaletteFile file;
    bool ok = LoadContentBytes(bytes, file, fixUps, error);
    palette = std::move(file.palette);
    return ok;
}

// A small playable stage: two entries per palette list, a hero, an enemy
// with a flow, ground blocks and a coin.
inline cStageData SmallStage() {
    cStageData s;
    s.m_nWidth = 24;
    s.m_nHeight = 15;
    s.m_strName = "small";
    s.m_palette.vBlocks.resize(2);
    s.m_palette.vBlocks[1].m_nGraphic = 3;
    s.m_palette.vCharas.resize(3);
    s.m_palette.vCharas[1].m_bComputer = 0;
    s.m_palette.vCharas[1].m_nGraphic = 1;
    s.m_palette.vCharas[2].m_nGraphic = 16;
    s.m_palette.vItems.resize(2);
    s.m_palette.vItems[1].m_nGraphic = 1;
    for (int x = 0; x < 24; ++x) {
        cBlockData b = s.m_palette.vBlocks[1];
        b.m_nX = static_cast<uint16_t>(x);
        b.m_nY = 14;
        s.m_vBlocks.push_back(b);
    }
    cCharaData hero = s.m_palette.vCharas[1];
    hero.m_nX = 2;
    hero.m_nY = 13;
    s.m_vCharas.push_back(hero);
    cCharaData enemy = s.m_palette.vCharas[2];
    enemy.m_nX = 10;
    enemy.m_nY = 13;
    cFlowData flow;
    flow.m_nTrigger = 0;
    cCommandData move;
    move.m_nKind = 2;
    move.m_oMove.emplace();
    move.m_oMove->m_nSpeed = 10;
    flow.m_vCommands.push_back(move);
    enemy.m_vFlows.push_back(flow);
    s.m_vCharas.push_back(enemy);
    cItemData coin = s.m_palette.vItems[1];
    coin.m_nX = 5;
    coin.m_nY = 12;
    s.m_vItems.push_back(coin);
    s.m_vBacks.resize(1);
    s.m_vBacks[0].m_strFile = "back.bmp";
    s.m_vTexts.resize(1);
    s.m_vTexts[0].m_strText = "text";
    return s;
}
