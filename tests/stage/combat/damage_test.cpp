// Damage: defence and healing, the damage and impact triggers, knock-back
// distances, HP changes with their gauges, and the immunity that follows a
// body hit.
#include <gtest/gtest.h>

#include <cmath>

#include "stage/combat/combat_fixture.h"
#include "stage/combat/damage.h"
#include "stage/presentation/hud_model.h"

// Each case builds a fresh arena, so HP and fired triggers never carry from one case to the next.
// The attacker moves right at 2 so that the hit has a direction. The walker's maximum HP is 10.
// Power 10 against defence 4 takes 6 from 10 and leaves 4. Power -5 raises HP 3 to 8 even with
// defence 15, and raises 8 only as far as 10.
TEST(Damage, DefenceHealingAndTriggers) {
    struct Case {
        const char* what;
        int power, impact, defence, hpBefore;
        int hpAfter;
        bool damageTrigger, impactTrigger;
    } cases[] = {
        {"power above defence", 10, 0, 4, 10, 4, true, false},
        {"defence above power: no loss, yet the damage trigger", 10, 0, 15, 10, 10, true, false},
        {"a negative power heals, ignoring defence", -5, 0, 15, 3, 8, true, false},
        {"healing stops at the maximum", -5, 0, 0, 8, 10, true, false},
        {"impact alone", 0, 3, 0, 10, 10, false, true},
        {"nothing", 0, 0, 0, 10, 10, false, false},
    };
    for (const Case& c : cases) {
        cArena a;
        a.Walker(10);
        a.Walker(20);
        ASSERT_TRUE(a.Start());
        cStageChara& victim = a.Chara(0);
        cStageChara& attacker = a.Chara(1);
        victim.m_status.nDefence = c.defence;
        victim.m_status.nHP = c.hpBefore;
        attacker.m_status.nPower = c.power;
        attacker.m_status.nImpact = c.impact;
        attacker.m_dVX = 2.0;
        // No case brings HP to 0, so the count returned for a death stays 0.
        const int died = BodyAttack(a.W(), victim, attacker);
        EXPECT_EQ(died, 0) << c.what;
        EXPECT_EQ(victim.m_status.nHP, c.hpAfter) << c.what;
        EXPECT_EQ(victim.m_triggers.Fired(TRIGGER_DAMAGE), c.damageTrigger) << c.what;
        EXPECT_EQ(victim.m_triggers.Fired(TRIGGER_IMPACT), c.impactTrigger) << c.what;
        // The damage trigger records the attacker's serial as its partner only when it fires;
        // otherwise the slot reads 0.
        EXPECT_EQ(victim.m_triggers.anPartner[TRIGGER_DAMAGE], c.damageTrigger ? attacker.m_nSerial : 0) << c.what;
    }
}

// The resistance comes off the impact's size and keeps its sign, but never carries it past zero.
// Impact 8 with resistance 3 gives 5, and -8 gives -5. Impact 5 with resistance 7 gives 0, not -2.
TEST(Damage, EffectiveImpactTakesTheResistanceOffItsSize) {
    struct Case {
        int impact, resist, expected;
    } cases[] = {{5, 7, 0}, {-8, 3, -5}, {8, 3, 5}, {20, 0, 20}, {-20, 20, 0}, {4, 0, 4}, {0, 5, 0}};
    for (const Case& c : cases) EXPECT_EQ(EffectiveImpact(c.impact, c.resist), c.expected) << c.impact << " " << c.resist;
}

// A knock-back of impact 4 carries the victim 4 half blocks along the
// attacker's motion, whatever the number of sub-steps (at levels whose
// speed cap leaves it whole).
TEST(Damage, KnockBackOfImpactFourMovesSixtyFourDots) {
    // The expected 64 dots are 4 half blocks of 16 dots, and they must come out the same at every
    // one of these levels.
    for (int level : {10, 11, 15, 19}) {
        cArena a(level);
        a.Walker(10);
        ASSERT_TRUE(a.Start());
        cStageChara& victim = a.Chara(0);
        a.Frames(2);  // standing on the floor
        const double x0 = victim.m_dX;
        // The direction (3, 0) points right, so the knock-back shows only in x.
        KnockBack(a.W().Physics(), victim, 3.0, 0.0, 4);
        EXPECT_TRUE(victim.m_bKnockedBack);
        // Sixty frames let the knock-back run out before the distance is read; the result may be
        // off by up to one dot.
        a.Frames(60);
        EXPECT_NEAR(victim.m_dX - x0, 64.0, 1.0) << "level " << level;
    }
}

// With the attacker's speed at zero there is no direction to push along. The knock-back vector
// stays zero and no knock-back starts, yet the impact trigger still fires, because it does not
// depend on the push.
TEST(Damage, AStandingAttackerKnocksNothingBack) {
    cArena a;
    a.Walker(10);
    a.Walker(11);
    ASSERT_TRUE(a.Start());
    cStageChara& victim = a.Chara(0);
    cStageChara& attacker = a.Chara(1);
    attacker.m_status.nImpact = 10;
    attacker.m_dVX = attacker.m_dVY = 0.0;
    BodyAttack(a.W(), victim, attacker);
    EXPECT_EQ(victim.m_dKX, 0.0);
    EXPECT_EQ(victim.m_dKY, 0.0);
    EXPECT_FALSE(victim.m_bKnockedBack);
    EXPECT_TRUE(victim.m_triggers.Fired(TRIGGER_IMPACT));
}

