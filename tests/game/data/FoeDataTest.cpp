/*
 * Checks how a foe's live data is worked out from its table rows: stage scaling, cooldown steps,
 * counters, attack rates, attack choice and rage. Each test adds foe rows first, then builds a
 * FoeConfig by id and hands it to a new FoeData. The numbers are picked so that a skipped or
 * doubled step gives a different result.
 */
#include "game/data/FoeData.h"

#include "tests/game/data/DataTables.h"

namespace flankfist {
namespace {

class FoeDataTest : public testing::DataTables {
protected:
    // The new row goes to the end of the chapter table, so back() is the one with these rates.
    static std::shared_ptr<const ChapterStageConfig> Stage(double healthRate, double attackRate, double defenseRate) {
        AddStage(1, 1, {}, healthRate, attackRate, defenseRate);
        return std::make_shared<const ChapterStageConfig>(0, GameJson::ChapterJson.back(), 1.0F, 1.0F, 1.0F);
    }

    // AddFoe must have run for this id, since initialize is given nothing but the id to find the
    // rows. The foe belongs to no wave, and without a stage its values stay unscaled.
    static std::unique_ptr<FoeData> Foe(int id, std::shared_ptr<const ChapterStageConfig> stage = nullptr,
                                        float scale = 1) {
        FoeConfig config;
        config.initialize(id);
        return std::make_unique<FoeData>(std::move(config), std::move(stage), std::weak_ptr<WaveData>(), scale);
    }
};

TEST_F(FoeDataTest, TheStageScalesHealthAttackAndDefence) {
    AddFoe({.id = 1, .health = 100, .attack = 8, .defense = 3});
    // Health is 100 * 1.5 = 150, attack 8 * 1.25 = 10 and defence 3 * 2 = 6.
    const auto foe = Foe(1, Stage(1.5, 1.25, 2));
    EXPECT_EQ(foe->baseHealth(), 150);
    EXPECT_EQ(foe->maxHealth(), 150);
    EXPECT_EQ(foe->health(), 150);
    EXPECT_EQ(foe->baseAttack(), 10);
    EXPECT_EQ(foe->attack(), 10);
    EXPECT_EQ(foe->defense(), 6);
    EXPECT_EQ(foe->reduceDamage(), 0);
    EXPECT_FALSE(foe->benumb());
    EXPECT_EQ(foe->negativeSpeed, 1);
}

TEST_F(FoeDataTest, KeepsItsSide) {
    AddFoe({.id = 4});
    EXPECT_EQ(Foe(4, nullptr, -1)->direction, -1);
    EXPECT_EQ(Foe(4, nullptr, 1)->direction, 1);
}

TEST_F(FoeDataTest, CooldownsAreUsedInTurnAndTheLastRepeats) {
    AddFoe({.id = 2, .cooldown = {1, 2, 3}});
    const auto foe = Foe(2);
    // The first cooldown is in force before any step, so four steps give five readings. The index
    // stops at the last entry instead of starting over, and decreaseStage takes it back to the
    // first.
    std::vector<float> seen{foe->cooldown};
    for (int i = 0; i < 4; ++i) {
        foe->addCooldownIndex();
        seen.push_back(foe->cooldown);
    }
    EXPECT_EQ(seen, (std::vector<float>{1, 2, 3, 3, 3}));
    foe->decreaseStage();
    EXPECT_EQ(foe->cooldown, 1);
}

TEST_F(FoeDataTest, ACounterFiresFromItsConfiguredCount) {
    AddFoe({.id = 3, .counterCount = 3, .counterAttack = 3});
    auto foe = Foe(3);
    std::vector<bool> need;
    for (int hits = 0; hits <= 4; ++hits) {
        // The check comes before the hit is counted, so the readings are for 0 to 4 hits and turn
        // true at 3.
        need.push_back(foe->counter.needCounter());
        foe->counter.increaseCount();
    }
    EXPECT_EQ(need, (std::vector<bool>{false, false, false, true, true}));
}

TEST_F(FoeDataTest, AFoeWithoutACounterNeverCounters) {
    AddFoe({.id = 3});
    auto foe = Foe(3);
    // A configured count of 0 switches the counter off; it does not mean that the foe is ready at
    // once.
    for (int hits = 0; hits < 50; ++hits) foe->counter.triggerCounter();
    EXPECT_FALSE(foe->counter.needCounter());
}

TEST_F(FoeDataTest, LeavingACounterAttackReturnsToNormalAndClearsTheCount) {
    AddFoe({.id = 3, .counterCount = 2, .counterAttack = 3});
    auto foe = Foe(3);
    foe->counter.currentCount = 2;
    foe->resetAttack();  // a normal attack leaves the count alone
    EXPECT_EQ(foe->counter.currentCount, 2);
    EXPECT_EQ(foe->attackType, FoeAttackType::Normal);

    foe->setAttack(FoeAttackType::Counter, 3);
    EXPECT_EQ(foe->attackType, FoeAttackType::Counter);
    // Only leaving a Counter attack clears the count. The same call from a Normal attack, above,
    // kept it at 2.
    foe->resetAttack();
    EXPECT_EQ(foe->attackType, FoeAttackType::Normal);
    EXPECT_EQ(foe->counter.currentCount, 0);
}

TEST_F(FoeDataTest, AttackRatesReplaceEarlierOnesUnderTheSameKey) {
    AddFoe({.id = 1, .attack = 10});
    auto foe = Foe(1);
    foe->changeAttackRate("book", 2);
    // The second rate takes the place of the first: 10 * 3 = 30, not 10 * 2 * 3 = 60. Different
    // keys multiply, hence 30 * 0.5 = 15 afterwards.
    foe->changeAttackRate("book", 3);
    EXPECT_EQ(foe->attack(), 30);
    foe->changeAttackRate("rage", 0.5);
    EXPECT_EQ(foe->attack(), 15);
}

TEST_F(FoeDataTest, TheAttackChoiceAndItsReach) {
    AddFoe({.id = 5, .attackRange = 1.2, .moveRange = 250});
    AddFoe({.id = 6, .attackRange = 0, .moveRange = 250});
    auto ranged = Foe(5);
    EXPECT_EQ(ranged->atkSkillObj().attackConfig().atkName, "atk5");
    EXPECT_FLOAT_EQ(ranged->atkSkillObj().damageRange(), 1.2F);

    auto close = Foe(6);
    // The move range is stored in hundredths, so 250 becomes 2.5.
    EXPECT_FLOAT_EQ(close->atkSkillObj().damageRange(), 2.5F);  // no reach of its own: the move range

    // A counter index that is not the foe's id falls back to the foe's default attack.
    ranged->setAttack(FoeAttackType::Counter, 9);
    EXPECT_EQ(ranged->atkSkillObj().nextIndex(), 9);
    // The addresses are compared, so the fallback must be the config's own attack and not an equal
    // copy. Choosing index 9 also leaves a second entry beside the first.
    EXPECT_EQ(&ranged->atkSkillObj().attackConfig(), &ranged->config.attackConfig);
    EXPECT_EQ(ranged->attackSkillObjs.size(), 2U);
}

TEST_F(FoeDataTest, RageSwitchesMovementAndAttacks) {
    AddFoe({.id = 7, .cooldown = {1, 2}, .attackRange = 1, .rageCooldown = {9}, .rageAttackRange = 4});
    auto foe = Foe(7);
    // Moves on to the second cooldown, 2, so that reading 1 after stopRage shows a return to the
    // start and not just to the earlier position.
    foe->addCooldownIndex();
    foe->startRage();
    EXPECT_EQ(foe->cooldown, 9);
    EXPECT_EQ(foe->atkSkillObj().attackConfig().atkName, "rage7");
    EXPECT_FLOAT_EQ(foe->atkSkillObj().damageRange(), 4);
    foe->stopRage();
    EXPECT_EQ(foe->cooldown, 1);
    EXPECT_EQ(foe->atkSkillObj().attackConfig().atkName, "atk7");
}

TEST_F(FoeDataTest, OnlyFoeOneFindsItsShield) {
    AddFoe({.id = 1, .shieldCount = 5});
    AddFoe({.id = 2, .shieldCount = 5});
    // With a health rate of 2, a scaled shield would read 10 instead of 5.
    const auto stage = Stage(2, 1, 1);
    const auto first = Foe(1, stage);
    EXPECT_EQ(first->shield, 5);  // the foe's own shieldType stays None, so no stage scaling
    EXPECT_EQ(first->maxShield, 5);
    EXPECT_EQ(Foe(2, stage)->shield, 0);
}

}  // namespace
}  // namespace flankfist
