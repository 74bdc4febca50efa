/*
 * Checks the two decisions behind a tap: which foe an attack aims at, and whether the tap gives an
 * attack or a retreat. The table-driven suites place foes around a hero at x = 0, send the tap
 * through PlayerManager and compare the outcome with the row. The foes stay where they are put, so
 * the result depends on their positions, their order of registration and the hero's facing at the
 * time of the tap.
 */
#include <cmath>
#include <string>
#include <vector>

#include "tests/game/actors/HeroFixture.h"
#include "tests/support/CaseNames.h"

namespace flankfist {
namespace {

using testing::HeroFixture;

struct FoeAt {
    float x;
    float y = 0;
    bool dead = false;
};

struct TargetCase {
    const char* name;
    std::vector<FoeAt> foes;  // in registry order
    int expected;             // index into foes, or -1 for none

    friend void PrintTo(const TargetCase& c, std::ostream* os) { *os << c.name; }
};

class HeroTargetTest : public HeroFixture, public ::testing::WithParamInterface<TargetCase> {};

// The hero stands at x = 0 facing right and attacks to the right.
TEST_P(HeroTargetTest, AnAttackAimsAtTheNearestLiveFoeInFrontWithinReach) {
    HeroInBattle();
    std::vector<EnemyBase*> foes;
    for (const FoeAt& at : GetParam().foes) {
        EnemyBase* foe = SpawnFoe(at.x, -1, at.y);
        ASSERT_NE(foe, nullptr);
        // Takes all the health straight from the foe's data, without a blow, so that the hero is
        // still free to attack afterwards.
        if (at.dead) foe->unitData->changeCurrentHealth(-foe->unitData->health(), false);
        foes.push_back(foe);
    }
    PlayerManager::Instance().PlayerAttack(1);
    EnemyBase* expected = GetParam().expected >= 0 ? foes[static_cast<std::size_t>(GetParam().expected)] : nullptr;
    EXPECT_EQ(hero->Target(), expected);
    // The attack is carried out even when no foe qualifies as its target.
    EXPECT_EQ(HeroStateName(), "PlayerAttack");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HeroTargetTest,
    ::testing::Values(TargetCase{"Nearest", {{3.0f}, {2.0f}, {2.5f}}, 1},
                      TargetCase{"TieGoesToTheFirstRegistered", {{2.0f}, {2.0f}}, 0},
                      TargetCase{"TieAfterANearerMiss", {{3.0f}, {2.0f}, {2.0f}}, 1},
                      TargetCase{"FoesBehindAreNotInFront", {{-1.0f}, {2.0f}}, 1},
                      TargetCase{"AFoeAtTheHerosOwnXCounts", {{0.0f}, {1.0f}}, 0},
                      TargetCase{"HalfAUnitHigherStillCounts", {{1.0f, 0.5f}}, 0},
                      TargetCase{"HigherThanHalfAUnitIsNeverATarget", {{1.0f, 0.6f}, {2.0f}}, 1},
                      TargetCase{"LowerThanHalfAUnitIsNeverATarget", {{1.0f, -0.6f}}, -1},
                      TargetCase{"DeadFoesAreSkipped", {{1.0f, 0, true}, {2.0f}}, 1},
                      TargetCase{"JustWithinAttackRange", {{3.5f}}, 0},
                      TargetCase{"BeyondAttackRange", {{3.6f}}, -1},
                      TargetCase{"OnlyTheNearestIsAskedAboutRange", {{3.6f}, {4.0f}}, -1},
                      TargetCase{"NoFoes", {}, -1}),
    testsupport::NamedBy(&TargetCase::name));

TEST_F(HeroFixture, FacingLeftTheSearchRunsToTheLeft) {
    HeroInBattle();
    EnemyBase* right = SpawnFoe(1.0f, -1);
    EnemyBase* left = SpawnFoe(-2.0f, 1);
    // The foe on the left stands behind the hero and so rules out a retreat: this tap turns the
    // hero and attacks. The foe at 1.0 is nearer, but after the turn it is behind and is passed
    // over.
    PlayerManager::Instance().PlayerAttack(-1);
    EXPECT_FALSE(hero->IsFaceRight());
    EXPECT_EQ(hero->transform().localScale().x, -1.0f);
    EXPECT_EQ(hero->Target(), left);
    // The argument is relative to the facing, not a world direction: 1 searches ahead and -1
    // behind. For a hero facing left, -1 therefore finds the foe on the right.
    EXPECT_EQ(hero->findFrontTarget(-1), right);
    EXPECT_EQ(hero->findFrontTarget(1), left);
}

struct RetreatCase {
    const char* name;
    int facing;               // the hero's facing before the tap
    std::vector<FoeAt> foes;  // foes walking towards the hero
    // Side tapped, in world terms: 1 is right and -1 is left, whichever way the hero faces.
    int tap;
    bool retreats;

