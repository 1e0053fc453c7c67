// Frame schedules, the animation selection rule, wind-ups and effect slots.
#include <gtest/gtest.h>

#include "data/database.h"
#include "stage/anim/chara_anime.h"
#include "stage/anim/effects.h"
#include "stage/anim/frame_schedule.h"
#include "stage/anim/graphic_ref.h"
#include "stage/anim/windup.h"
#include "stage/stage_world_builder.h"

namespace {

cAnimeData Anime(std::initializer_list<std::pair<int, int>> timesAndFlags) {
    cAnimeData a;
    a.m_Frames.clear();
    int value = 10;
    for (auto [time, flag] : timesAndFlags) {
        cAnimeFrameData f;
        f.m_nValue = value++;
        f.m_nTime = time;
        f.m_nFlag = flag;
        a.m_Frames.push_back(f);
    }
    return a;
}

cDatabase DbWith(std::initializer_list<cAnimeData> animes) {
    cDatabase db;
    db.m_Anime.push_back(Anime({{1, 0}}));
    for (const cAnimeData& a : animes) db.m_Anime.push_back(a);
    return db;
}

}  // namespace

TEST(StageSchedules, TimesOneTwoOneTenthsGiveStepsOneToTwentyThree) {
    const cDatabase db = DbWith({Anime({{1, 0}, {2, 0}, {1, 0}})});
    cScheduleTable table;
    BuildAnimeSchedules(table, db);
    ASSERT_EQ(table.vSchedules[1].size(), 4u);
    EXPECT_EQ(table.vSchedules[1][3].nValue, SCHEDULE_END);
    cSchedulePlayer p;
    p.SetTable(&table, TABLE_ANIME);
    ASSERT_EQ(p.Start(1, false), 0);  // record 0 locks every entry
    ASSERT_EQ(p.Start(1, true), 1);
    for (int step = 1; step <= 24; ++step) {
        const int expected = step <= 5 ? 10 : step <= 17 ? 11 : step <= 23 ? 12 : SCHEDULE_END;
        EXPECT_EQ(p.Step(), expected) << step;
    }
    EXPECT_EQ(p.Step(), SCHEDULE_END);  // stays finished
    // Record 0 loops with time 0 and lock 1.
    EXPECT_EQ(table.vSchedules[0].back().nValue, SCHEDULE_LOOP);
    EXPECT_EQ(table.vSchedules[0][0].nTime, 0);
    EXPECT_EQ(table.vSchedules[0][0].nLock, 1);
}

TEST(StageSchedules, LocksHoldsLoopsAndChange) {
    const cDatabase db = DbWith({Anime({{1, 0}, {1, 1}, {1, 0}})});
    cScheduleTable table;
    BuildAnimeSchedules(table, db);
    EXPECT_EQ(table.vSchedules[1][0].nLock, 0);
    EXPECT_EQ(table.vSchedules[1][1].nLock, 1);
    EXPECT_EQ(table.vSchedules[1][2].nLock, 1);
    cSchedulePlayer p;
    p.SetTable(&table, TABLE_ANIME);
    p.Start(1, true);
    for (int i = 0; i < 6; ++i) p.Step();  // into the flagged entry
    EXPECT_EQ(p.Entry(), 1);
    EXPECT_EQ(p.Start(0, false), 0);
    EXPECT_EQ(p.Change(1, false), 1);
    EXPECT_EQ(p.Entry(), 1);  // not restarted

    cScheduleTable fixed;
    BuildSchedules(fixed, {{{1, 1, 0}, {2, 1, 0}, {SCHEDULE_HOLD, 0, 0}}, {{5, 1, 0}, {6, 1, 0}, {SCHEDULE_LOOP, 0, 0}}});
    cSchedulePlayer hold, loop;
    hold.SetTable(&fixed, 9);
    loop.SetTable(&fixed, 9);
    loop.Start(1, true);
    for (int i = 0; i < 10; ++i) {
        hold.Step();
        loop.Step();
    }
    EXPECT_EQ(hold.Current(), 2);
    EXPECT_EQ(loop.Step(), 6);
    EXPECT_EQ(loop.Step(), 5);
}

TEST(StageSchedules, WindUpsBeatPlainAnimationsAndTheLatestRunOutWins) {
    const cDatabase db = DbWith({Anime({{1, 0}, {1, 1}}), Anime({{5, 0}})});
    cScheduleTable table;
    BuildAnimeSchedules(table, db);
    cCharaAnime a;
    a.PlayPlain(&table, 2, 1);
    EXPECT_EQ(a.ChosenExtra(), 0);
    a.PlayWindUp(&table, 1, 6, 0, 12, true, 2);  // a lead of 6 frames
    EXPECT_EQ(a.ChosenExtra(), 1);
    a.PlayWindUp(&table, 1, 0, 0, 12, true, 3);  // lead already run out
    EXPECT_EQ(a.ChosenExtra(), 2);
    a.PauseFlow(3, true);
    EXPECT_EQ(a.ChosenExtra(), 1);
    a.RemoveFlow(2);
    EXPECT_EQ(a.ChosenExtra(), 0);
}

