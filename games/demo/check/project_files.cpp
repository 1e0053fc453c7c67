/*
 * Checks that files named in the game data exist in the game folder and that named stages load.
 * RequireFile tests and counts one game path, and NamedFiles applies it to every entry of a
 * database list. RequireStage first finds a revision of a stage file with FindStageFile, then
 * loads it with the play context, and reports either failure. All checks add to the same
 * cCheckReport and its counters, and they show names converted from Shift-JIS to UTF-8 leniently.
 */
#include <string>

#include "data/database.h"
#include "data/game_path.h"
#include "data/stage/stage_data.h"
#include "data/stage/stage_file.h"
#include "data/system_data.h"
#include "data/world_map.h"
#include "demo_data_check.h"
#include "text/sjis_text.h"

namespace {

// Names in game data are Shift-JIS while problems are UTF-8 text, so every name shown in a problem
// goes through this conversion.
std::string Shown(const std::string& sjis) { return ToUtf8Lenient(sjis); }

template <class T>
void NamedFiles(const std::vector<T>& list, const char* file, cCheckReport& report) {
    // Problems name the database file and the entry index, for example "Sound.dat entry 4".
    for (size_t i = 0; i < list.size(); ++i)
        RequireFile(list[i].m_strFile, std::string(file) + " entry " + std::to_string(i), report);
}

void RequireStage(const std::string& stored, const std::string& where, const cLoadContext& play,
                  cCheckReport& report) {
    // Counted before the lookup, so a stage that is missing still counts as checked.
    ++report.filesChecked;
    std::optional<std::string> found = FindStageFile(stored);
    if (!found) {
        report.Problem(where, "no revision of the stage file \"" + Shown(stored) + "\"");
        return;
    }
    cStageData stage;
    // A result of 1 is taken as a successful load. Any other result reports the resolved file name
    // rather than the stored one.
    if (LoadStage(*found, false, stage, play) != 1) report.Problem(where, "\"" + Shown(*found) + "\" does not load as a stage");
}

}  // namespace

void RequireFile(const std::string& gamePath, const std::string& where, cCheckReport& report) {
    // An empty name is a placeholder entry that play never opens.
    if (gamePath.empty()) return;
    // Counted only for non-empty names, so placeholder entries do not raise filesChecked.
    ++report.filesChecked;
    if (!GamePathExists(gamePath)) report.Problem(where, "\"" + Shown(gamePath) + "\" is not in the game folder");
}

void CheckDatabaseFiles(const cDatabase& db, cCheckReport& report) {
    NamedFiles(db.m_BmpCharaExc, "Bmp_CharaExc.dat", report);
    NamedFiles(db.m_Effect, "Effect.dat", report);
    NamedFiles(db.m_Picture, "Picture.dat", report);
    NamedFiles(db.m_Sound, "Sound.dat", report);
    NamedFiles(db.m_Bgm, "Bgm.dat", report);
    // A sword type names two files, both reported under the same entry label, and it must also
    // have frames.
    for (size_t i = 0; i < db.m_SwordType.size(); ++i) {
        const cSwordTypeData& s = db.m_SwordType[i];
        std::string where = "SwordType.dat entry " + std::to_string(i);
        RequireFile(s.m_strFile, where, report);
        RequireFile(s.m_strFile2, where, report);
        if (s.m_Frames.empty()) report.Problem(where, "a sword type without frames stops the game when it is swung");
    }
    // Entry 0 is exempt from the frames rule; its file is still checked by NamedFiles above.
    for (size_t i = 0; i < db.m_Effect.size(); ++i)
        if (i > 0 && db.m_Effect[i].m_Frames.empty())
            report.Problem("Effect.dat entry " + std::to_string(i), "an effect without frames is never shown");
}

void CheckSystemData(const cDatabase& db, const cSystemData& sys, const cLoadContext& play, cCheckReport& report) {
    for (size_t i = 0; i < sys.m_SoundFiles.size(); ++i) {
        // An empty name is reported here because RequireFile returns silently for empty names.
        if (sys.m_SoundFiles[i].empty()) report.Problem("System.dat", "system sound " + std::to_string(i) + " has no file");
        RequireFile(sys.m_SoundFiles[i], "System.dat system sound " + std::to_string(i), report);
    }
    for (size_t i = 0; i < sys.m_SceneMusic.size(); ++i) {
        ++report.referencesChecked;
        int n = sys.m_SceneMusic[i];
        // Music 0, anything outside the music list and an entry with no file all count as playing
        // nothing. With 5 music entries, both 0 and 5 are reported. The range tests come first, so
        // the list is indexed only with a valid n.
        if (n <= 0 || n >= db.BgmCount() || db.m_Bgm[static_cast<size_t>(n)].m_strFile.empty())
            report.Problem("System.dat", "menu music " + std::to_string(i) + " names music " + std::to_string(n) +
                                             ", which plays nothing");
    }
    // Every challenge the list can offer must resolve to a stage.
    for (int n = 1; n <= sys.m_nChallengeCount; ++n)
        RequireStage(ChallengeStageName(n), "challenge " + std::to_string(n), play, report);
}

void CheckWorldMap(const cWorldMapData& map, const cLoadContext& play, cCheckReport& report) {
    // The background file is required only when the map uses a back picture.
    if (map.m_bBackPicture) RequireFile(map.m_strBackFile, "WorldMap.dat background", report);
    // InMap guards Cell, so a start outside the map is neither read nor reported here.
    if (map.InMap(map.m_nStartX, map.m_nStartY)) {
        int tile = map.Cell(map.m_nStartX, map.m_nStartY);
        // Every tile definition with the start cell's id that blocks adds a problem, so duplicate
        // ids can report the same cell more than once.
        for (const cWorldMapListData& t : map.m_Tiles)
            if (t.m_nId == tile && t.m_bBlock) report.Problem("WorldMap.dat", "the start cell's tile blocks movement");
    }
    // Only point items of kind 0 name stage files; items of other kinds are not checked.
    for (const cWorldMapPosData& point : map.m_Points)
        for (const cWorldMapPosItemData& entry : point.m_Items)
            if (entry.m_nKind == 0) RequireStage(entry.m_strFile, "world-map point " + Shown(point.m_strName), play, report);
}

void CheckStageFiles(const cStageData& stage, const std::string& where, const cDatabase& db, cCheckReport& report) {
    // Backgrounds are labelled from 1, the way CMD_BACKGROUND numbers layers in the reference
    // check.
    for (size_t i = 0; i < stage.m_vBacks.size(); ++i)
        RequireFile(stage.m_vBacks[i].m_strFile, where + " background " + std::to_string(i + 1), report);
    ++report.referencesChecked;
    // Unlike the menu music, music 0 is accepted for a stage.
    if (stage.m_nBgm < 0 || stage.m_nBgm >= db.BgmCount()) report.Problem(where, "the stage music names no entry");
    // A negative index means the stage has no hero start.
    if (stage.HeroStartIndex() < 0) report.Problem(where, "no hero start: play refuses the stage");
}
