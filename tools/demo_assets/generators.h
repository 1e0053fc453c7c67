// Every generator of the demo game, one per picture sheet or sound family.
// Each adds its files to the set under their paths inside the game folder.
#pragma once

#include "asset_set.h"

namespace demo {

void AddPaletteBitmap(AssetSet& out);
void AddSystemIni(AssetSet& out);
void AddBlockSheet(AssetSet& out);
void AddCharacterSheets(AssetSet& out);
void AddBossSheet(AssetSet& out);

}  // namespace demo
