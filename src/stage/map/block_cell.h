// One cell of the block grid: the settings of the block placed there (a
// copy of the placed or summoned block record) and what the sub-step last
// found about its conditions.
#pragma once

#include <cstdint>
#include <type_traits>

class cBlockData;

enum eBlockHit : uint8_t { BLOCK_NO_HIT = 0, BLOCK_SOLID = 1, BLOCK_LETHAL = 2 };

enum eFootEffect : uint8_t {
    FOOT_NONE = 0,
    FOOT_JUMP = 1,        // jump X hbl high
    FOOT_NO_JUMP = 2,     // the hero cannot jump
    FOOT_SPEED = 3,       // speed changed to X percent
    FOOT_LEFT = 4,        // carried left at X tenths of a dot per frame
    FOOT_RIGHT = 5,       // carried right
};

// Laid out without padding, so that the state hash can read it as bytes.
struct cBlockCell {
    int32_t nFootParam = 0;      // effect parameter X
    int32_t nCondSet = -1;       // index of the cell's condition set; -1 none
    int16_t nGraphic = 0;        // 0 = empty cell
    int16_t nGraphicColumn = 0;
    int16_t nMark = 0;
    int16_t nItemIndex = 0;
    uint8_t nGraphicSheet = 0;
    uint8_t nLayer = 0;          // 0 behind the characters, 1 in front
    uint8_t bHidden = 0;
    uint8_t bMarkShown = 0;
    uint8_t nHitType = BLOCK_NO_HIT;
    int8_t nPassGroup = -1;      // -1 none
    uint8_t nFootEffect = FOOT_NONE;
    uint8_t nItemPalette = 0;    // 0 none, 1 common palette, 2 stage palette
    uint8_t bSummonProof = 0;
    uint8_t bLatched = 0;        // the latch has caught
    uint8_t bActive = 1;         // its conditions held at the last evaluation
    uint8_t nSpare = 0;

    // The settings of a block record (latch and activity as a fresh cell).
    void Assign(const cBlockData& block, int32_t condSet);
    bool HasConditions() const { return nCondSet >= 0; }
};
static_assert(std::has_unique_object_representations_v<cBlockCell>, "cells are hashed as bytes");
