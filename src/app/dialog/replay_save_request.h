// UM_SAVEREPLAY, answered on the main thread: the save dialog for one of the
// two recordings of the running stage, then the replay file. The stage
// stands still meanwhile (its thread waits for the answer) and goes on from
// where it stood.
#pragma once

#include <string>

#include "app/dialog/save_file_dialog.h"

struct cRuntime;

// The dialog of a replay save: "保存先のファイル選択" over "user_data\rpl4\",
// the replay extension of this data version as filter and default extension,
// and the proposed name of buffer `buffer`'s stage.
cSaveDialogSetup ReplaySaveDialogSetup(cRuntime& rt, int buffer);

// Saves buffer `buffer` through the dialog: 1 when the replay was written;
// 0 when the player cancelled (nothing written) or the file could not be
// written ("リプレイファイル %s を保存できませんでした！" is shown; the
// recording stays and the stage goes on).
int SaveReplayThroughDialog(cRuntime& rt, int buffer);

// Installs the handler (wParam: the buffer, 0 or 1).
void InstallReplaySaveHandler(cRuntime& rt);
