/*
 * Answers the replay-save request. ReplaySaveDialogSetup fills the save dialog from the replay
 * folder, extension and proposed name. SaveReplayThroughDialog runs that dialog and writes the
 * chosen file.
 */
#include "app/dialog/replay_save_request.h"

#include "app/frame/runtime.h"
#include "app/play/replay_services.h"
#include "core/error_box.h"
#include "core/log.h"
#include "core/requests.h"
#include "data/user/user_file_names.h"
#include "text/sjis_text.h"

cSaveDialogSetup ReplaySaveDialogSetup(cRuntime& rt, int buffer) {
    const std::string extension = ReplayExtension();
    cSaveDialogSetup s;
    s.titleUtf8 = "保存先のファイル選択";
    s.folder = kReplayFolder;
    s.filterUtf8 = "ReplayFile ( *." + extension + " )";
    s.patterns = "*." + extension;
    s.defaultExtension = extension;
    s.proposedName = ProposedReplayName(rt, buffer);
    return s;
}

int SaveReplayThroughDialog(cRuntime& rt, int buffer) {
    // With no recording, no dialog is shown and the answer is 0 at once.
    if (!HasReplayRecording(rt, buffer)) return 0;
    const std::string path = RunSaveFileDialog(ReplaySaveDialogSetup(rt, buffer));
    if (path.empty()) return 0;
    // A failed write shows an error box naming the path and still answers 0.
    if (!WriteReplay(rt, buffer, path)) {
        ErrorBoxF(kReplayNotSaved, ToUtf8Lenient(path).c_str());
        return 0;
    }
    TraceLog("replay %d saved to %s", buffer, ToUtf8Lenient(path).c_str());
    return 1;
}

void InstallReplaySaveHandler(cRuntime& rt) {
    SetRequestHandler(UM_SAVEREPLAY, [&rt](long buffer, long) {
        return SaveReplayThroughDialog(rt, static_cast<int>(buffer));
    });
}
