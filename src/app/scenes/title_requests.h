// The title's file choices, answered on the main thread: UM_OPENSTAGE (the
// stage file dialog, then free play of the chosen file) and UM_OPENREPLAY
// (the replay file dialog, then the replay's load); and the same two starts
// named on the command line (--free FILE, --replay FILE).
#pragma once

#include <string>

#include "app/dialog/file_dialog.h"
#include "data/game_path.h"

struct cRuntime;

// A game mode chosen on the title: the session's game mode, play kind and
// ranking flag (the system data's setting for that play kind). A game begun
// from the title is no test play of a stage named at start-up.
void SetTitleGameMode(cRuntime& rt, int gameMode, int playKind);

// What the two dialogs show and offer. The stage dialog lists stage files
// and replays, by name; the replay dialog lists replays, newest first.
cFileDialogSetup StageFileDialogSetup();
cFileDialogSetup ReplayFileDialogSetup();

// Free play of a file the player chose (the free-play dialog, --free): a
// stage file plays as free play; a replay plays back as the replay entry
// plays it (the session becomes a replay's). True when the stage scene can
// follow.
bool StartChosenFreePlay(cRuntime& rt, const std::string& path, bool versioned, ePathTrust trust);

// Installs the UM_OPENSTAGE and UM_OPENREPLAY handlers. Each answers 1 when
// the stage scene can follow, 0 when the player cancelled or the file did
// not load (the title stays).
void InstallTitleFileRequests(cRuntime& rt);

// Start-up with --free or --replay (after a stage file named alone on the
// command line, which wins): the game starts as the title's free-play or replay entry with
// that file would start it, straight into the stage scene. A file that does
// not load is reported and the title follows. False only when the program
// is to close.
bool StartFromCommandLine(cRuntime& rt, const std::string& freeStage, const std::string& replay);
