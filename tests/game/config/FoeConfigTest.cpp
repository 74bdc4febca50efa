/*
 * Checks how FoeConfig turns table rows into a foe's values, and what it falls back to when a row
 * or list entry is absent. The fixture stores five small tables through the real loader; each test
 * then initializes a fresh config by foe id and compares its fields. The tables are static members
 * of GameJson, so they have to be filled before initialize and emptied between tests. Ids 1, 2 and
 * 3 are laid out to cover full rows, empty lists and missing rows between them.
 */
#include "game/config/FoeConfig.h"

#include "tests/game/config/ConfigTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace flankfist {
namespace {

using ::testing::ElementsAre;
using test::LoadTable;

class FoeConfigTest : public test::TablesTest {
protected:
    void SetUp() override {
        // The base step empties the tables and has to come first: run after the loads below, it
        // would wipe them.
        TablesTest::SetUp();
        // Foe 2 leaves out the flags and keeps fractional counter values; foe 3 has a shield count
        // of 0 and no counter keys.
        LoadTable("FoeBasic", R"([
            {"ID": 1, "health": 40, "attack": 10, "defense": 2, "category": 2, "target": 0, "size": [150, 300],
             "character": 12, "foeclass": "EnemyCommon", "ignoreContactFoe": 1, "unstunned": 1, "unhitback": 2, "unhitfly": 0,
             "shield_count": 5, "shield_type": "count", "death_health": 0.1, "counter_count": 3, "counter_attack": 0,
             "hurt_ignoreAttack": 1},
            {"ID": 2, "health": 25, "size": [100, 200], "shield_count": 5, "shield_type": "health", "counter_count": 2.9,
             "counter_attack": 4.7},
            {"ID": 3, "health": 30, "size": [100, 200], "shield_count": 0, "shield_type": "count"}
        ])");
        // Foe 3 has no row here, nor in FoeAttack or FoeRage, which the fallback test relies on.
        // Foe 2's empty cooldown covers the default.
        LoadTable("FoeMove", R"([
            {"ID": 1, "gap": 10, "range": 40, "speed": 250, "attackRange": 60, "cooldown": [1.5, 2]},
            {"ID": 2, "gap": 5, "range": 35, "speed": 760, "attackRange": 55, "cooldown": []}
        ])");
        LoadTable("FoeAttack", R"([
            {"ID": 1, "range": 1.2, "speed": 300, "atkName": "", "warningTime": 0.3, "dash": 1.5, "dashSpeed": 2,
             "dashTime": 0.25, "holdTime": [0.6, 0.9], "moveTime": 0.4},
            {"ID": 2, "range": 0, "speed": 0, "atkName": "slam", "holdTime": []}
        ])");
        // The lists differ in length on purpose: foe 2 has one attachment too many, foe 3 one too
        // few.
        LoadTable("FoeSkeleton", R"([
            {"ID": 1, "skeletonType": "", "slots": [], "attachment": []},
            {"ID": 2, "skeletonType": "blade", "slots": ["weapon", "head"], "attachment": ["blade", "crown", "extra"]},
            {"ID": 3, "skeletonType": "", "slots": ["weapon", "head"], "attachment": ["club"]}
        ])");
        // The single rage row sets attack_warningTime to 9 so that a test can show the value is
        // not taken over.
        LoadTable("FoeRage", R"([
            {"ID": 1, "energy": 99.9, "duration": 5.5, "move_gap": 20, "move_range": 50, "move_speed": 400,
             "move_attackRange": 80, "move_cooldown": [0.5], "attack_atkName": "rage_slam", "attack_range": 0.8,
             "attack_speed": 150, "attack_warningTime": 9}
        ])");
    }
};

// Sizes are divided by 100, so [150, 300] becomes 1.5 by 3. A flag is true only for exactly 1.
TEST_F(FoeConfigTest, BasicValuesFlagsAndSizeInHundredths) {
    FoeConfig config;
    config.initialize(1);
    EXPECT_EQ(config.id, 1);
    EXPECT_EQ(config.basic.size, (engine::Vec2{1.5f, 3.0f}));
    EXPECT_DOUBLE_EQ(config.basic.health, 40);
    EXPECT_DOUBLE_EQ(config.basic.defense, 2);
    EXPECT_EQ(config.basic.category, 2);
    EXPECT_EQ(config.basic.categoryString, "2");
    EXPECT_EQ(config.basic.characterString, "12");
    EXPECT_EQ(config.basic.className, "EnemyCommon");
    EXPECT_TRUE(config.basic.ignoreContactFoe);
    EXPECT_TRUE(config.basic.unstunned);
    EXPECT_FALSE(config.basic.unhitback);  // 2 is not 1
    EXPECT_FALSE(config.basic.unhitfly);
    EXPECT_TRUE(config.hurt.ignoreAttack);
    EXPECT_FLOAT_EQ(config.death.heathRate, 0.1f);
}

