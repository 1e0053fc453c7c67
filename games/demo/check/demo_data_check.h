// The demo game's build-time data check: loads the built game folder the way
// the runtime does and lists what would go wrong in play (a file named in
// the data that is not there, a stage without a hero start, a reference to a
// database entry or palette entry that does not exist).
#pragma once

#include <string>
#include <vector>

class cCommonPaletteData;
class cDatabase;
class cPalette;
class cStageData;
class cSystemData;
class cWorldMapData;
struct cLoadContext;

struct cCheckReport {
    std::vector<std::string> problems;
    int filesChecked = 0;
    int referencesChecked = 0;
    void Problem(const std::string& where, const std::string& what) { problems.push_back(where + ": " + what); }
};

// Files: every name stored in the databases, the system data, the world map
// and the stages resolves to a file on disk (case-insensitively, as play
// resolves it); the world map's and the challenge list's stage files exist.
void CheckDatabaseFiles(const cDatabase& db, cCheckReport& report);
// The stages named by the system data and the world map are read with
// `play`, the context play reads them with.
void CheckSystemData(const cDatabase& db, const cSystemData& sys, const cLoadContext& play, cCheckReport& report);
void CheckWorldMap(const cWorldMapData& map, const cLoadContext& play, cCheckReport& report);
void CheckStageFiles(const cStageData& stage, const std::string& where, const cDatabase& db, cCheckReport& report);
void RequireFile(const std::string& gamePath, const std::string& where, cCheckReport& report);

// References: database entries and palette entries named by records and
// commands, read before the loader's clamps would hide a bad one. `stage`
// is null for the common palette.
void CheckPaletteReferences(const cPalette& palette, const cPalette& common, const cStageData* stage,
                            const std::string& where, const cDatabase& db, cCheckReport& report);
void CheckPlacedReferences(const cStageData& stage, const cPalette& common, const std::string& where,
                           const cDatabase& db, cCheckReport& report);

// References the files hold that play drops while reading them (an item or
// an inheritance that names nothing at the moment its record is read).
void CheckDroppedReferences(const std::string& gamePath, const cStageData& played, const std::string& where,
                            cCheckReport& report);
void CheckDroppedCommonReferences(const cCommonPaletteData& played, cCheckReport& report);
