// Contacts: characters by group, shots against characters on the
// shot-check schedule (invincibility, pierce, strokes, carried items),
// shots cancelling shots, and deaths with their score.
#include <gtest/gtest.h>

#include "stage/combat/combat_fixture.h"
#include "stage/combat/contacts.h"
#include "stage/combat/damage.h"
#include "stage/shots/shot.h"
#include "stage/shots/shot_create.h"

namespace {

// A shot of `user` whose square covers the character `c`.
cShot& ShotOn(cStageWorld& w, const cChara& user, const cChara& c, cEdShot e) {
    // The shot is made 8 dots into the character's cell on both axes, with both trailing arguments
    // 0, so its square lies over that character.
    cShot* s = CreateShot(w, user, e, cShotSeries{}, c.CellX() + 8, c.CellY() + 8, 0.0, 0.0);
    EXPECT_NE(s, nullptr);
    return *s;
}

}  // namespace

TEST(Contacts, CharactersOfOneGroupNeverTouch) {
    cArena a;
    a.Walker(2).m_nPower = 5;
    // The header puts walkers in group 1, so the hero now shares the walker's group; ten frames
    // with power 5 would lower the hero's HP of 10 if they met.
    a.HeroRecord().m_nGroup = 1;
    ASSERT_TRUE(a.Start());
    a.Frames(10);
    EXPECT_EQ(a.Hero().m_status.nHP, 10);
    EXPECT_FALSE(a.Hero().m_triggers.Fired(TRIGGER_CHARA));
}

TEST(Contacts, BodyHitsKillAndScore) {
    cArena a;
    cCharaData& foe = a.Walker(2);
    // One contact with the hero's power of 5 beats HP 3, so the walker falls in the first frame.
    foe.m_nMaxHP = 3;
    foe.m_nScore = -100;
    a.HeroRecord().m_nPower = 5;
    ASSERT_TRUE(a.Start());
    // Set after Start, on the play state the harness holds; 50 plus the walker's -100 gives -50,
    // which must clamp to 0.
    a.h->play.m_nStageScore = 50;
    a.Frames(1);
    EXPECT_TRUE(a.Hero().m_triggers.Fired(TRIGGER_CHARA));
    EXPECT_EQ(a.W().m_charas.Size(), 0u) << "the defeated walker left";
    EXPECT_EQ(a.h->play.m_nStageScore, 0) << "a negative score stops at 0";
}

TEST(Contacts, AHeroKilledByABodyHitDies) {
    cArena a;
    a.Walker(2).m_nPower = 50;
    ASSERT_TRUE(a.Start());
    a.Frames(1);
    EXPECT_TRUE(a.W().HeroDead());
    // Two system sounds: one for the hit, one for the death.
    EXPECT_EQ(a.Requests(REQUEST_SYSTEM_SOUND), 2) << "the hit and the death";
}

TEST(ShotContacts, InvincibilityModes) {
    struct Case {
        int mode;
        bool trigger;
        int hp;
    } cases[] = {{0, true, 7}, {1, true, 10}, {2, false, 10}};
    for (const Case& c : cases) {
        cArena a;
        a.Walker(20);
        ASSERT_TRUE(a.Start());
        a.Hero().m_status.nInvincible = c.mode;
        cEdShot e = ShotRecord();
        e.m_nDamage = 3;
        // Chara(0) is the walker in group 1, so its shot may hit the group 0 hero.
        ShotOn(a.W(), a.Chara(0), a.Hero(), e);
        // The sub-step and the visibility pass are set by hand, since no frame runs before
        // ShotContacts.
        a.W().m_nSubStep = 1;
        a.W().VisibilityPass();
        EXPECT_EQ(ShotContacts(a.W()), 0);
        EXPECT_EQ(a.Hero().m_triggers.Fired(TRIGGER_SHOT), c.trigger) << "mode " << c.mode;
        EXPECT_EQ(a.Hero().m_status.nHP, c.hp) << "mode " << c.mode;
    }
}

