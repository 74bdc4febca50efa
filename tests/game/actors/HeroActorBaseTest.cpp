/*
 * Checks behaviour the hero has as an actor: when another actor counts as standing behind it, when
 * it is active, and what the trace records as animations start. The facing rule runs as a table of
 * cases, the rest as single tests on the hero that HeroFixture provides.
 */
#include <string>

#include "game/actors/ActorBase.h"
#include "tests/game/actors/HeroFixture.h"
#include "tests/support/CaseNames.h"

namespace flankfist {
namespace {

using testing::HeroFixture;

// The sign of each scale is the way that actor faces; the x values are where the two stand.
struct BackCase {
    const char* name;
    float ownScale, ownX;
    float otherScale, otherX;
    bool expected;

    // Lets a failing case print its name instead of its raw bytes.
    friend void PrintTo(const BackCase& c, std::ostream* os) { *os << c.name; }
};

// HeroFixture is already a test class, so only the parameter interface is added to it.
class HeroBackToTargetTest : public HeroFixture, public ::testing::WithParamInterface<BackCase> {};

// isFaceRight stays false for every actor, so with equal facings "behind" means the other stands
// to the right.
TEST_P(HeroBackToTargetTest, OnlyActorsFacingTheSameWayCanHaveEachOtherBehind) {
    const BackCase& c = GetParam();
    HeroInBattle();
    EnemyBase* foe = SpawnFoe(0, 1);
    ASSERT_NE(foe, nullptr);
    hero->transform().SetLocalPosition({c.ownX, 0, 0});
    hero->transform().SetLocalScale({c.ownScale, 1, 1});
    foe->transform().SetLocalPosition({c.otherX, 0, 0});
    foe->transform().SetLocalScale({c.otherScale, 1, 1});
    EXPECT_EQ(hero->isBackToTarget(*foe), c.expected);
    // A blow from the foe against the hero must come to the same answer as the direct question.
    EXPECT_EQ(HealthObject(foe, *hero, -1, 0, 0, true, true).isBackDamage(), c.expected);
}

// True needs equal facings and a greater x for the other: 2 > 0 holds even when both face left,
// while equal x (0 > 0) does not count as behind.
INSTANTIATE_TEST_SUITE_P(Cases, HeroBackToTargetTest,
                         ::testing::Values(BackCase{"SameWayOtherRight", 1, 0, 1, 2, true},
                                           BackCase{"SameWayOtherLeft", 1, 0, 1, -2, false},
                                           BackCase{"BothLeftOtherRight", -1, 0, -1, 2, true},
                                           BackCase{"SameWaySameX", 1, 0, 1, 0, false},
                                           BackCase{"FacingEachOther", 1, 0, -1, 2, false},
                                           BackCase{"BackToBack", -1, 0, 1, 2, false}),
                         testsupport::NamedBy(&BackCase::name));

TEST_F(HeroFixture, TheHeroIsActiveWhileItsHealthLasts) {
    EXPECT_TRUE(hero->active());
    // Takes at least all the health the fixture gives the hero.
    hero->heroData->changeCurrentHealth(-100, false);
    EXPECT_FALSE(hero->active());
}

TEST_F(HeroFixture, EveryAnimationTheHeroStartsIsTraced) {
    HeroInBattle();
    PlayerManager::Instance().PlayerAttack(1);
    const auto lines = Lines("anim");
    // One line for "hold" on taking the battle position and one for the attack; durations are in
    // seconds.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["actor"], "Player0");
    EXPECT_EQ(lines[0]["name"], "hold");
    EXPECT_EQ(lines[0]["loop"], true);
    EXPECT_EQ(lines[0]["duration"], 1.0);
    EXPECT_EQ(lines[1]["name"], "atk1");
    EXPECT_EQ(lines[1]["loop"], false);
    EXPECT_EQ(lines[1]["duration"], 0.5);
}

TEST_F(HeroFixture, AnAnimationTheArtLacksIsLoggedAndTakesNoTime) {
    // The length is 0, and the failed start leaves no trace line: "hold" remains the only
    // animation recorded.
    EXPECT_EQ(hero->PlayAnimation("atk9", false), 0.0f);
    EXPECT_TRUE(logs.Has(engine::log::Level::Error, "atk9"));
    EXPECT_EQ(HeroAnimations(), std::vector<std::string>{"hold"});
}

}  // namespace
}  // namespace flankfist
