/*
 * Decides which play kind's settings and ranking files apply, steps through the genres a mode
 * shows, and carries a stage clear from ranking positions to registration. ComputeClearPositions
 * runs at the clear: it empties a cStageRanking, loads the stage's ranking and notes, for each
 * shown and enabled genre, where the clear's value would fall. Register then uses those positions
 * as a filter, reloads the file, inserts rows under the player's name, saves and opens the ranking
 * view. The two share the cStageRanking fields, so Register does nothing unless a new entry was
 * computed and not yet registered.
 */
#include "app/play/ranking_services.h"

#include "app/dialog/name_dialog.h"
#include "app/frame/game_audio.h"
#include "app/frame/runtime.h"
#include "app/play/play_session.h"
#include "app/play/play_start.h"
#include "app/widgets/ranking_view.h"
#include "core/checked_index.h"
#include "data/system_data.h"
#include "data/user/option_data.h"
#include "data/user/play_data.h"
#include "data/user/user_files.h"

int RankingModeKind(const cPlaySession& session) {
    return session.m_bDirectStart != 0 ? PLAY_TEST : session.m_nPlayKind;
}

// Only kinds from PLAY_STORY to PLAY_FREE have ranking files; any other kind gives -1, which
// ComputeClearPositions takes as nothing to rank.
int RankingFileKind(const cPlaySession& session) {
    int kind = session.m_nPlayKind;
    return kind >= PLAY_STORY && kind <= PLAY_FREE ? kind : -1;
}

bool RankingsOn(const cPlaySession& session) { return session.m_bDirectStart != 0 || session.m_bRankingOn != 0; }

bool IsGenreShown(const cSystemData& sys, int modeKind, int genre) {
    if (!InRange(sys.m_PlayModes, modeKind)) return false;
    const cPlayModeData& mode = At(sys.m_PlayModes, modeKind);
    return InRange(mode.m_Genres, genre) && At(mode.m_Genres, genre) != 0;
}

int ShownGenreCount(const cSystemData& sys, int modeKind) {
    int count = 0;
    for (int genre = 0; genre < RANKING_GENRE_COUNT; ++genre)
        if (IsGenreShown(sys, modeKind, genre)) ++count;
    return count;
}

// With five genres, genre 3 and firstStep 1 try 4, 0, 1, 2 and 3 in turn; firstStep 0 tries 3
// itself first.
int WalkGenres(int genre, int firstStep, const std::function<bool(int genre)>& accept) {
    if (genre < 0 || genre >= RANKING_GENRE_COUNT) genre = 0;
    for (int step = firstStep; step < firstStep + RANKING_GENRE_COUNT; ++step) {
        int g = (genre + step) % RANKING_GENRE_COUNT;
        if (accept(g)) return g;
    }
    // Nothing accepted: the start genre comes back although accept refused it, so a caller cannot
    // take the result as accepted.
    return genre;
}

int ShownGenreFrom(const cSystemData& sys, int modeKind, int genre) {
    return WalkGenres(genre, 0, [&](int g) { return IsGenreShown(sys, modeKind, g); });
}

int NextShownGenre(const cSystemData& sys, int modeKind, int genre) {
    return WalkGenres(genre, 1, [&](int g) { return IsGenreShown(sys, modeKind, g); });
}

// Genre 0 reads system word 5 and genre 4 reads word 9.
std::string GenreWord(const cSystemData& sys, int genre) { return sys.Word(5 + genre); }

eUserFileLoad LoadStageRanking(const cPlaySession& session, std::string_view stageKey, cRankingData& ranking) {
    return LoadRanking(RankingFileKind(session), stageKey, ranking);
}

// The order must match the genre numbers, since m_anValue[genre] is compared against table genre.
void RankingValues(const cPlayData& play, int32_t (&values)[RANKING_GENRE_COUNT]) {
    values[0] = play.m_nTotalScore;
    values[1] = play.m_nTimeSum;
    values[2] = play.m_nClearTimeSum;
    values[3] = play.m_nHpSum;
    values[4] = play.m_nSpSum;
}

