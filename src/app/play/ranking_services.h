// Rankings as the game uses them: which play kind ranks and shows what, the
// ranking file of the current stage, the positions a clear reaches and the
// registration (name, insertion, file, the ranking view).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/user/ranking_data.h"
#include "data/user/user_file_io.h"

struct DDSURFACEDATA;
struct cRuntime;
class cPlayData;
class cPlaySession;
class cSystemData;

// ---- play kinds and genres ----

// The system data's mode settings that apply now: the direct-start entry in
// a direct start, else the session's play kind.
int RankingModeKind(const cPlaySession& session);
// The play kind whose ranking files apply (0 story, 1 challenge, 2 free), or
// -1 when the current game has none (replays).
int RankingFileKind(const cPlaySession& session);
// Rankings are on for the current game (always in a direct start).
bool RankingsOn(const cPlaySession& session);

// Whether `modeKind` shows genre `genre` (0 score, 1 remaining time, 2 clear
// time, 3 remaining HP, 4 remaining SP).
bool IsGenreShown(const cSystemData& sys, int modeKind, int genre);
// How many genres `modeKind` shows.
int ShownGenreCount(const cSystemData& sys, int modeKind);
// The first genre, going round from `genre` + `firstStep` (one round at
// most), that `accept` takes; `genre` itself when none is. A `genre` out of
// range starts at 0.
int WalkGenres(int genre, int firstStep, const std::function<bool(int genre)>& accept);
// `genre` when shown, else the next shown genre after it (wrapping); `genre`
// itself when none is shown.
int ShownGenreFrom(const cSystemData& sys, int modeKind, int genre);
// The next shown genre after `genre` (wrapping); `genre` when none other is.
int NextShownGenre(const cSystemData& sys, int modeKind, int genre);
// The heading word of a genre (system words 5 to 9).
std::string GenreWord(const cSystemData& sys, int genre);

// ---- files ----

// The ranking of `stageKey` for the current game (a new ranking when the file
// is missing or damaged, or the game has no ranking files).
eUserFileLoad LoadStageRanking(const cPlaySession& session, std::string_view stageKey, cRankingData& ranking);

// ---- the stage's result ----

// Values a clear is ranked by, in genre order: total score of the attempt,
// remaining-time sum, clear-time sum, HP sum, SP sum (from the play record).
void RankingValues(const cPlayData& play, int32_t (&values)[RANKING_GENRE_COUNT]);

// The result screen's ranking bookkeeping; the stage scene holds one.
class cStageRanking {
public:
    int m_anPosition[RANKING_GENRE_COUNT] = {-1, -1, -1, -1, -1};
    int32_t m_anValue[RANKING_GENRE_COUNT] = {};
    bool m_bNewEntry = false;
    bool m_bRegistered = false;
    // The rows written by the registration (-1: none), for the view's mark.
    int m_anRegisteredRow[RANKING_GENRE_COUNT] = {-1, -1, -1, -1, -1};
    // The stage's ranking as last loaded or written.
    cRankingData m_Ranking;

    // Back to nothing ranked (the stage's initialisation).
    void Clear();

    // Positions at a stage clear: all -1 and no new entry; then, when
    // rankings are on and the clear is final (no part `nextPart` follows),
    // the position of each value in each genre that the play kind shows and
    // the stage takes part in (`stageRankings`, one flag per genre). Returns
    // the new-entry flag.
    bool ComputeClearPositions(const cRuntime& rt, int nextPart, const std::vector<int32_t>& stageRankings);

    // RegisterRanking: nothing when rankings are off, nothing is new or this
    // result was registered. The name comes from the dialog (modes 0 and 2,
    // prefilled with the last ranking name, which it then becomes) or the
    // options (modes 1 and 3); sound 16; each ranked genre gets its row; the
    // file is written; then the ranking view runs over `drawFrame` (which
    // draws the frozen stage) until decide. True when it registered.
    bool Register(cRuntime& rt, const std::function<void(DDSURFACEDATA*)>& drawFrame);
};
