// Replays in play: the two recordings of the running stage (buffer 0 the
// current attempt, buffer 1 the attempt before it) with the play record each
// attempt started from; what every set-up of the stage takes from them (the
// seed, and in playback the play record); loading a replay for playback and
// writing a recording to a replay file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <memory>

#include "data/game_path.h"
#include "data/user/play_data.h"

struct cRuntime;
struct cSetStageOptions;
class cReplayData;
class cStageData;

// What a recording's attempt started from.
struct cReplayAttempt {
    cPlayData start;                          // the play record as the attempt began
    std::shared_ptr<const cStageData> stage;  // the stage as loaded for it (null: none recorded)
};

inline constexpr int REPLAY_GAME_MODE = 4;
inline constexpr int REPLAY_PLAY_KIND = 3;
inline constexpr int REPLAY_BUFFERS = 2;

// The game plays a replay back (game mode 4).
bool PlayingReplay(const cRuntime& rt);
// Attempts are recorded: any game but a replay, when the project allows replays.
bool RecordingReplays(const cRuntime& rt);

// Buffer `buffer` (0 or 1) and what its attempt started from, made empty
// when missing.
cReplayData& ReplayRecording(cRuntime& rt, int buffer);
cReplayAttempt& ReplayAttempt(cRuntime& rt, int buffer);
cPlayData& ReplayStart(cRuntime& rt, int buffer);
// Whether buffer `buffer` holds a recorded attempt (at least one direction
// run, and the stage it was played on). A replay loaded for playback is none.
bool HasReplayRecording(const cRuntime& rt, int buffer);
// Both buffers emptied (seed, runs, playback position, start).
void ClearReplayRecordings(cRuntime& rt);

// Every set-up of the stage, before the model's. Playback: the replay's
// seed and play record, playback from its first frame. Recording: buffer 1
// takes over buffer 0, and buffer 0 starts empty with the clock's
// millisecond time as its seed, receives the play record as the attempt
// starts and keeps the stage as loaded. Otherwise the options stay (the
// previous seed is kept).
void StartReplayAttempt(cRuntime& rt, cSetStageOptions& options);
// A play frame's input as the hero got it, appended to buffer 0 when
// attempts are recorded.
void RecordReplayFrame(cRuntime& rt, uint16_t directions, uint16_t buttons);
// Playback: this frame's input from the replay; true (nothing written) when
// the recording is over.
bool PlayBackReplayFrame(cRuntime& rt, uint16_t& directions, uint16_t& buttons);

// "リプレイファイル %s が読み込めません！"
inline constexpr const char* kReplayUnreadable = "リプレイファイル %s が読み込めません！";
// "リプレイファイル %s を保存できませんでした！"
inline constexpr const char* kReplayNotSaved = "リプレイファイル %s を保存できませんでした！";

// A replay file's name: its extension is "rpl4_" and three characters.
bool IsReplayFileName(std::string_view name);

// Loads a replay for playback: its stage becomes the stage records, its
// recording buffer 0 (buffer 1 emptied; neither counts as a recorded
// attempt), its play record (files of version 173 on) the play record and
// the start of every loop of the playback; an
// older file starts from the play record as it stands. Everything is read
// into copies first: a file that cannot be read (or holds no frame) changes
// nothing, is told with a message and gives false, and the caller stays
// where it is. A stage without a hero is refused as a stage file is.
// Remembers the file as the session's file.
bool LoadReplayForPlay(cRuntime& rt, const std::string& path, ePathTrust trust);

// The name the save dialog proposes for buffer `buffer` (without its
// folder): the name of its stage's key with "_ij" and the replay extension,
// the first pair of digits not taken in "user_data\rpl4\"; "" without a
// stage key.
std::string ProposedReplayName(cRuntime& rt, int buffer);
// Writes buffer `buffer` with its play record and the stage it was played
// on to `gamePath` (a name the player chose). False (one report line) when
// it cannot be written (or holds no recorded attempt); the recording stays
// as it was.
bool WriteReplay(cRuntime& rt, int buffer, const std::string& gamePath);
