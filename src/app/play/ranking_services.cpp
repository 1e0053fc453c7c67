#include "app/play/ranking_services.h"

#include "app/dialog/name_dialog.h"
#include "app/frame/scene_manager.h"
#include "app/play/play_start.h"
#include "app/widgets/ranking_view.h"
#include "audio/sound.h"
#include "core/checked_index.h"
#include "core/runtime.h"
#include "data/system_data.h"
#include "data/user/option_data.h"
#include "data/user/play_data.h"
#include "data/user/user_files.h"

namespace {

const cPlayModeData* ModeOf(int modeKind) {
    const cSystemData* sys = g_pRuntime ? g_pRuntime->pSystemData.get() : nullptr;
    if (!sys || !InRange(sys->m_PlayModes, modeKind)) return nullptr;
    return &At(sys->m_PlayModes, modeKind);
}

}  // namespace

int RankingModeKind() {
    const cSceneManager& sm = SceneManager();
    return sm.m_bDirectStart != 0 ? PLAY_TEST : sm.m_nPlayKind;
}

int RankingFileKind() {
    int kind = SceneManager().m_nPlayKind;
    return kind >= PLAY_STORY && kind <= PLAY_FREE ? kind : -1;
}

bool RankingsOn() {
    const cSceneManager& sm = SceneManager();
    return sm.m_bDirectStart != 0 || sm.m_bRankingOn != 0;
}

bool IsGenreShown(int modeKind, int genre) {
    const cPlayModeData* mode = ModeOf(modeKind);
    return mode && InRange(mode->m_Genres, genre) && At(mode->m_Genres, genre) != 0;
}

int ShownGenreCount(int modeKind) {
    int count = 0;
    for (int genre = 0; genre < RANKING_GENRE_COUNT; ++genre)
        if (IsGenreShown(modeKind, genre)) ++count;
    return count;
}

int ShownGenreFrom(int modeKind, int genre) {
    if (genre < 0 || genre >= RANKING_GENRE_COUNT) genre = 0;
    for (int step = 0; step < RANKING_GENRE_COUNT; ++step) {
        int g = (genre + step) % RANKING_GENRE_COUNT;
        if (IsGenreShown(modeKind, g)) return g;
    }
    return genre;
}

int NextShownGenre(int modeKind, int genre) {
    if (genre < 0 || genre >= RANKING_GENRE_COUNT) genre = 0;
    for (int step = 1; step <= RANKING_GENRE_COUNT; ++step) {
        int g = (genre + step) % RANKING_GENRE_COUNT;
        if (IsGenreShown(modeKind, g)) return g;
    }
    return genre;
}

std::string GenreWord(int genre) {
    const cSystemData* sys = g_pRuntime ? g_pRuntime->pSystemData.get() : nullptr;
    return sys ? sys->Word(5 + genre) : std::string();
}

eUserFileLoad LoadStageRanking(std::string_view stageKey, cRankingData& ranking) {
    return LoadRanking(RankingFileKind(), stageKey, ranking);
}

void RankingValues(int32_t (&values)[RANKING_GENRE_COUNT]) {
    const cPlayData& play = *Runtime().pPlayData;
    values[0] = play.m_nTotalScore;
    values[1] = play.m_nTimeSum;
    values[2] = play.m_nClearTimeSum;
    values[3] = play.m_nHpSum;
    values[4] = play.m_nSpSum;
}

void cStageRanking::Clear() {
    for (int genre = 0; genre < RANKING_GENRE_COUNT; ++genre) {
        m_anPosition[genre] = -1;
        m_anValue[genre] = 0;
        m_anRegisteredRow[genre] = -1;
    }
    m_bNewEntry = false;
    m_bRegistered = false;
}

bool cStageRanking::ComputeClearPositions(int nextPart, const std::vector<int32_t>& stageRankings) {
    Clear();
    // A replay has no ranking file to enter: its clears are not ranked.
    if (!RankingsOn() || RankingFileKind() == -1) return false;
    // Only the clear of the whole stage ranks: a part that another follows
    // does not.
    if (NextPartPath(nextPart).bExists) return false;
    const cPlayData& play = *Runtime().pPlayData;
    RankingValues(m_anValue);
    LoadStageRanking(play.m_strStageKey, m_Ranking);
    int modeKind = RankingModeKind();
    for (int genre = 0; genre < RANKING_GENRE_COUNT; ++genre) {
        if (!IsGenreShown(modeKind, genre)) continue;
        if (!InRange(stageRankings, genre) || At(stageRankings, genre) == 0) continue;
        m_anPosition[genre] = m_Ranking.Table(genre).Position(m_anValue[genre]);
        if (m_anPosition[genre] != -1) m_bNewEntry = true;
    }
    return m_bNewEntry;
}

bool cStageRanking::Register(const std::function<void(DDSURFACEDATA*)>& drawFrame) {
    if (!RankingsOn() || !m_bNewEntry || m_bRegistered) return false;
    cRuntime& rt = Runtime();
    cPlayData& play = *rt.pPlayData;
    std::string name;
    int32_t mode = rt.pOptions ? rt.pOptions->m_nRankMode : RANK_MODE_MANUAL_ASK;
    if (mode == RANK_MODE_MANUAL_ASK || mode == RANK_MODE_AUTO_ASK) {
        AskRankingName(play.m_strRankName);
        name = play.m_strRankName;
    } else {
        name = rt.pOptions->m_strRankName;
    }
    RequestSound(16);
    // The file may have changed since the clear (another registration of the
    // same stage): the rows go where they belong now.
    LoadStageRanking(play.m_strStageKey, m_Ranking);
    for (int genre = 0; genre < RANKING_GENRE_COUNT; ++genre) {
        m_anRegisteredRow[genre] = -1;
        if (m_anPosition[genre] == -1) continue;
        cRankingTable& table = m_Ranking.Table(genre);
        int position = table.Position(m_anValue[genre]);
        if (position == -1) continue;
        table.Insert(position, m_anValue[genre], name);
        m_anRegisteredRow[genre] = position;
    }
    SaveRanking(RankingFileKind(), play.m_strStageKey, m_Ranking);
    m_bRegistered = true;
    int modeKind = RankingModeKind();
    int genre = ShownGenreFrom(modeKind, play.m_nRankGenre);
    // Open on a genre that shows the new row, when the one shown last does not.
    for (int step = 0; step < RANKING_GENRE_COUNT && m_anRegisteredRow[genre] == -1; ++step) {
        int g = (genre + step) % RANKING_GENRE_COUNT;
        if (IsGenreShown(modeKind, g) && m_anRegisteredRow[g] != -1) genre = g;
    }
    play.m_nRankGenre = RunRankingView(m_Ranking, genre, m_anRegisteredRow, drawFrame);
    return true;
}
