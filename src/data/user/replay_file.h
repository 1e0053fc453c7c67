// Replay files ("user_data\rpl4\*.rpl4_576"): the version word, the stage as
// it was loaded for the attempt (a whole stage body up to its closing value),
// the recording, and from version 173 on the play record as it stood when the
// attempt began.
#pragma once

#include <string_view>

#include "data/data_file.h"
#include "data/user/embedded_records.h"
#include "data/user/play_data.h"
#include "data/user/replay_data.h"
#include "data/user/user_file_io.h"

// The first version whose replays carry the play record.
inline constexpr uint32_t REPLAY_PROGRESS_VERSION = 173;

// The file over records that live elsewhere (the game's stage, a recording
// buffer and its snapshot).
class cReplayFileRef : public cDataFileContent {
public:
    cReplayFileRef(cDataRecord& stage, cReplayData& recording, cPlayData& progress)
        : m_Stage(stage), m_Recording(recording), m_Progress(progress) {}
    // Set by a load: whether the file carried the play record.
    bool m_bHadProgress = false;
    void Content(cRecordIO& io) override;

private:
    cDataRecord& m_Stage;
    cReplayData& m_Recording;
    cPlayData& m_Progress;
};

// The file with records of its own (the file tools).
class cReplayFile : public cDataFileContent {
public:
    cEmbeddedRecord m_Stage{eEmbeddedRecord::ReplayStage};
    cReplayData m_Recording;
    cPlayData m_Progress;
    void Content(cRecordIO& io) override;
};

// Writes the recording with its snapshot and the stage, checked against
// `rules` (the project's palettes and database sizes). `gamePath` is the name
// the player chose.
bool SaveReplayFile(std::string_view gamePath, cDataRecord& stage, cReplayData& recording, cPlayData& snapshot,
                    const cLoadRules& rules = {});

// Reads a replay. On Loaded, `recording` holds the replay (playback at its
// start) and, for files of version 173 on, `progress` the snapshot (it keeps
// its limits); older files leave `progress` as it was. On failure the
// recording and the progress are untouched, but `stage` may hold part of the
// file's stage: the caller loads its stage again or gives up. A name from
// the game's own data (`trust` GameData) may not leave the game folder; a
// name the player gave may point anywhere. The stage is read with `context`
// as a stage file is.
eUserFileLoad LoadReplayFile(std::string_view gamePath, cDataRecord& stage, cReplayData& recording,
                             cPlayData& progress, ePathTrust trust = ePathTrust::Player,
                             const cLoadContext& context = {});
