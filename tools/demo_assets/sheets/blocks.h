// The block sheet "bmp/Block.bmp": 32 x 32 tiles, 15 per column; tile n sits
// at ((n / 15) * 32, (n % 15) * 32). Tile 0 is the empty cell and stays blank.
#pragma once

#include <vector>

#include "image/canvas.h"

namespace demo {

struct BlockDef {
    int number;
    const char* name;
    void (*draw)(Canvas& tile);
    const char* use;  // what it is for in a stage (solid, one-way, lethal, decoration ...)
};

std::vector<BlockDef> GroundBlocks();   // meadow, stone and brick, ice, water and cave
std::vector<BlockDef> HazardBlocks();   // spikes, lava, traps; ladders, platforms, conveyors
std::vector<BlockDef> GadgetBlocks();   // doors, switches, signs, flags, castle and decor

constexpr int kBlockColumns = 8;
constexpr int kBlockRows = 15;

}  // namespace demo
