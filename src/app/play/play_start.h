// Starting play: a new story, a stage from a world-map point, a challenge
// stage, free play of one stage file, and the names of the parts that follow
// a multi-part stage. Everything here works on the runtime's play record,
// system data, world map, stage records and play session.
#pragma once

#include <string>
#include <string_view>

#include "data/game_path.h"

struct cRuntime;
class cWorldMapPosItemData;

// ---- stage names stored in project data ----

// A stage name stored in the world map or made for the challenge list must
// stay inside the game folder: a relative name of plain parts (sub-folders
// allowed). Anything else (a part "..", ".", an empty part, an absolute path
// or a drive) is refused with one report line; true when the name may be
// opened.
bool IsStoredStageNameAllowed(std::string_view storedName);
// The base name (extension "stg4", before its revision) a stored name is
// read from: the name as given, or, for a name without a folder that does
// not resolve as given, the same name in "data\stg4".
std::string StoredStageBase(std::string_view storedName);

// ---- free play file choice ----

// What the free-play stage dialog offers: stage files, and replays (which
// are played back as the title's replay entry plays them: a replay is no
// stage file, and free play of it would fail the stage damage check).
inline constexpr const char* kFreePlayDialogTitle = "ステージファイルの選択";
inline constexpr const char* kFreePlayDialogFolder = "data\\stg4\\";
inline constexpr const char* kFreePlayDialogFilter = "StageFile ( *.stg4_*;*.rpl4_* )";
inline constexpr const char* kFreePlayDialogPatterns = "*.stg4_*;*.rpl4_*";
// True for a name whose extension is "stg4_" followed by anything (the
// dialog's pattern, without regard to case).
bool IsFreePlayStageFileName(std::string_view name);

// ---- multi-part stages ----

struct cNextPart {
    std::string path;     // the stored name, with its revision when one exists
    bool bExists = false;
};
// The part `n` that follows the current stage ("%s-%d.%s" from the stage key
// without its final ".", resolved to the highest revision). Nothing (no name,
// not existing) unless the play record's multi-part flag is set and n != 0.
cNextPart NextPartPath(const cRuntime& rt, int n);
// The same on a given key. A free stage (`freePlay`) may be anywhere the
// player opened it; stages named by the project stay in its stage folder.
cNextPart NextPartPathOf(std::string_view stageKey, bool multiPart, int n, bool freePlay);

// ---- starting ----

// A new story: the play record reset (flags, variables, lists, save slot,
// ranking name, the cursor on the map's start cell) with the story's lives.
void StartStoryFromBeginning(cRuntime& rt);

// Reads the stage of a world-map point entry (versioned name, checked,
// refused outside "data\stg4", hero start required) into the stage records.
// On failure the player has been told ("ステージファイル %s が読み込めません！"
// unless the load already said something) and false comes back; the caller
// decides whether to close (automatic entry) or to stay (confirmation).
// `loadedPath` receives the stored name that was read.
bool LoadPointStage(cRuntime& rt, const cWorldMapPosItemData& entry, std::string& loadedPath);

// The stage of a world-map point was loaded: the stage key of `loadedPath`,
// the entry's stage number, sub-stage 1, the lives at stage start (carried or
// the story setting), and the point and entry for the result flow.
void StartStage(cRuntime& rt, const std::string& loadedPath, int point, int entry);

// Challenge row `row` (0-based) chosen in the list: the file
// "data\stg4\cNN-1.stg4" at its highest revision is read; failure plays sound
// 3 and shows "ステージファイル %s が読み込めません！" (false). Success plays
// sound 1 and sets the stage key, play kind challenge, stage number row + 1,
// sub-stage 1 and the challenge lives (true). The caller remembers its
// cursor and first row and requests the stage scene.
bool StartChallengeStage(cRuntime& rt, int row);

// Free play of one stage file: from the stage file dialog (`versioned`
// false, a name the player chose), "FreeStage" or the command line
// (`versioned` true) and the stage after a free single stage ends. The play
// record is reset as for a new story, the stage read (with `versioned` the
// highest revision of the name with the extension "stg4"), stage 1,
// sub-stage 1, the free-play lives (unlimited in a direct start) and the
// stage key. False after the stage's message (a damaged stage or one without
// a hero also asks to close). The play session remembers the file.
bool StartFreePlay(cRuntime& rt, const std::string& path, bool versioned, ePathTrust trust = ePathTrust::GameData);

// Free play of the remembered file again, as the stage does after a single
// free stage was cleared (a direct start stays a single stage). False as for
// StartFreePlay; false also when no free play was started.
bool RestartFreePlay(cRuntime& rt);

// Start-up with a stage named by "FreeStage" or the command line: a name with
// no such stage is reported and forgotten (true, the title follows); else
// free play of it with unlimited lives, straight into the stage scene.
bool StartDirectFreePlay(cRuntime& rt, std::string& freeStage);