// Speed, gap and both ranges are divided by 100: 250 gives 2.5 and 10 gives 0.1. Cooldown entries
// are kept as written.
TEST_F(FoeConfigTest, MovementIsHundredthsAndCooldownNeverEmpty) {
    FoeConfig one;
    one.initialize(1);
    EXPECT_FLOAT_EQ(one.moveConfig.speed, 2.5f);
    EXPECT_FLOAT_EQ(one.moveConfig.gap, 0.1f);
    EXPECT_FLOAT_EQ(one.moveConfig.range, 0.4f);
    EXPECT_FLOAT_EQ(one.moveConfig.attackRange, 0.6f);
    EXPECT_THAT(one.moveConfig.cooldown, ElementsAre(1.5, 2.0));

    FoeConfig two;
    two.initialize(2);
    EXPECT_FLOAT_EQ(two.moveConfig.speed, 7.6f);
    // An empty list in the table becomes a single 0, so code that picks a cooldown entry has one
    // to pick.
    EXPECT_THAT(two.moveConfig.cooldown, ElementsAre(0.0));
}

// Unlike the move ranges, the attack range stays 1.2 as written, and so do dash and dashSpeed; of
// these values only speed is divided, 300 to 3.
TEST_F(FoeConfigTest, AttackRangeIsUnscaledAndSpeedIsHundredths) {
    FoeConfig config;
    config.initialize(1);
    const FoeAttackConfig& attack = config.attackConfig;
    EXPECT_FLOAT_EQ(attack.damageRange, 1.2f);
    EXPECT_FLOAT_EQ(attack.speed, 3.0f);
    EXPECT_FLOAT_EQ(attack.dash, 1.5f);
    EXPECT_FLOAT_EQ(attack.dashSpeed, 2.0f);
    EXPECT_FLOAT_EQ(attack.dashTime, 0.25f);
    EXPECT_FLOAT_EQ(attack.warningTime, 0.3f);
    EXPECT_FLOAT_EQ(attack.moveTime, 0.4f);
    EXPECT_THAT(attack.holdTime, ElementsAre(0.6, 0.9));
}

TEST_F(FoeConfigTest, RageVariantsComeFromTheRageRow) {
    FoeConfig config;
    config.initialize(1);
    // The last argument selects the rage variant, which takes the same scaling as the normal one:
    // move_speed 400 gives 4 and move_gap 20 gives 0.2.
    const FoeMoveConfig& move = config.getMoveConfig(1, true);
    EXPECT_FLOAT_EQ(move.speed, 4.0f);
    EXPECT_FLOAT_EQ(move.gap, 0.2f);
    EXPECT_THAT(move.cooldown, ElementsAre(0.5));
    const FoeAttackConfig& attack = config.getAttackConfig(0, 1, true);
    EXPECT_EQ(attack.atkName, "rage_slam");
    EXPECT_FLOAT_EQ(attack.damageRange, 0.8f);
    EXPECT_FLOAT_EQ(attack.speed, 1.5f);
    // The row says 9, yet the rage attack keeps a warning time of 0, and its hold times stay
    // empty.
    EXPECT_FLOAT_EQ(attack.warningTime, 0.0f);
    EXPECT_TRUE(attack.holdTime.empty());
    // Energy is cut to a whole number, 99.9 to 99, while duration keeps its fraction.
    EXPECT_EQ(config.rage.energy, 99);
    EXPECT_FLOAT_EQ(config.rage.duration, 5.5f);
}

TEST_F(FoeConfigTest, LookupsFallBackToTheDefaults) {
    FoeConfig config;
    config.initialize(2);
    // Only the foe's own id is in the maps: another index gives the default attack.
    EXPECT_EQ(&config.getAttackConfig(0, 4, false), &config.attackConfig);
    EXPECT_EQ(config.getAttackConfig(0, 2, false).atkName, "slam");
    EXPECT_EQ(&config.getMoveConfig(7, false), &config.moveConfig);
    // The shield is filed under index 1 whatever the foe's id, here 2. Unlike the attack and move
    // lookups, an unknown index gives null, so a caller has to test the pointer.
    ASSERT_NE(config.getShieldConfig(1), nullptr);
    EXPECT_EQ(config.getShieldConfig(2), nullptr);
}

