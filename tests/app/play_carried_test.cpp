// Carried values: what a clear stores, what the next stage gets back, what a
// miss forgets; and the stage-start snapshot and the pause menu's retry.
#include "app/play/carried_values.h"
#include "app/play/progress.h"
#include "app/play/stage_result.h"
#include "data/stage/chara_data.h"
#include "play_fixture.h"

namespace {

// The hero's created effect (1) differs from the source's running effect (6), so the tests can
// tell which one a restore hands back. SetUp zeroes every carry and forget flag.
class PlayCarried : public cPlayFixture {
protected:
    void SetUp() override {
        cPlayFixture::SetUp();
        Sys().m_CarryFlags.assign(CARRY_KIND_COUNT, 0);
        Sys().m_ForgetFlags.assign(CARRY_KIND_COUNT, 0);
        Play().NewGame(3, false);
        hero.m_nGraphic = 0;
        hero.m_nGraphicSheet = 2;
        hero.m_nGraphicColumn = 5;
        hero.m_nMaxHP = 40;
        hero.m_nPower = 9;
        hero.m_nCharaEffect = 1;  // what it was created with
        hero.m_vFlows.resize(2);
        source.pStatus = &hero;
        source.nHp = 17;
        source.nSp = 4;
        source.nCharaEffect = 6;
        source.nCharaEffectMode = 300;
        source.nCharaEffectRepeat = 1;
        source.nTimeLeft = 55;
        source.nLives = 2;
        source.nBgm = 8;
    }
    // Only the listed kinds get a carry flag; SetUp leaves every other kind at 0.
    void Carry(std::initializer_list<int> kinds) {
        for (int k : kinds) Sys().m_CarryFlags[static_cast<size_t>(k)] = 1;
    }