TEST(ShotContacts, OnlyInTheScheduledSubSteps) {
    // Level 15 gives five sub-steps, and check level 2 schedules only sub-steps 1 and 3.
    cArena a(15);  // five sub-steps a frame
    a.Walker(10);  // on the screen
    a.t.stage.m_nShotCheckLevel = 2;  // sub-steps 1 and 3
    ASSERT_TRUE(a.Start());
    cEdShot e = ShotRecord();
    e.m_nDamage = 1;
    e.m_bPierce = 1;
    ShotOn(a.W(), a.Hero(), a.Chara(0), e);
    a.W().VisibilityPass();
    std::vector<int> hitIn;
    for (int k = 1; k <= 5; ++k) {
        a.W().m_nSubStep = k;
        // Both the invincibility timer and the shot's record of whom it hit are cleared each
        // sub-step, so only the schedule can keep a hit from landing.
        a.Chara(0).m_nInvincibleTimer = 0;
        a.W().m_shots[0].m_vHit.clear();
        const int before = a.Chara(0).m_status.nHP;
        ShotContacts(a.W());
        if (a.Chara(0).m_status.nHP < before) hitIn.push_back(k);
    }
    EXPECT_EQ(hitIn, (std::vector<int>{1, 3}));
}

TEST(ShotContacts, PierceStrokesAndRemoval) {
    struct Case {
        const char* what;
        bool pierce, stroke;
        bool shotStays;
    } cases[] = {
        {"a moving shot is used up", false, false, false},
        {"a piercing shot goes on", true, false, true},
    };
    for (const Case& c : cases) {
        cArena a;
        a.Walker(10);  // on the screen
        ASSERT_TRUE(a.Start());
        cEdShot e = ShotRecord();
        e.m_nDamage = 1;
        // With damage 1 the walker goes from 10 to 9 either way; only piercing keeps the shot in
        // the world.
        e.m_bPierce = c.pierce ? 1 : 0;
        cShot& s = ShotOn(a.W(), a.Hero(), a.Chara(0), e);
        a.W().m_nSubStep = 1;
        a.W().VisibilityPass();
        ShotContacts(a.W());
        EXPECT_EQ(a.Chara(0).m_status.nHP, 9) << c.what;
        EXPECT_EQ(s.m_bGone == 0, c.shotStays) << c.what;
        // It remembers whom it hit: no second hit, even without invincibility.
        a.Chara(0).m_nInvincibleTimer = 0;
        ShotContacts(a.W());
        EXPECT_EQ(a.Chara(0).m_status.nHP, 9) << c.what;
    }
}

TEST(ShotContacts, ACarriedItemGoesToTheHero) {
    cArena a;
    a.Walker(10);  // on the screen
    a.t.stage.m_palette.vItems[1] = ItemRecord({ItemCommand(CMD_STATUS, AddToStageVariable(4, 7))});
    ASSERT_TRUE(a.Start());
    cEdShot e = ShotRecord();
    // Palette 2 with index 1 selects vItems[1], whose command adds 7 to stage variable 4.
    e.m_nItemPalette = 2;
    e.m_nItemIndex = 1;
    ShotOn(a.W(), a.Hero(), a.Chara(0), e);
    a.W().m_nSubStep = 1;
    a.W().VisibilityPass();
    ShotContacts(a.W());
    EXPECT_EQ(a.S(4), 7);
    EXPECT_EQ(a.Chara(0).m_status.nHP, 10) << "no damage, yet the hit counts";
}

TEST(ShotCancelling, StrengthDecides) {
    struct Case {
        const char* what;
        bool cancelA, cancelB;
        int strengthA, strengthB;
        bool aGone, bGone;
    } cases[] = {
        {"cancellable against plain", true, false, 0, 0, true, false},
        {"plain against cancellable", false, true, 0, 0, false, true},
        {"the weaker goes", true, true, 1, 2, true, false},
        {"equal strength: both go", true, true, 3, 3, true, true},
        {"two plain shots pass each other", false, false, 0, 0, false, false},
    };
    for (const Case& c : cases) {
        cArena a;
        a.Walker(20);
        ASSERT_TRUE(a.Start());
        cEdShot ea = ShotRecord(), eb = ShotRecord();
        ea.m_bCancellable = c.cancelA;
        ea.m_nCancelStrength = static_cast<uint8_t>(c.strengthA);
        eb.m_bCancellable = c.cancelB;
        eb.m_nCancelStrength = static_cast<uint8_t>(c.strengthB);
        // Both shots are placed over the walker, so they overlap; the hero's shot is group 0 and
        // the walker's is group 1.
        cShot& sa = ShotOn(a.W(), a.Hero(), a.Chara(0), ea);    // group 0
        cShot& sb = ShotOn(a.W(), a.Chara(0), a.Chara(0), eb);  // group 1
        // Per the cases, a cancellable shot goes against a plain one, the weaker cancel strength
        // goes, equal strengths remove both, and two plain shots both stay.
        ShotCancelling(a.W());
        EXPECT_EQ(sa.m_bGone != 0, c.aGone) << c.what;
        EXPECT_EQ(sb.m_bGone != 0, c.bGone) << c.what;
    }
}
