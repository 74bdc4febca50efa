/*
 * Checks the hero's battle state through its public getters and setters: the values it starts
 * with, what each of the two resets restores, and what it takes from its configuration. The tests
 * first move the state away from its defaults, then reset it, so a field that a reset skips shows
 * up as a leftover value. Each test builds its own hero, so their order does not matter.
 */
#include "game/data/HeroData.h"

#include <gtest/gtest.h>

namespace flankfist {
namespace {

TEST(HeroData, StartsWithTheHealthModelDefaults) {
    const HeroData hero{HeroConfig{}};
    EXPECT_EQ(hero.attack(), 2);
    EXPECT_EQ(hero.baseAttack(), 2);
    EXPECT_EQ(hero.defense(), 2);
    EXPECT_EQ(hero.health(), 0);
    EXPECT_EQ(hero.reduceDamage(), 0);
}

TEST(HeroData, ResetRefillsHealthAndClearsTheBattleTallies) {
    HeroData hero{HeroConfig{}};
    hero.reset(100);
    hero.changeCurrentHealth(-60, false);
    hero.setHasBack(true);
    hero.setHasChargeAttack(true);
    hero.setMidas(true);
    hero.setBenumbBook(true);
    hero.setBackMoveRate(3);
    hero.setMidasGoldCount(12);
    hero.setTriggerVampireCount(4);
    hero.triggerStatHurtCount();
    hero.triggerStatCritical();
    hero.triggerStatDodge();

    double reported = -1;
    // Subscribed only after the first reset and the blow, so the -1 can be replaced only by the
    // second reset, which must report the refilled 120.
    hero.changeHealthEvent.Add([&reported](double h) { reported = h; });
    hero.reset(120);
    EXPECT_EQ(hero.baseHealth(), 120);
    EXPECT_EQ(hero.maxHealth(), 120);
    EXPECT_EQ(hero.health(), 120);
    EXPECT_EQ(reported, 120);
    EXPECT_FALSE(hero.hasBack());
    EXPECT_FALSE(hero.hasChargeAttack());
    EXPECT_FALSE(hero.midas());
    EXPECT_FALSE(hero.benumb());
    EXPECT_EQ(hero.backMoveRate(), 1);
    EXPECT_EQ(hero.backAtkRate(), 1);
    EXPECT_EQ(hero.attackRate(), 1);
    EXPECT_EQ(hero.originLevel(), 1);
    EXPECT_EQ(hero.midasGoldCount(), 0);
    EXPECT_EQ(hero.triggerVampireCount(), 0);
    EXPECT_EQ(hero.triggerHurtCount(), 0);
    EXPECT_EQ(hero.triggerCriticalCount(), 0);
    EXPECT_EQ(hero.triggerDodgeCount(), 0);
    EXPECT_EQ(hero.comboCount(), 0);
}

TEST(HeroData, TheLighterResetKeepsTheHealth) {
    HeroData hero{HeroConfig{}};
    hero.reset(100);
    hero.changeCurrentHealth(-30, false);
    hero.setHasBack(true);
    // resetBase moves only the maximum: health stays at 100 - 30 = 70 and baseHealth keeps the 100
    // of the full reset, while the battle flags are cleared as there.
    hero.resetBase(150);
    EXPECT_EQ(hero.maxHealth(), 150);
    EXPECT_EQ(hero.health(), 70);
    EXPECT_EQ(hero.baseHealth(), 100);
    EXPECT_FALSE(hero.hasBack());
}

TEST(HeroData, NumbingFollowsTheBookSwitch) {
    HeroData hero{HeroConfig{}};
    EXPECT_FALSE(hero.benumb());
    hero.setBenumbBook(true);
    EXPECT_TRUE(hero.benumb());
}

TEST(HeroData, KeepsItsConfiguration) {
    HeroConfig config;
    config.attack = 5;
    config.health = 100;
    const HeroData hero{config};
    EXPECT_EQ(hero.config().attack, 5);
    EXPECT_EQ(hero.config().health, 100);
    EXPECT_FALSE(hero.canUseSkill());
    EXPECT_FLOAT_EQ(HeroData::stepbackRate, 1.536F);
}

}  // namespace
}  // namespace flankfist
