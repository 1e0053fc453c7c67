/*
 * Reads and writes replay files. cReplayFileRef reads and writes the caller's stage, recording and
 * play record, and cReplayFile holds copies of its own for the file tools. The play record is
 * present only from REPLAY_PROGRESS_VERSION on. LoadReplayFile loads into fresh buffers and hands
 * the result to the caller only when the whole file was read.
 */
#include "data/user/replay_file.h"

#include "data/file_kinds.h"
#include "data/record_io.h"

void cReplayFileRef::Content(cRecordIO& io) {
    io.SingleChild("stage", m_Stage);
    io.SingleChild("recording", m_Recording);
    // Set on a save as well, from the version being written.
    m_bHadProgress = io.Version() >= REPLAY_PROGRESS_VERSION;
    if (m_bHadProgress) io.SingleChild("progress", m_Progress);
}

void cReplayFile::Content(cRecordIO& io) {
    // The stage goes through the embedded record's Visit instead of SingleChild.
    m_Stage.Visit("stage", io);
    io.SingleChild("recording", m_Recording);
    if (io.Version() >= REPLAY_PROGRESS_VERSION) io.SingleChild("progress", m_Progress);
}

bool SaveReplayFile(std::string_view gamePath, cDataRecord& stage, cReplayData& recording, cPlayData& snapshot,
                    const cLoadRules& rules) {
    cReplayFileRef file(stage, recording, snapshot);
    return SaveUserFile(gamePath, file, ePathTrust::Player, rules);
}

eUserFileLoad LoadReplayFile(std::string_view gamePath, cDataRecord& stage, cReplayData& recording,
                             cPlayData& progress, ePathTrust trust, const cLoadContext& context) {
    // Fresh buffers, so a failed load leaves the caller's recording and progress as they were.
    cReplayData newRecording;
    cPlayData newProgress;
    // The new record starts with the caller's limits, so the record that is moved in still has
    // them.
    newProgress.m_Limits = progress.m_Limits;
    cReplayFileRef file(stage, newRecording, newProgress);
    eUserFileLoad result = LoadUserFile(gamePath, file, trust, context);
    if (result != eUserFileLoad::Loaded) return result;
    recording = std::move(newRecording);
    // Playback starts at the first frame.
    recording.ResetPlayback();
    // A file older than REPLAY_PROGRESS_VERSION leaves `progress` unchanged.
    if (file.m_bHadProgress) progress = std::move(newProgress);
    return result;
}

static const cFileKindRegistrar kReplayKind({
    .name = "replay",
    .summary = "replay (user_data\\rpl4\\*.rpl4_NNN): stage, recording and the play record",
    .matchName = [](std::string_view file) { return MatchFileSuffix(file, ".rpl4_", 3); },
    .create = [] { return std::make_unique<cReplayFile>(); },
    .check = nullptr,
});
