// The damage sweeps over each of the player's files.
#include <gtest/gtest.h>

#include "data/record_filler.h"
#include "data/user/key_config_file.h"
#include "data/user/replay_file.h"
#include "data/user/user_files.h"
#include "damage_sweep.h"
#include "user_test_support.h"

namespace {

// Player files carry flag and variable lists that the runtime fills up to
// their lengths, hence the larger slack.
template <class Content>
void ExpectDamageHandled(Content& content) {
    ExpectEveryPrefixFails(content);
    ExpectHugeCountsAreHarmless(content, 8192);
}

TEST(UserTruncation, EveryKindOfThePlayer) {
    usertest::cFakeEmbeddedClasses fakes;
    cRecordFile<cPlayData> play;
    play.record.NewGame(3, false);
    play.record.RecordBestScore("k.", 5);
    play.record.m_vecChallenge.resize(2);
    // Short global lists keep the sweep quick; the layout is the same.
    play.record.m_vecFlags.resize(3);
    play.record.m_vecVariables.resize(2);
    ExpectDamageHandled(play);

    auto ranking = SmallFilledContent<cRecordFile<cRankingData>>(7);
    ExpectDamageHandled(ranking);

    auto options = SmallFilledContent<cRecordFile<cOptionData>>(8);
    ExpectDamageHandled(options);

    auto boot = SmallFilledContent<cRecordFile<cBootData>>(9);
    ExpectDamageHandled(boot);

    cKeyConfigFile keys;
    ExpectDamageHandled(keys);

    cReplayFile replay;
    for (int f = 0; f < 30; ++f) replay.m_Recording.Record(static_cast<uint16_t>(f / 8), static_cast<uint16_t>(f / 5));
    replay.m_Progress = play.record;
    ExpectDamageHandled(replay);
}

}  // namespace