// The push is left and down. Each motion set up here opposes it: the rightward acceleration, the
// upward acceleration and the upward speed. Knock-back clears all three.
TEST(Damage, KnockBackStopsMotionAgainstIt) {
    cArena a;
    a.Walker(10);
    ASSERT_TRUE(a.Start());
    cStageChara& v = a.Chara(0);
    v.m_dAX = 0.5;
    v.m_dAY = -0.2;
    v.m_dVY = -1.0;
    KnockBack(a.W().Physics(), v, -1.0, 1.0, 6);
    EXPECT_LT(v.m_dKX, 0.0);
    EXPECT_GT(v.m_dKY, 0.0);
    EXPECT_EQ(v.m_dAX, 0.0);
    EXPECT_EQ(v.m_dAY, 0.0);
    EXPECT_EQ(v.m_dVY, 0.0);
}

// The walker starts at 7 of a maximum of 10. A gain of 10 stops at 10. Full HP shows a gauge level
// of 50, so a gain of 3 tenths shows as a change of 15 and is stored as -15.
TEST(ChangeHP, LimitsInvincibilityAndGauge) {
    cArena a;
    a.Walker(10);
    ASSERT_TRUE(a.Start());
    cStageChara& c = a.Chara(0);
    c.m_status.nHP = 7;
    EXPECT_EQ(ChangeHP(c, 10, false, true), 0);
    EXPECT_EQ(c.m_status.nHP, 10);
    // Any HP change shows the gauge for kGaugeFrames.
    EXPECT_EQ(c.m_hpGauge.nShowFrames, kGaugeFrames);
    EXPECT_EQ(c.m_hpGauge.dLevel, 50.0);
    EXPECT_DOUBLE_EQ(c.m_hpGauge.dChange, -15.0);  // a gain of 3 of 10

    // While invincible, an unforced loss leaves HP at 10 and returns 0.
    c.m_status.nInvincible = 1;
    EXPECT_EQ(ChangeHP(c, -4, false, false), 0);
    EXPECT_EQ(c.m_status.nHP, 10);
    EXPECT_EQ(ChangeHP(c, -40, true, true), 1);  // forced: the loss counts
    EXPECT_EQ(c.m_status.nHP, 0);
    // HP 0 shows an empty gauge.
    EXPECT_EQ(c.m_hpGauge.dLevel, 0.0);

    // A maximum of 0 shows an empty gauge instead of dividing by it.
    c.m_status.nMaxHP = 0;
    c.m_status.nMaxSP = 0;
    // HP cannot rise above a maximum of 0, so it stays 0 and the call still returns 1.
    EXPECT_EQ(ChangeHP(c, 5, true, true), 1);
    EXPECT_EQ(c.m_hpGauge.dLevel, 0.0);
    EXPECT_EQ(c.m_hpGauge.dChange, 0.0);
    // With a maximum SP of 0, the SP gauge must not divide by it either: its level reads 0 and its
    // change stays a finite number.
    ChangeSP(c, -3, true);
    EXPECT_EQ(c.m_spGauge.dLevel, 0.0);
    EXPECT_TRUE(std::isfinite(c.m_spGauge.dChange));
}

// The hero's invincibility after a hit is set to 0, so only the 30-frame immunity against each
// attacker decides who can hit. The first walker starts on the hero and hits on frame 1, taking HP
// from 10 to 9.
TEST(Immunity, IsKeptPerAttacker) {
    cArena a;
    cCharaData& first = a.Walker(2);   // on the hero
    first.m_nPower = 1;
    cCharaData& second = a.Walker(30);  // far away for now
    second.m_nPower = 1;
    ASSERT_TRUE(a.Start());
    a.W().m_ctx.pWorking->m_nHeroInvincible = 0;
    a.W().m_ctx.pWorking->m_nHeroImmunity = 30;
    cHero& hero = a.Hero();
    a.Frames(1);
    EXPECT_EQ(hero.m_status.nHP, 9);
    a.Frames(5);
    EXPECT_EQ(hero.m_status.nHP, 9) << "the first attacker is held off";

    // The second attacker comes: it hits at once.
    cStageChara& b = a.Chara(1);
    // The second walker is moved onto the first at frame 7 and hits at once.
    b.MoveTo(a.Chara(0).m_dX, a.Chara(0).m_dY);
    a.Frames(1);
    EXPECT_EQ(hero.m_status.nHP, 8);
    // The first hits again 30 frames after its first hit.
    a.Frames(23);
    EXPECT_EQ(hero.m_status.nHP, 8);
    a.Frames(1);
    EXPECT_EQ(hero.m_status.nHP, 7);
}

// Both walkers start on the hero. A hit from either gives 10 frames of invincibility that block
// every attacker. The hit on frame 1 leaves 9. Frame 10 still shows 9. On frame 11 another hit
// lands, leaving 8.
TEST(Immunity, InvincibilityAfterAHitHoldsEveryAttackerOff) {
    cArena a;
    a.Walker(2).m_nPower = 1;
    a.Walker(2).m_nPower = 1;
    ASSERT_TRUE(a.Start());
    a.W().m_ctx.pWorking->m_nHeroInvincible = 10;
    a.Frames(1);
    EXPECT_EQ(a.Hero().m_status.nHP, 9) << "the first hit holds the second attacker off";
    a.Frames(9);
    EXPECT_EQ(a.Hero().m_status.nHP, 9);
    a.Frames(1);
    EXPECT_EQ(a.Hero().m_status.nHP, 8) << "after 10 frames the other attacker hits";
}
