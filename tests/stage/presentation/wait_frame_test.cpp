// A frame of the wait loop advances only what the game waits for: every
// other message, picture, effect, tint and gauge stays as the last played
// frame left it, so that how long a player waits changes nothing after.
#include <gtest/gtest.h>

#include "stage/presentation/show_world.h"

TEST(WaitFrame, OnlyWhatIsWaitedForAdvances) {
    cShowWorld s;
    ASSERT_TRUE(s.Start());
    s.h->db.m_Effect.resize(2);
    s.h->db.m_Effect[1].m_nWidth = 8;
    s.h->db.m_Effect[1].m_nHeight = 8;
    s.h->db.m_Effect[1].m_Frames.resize(3);
    for (auto& f : s.h->db.m_Effect[1].m_Frames) f.m_nTime = 1;
    s.W().BuildTables();
    s.Run(Message("opens", {0, 0, 0, 0, 0, 0, 0}));                // until the key, opening
    s.Run(Message("timed", {0, 0, 0, 0, 0, 0, 2, 5}));             // 30 frames
    s.Run(Picture({1, 0, 0, 0, 0, 0, 1, 100, 2, 5}));
    s.Run(Command(CMD_EFFECT, {1, 0, 0, 0, 0, 0, 100, 0}));
    cTintRecord red;
    red.nRed = 255;
    red.nAmount = 80;
    red.nTime = 5;
    s.P().tint.Record(red, eTintRules::Blend);
    s.Hero().m_hpGauge.nShowFrames = 100;
    // Nothing placed yet: the first wait frame places them, as a first draw would.
    AdvanceWaitFrame(s.W());
    const uint64_t settled = s.W().StateHash();
    for (int i = 0; i < 50; ++i) AdvanceWaitFrame(s.W());
    EXPECT_EQ(s.W().StateHash(), settled);

    // A waiting item counts.
    const int32_t sign = AddExtraLifeSign(s.W());
    for (int i = 0; i < 10; ++i) AdvanceWaitFrame(s.W());
    const cDisplayItem& extra = s.P().vDisplay.back();
    EXPECT_EQ(extra.nSerial, sign);
    EXPECT_EQ(extra.nRemaining, 20);
    for (int i = 0; i < 21; ++i) AdvanceWaitFrame(s.W());
    EXPECT_NE(s.P().vDisplay.back().nSerial, sign);
}
