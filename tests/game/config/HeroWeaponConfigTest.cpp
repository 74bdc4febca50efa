/*
 * Covers the configs on the hero's side: hero rows read from the Hero table by position, weapon
 * ranks with their names, and melee settings read from a loose key-value map. Only the hero tests
 * use the global tables, so they run on the fixture that empties them; the weapon and melee tests
 * fill their objects directly.
 */
#include "game/config/EduWeapon.h"
#include "game/config/HeroConfig.h"
#include "game/config/WeaponConfig.h"
#include "game/config/WeaponMeleeConfig.h"

#include "tests/game/config/ConfigTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace flankfist {
namespace {

using test::LoadTable;

// Adds nothing to the base, since every test loads its own Hero rows into the emptied table.
class HeroConfigTest : public test::TablesTest {};

TEST_F(HeroConfigTest, ReadsTheRowAtHeroIdMinusOne) {
    // Two traps sit in these rows: "vampireHealth" and "VampireHealth" differ only in case, and
    // the second row's ID is 7, not 2.
    LoadTable("Hero", R"([
        {"ID": 1, "Size": [150, 300], "Attack": 10, "Health": 200, "AttackRange": 3.5, "SkillEnergy": 100,
         "bloodyAttack": 0.25, "CriticalAttackCount": 4, "vampireRate": 0.1, "vampireHealth": 2, "vampireAttackCount": 3,
         "VampireHealth": 99},
        {"ID": 7, "Size": [100, 100], "Attack": 20, "Health": 1e20, "AttackRange": 0.1}
    ])");
    HeroConfig first;
    first.initialize(1);
    EXPECT_EQ(first.id, 1);
    EXPECT_EQ(first.size, (engine::Vec2{1.5f, 3.0f}));
    EXPECT_DOUBLE_EQ(first.attack, 10);
    EXPECT_DOUBLE_EQ(first.health, 200);
    EXPECT_FLOAT_EQ(first.attackRange, 3.5f);
    EXPECT_FLOAT_EQ(first.skillEnergy, 100);
    EXPECT_FLOAT_EQ(first.bloodyAttack, 0.25f);
    EXPECT_EQ(first.criticalAttackCount, 4);
    EXPECT_FLOAT_EQ(first.vampireRate, 0.1f);
    EXPECT_FLOAT_EQ(first.vampireHealth, 2.0f);  // the lower-case key, not "VampireHealth"
    EXPECT_EQ(first.vampireAttackCount, 3);

    HeroConfig second;
    second.initialize(2);  // by position, whatever the row's ID
    EXPECT_EQ(second.id, 7);
    // 1e20 has no exact single-precision form, so narrowing on the way would change the value and
    // fail this exact check.
    EXPECT_DOUBLE_EQ(second.health, 1e20);  // health stays double precision
    EXPECT_FLOAT_EQ(second.attackRange, 0.1f);
}

TEST_F(HeroConfigTest, HeroIdOutsideTheTableUsesTheFirstRowAndLogs) {
    LoadTable("Hero", R"([{"ID": 1, "Size": [130, 200], "Attack": 10, "Health": 300}])");
    // With one row, id 0 means index -1 and id 2 means index 1, so both ends of the range are
    // crossed.
    for (const int heroId : {0, 2}) {
        HeroConfig config;
        config.initialize(heroId);
        EXPECT_EQ(config.id, 1);
        EXPECT_DOUBLE_EQ(config.health, 300);
    }
    // One line for each of the two fallbacks.
    EXPECT_EQ(errors.Lines().size(), 2u);
}

TEST_F(HeroConfigTest, SizeWithoutTwoEntriesIsLogged) {
    LoadTable("Hero", R"([{"ID": 1, "Size": [130], "Attack": 10}])");
    HeroConfig config;
    config.initialize(1);
    // 130 / 100 gives 1.3, and the missing second entry reads as 0.
    EXPECT_EQ(config.size, (engine::Vec2{1.3f, 0.0f}));
    EXPECT_THAT(errors.Lines(), testing::Contains(testing::HasSubstr("size needs two entries")));
}

// The values are signs, so multiplying by one of them turns a horizontal amount towards that side.
TEST(HeroConfig, FacingConstants) {
    EXPECT_EQ(HeroConfig::DirectionFaceLeft, -1.0f);
    EXPECT_EQ(HeroConfig::DirectionFaceRight, 1.0f);
}

TEST(WeaponConfig, HighRankIsTheAdvancedRanks) {
    // Among the ranks listed, 2, 4, 6 and 8 are high. Being even is not enough: 0, 10 and -2 are
    // not.
    const std::pair<int, bool> cases[] = {{0, false}, {1, false}, {2, true}, {3, false}, {4, true},
                                          {6, true},  {8, true},  {9, false}, {10, false}, {-2, false}};
    for (const auto& [rank, high] : cases) {
        WeaponConfig weapon;
        weapon.type = rank;
        EXPECT_EQ(weapon.highRank(), high) << rank;
    }
}

TEST(WeaponConfig, RankNames) {
    WeaponConfig weapon;
    weapon.type = 3;
    EXPECT_EQ(weapon.getTypeString(), "稀有");
    weapon.type = 9;
    // A rank without a name gives an empty text, not an error.
    EXPECT_EQ(weapon.getTypeString(), "");
    EXPECT_EQ(EduWeapon::WeaponNames[1], "头盔");
    EXPECT_EQ(static_cast<int>(WeaponType::UpSuperiorKnuckles), 3);
}

TEST(WeaponMeleeConfig, ReadsItsFourKeysWithDefaultZero) {
    WeaponMeleeConfig config;
    // The values come as an integer, a text and a fraction; "0.5" is converted to a number like
    // the others.
    config.initialize(std::make_shared<LooseMap>(LooseMap{{"moveSpeed", 12}, {"moveGap", "0.5"}, {"attackStrength", 1.25}}));
    EXPECT_FLOAT_EQ(config.moveSpeed, 12.0f);
    EXPECT_FLOAT_EQ(config.moveGap, 0.5f);
    EXPECT_FLOAT_EQ(config.attackStrength, 1.25f);
    EXPECT_FLOAT_EQ(config.range, 0.0f);  // the map lacks "range"

    WeaponMeleeConfig none;
    // A null map is accepted and leaves the fields at 0.
    none.initialize(nullptr);
    EXPECT_FLOAT_EQ(none.moveSpeed, 0.0f);
}

}  // namespace
}  // namespace flankfist