    cCharaData hero;
    cCarrySource source;
};

TEST_F(PlayCarried, StoreThenRestoreCarriesOnlyTheChosenKinds) {
    Carry({CARRY_GRAPHIC, CARRY_MAX_HP, CARRY_CHARA_EFFECT, CARRY_FLOWS, CARRY_TIME, CARRY_LIVES, CARRY_BGM,
           CARRY_HP});
    // The store sets m_bCarryStored and marks as stored exactly the kinds whose carry flag is set,
    // as the loop below checks kind by kind.
    StoreCarriedValues(Rt(), 0, source);
    EXPECT_EQ(Play().m_bCarryStored, 1);
    for (int kind = 0; kind < CARRY_KIND_COUNT; ++kind)
        EXPECT_EQ(Play().IsStored(kind), Sys().m_CarryFlags[static_cast<size_t>(kind)] != 0) << kind;

    cCharaData start;  // the next stage's hero start
    start.m_nPower = 3;
    Play().m_nLives = 7;
    // Character-level kinds are written into start. Time, BGM and lives come back in the returned
    // struct, and lives also go straight into the play record (7 becomes 2).
    cCarriedStageValues stage = RestoreCarriedValues(Rt(), start);
    EXPECT_EQ(start.m_nGraphic, 1);  // a graphic of 0 comes back as 1
    EXPECT_EQ(start.m_nGraphicSheet, 2);
    EXPECT_EQ(start.m_nGraphicColumn, 5);
    EXPECT_EQ(start.m_nMaxHP, 40);
    EXPECT_EQ(start.m_nPower, 3);  // not carried
    EXPECT_EQ(start.m_nCharaEffect, 6);  // the running effect, not the created one
    // The stored mode of 300 comes back as 255.
    EXPECT_EQ(start.m_nCharaEffectMode, 255);
    EXPECT_EQ(start.m_bCharaEffectRepeat, 1);
    EXPECT_EQ(start.m_vFlows.size(), 2u);
    EXPECT_TRUE(stage.bTimeLeft);
    EXPECT_EQ(stage.nTimeLeft, 55);
    EXPECT_TRUE(stage.bBgm);
    EXPECT_EQ(stage.nBgm, 8);
    EXPECT_TRUE(stage.bLives);
    EXPECT_EQ(Play().m_nLives, 2);

    // HP and SP come from a separate call. SP was not carried, so bSp is false even though the
    // source held 4.
    cCarriedHpSp hpsp = CarriedHpSp(Rt());
    EXPECT_TRUE(hpsp.bHp);
    EXPECT_EQ(hpsp.nHp, 17);
    EXPECT_FALSE(hpsp.bSp);
}

TEST_F(PlayCarried, NothingComesBackBeforeAStore) {
    Carry({CARRY_MAX_HP, CARRY_HP});
    // The per-kind stored flags alone are not enough: until a store sets m_bCarryStored, neither
    // restore call hands anything back.
    Play().SetStored(CARRY_MAX_HP, true);  // an old file's flags say "all stored"
    Play().SetStored(CARRY_HP, true);
    cCharaData start;
    start.m_nMaxHP = 10;
    cCarriedStageValues stage = RestoreCarriedValues(Rt(), start);
    EXPECT_EQ(start.m_nMaxHP, 10);
    EXPECT_FALSE(stage.bTimeLeft || stage.bBgm || stage.bLives);
    EXPECT_FALSE(CarriedHpSp(Rt()).bHp);
}

TEST_F(PlayCarried, HpSpNeedCarriedAndStoredAndAMissForgetsTheResetList) {
    Carry({CARRY_HP, CARRY_SP, CARRY_MAX_HP});
    StoreCarriedValues(Rt(), 0, source);
    // The project stopped carrying SP after the store: it is no longer handed over.
    Sys().m_CarryFlags[CARRY_SP] = 0;
    cCarriedHpSp hpsp = CarriedHpSp(Rt());
    EXPECT_TRUE(hpsp.bHp);
    EXPECT_FALSE(hpsp.bSp);

    // Forgetting clears the stored flag only for kinds in the forget list. Max HP stays stored and
    // still restores 40.
    Sys().m_ForgetFlags[CARRY_HP] = 1;
    ForgetCarriedValues(Rt());
    EXPECT_FALSE(Play().IsStored(CARRY_HP));
    EXPECT_TRUE(Play().IsStored(CARRY_MAX_HP));
    EXPECT_FALSE(CarriedHpSp(Rt()).bHp);
    cCharaData start;
    RestoreCarriedValues(Rt(), start);
    EXPECT_EQ(start.m_nMaxHP, 40);
}

TEST_F(PlayCarried, TheResultFlowStoresWhenTheStageSaysSo) {
    Carry({CARRY_POWER});
    SetMode(3, 2);
    Play().m_bMultiPart = 0;
    cStageClear clear;
    clear.heroes.push_back(source);
    // The result flow stores only when the clear asks for it, so the first call leaves
    // m_bCarryStored at 0.
    StageResultFlow(Rt(), clear);
    EXPECT_EQ(Play().m_bCarryStored, 0);
    clear.bStoreCarried = true;
    StageResultFlow(Rt(), clear);
    EXPECT_EQ(Play().m_bCarryStored, 1);
    cCharaData start;
    RestoreCarriedValues(Rt(), start);
    // Power comes from the hero that source.pStatus points to (9), not from the plain source
    // fields.
    EXPECT_EQ(start.m_nPower, 9);
}

TEST_F(PlayCarried, CarriedValuesSurviveASave) {
    Carry({CARRY_MAX_HP, CARRY_FLOWS});
    StoreCarriedValues(Rt(), 0, source);
    // The stored carried values are part of the story save: NewGame clears them and the load
    // brings them back.
    ASSERT_TRUE(SaveStory(Rt(), 0));
    Play().NewGame(3, false);
    ASSERT_EQ(LoadStory(Rt(), 0), eUserFileLoad::Loaded);
    cCharaData start;
    RestoreCarriedValues(Rt(), start);
    EXPECT_EQ(start.m_nMaxHP, 40);
    EXPECT_EQ(start.m_vFlows.size(), 2u);
}

TEST_F(PlayCarried, RetryIsOfferedByModeAndProgress) {
    struct Case {
        int mode;
        int kind;
        int storyRetry;
        int challengeRetry;
        bool flagSet;
        bool rowCleared;
        bool offered;
    } cases[] = {
        {0, 0, 1, 0, true, false, true},
        {1, 0, 1, 0, false, false, false},  // not cleared before
        {0, 0, 0, 1, true, true, false},    // the setting is off
        {2, 1, 0, 1, false, true, true},
        {2, 1, 0, 1, true, false, false},   // challenge asks its own row, not the flag
        {2, 1, 1, 0, true, true, false},
        {3, 2, 0, 0, false, false, true},   // free play always
        {4, 3, 1, 1, true, true, false},    // replays never
    };
    // In these cases kind 0 follows the story retry setting and stage 2's flag, and kind 1 follows
    // the challenge retry setting and row 1's cleared mark. Kind 2 is offered with both settings
    // off, and kind 3 is refused with everything on.
    for (const Case& c : cases) {
        SetMode(c.mode, c.kind);
        Play().NewGame(3, false);
        Play().m_nStage = 2;
        Sys().m_bStoryRetry = c.storyRetry;
        Sys().m_bChallengeRetry = c.challengeRetry;
        Play().SetFlag(2, c.flagSet ? 1 : 0);
        Play().m_vecChallenge[1].m_bCleared = c.rowCleared ? 1 : 0;
        // &c - cases is the case's index in the table.
        EXPECT_EQ(IsRetryOffered(Rt()), c.offered) << "mode " << c.mode << " case " << (&c - cases);
    }
}

TEST_F(PlayCarried, AMissRestoresTheVariablesOnlyWhereTheKindSaysSo) {
    struct Case {
        int kind;
        bool direct;
        int storyVars, challengeVars, freeVars, testVars;
        bool restored;
    } cases[] = {
        {0, false, 1, 0, 0, 0, true},  {0, false, 0, 1, 1, 1, false}, {1, false, 0, 1, 0, 0, true},
        {2, false, 0, 0, 1, 0, true},  {2, true, 0, 0, 1, 0, false},  {2, true, 0, 0, 0, 1, true},
        {3, false, 0, 0, 0, 0, true},
    };
    for (const Case& c : cases) {
        // Kind 3 runs under mode 4, and every other kind under mode kind + 1.
        SetMode(c.kind == 3 ? 4 : c.kind + 1, c.kind);
        Session().m_bDirectStart = c.direct ? 1 : 0;
        Sys().m_bStoryRestoreVars = c.storyVars;
        Sys().m_bChallengeRestoreVars = c.challengeVars;
        Sys().m_bFreeRestoreVars = c.freeVars;
        // Kind 0 follows the story setting, kind 1 the challenge setting, and kind 2 the free
        // setting, or the test setting when direct-started. Kind 3 restores with every setting
        // off.
        Sys().m_bTestRestoreVars = c.testVars;
        Play().SetVariable(1, 10);
        Play().m_nLives = 3;
        Play().m_nTotalScore = 100;
        TakeStageStartSnapshot(Rt());
        Play().SetVariable(1, 11);
        Play().m_nLives = 2;
        Play().m_nTotalScore = 150;
        // A miss always puts the score back to 100, while variables return only where the case
        // allows. A full restore (true) brings back both the variable and the lives.
        RestoreStageStart(Rt(), false);
        EXPECT_EQ(Play().Variable(1), c.restored ? 10 : 11) << "case " << (&c - cases);
        EXPECT_EQ(Play().m_nTotalScore, 100);
        EXPECT_EQ(Play().m_nLives, 2);  // a miss keeps the life it cost
        RestoreStageStart(Rt(), true);
        EXPECT_EQ(Play().Variable(1), 10);
        EXPECT_EQ(Play().m_nLives, 3);
    }
}

}  // namespace