TEST(StageSchedules, WindUpScheduleStartsEarlyOrCutsItsStart) {
    // Animation 1: two unflagged frames of one tenth (a lead of 12 frames).
    const cDatabase db = DbWith({Anime({{1, 0}, {1, 0}, {1, 1}})});
    const int n = 2;
    // Covered: 30 sub-steps before the command cover 12 frames x 2.
    auto full = BuildWindUpSchedule({{30, false, 0, 1}, {12, false, 1, 2}}, n, db);
    ASSERT_EQ(full.size(), 1u);
    EXPECT_EQ(full[0].nStart, 30 - 24);
    EXPECT_EQ(full[0].nLead, 12);
    EXPECT_EQ(full[0].nSkip, 0);
    EXPECT_EQ(full[0].nCommandFrames, 6);
    // Not covered: 10 sub-steps (5 frames) before it; the start is cut by 7.
    auto cut = BuildWindUpSchedule({{10, false, 0, 1}, {12, true, 0, 1}, {12, false, 1, 10}}, n, db);
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_EQ(cut[0].nStart, 0);
    EXPECT_EQ(cut[0].nLead, 5);
    EXPECT_EQ(cut[0].nSkip, 7);
    EXPECT_EQ(cut[0].bStretch, 0);  // a jump keeps its action frame's own length
}

// The world runs character effects from the prepared tables, one step per
// play frame: a back-and-forth run of one tenth each way ends after the
// forward and the backward half and clears the character's effect number.
TEST(StageSchedules, CharacterEffectsStepOncePerPlayFrameUntilTheyEnd) {
    cTestStage t(20, 15, 10);
    t.Row(5, 0, 19).Hero(2, 4);
    cWorldHarness h(t.stage);
    cCharaEffectData none, burst;
    burst.m_nKind = 1;
    burst.m_nParam[0] = 1;  // one tenth: six frames
    burst.m_nParam[1] = 0;
    burst.m_nParam[2] = 12;
    h.db.m_CharaEffect = {none, burst};
    h.db.BuildDerivedTables();
    h.W().m_ownEffectTables.Prepare(h.db);
    ASSERT_TRUE(h.Start());
    h.W().StartCharaEffect(h.Hero(), 1, 2, false);
    ASSERT_EQ(h.Hero().m_nCharaEffect, 1);
    int frames = 0;
    while (h.Hero().m_nCharaEffect != 0 && frames < 100) {
        h.Frames(1);
        ++frames;
    }
    EXPECT_EQ(frames, 14);  // seven frames each way: the run shows frames 0..6 and ends on the next step
    EXPECT_FALSE(h.Hero().m_effect.Active());
    h.W().StartCharaEffect(h.Hero(), 5, 0, false);  // past the database: left out
    EXPECT_EQ(h.Hero().m_nCharaEffect, 0);
}

TEST(StageSchedules, GraphicReferencesResolveSheetsAndMirroring) {
    cDatabase db;
    struct Case {
        cGraphicRef ref;
        int anim;
        bool right;
        eGraphicRole role;
        int sheetIndex, x, y;
        bool mirrored, fallback;
    } cases[] = {
        {{SHEET_BLOCKS, 17, 0}, 0, true, eGraphicRole::Block, 0, 32, 64, false, false},
        {{SHEET_CHARAS, 17, 2}, 3, true, eGraphicRole::Character, 1, 160, 64, true, false},
        {{SHEET_CHARAS, 17, 22}, 0, false, eGraphicRole::Other, 1, 64, 64, true, false},
        {{SHEET_CHARAS, 200, 0}, 0, false, eGraphicRole::Character, 0, 0, 0, false, true},
        {{SHEET_ITEMS, 16, 0}, 1, false, eGraphicRole::Item, 0, 96, 32, false, false},
        {{SHEET_SHOTS, 31, 0}, 0, true, eGraphicRole::Character, 0, 64, 32, true, false},
    };
    for (const Case& c : cases) {
        const cGraphicCell g = ResolveGraphic(c.ref, c.anim, c.right, c.role, db);
        SCOPED_TRACE(c.ref.nSheet * 1000 + c.ref.nNumber);
        EXPECT_TRUE(g.bValid);
        EXPECT_EQ(g.nSheetIndex, c.sheetIndex);
        EXPECT_EQ(g.nSrcX, c.x);
        EXPECT_EQ(g.nSrcY, c.y);
        EXPECT_EQ(g.bMirrored, c.mirrored);
        EXPECT_EQ(g.bFallback, c.fallback);
    }
    // A character image past the database shows nothing.
    EXPECT_FALSE(ResolveGraphic({SHEET_CHARA_IMAGE, 3, 0}, 0, false, eGraphicRole::Character, db).bValid);
}