// -1 in a position or registered row stands for no place and no row.
void cStageRanking::Clear() {
    for (int genre = 0; genre < RANKING_GENRE_COUNT; ++genre) {
        m_anPosition[genre] = -1;
        m_anValue[genre] = 0;
        m_anRegisteredRow[genre] = -1;
    }
    m_bNewEntry = false;
    m_bRegistered = false;
}

bool cStageRanking::ComputeClearPositions(const cRuntime& rt, int nextPart, const std::vector<int32_t>& stageRankings) {
    Clear();
    const cPlaySession& session = rt.Session();
    // A replay has no ranking file to enter: its clears are not ranked.
    if (!RankingsOn(session) || RankingFileKind(session) == -1) return false;
    // Only the clear of the whole stage ranks: a part that another follows
    // does not.
    if (NextPartPath(rt, nextPart).bExists) return false;
    const cPlayData& play = rt.Play();
    RankingValues(play, m_anValue);
    LoadStageRanking(session, play.m_strStageKey, m_Ranking);
    int modeKind = RankingModeKind(session);
    for (int genre = 0; genre < RANKING_GENRE_COUNT; ++genre) {
        if (!IsGenreShown(rt.System(), modeKind, genre)) continue;
        // A genre the stage leaves out, or one past the end of stageRankings, gets no position
        // even when the mode shows it.
        if (!InRange(stageRankings, genre) || At(stageRankings, genre) == 0) continue;
        // Position -1 means the value does not enter that table; any other result marks the clear
        // as a new entry.
        m_anPosition[genre] = m_Ranking.Table(genre).Position(m_anValue[genre]);
        if (m_anPosition[genre] != -1) m_bNewEntry = true;
    }
    return m_bNewEntry;
}

bool cStageRanking::Register(cRuntime& rt, const std::function<void(DDSURFACEDATA*)>& drawFrame) {
    const cPlaySession& session = rt.Session();
    // m_bRegistered keeps the same result from being inserted into the file twice.
    if (!RankingsOn(session) || !m_bNewEntry || m_bRegistered) return false;
    cPlayData& play = rt.Play();
    std::string name;
    // With no options the mode falls back to asking, so the else branch that reads rt.pOptions
    // runs only when options exist.
    int32_t mode = rt.pOptions ? rt.pOptions->m_nRankMode : RANK_MODE_MANUAL_ASK;
    if (mode == RANK_MODE_MANUAL_ASK || mode == RANK_MODE_AUTO_ASK) {
        // The dialog edits the play record's ranking name in place, so the entered name prefills
        // the next prompt.
        AskRankingName(play.m_strRankName);
        name = play.m_strRankName;
    } else {
        name = rt.pOptions->m_strRankName;
    }
    RequestSound(rt, 16);
    // The file may have changed since the clear (another registration of the
    // same stage): the rows go where they belong now.
    LoadStageRanking(session, play.m_strStageKey, m_Ranking);
    for (int genre = 0; genre < RANKING_GENRE_COUNT; ++genre) {
        m_anRegisteredRow[genre] = -1;
        // Only genres that placed at the clear are tried; one whose value no longer fits the
        // reloaded table is skipped and keeps row -1.
        if (m_anPosition[genre] == -1) continue;
        cRankingTable& table = m_Ranking.Table(genre);
        int position = table.Position(m_anValue[genre]);
        if (position == -1) continue;
        table.Insert(position, m_anValue[genre], name);
        m_anRegisteredRow[genre] = position;
    }
    SaveRanking(RankingFileKind(session), play.m_strStageKey, m_Ranking);
    m_bRegistered = true;
    const cSystemData& sys = rt.System();
    int modeKind = RankingModeKind(session);
    // The genre shown last is first moved onto one this mode shows.
    int genre = ShownGenreFrom(sys, modeKind, play.m_nRankGenre);
    // Open on a genre that shows the new row, when the one shown last does not.
    if (m_anRegisteredRow[genre] == -1)
        genre = WalkGenres(genre, 0, [&](int g) { return IsGenreShown(sys, modeKind, g) && m_anRegisteredRow[g] != -1; });
    // The genre the view ends on is kept for the next ranking view.
    play.m_nRankGenre = RunRankingView(rt, m_Ranking, genre, m_anRegisteredRow, drawFrame);
    return true;
}
