// The HUD from the model: the top bar's widths and gap, gauge fills, the
// gauges over characters, the hero's boxes in drawing order with their
// colours, and the time warning.
#include <gtest/gtest.h>

#include "data/system_data.h"
#include "data/user/play_data.h"
#include "stage/presentation/hud_model.h"
#include "stage/presentation/show_world.h"
#include "text/sjis_text.h"

namespace {

std::vector<cHudItemData> Items(std::initializer_list<std::tuple<bool, bool, const char*, int>> list) {
    std::vector<cHudItemData> v;
    for (auto [show, icon, label, digits] : list) {
        cHudItemData d;
        d.m_bShow = show;
        d.m_bIcon = icon;
        // Labels are stored in Shift-JIS, the form the item records hold, and the layout measures
        // them in that form.
        d.m_strLabel = Utf8ToSjis(label);
        d.m_nDigits = digits;
        v.push_back(d);
    }
    return v;
}

}  // namespace

TEST(HudBar, WidthsAndTheSharedGap) {
    const cHudBar icons = LayoutHudBar(Items({{1, 1, "", 6}, {1, 1, "", 6}, {1, 1, "", 0}, {1, 1, "", 0}, {1, 1, "", 2}}));
    ASSERT_EQ(icons.vItems.size(), 5u);
    std::vector<int> widths, xs;
    for (const cHudBarItem& i : icons.vItems) {
        widths.push_back(i.nWidth);
        xs.push_back(i.nX);
    }
    EXPECT_EQ(widths, (std::vector<int>{112, 112, 66, 66, 48}));
    // The widths total 404, and 638 − 404 = 234 is shared out as six gaps of 39, one before each
    // of the five items and one after the last. That gives x = 39, 39 + 112 + 39 = 190, then 341,
    // 446 and 551.
    EXPECT_EQ(icons.nGap, 39);
    EXPECT_EQ(xs, (std::vector<int>{39, 190, 341, 446, 551}));

    // Labels: a character a cell (double-byte ones too), line feeds not counted.
    const cHudBar labels = LayoutHudBar(Items({{0, 1, "", 6}, {1, 0, "SC", 6}, {1, 0, "体力\n", 0}, {0, 1, "", 0}, {1, 0, "", 3}}));
    // Hidden items are dropped from the layout. Each kept item keeps the identity of its slot
    // (nItem), not its position in vItems.
    ASSERT_EQ(labels.vItems.size(), 3u);
    EXPECT_EQ(labels.vItems[0].nItem, HUD_STAGE_SCORE);
    EXPECT_EQ(labels.vItems[0].nWidth, 32 + 96);
    EXPECT_EQ(labels.vItems[1].nWidth, 32 + 50);
    EXPECT_EQ(labels.vItems[2].nWidth, 48);
    // Three items give four gaps, out of 638 less the 258 dots they take up.
    EXPECT_EQ(labels.nGap, (638 - 258) / 4);

    EXPECT_TRUE(LayoutHudBar(Items({{0, 1, "", 6}})).vItems.empty());
}

TEST(HudBar, GaugeFillsAndLives) {
    // The fill is the value's share of 50 dots, clamped to 0..50 and rounded down: 10 of 100 gives
    // 5, just under full gives 49, and a maximum of 0 gives 0.
    EXPECT_EQ(GaugeFill(10, 100), 5);
    EXPECT_EQ(GaugeFill(100, 100), 50);
    EXPECT_EQ(GaugeFill(150, 100), 50);
    EXPECT_EQ(GaugeFill(-5, 100), 0);
    EXPECT_EQ(GaugeFill(10, 0), 0);
    EXPECT_EQ(GaugeFill(2000000000, 2000000001), 49);

    cShowWorld s;
    ASSERT_TRUE(s.Start());
    s.h->play.m_nLives = UNLIMITED_LIVES;
    EXPECT_TRUE(HudValues(s.W()).bInfiniteLives);
    s.h->play.m_nLives = 3;
    EXPECT_FALSE(HudValues(s.W()).bInfiniteLives);
}

