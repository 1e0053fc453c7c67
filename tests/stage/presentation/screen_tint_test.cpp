// The screen tint's timing: what each played frame shows, flashes, a tint
// that rises and stays, fading out, and the palette rules' differences.
#include <gtest/gtest.h>

#include <vector>

#include "stage/presentation/screen_tint.h"

namespace {

cTintRecord Tint(int amount, int mode, int tenths, int flash = 0, int repeats = 0) {
    cTintRecord r;
    r.nRed = 255;
    r.nAmount = amount;
    r.nMode = mode;
    r.nTime = tenths;
    r.nFlash = flash;
    r.nRepeats = repeats;
    return r;
}

// The levels the next `frames` played frames show (-1: no tint drawn).
std::vector<int> Levels(cScreenTint& t, int frames, eTintRules rules = eTintRules::Blend) {
    std::vector<int> v;
    for (int i = 0; i < frames; ++i) {
        t.Step(rules);
        v.push_back(t.m_nLook == TINT_LOOK_NONE ? -1 : (t.m_nLook == TINT_LOOK_BASE_PALETTE ? 256 : t.m_nLookLevel));
    }
    return v;
}

}  // namespace

TEST(ScreenTint, AFlashRisesItsRepeatsAndEnds) {
    // 10 frames (a time of 5 tenths is 30 frames; a flash of 10 frames needs
    // a time that is not whole tenths, so the time is set in frames here).
    cScreenTint t;
    t.Reset();
    t.Record(Tint(100, 0, 0, 1, 3), eTintRules::Blend);
    t.m_nTime = 10;
    std::vector<int> rise = {255, 229, 204, 178, 153, 127, 102, 76, 51, 25, 255};
    for (int k = 0; k < 3; ++k) EXPECT_EQ(Levels(t, 11), rise) << "flash " << k;
    EXPECT_FALSE(t.m_bActive);
    EXPECT_EQ(Levels(t, 2), (std::vector<int>{-1, -1}));
}

TEST(ScreenTint, ATintRisesOverItsTimeAndStays) {
    cScreenTint t;
    t.Reset();
    t.Record(Tint(50, 0, 5), eTintRules::Blend);  // 30 frames
    const std::vector<int> levels = Levels(t, 40);
    EXPECT_EQ(levels.front(), 255);
    EXPECT_EQ(levels.at(29), 131);
    EXPECT_EQ(levels.at(30), 127);  // 255 - 127.5, truncated
    EXPECT_EQ(levels.back(), 127);
    EXPECT_TRUE(t.m_bActive);

    // A fade-out takes the tint in force away over its time, then ends.
    t.Record(Tint(0, 1, 1), eTintRules::Blend);  // 6 frames
    EXPECT_EQ(t.m_nRed, 255);  // the colour in force stays
    EXPECT_EQ(Levels(t, 8), (std::vector<int>{127, 148, 169, 191, 212, 233, 255, -1}));
    EXPECT_FALSE(t.m_bActive);
}

TEST(ScreenTint, AFadeOutWithoutATintChangesNothing) {
    for (eTintRules rules : {eTintRules::Blend, eTintRules::Palette}) {
        cScreenTint t;
        t.Reset();
        t.Record(Tint(100, 1, 5), rules);
        EXPECT_FALSE(t.m_bActive);
        EXPECT_EQ(Levels(t, 1, rules), (std::vector<int>{-1}));
    }
}

TEST(ScreenTint, ATintOfNoAmountEndsWithItsTime) {
    cScreenTint t;
    t.Reset();
    t.Record(Tint(0, 0, 1), eTintRules::Blend);
    Levels(t, 7);
    EXPECT_FALSE(t.m_bActive);
}

TEST(ScreenTint, ThePaletteKeepsItsBlendAndFlashesShowTheBasePalette) {
    cScreenTint t;
    t.Reset();
    t.Record(Tint(50, 0, 5), eTintRules::Palette);
    const std::vector<int> levels = Levels(t, 33, eTintRules::Palette);
    EXPECT_EQ(levels.at(30), 127);
    EXPECT_FALSE(t.m_bActive);         // ends as its time is reached
    EXPECT_EQ(levels.back(), 127);     // and the palette keeps the blend
    EXPECT_EQ(t.m_nLook, TINT_LOOK_PALETTE);

    // A fade-out is taken while the palette is tinted, though no tint runs.
    t.Record(Tint(0, 1, 1), eTintRules::Palette);
    EXPECT_TRUE(t.m_bActive);

    cScreenTint f;
    f.Reset();
    f.Record(Tint(100, 0, 0, 1, 1), eTintRules::Palette);
    f.m_nTime = 2;
    EXPECT_EQ(Levels(f, 4, eTintRules::Palette), (std::vector<int>{255, 127, 256, 256}));
}

TEST(ScreenTint, WithoutTintRulesATintEndsAtOnce) {
    cScreenTint t;
    t.Reset();
    t.Record(Tint(100, 0, 5), eTintRules::None);
    EXPECT_EQ(Levels(t, 1, eTintRules::None), (std::vector<int>{-1}));
    EXPECT_FALSE(t.m_bActive);
}

TEST(ScreenTint, AFlashWithoutRepeatsKeepsFlashing) {
    cScreenTint t;
    t.Reset();
    t.Record(Tint(100, 0, 1, 1, 0), eTintRules::Blend);
    Levels(t, 500);
    EXPECT_TRUE(t.m_bActive);
}

TEST(ScreenTint, ItsLookAsItStandsAdvancesNothing) {
    cScreenTint t;
    t.Reset();
    t.Record(Tint(100, 0, 0), eTintRules::Blend);  // at once
    for (int i = 0; i < 3; ++i) t.UpdateLook(eTintRules::Blend);
    EXPECT_EQ(t.m_nLook, TINT_LOOK_BLEND);
    EXPECT_EQ(t.m_nLookLevel, 0);
    EXPECT_EQ(t.m_nProgress, 0);
    t.Record(Tint(100, 0, 0, 1, 2), eTintRules::Blend);
    t.m_nTime = 4;
    for (int i = 0; i < 3; ++i) t.UpdateLook(eTintRules::Blend);
    EXPECT_EQ(t.m_nLookLevel, 255);
    EXPECT_EQ(t.m_nProgress, 0);
    EXPECT_EQ(t.m_nRepeatCount, 0);
}
