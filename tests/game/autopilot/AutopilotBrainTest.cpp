/*
 * Checks the autopilot's choices on hand-built sights, with no battle running. Foe and Sight build
 * the input, with -1 for a press to the left, 1 for the right and an empty optional for no press.
 * SideToStrike is checked on its own through a table of cases, while AutopilotBrain is fed frame
 * by frame through Presses, which gathers what it decides. A brain carries its state from one
 * Decide to the next, so tests that compare runs give each run a brain of its own.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "game/autopilot/AutopilotBrain.h"
#include "tests/support/CaseNames.h"

namespace flankfist {
namespace {

constexpr float FRAME = 1.0f / 60.0f;

// The defaults give a living, walking foe on the hero's line. The cases read x as the signed
// distance from the hero, whose own place Sight leaves at its default.
FoeSight Foe(float x, std::string animation = "walk", float health = 1.0f, float y = 0.0f) {
    FoeSight foe;
    foe.x = x;
    foe.y = y;
    foe.health = health;
    foe.animation = std::move(animation);
    return foe;
}

BattleSight Sight(std::vector<FoeSight> foes, float reach = 3.5f) {
    BattleSight sight;
    sight.heroPresent = true;
    sight.hero.reach = reach;
    sight.foes = std::move(foes);
    return sight;
}

struct StrikeCase {
    const char* name;
    std::vector<FoeSight> foes;
    std::optional<int> side;

    // GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
    // raw bytes of the struct.
    friend void PrintTo(const StrikeCase& c, std::ostream* os) { *os << c.name; }
};

class SideToStrikeTable : public ::testing::TestWithParam<StrikeCase> {};

TEST_P(SideToStrikeTable, PicksTheFoeAPlayerWouldHit) {
    EXPECT_EQ(SideToStrike(Sight(GetParam().foes), 3.5f), GetParam().side);
}

// With a reach of 3.5, a foe at -3.6 is 0.1 too far. Of foes at -3 and 2 the nearer gives 1, yet
// one at -3 in "atk1" goes before one walking at 1, giving -1. A foe at 0 has no side, so the
// hero's default facing decides.
INSTANTIATE_TEST_SUITE_P(
    Cases, SideToStrikeTable,
    ::testing::Values(StrikeCase{"NoFoes", {}, std::nullopt},
                      StrikeCase{"OutOfReach", {Foe(-3.6f), Foe(5.0f)}, std::nullopt},
                      StrikeCase{"NearestWins", {Foe(-3.0f), Foe(2.0f)}, 1},
                      StrikeCase{"WindingUpBeatsNearer", {Foe(1.0f), Foe(-3.0f, "atk1")}, -1},
                      StrikeCase{"AnyAttackAnimationCounts", {Foe(-1.0f), Foe(3.0f, "blade_atk2")}, 1},
                      StrikeCase{"FallenFoeIgnored", {Foe(1.0f, "dead", 0.0f), Foe(-2.0f)}, -1},
                      StrikeCase{"OffTheLineIgnored", {Foe(1.0f, "walk", 1.0f, 0.8f)}, std::nullopt},
                      StrikeCase{"RightOnTopFacesAsTheHeroDoes", {Foe(0.0f)}, 1}),
    testsupport::NamedBy(&StrikeCase::name));

// Presses over `seconds` of frames with the same sight, as (frame, side).
std::vector<std::pair<int, int>> Presses(AutopilotBrain& brain, const BattleSight& sight, float seconds) {
    std::vector<std::pair<int, int>> presses;
    // The cast drops a part frame, so rounding may cost one frame; the tests are loose enough for
    // that.
    const int frames = static_cast<int>(seconds / FRAME);
    for (int frame = 0; frame < frames; ++frame) {
        if (const std::optional<int> side = brain.Decide(sight, FRAME)) presses.emplace_back(frame, *side);
    }
    return presses;
}

TEST(AutopilotBrain, PerfectPressesOnTheFrameAFoeIsInReachAndNeverOtherwise) {
    AutopilotBrain brain(AutopilotProfile::Perfect(), 7);
    EXPECT_TRUE(Presses(brain, Sight({Foe(6.0f)}), 1.0f).empty());
    // The same brain goes on from the empty second before, so a press on frame 0 also shows that
    // no wait was left over.
    const auto presses = Presses(brain, Sight({Foe(-2.0f)}), 0.1f);
    ASSERT_FALSE(presses.empty());
    EXPECT_EQ(presses.front(), std::make_pair(0, -1));
}

TEST(AutopilotBrain, CasualReactsWithinItsReactionTimeAndTheSameSeedPlaysTheSame) {
    const AutopilotProfile casual = AutopilotProfile::Casual();
    AutopilotBrain first(casual, 11);
    AutopilotBrain again(casual, 11);
    AutopilotBrain other(casual, 12);
    const BattleSight sight = Sight({Foe(2.0f)});
    const auto presses = Presses(first, sight, 20.0f);
    EXPECT_EQ(presses, Presses(again, sight, 20.0f));
    EXPECT_NE(presses, Presses(other, sight, 20.0f));

    ASSERT_GT(presses.size(), 20u);
    // Starting at -1 makes a press on frame 0 count as a gap of one frame, not none.
    int previous = -1;
    int wrong = 0;
    for (const auto& [frame, side] : presses) {
        const float gap = (frame - previous) * FRAME;
        // Gaps come in whole frames: a wait of 0.21 s is 12.6 frames, which can only show as 12 or
        // 13, hence the slack at both ends.
        EXPECT_GE(gap, casual.reactionMin - FRAME);
        EXPECT_LE(gap, casual.reactionMax + 2 * FRAME);
        wrong += side != 1 ? 1 : 0;
        previous = frame;
    }
    EXPECT_LT(wrong, static_cast<int>(presses.size()) / 4) << "wrong presses are the exception";
}

TEST(AutopilotBrain, ProfileKnobsShowInThePresses) {
    AutopilotProfile alwaysWrong = AutopilotProfile::Perfect();
    // A chance of 1 leaves nothing to luck, so one Decide is enough and the seed does not matter.
    alwaysWrong.wrongPressChance = 1.0f;
    AutopilotBrain wrong(alwaysWrong, 3);
    EXPECT_EQ(wrong.Decide(Sight({Foe(1.0f)}), FRAME), -1);

    AutopilotProfile impatient = AutopilotProfile::Perfect();
    impatient.earlyPressChance = 1.0f;
    impatient.earlyReachFactor = 2.0f;
    AutopilotBrain early(impatient, 3);
    EXPECT_EQ(early.Decide(Sight({Foe(6.0f)}), FRAME), 1) << "a foe at 6 is within twice the reach of 3.5";
}

TEST(AutopilotBrain, MashPressesAtItsRateWithoutLookingAndBothSides) {
    AutopilotBrain brain(AutopilotProfile::Mash(), 5);
    const auto presses = Presses(brain, Sight({}), 10.0f);
    EXPECT_NEAR(static_cast<double>(presses.size()), 10.0 / AutopilotProfile::Mash().mashInterval, 1.0);
    int left = 0;
    for (const auto& press : presses) left += press.second < 0 ? 1 : 0;
    EXPECT_GT(left, 20);
    // Fewer than all but 20 to the left means more than 20 to the right.
    EXPECT_LT(left, static_cast<int>(presses.size()) - 20);
}

TEST(AutopilotBrain, NoPressesWithoutALivingHero) {
    // Mash presses even with no foe in sight, so silence here can only come from the hero being
    // dead or, in the default sight, absent.
    AutopilotBrain brain(AutopilotProfile::Mash(), 5);
    BattleSight dead = Sight({Foe(1.0f)});
    dead.hero.dead = true;
    EXPECT_TRUE(Presses(brain, dead, 2.0f).empty());
    EXPECT_TRUE(Presses(brain, BattleSight{}, 2.0f).empty());
}

TEST(AutopilotProfile, NamedProfiles) {
    for (const char* name : {"perfect", "casual", "mash"}) {
        const std::optional<AutopilotProfile> profile = AutopilotProfile::Named(name);
        ASSERT_TRUE(profile.has_value()) << name;
        EXPECT_EQ(profile->name, name);
    }
    EXPECT_FALSE(AutopilotProfile::Named("lazy").has_value());
}

}  // namespace
}  // namespace flankfist
