// What the flow runner does for every kind: a command's sound as it starts
// (on the screen only, unless it may sound anywhere), a jump's sound when
// the jump takes off, and the wind-up animation that starts ahead of its
// command so that its flagged frame shows as the command begins.
#include <gtest/gtest.h>

#include "stage/flow/flow_fixture.h"

namespace {

int Sounds(cStageWorld& w, int number) {
    int n = 0;
    for (const cStageRequest& r : w.Requests().List()) n += (r.nKind == REQUEST_SOUND && r.nA == number) ? 1 : 0;
    return n;
}

cCommandData WithSound(cCommandData c, int sound, bool onScreenOnly = true) {
    c.m_nSound = static_cast<int16_t>(sound);
    c.m_bSoundOnScreen = onScreenOnly ? 1 : 0;
    return c;
}

}  // namespace

TEST(RunnerServices, ACommandSoundsOnceAsItStartsAndOnlyOnTheScreen) {
    cFlowWorld fw;
    fw.WalkerRecord().m_nX = 8;  // on the screen
    fw.stage.Chara(28, 13);      // off the screen (it acts wherever it is)
    cFlowData f = Flow(TRIGGER_ALWAYS, {WithSound(Command(CMD_WAIT, {}, 1), 3), WithSound(Command(CMD_WAIT, {}, 1), 4, false)});
    for (size_t i = 1; i < 3; ++i) fw.stage.stage.m_vCharas.at(i).m_vFlows.push_back(f);
    ASSERT_TRUE(fw.Start());
    int first = 0, second = 0;
    for (int i = 0; i < 12; ++i) {
        fw.Frames(1);
        first += Sounds(fw.W(), 3);
        second += Sounds(fw.W(), 4);
    }
    EXPECT_EQ(first, 1);   // the walker off the screen stays silent
    EXPECT_EQ(second, 2);  // the sound that plays anywhere comes from both
}

TEST(RunnerServices, AJumpSoundsWhenItTakesOff) {
    cFlowWorld fw;
    fw.HeroRecord().m_nY = 6;  // falls first: no jump, no sound in the air
    fw.HeroRecord().m_vFlows.push_back(Flow(TRIGGER_ALWAYS, {WithSound(Command(CMD_JUMP, {0, 0, 3, 0, 0}), 8)}));
    ASSERT_TRUE(fw.Start());
    int sounds = 0, frames = 0;
    while (!fw.Hero().m_bJumping && frames < 200) {
        fw.Frames(1);
        sounds += Sounds(fw.W(), 8);
        ++frames;
    }
    ASSERT_TRUE(fw.Hero().m_bJumping);
    EXPECT_EQ(sounds, 1);
}

TEST(RunnerServices, AWindUpStartsSoItsFlaggedFrameMeetsTheCommand) {
    cFlowWorld fw;
    fw.HeroRecord().m_vFlows.push_back(Flow(TRIGGER_FLOW_OPERATION, {Command(CMD_WAIT, {}, 2), [] {
        cCommandData c = Code("S1 = 1");
        c.m_nWindUp = 1;
        return c;
    }()}));
    ASSERT_TRUE(fw.Start());
    // Animation 1: a frame of one tenth, then the flagged frame.
    cAnimeData anime;
    anime.m_Frames.resize(2);
    anime.m_Frames[0].m_nValue = 5;
    anime.m_Frames[0].m_nTime = 1;
    anime.m_Frames[1].m_nValue = 6;
    anime.m_Frames[1].m_nTime = 1;
    anime.m_Frames[1].m_nFlag = 1;
    fw.h->db.m_Anime = {cAnimeData{}, anime};
    fw.h->world = std::make_unique<cStageWorld>(fw.W().Context());  // tables from the database
    ASSERT_TRUE(fw.h->Start());
    StartFlow(fw.W(), fw.Hero(), fw.Hero().m_flows.vFlows.at(0));
    // The command starts after 12 sub-steps; the lead is 6 frames.
    fw.Frames(6);
    EXPECT_TRUE(fw.Hero().m_anime.m_vExtra.empty());
    fw.Frames(1);
    ASSERT_EQ(fw.Hero().m_anime.m_vExtra.size(), 1u);
    EXPECT_EQ(fw.Hero().m_anime.m_vExtra[0].bWindUp, 1);
    EXPECT_EQ(fw.Hero().m_anime.ShownValue(), 5);
    fw.Frames(6);
    EXPECT_EQ(fw.Hero().m_anime.ShownValue(), 6);  // the flagged frame as the command runs
    EXPECT_EQ(fw.S(1), 1);
}
