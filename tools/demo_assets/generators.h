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
void AddShotSheet(AssetSet& out);
void AddItemSheets(AssetSet& out);
void AddMarkSheet(AssetSet& out);
void AddWordSheet(AssetSet& out);
void AddAccessorySheet(AssetSet& out);
void AddWindowSheets(AssetSet& out);
void AddSymbolSheet(AssetSet& out);
void AddGameModeSheet(AssetSet& out);
void AddDebugSheet(AssetSet& out);
void AddOutdoorBackgrounds(AssetSet& out);
void AddIndoorBackgrounds(AssetSet& out);
void AddTitlePicture(AssetSet& out);
void AddWorldMapSheets(AssetSet& out);
void AddEffectSheets(AssetSet& out);
void AddSwordSheets(AssetSet& out);
void AddPictures(AssetSet& out);
void AddSounds(AssetSet& out);
void AddMusic(AssetSet& out);

}  // namespace demo
