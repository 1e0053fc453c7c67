// Tiles of the world map (32 x 32 pieces, five per row of "bmp/WorldMapChip.bmp").
#pragma once

#include <vector>

#include "image/canvas.h"

namespace demo {

struct MapTileDef {
    int number;
    const char* name;
    void (*draw)(Canvas& tile);
    bool blocks;  // suggested blocks-movement value for the tile type
};

std::vector<MapTileDef> TerrainTiles();   // grass, water, shores, roads
std::vector<MapTileDef> FeatureTiles();   // forests, mountains, bridges, places

// Ground helpers shared with the features.
void MapGrass(Canvas& t, uint32_t seed);
void MapWater(Canvas& t, bool deep);

}  // namespace demo