// Each table falls back on its own: foe 3 keeps its health of 30, while speed, attack range and
// rage energy come from row 1 of the other tables.
TEST_F(FoeConfigTest, MissingIdsReadTheFirstRowOfEachTable) {
    FoeConfig config;
    config.initialize(3);  // in FoeBasic and FoeSkeleton, not in FoeMove, FoeAttack or FoeRage
    EXPECT_EQ(config.id, 3);
    EXPECT_DOUBLE_EQ(config.basic.health, 30);
    EXPECT_FLOAT_EQ(config.moveConfig.speed, 2.5f);
    EXPECT_FLOAT_EQ(config.attackConfig.damageRange, 1.2f);
    EXPECT_EQ(config.rage.energy, 99);
}

// One foe id with the shield kind and count expected from its FoeBasic row.
struct ShieldCase {
    int id;
    FoeShieldType type;
    double count;
};

TEST_F(FoeConfigTest, ShieldKind) {
    const ShieldCase cases[] = {
        {1, FoeShieldType::Count, 5},   // 5 with "count"
        {2, FoeShieldType::Health, 5},  // 5 with another text
        {3, FoeShieldType::None, 0},    // 0 with "count"
    };
    for (const ShieldCase& c : cases) {
        FoeConfig config;
        config.initialize(c.id);
        const FoeShieldConfig* shield = config.getShieldConfig(1);
        // A shield entry exists even for foe 3, whose kind is None, so a non-null pointer alone
        // does not mean the foe is shielded.
        ASSERT_NE(shield, nullptr);
        EXPECT_EQ(shield->type, c.type) << c.id;
        EXPECT_DOUBLE_EQ(shield->count, c.count);
        // The entry's own id is the foe's id, although the entry was looked up with 1.
        EXPECT_EQ(shield->id, c.id);
    }
}

TEST_F(FoeConfigTest, CounterIsTruncatedAndSetsTheCountBit) {
    FoeConfig one;
    one.initialize(1);  // counter_count 3, counter_attack 0
    ASSERT_TRUE(one.counter.count.has_value());
    EXPECT_EQ(one.counter.count->count, 3);
    EXPECT_EQ(one.counter.count->attack, 0);
    // This 3 is a bit set, not the counter count of 3: the base value 1, seen alone for foe 3
    // below, plus 2 for Count.
    EXPECT_EQ(one.counter.option, 3);
    EXPECT_TRUE(one.counter.HasOption(FoeCounterOption::Count));

    FoeConfig two;
    two.initialize(2);  // 2.9 and 4.7
    // Rounding would give 3 and 5 here; truncation gives 2 and 4.
    EXPECT_EQ(two.counter.count->count, 2);
    EXPECT_EQ(two.counter.count->attack, 4);

    FoeConfig three;
    three.initialize(3);  // no counter
    EXPECT_FALSE(three.counter.count.has_value());
    EXPECT_EQ(three.counter.option, 1);
    EXPECT_FALSE(three.counter.HasOption(FoeCounterOption::Count));
}

// Slots and attachments pair up by position, and the slot list sets the length: foe 2's third
// attachment, "extra", has no slot and is dropped.
TEST_F(FoeConfigTest, SkeletonPairsSlotsWithAttachments) {
    FoeConfig two;
    two.initialize(2);
    EXPECT_EQ(two.skeleton.type, "blade");
    ASSERT_EQ(two.skeleton.slots.size(), 2u);
    EXPECT_EQ(two.skeleton.slots[1].slot, "head");
    EXPECT_EQ(two.skeleton.slots[1].attachment, "crown");

    // A slot without attachment is a table error: left out, and logged.
    FoeConfig three;
    three.initialize(3);
    ASSERT_EQ(three.skeleton.slots.size(), 1u);
    EXPECT_EQ(three.skeleton.slots[0].attachment, "club");
    EXPECT_THAT(errors.Lines(), testing::Contains(testing::HasSubstr("slot \"head\" has no attachment")));
}

TEST_F(FoeConfigTest, EmptyFoeTableGivesZerosAndAnError) {
    // Throws away the rows SetUp stored, so not even a first row is left to fall back to.
    testsupport::ResetConfigGlobals();
    FoeConfig config;
    config.initialize(5);
    EXPECT_DOUBLE_EQ(config.basic.health, 0);
    // The cooldown still holds its single 0 with no table at all, so the list is not empty in this
    // case either.
    EXPECT_THAT(config.moveConfig.cooldown, ElementsAre(0.0));
    EXPECT_THAT(errors.Lines(), testing::Contains(testing::HasSubstr("FoeBasic.json has no rows")));
}

}  // namespace
}  // namespace flankfist
