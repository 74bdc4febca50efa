/*
 * Runs a table of upgrade option texts through UpgradePlan::Parse and checks either the plan or
 * the refusal. Each accepted plan is also written out with Text and parsed again, so the two
 * functions have to agree on the format.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/sim/UpgradePlan.h"

namespace flankfist {
namespace {

// The plan fields are compared only when ok is true; refused cases leave them at zero.
struct PlanCase {
    const char* text;
    bool ok;
    bool affordable;
    int atk;
    int hp;

    friend void PrintTo(const PlanCase& c, std::ostream* os) {
        *os << ::testing::PrintToString(c.text) << " -> ";
        if (!c.ok) {
            *os << "refused";
        } else if (c.affordable) {
            *os << "affordable";
        } else {
            *os << "atk " << c.atk << ", hp " << c.hp;
        }
    }
};

class UpgradePlanParse : public ::testing::TestWithParam<PlanCase> {};

TEST_P(UpgradePlanParse, ReadsWhatTheUserWrote) {
    const PlanCase& c = GetParam();
    std::string error;
    const std::optional<UpgradePlan> plan = UpgradePlan::Parse(c.text, error);
    // A mismatch has to end the test here, because the checks below dereference the plan.
    ASSERT_EQ(plan.has_value(), c.ok) << c.text << ": " << error;
    if (!c.ok) {
        // The message must name the option, so the user can tell which argument was refused.
        EXPECT_NE(error.find("--upgrades"), std::string::npos) << error;
        return;
    }
    EXPECT_EQ(plan->affordable, c.affordable);
    EXPECT_EQ(plan->atk, c.atk);
    EXPECT_EQ(plan->hp, c.hp);
    EXPECT_EQ(UpgradePlan::Parse(plan->Text(), error)->Text(), plan->Text()) << "the text reads back";
}

// A level left out counts as 0, so "hp=5" gives attack 0. Refused are a repeated or unknown name,
// a negative or non-numeric level, a name without a value, an empty text and a trailing comma.
INSTANTIATE_TEST_SUITE_P(
    Cases, UpgradePlanParse,
    ::testing::Values(PlanCase{"none", true, false, 0, 0}, PlanCase{"affordable", true, true, 0, 0},
                      PlanCase{"atk=3,hp=2", true, false, 3, 2}, PlanCase{"hp=5", true, false, 0, 5},
                      PlanCase{"atk=0,hp=0", true, false, 0, 0}, PlanCase{"atk=3,atk=4", false, false, 0, 0},
                      PlanCase{"def=1", false, false, 0, 0}, PlanCase{"atk=-1", false, false, 0, 0},
                      PlanCase{"atk=two", false, false, 0, 0}, PlanCase{"atk", false, false, 0, 0},
                      PlanCase{"", false, false, 0, 0}, PlanCase{"atk=3,", false, false, 0, 0}));

}  // namespace
}  // namespace flankfist