    friend void PrintTo(const RetreatCase& c, std::ostream* os) { *os << c.name; }
};

class HeroRetreatDecisionTest : public HeroFixture, public ::testing::WithParamInterface<RetreatCase> {};

TEST_P(HeroRetreatDecisionTest, ATapRetreatsOnlyAwayFromFoesStandingOnlyInFront) {
    const RetreatCase& c = GetParam();
    HeroInBattle();
    hero->SetPlayerFace(c.facing);
    for (const FoeAt& at : c.foes) ASSERT_NE(SpawnFoe(at.x, at.x > 0 ? -1.0f : 1.0f, at.y), nullptr);

    // Has to be asked before the command, because the answer depends on the facing and an attack
    // may turn the hero.
    EXPECT_EQ(hero->IsBack(c.tap), c.retreats);
    PlayerManager::Instance().PlayerAttack(c.tap);
    EXPECT_EQ(HeroStateName(), c.retreats ? "PlayerBack" : "PlayerAttack");
    EXPECT_EQ(hero->AnimDir(), c.tap);
    // A retreat keeps the facing; an attack faces the tapped side.
    EXPECT_EQ(hero->IsFaceRight(), c.retreats ? c.facing > 0 : c.tap > 0);
}

// A retreat needs a tap against the facing, a foe on the faced side and none on the tapped side.
// Facing right with a foe at 2.0, a tap to the left retreats; a second foe at -4.0 turns it into
// an attack, although that foe is beyond the attack range of 3.5.
INSTANTIATE_TEST_SUITE_P(
    Cases, HeroRetreatDecisionTest,
    ::testing::Values(RetreatCase{"FoesOnlyInFrontTapBehind", 1, {{2.0f}}, -1, true},
                      RetreatCase{"FoesOnlyInFrontTapBehindFacingLeft", -1, {{-2.0f}}, 1, true},
                      RetreatCase{"TapTowardsTheFoes", 1, {{2.0f}}, 1, false},
                      RetreatCase{"FoesOnBothSides", 1, {{2.0f}, {-4.0f}}, -1, false},
                      RetreatCase{"NoFoesAtAll", 1, {}, -1, false},
                      RetreatCase{"FoesOnlyBehindTapBehind", 1, {{-2.0f}}, -1, false},
                      // Tapping the side the hero faces never retreats, even when it is empty.
                      RetreatCase{"EmptyFacedSide", 1, {{-2.0f}}, 1, false},
                      RetreatCase{"EmptyFacedSideFacingLeft", -1, {{2.0f}}, -1, false},
                      // A foe off the battle line neither triggers nor blocks a retreat.
                      RetreatCase{"HighFoeInFrontDoesNotTrigger", 1, {{2.0f, 0.6f}}, -1, false},
                      RetreatCase{"HighFoeBehindDoesNotBlock", 1, {{2.0f}, {-2.0f, 0.6f}}, -1, true}),
    testsupport::NamedBy(&RetreatCase::name));

}  // namespace
}  // namespace flankfist
