// The ranking view's nested loop: paced frames on its own thread, the held
// button that opened it ignored until released, the genre switch, decide.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/frame/scene_manager.h"
#include "app/play/ranking_services.h"
#include "app/widgets/ranking_view.h"
#include "data/system_data.h"
#include "data/user/play_data.h"
#include "support/scripted_headless.h"

namespace {

class PlayRankingView : public ::testing::Test {
protected:
    void Start(const std::string& script, long frames) {
        ASSERT_TRUE(host.Start(runtime, script, frames));
        runtime->System().m_PlayModes[0].m_Genres = {1, 0, 1, 0, 0};
    }

    cTestRuntime runtime;
    cScriptedHeadless host;
};

TEST_F(PlayRankingView, RunsUntilAFreshDecideAndSwitchesGenres) {
    // Z is still held from the registration for three frames; V switches,
    // the next Z ends the view.
    Start("1-3 Z\n6 V\n9 Z\n", 100);
    cRankingData ranking;
    const int marks[RANKING_GENRE_COUNT] = {0, -1, -1, -1, -1};
    int draws = 0;
    int genre = RunRankingView(*runtime, ranking, 0, marks, [&](DDSURFACEDATA*) { ++draws; });
    EXPECT_EQ(genre, 2);  // the next genre story shows after score
    EXPECT_EQ(host->FrameNumber(), 9);
    EXPECT_EQ(draws, 8);
}

TEST_F(PlayRankingView, EndsAtTheLastFrameOfAHeadlessRun) {
    Start("", 12);
    cRankingData ranking;
    const int marks[RANKING_GENRE_COUNT] = {-1, -1, -1, -1, -1};
    int genre = RunRankingView(*runtime, ranking, 4, marks, {});
    EXPECT_EQ(genre, 4);
    EXPECT_TRUE(host->FrameLimitReached());
}

}  // namespace