TEST(CharaGauge, ShowsItsChangeForSixtyFramesAndItselfForTwoSeconds) {
    cGauge g;
    // With a maximum of 100 mapped onto 50 dots, a value of 40 is 20 dots, and the loss of 20 is
    // 10 dots of change.
    ShowGauge(g, 40, 100, -20);  // a loss of 10 dots, down to 20
    EXPECT_DOUBLE_EQ(g.dLevel, 20.0);
    EXPECT_DOUBLE_EQ(g.dChange, 10.0);
    // The change shrinks evenly to nothing over 60 steps (half of it at 30 steps), while
    // nShowFrames, down to 60 by then, runs on to 0 and stays there.
    for (int i = 0; i < 30; ++i) StepGauge(g);
    EXPECT_NEAR(g.dChange, 5.0, 1e-9);
    EXPECT_TRUE(GaugeChangeShown(g));
    for (int i = 0; i < 30; ++i) StepGauge(g);
    EXPECT_NEAR(g.dChange, 0.0, 1e-9);
    EXPECT_FALSE(GaugeChangeShown(g));
    EXPECT_EQ(g.nShowFrames, 60);
    for (int i = 0; i < 70; ++i) StepGauge(g);
    EXPECT_EQ(g.nShowFrames, 0);

    ShowGauge(g, 30, 60, 15);  // a gain
    // A gain gives a negative change: 15 of 60 makes 12.5 dots.
    EXPECT_DOUBLE_EQ(g.dChange, -12.5);
    ShowGauge(g, 5, 0, -5);    // no maximum: an empty gauge
    EXPECT_EQ(g.dLevel, 0.0);
    EXPECT_EQ(g.dChange, 0.0);
}

TEST(CharaGauge, CodeThatChangesHpShowsTheGaugeAndFramesCountItDown) {
    cShowWorld s;
    s.stage.stage.m_vCharas.front().m_nMaxHP = 100;
    s.stage.stage.m_vCharas.front().m_vFlows.push_back(Flow(TRIGGER_ALWAYS, {Code("my.hp = 60")}));
    ASSERT_TRUE(s.Start());
    s.h->Frames(1);
    // Setting HP to 60 of 100 makes a level of 30 dots. One frame has already counted the show
    // time down from kGaugeFrames.
    EXPECT_EQ(s.Hero().m_hpGauge.nShowFrames, kGaugeFrames - 1);
    EXPECT_DOUBLE_EQ(s.Hero().m_hpGauge.dLevel, 30.0);
}

TEST(HeroBoxes, LargestFirstWithTheirColoursStepping) {
    cShowWorld s;
    s.stage.stage.m_nHeroBoxMode[HERO_BOX_BODY] = 1;
    s.stage.stage.m_nHeroBoxMode[HERO_BOX_ITEM] = 2;
    s.stage.stage.m_nHeroBoxColour[HERO_BOX_ITEM] = 3;
    ASSERT_TRUE(s.Start());
    cHero& h = s.Hero();
    h.m_body.nWidth = 40;
    h.m_body.nHeight = 40;
    h.m_item.nOffX = 2;
    // The boxes come largest first, with the character's box leading. The item box takes its mode
    // and colour from the stage, and its x is the body offset plus the item's own offset.
    const auto boxes = HeroBoxesByArea(h, s.h->working);
    EXPECT_EQ(boxes[0].nBox, HERO_BOX_CHARA);
    long long last = -1;
    for (const cHeroBox& b : boxes) {
        const long long area = static_cast<long long>(b.nWidth) * b.nHeight;
        if (last >= 0) EXPECT_LE(area, last);
        last = area;
        if (b.nBox == HERO_BOX_ITEM) {
            EXPECT_EQ(b.nMode, 2);
            EXPECT_EQ(b.nColour, 3);
            EXPECT_EQ(b.nX, h.m_nBodyOffX + 2);
        }
        if (b.nBox == HERO_BOX_BODY) EXPECT_EQ(b.nX, h.m_nBodyOffX);
    }
    // Entries step every 8 counter values, 0–7 giving 220 and 8 giving 221, up to 223 at 31. The
    // true flag holds the entry at 220, and colour 9 starts at 236.
    EXPECT_EQ(HeroBoxEntry(3, 0, false), 220);
    EXPECT_EQ(HeroBoxEntry(3, 7, false), 220);
    EXPECT_EQ(HeroBoxEntry(3, 8, false), 221);
    EXPECT_EQ(HeroBoxEntry(3, 31, false), 223);
    EXPECT_EQ(HeroBoxEntry(3, 31, true), 220);
    EXPECT_EQ(HeroBoxEntry(9, 0, false), 236);
    s.h->Frames(33);
    EXPECT_EQ(s.P().hud.nBoxCounter, 1);
}

TEST(HudTime, TheWarningSoundsOncePerSecondBelowItsThreshold) {
    cShowWorld s;
    s.stage.stage.m_bTimeLimit = 1;
    s.stage.stage.m_nTimeLimit = 4;
    s.stage.stage.m_nTimeWarning = 2;
    ASSERT_TRUE(s.Start());
    std::vector<int> warnings;
    for (int frame = 1; frame <= 240; ++frame) {
        s.h->Frames(1);
        for (int sound : s.SystemSounds())
            if (sound == 13) warnings.push_back(frame);
    }
    // With a limit of 4 seconds and a warning at 2, sound 13 is recorded at frames 120 and 180 and
    // not again by frame 240.
    EXPECT_EQ(warnings, (std::vector<int>{120, 180}));  // at 2 and 1 seconds left, not at 0
}
