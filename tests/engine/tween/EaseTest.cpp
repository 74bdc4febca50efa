/*
 * Pins the easing curves to known values. A table gives the expected output of ApplyEase at four
 * inputs for each ease it lists, and the same parameterised test also checks that input outside
 * 0..1 is clamped. A separate test covers the shape of InOutBack, which leaves the 0..1 range at
 * both ends.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/CaseNames.h"

namespace engine {
namespace {

struct EaseCase {
    const char* label;
    Ease ease;
    // The quarter point tells apart curves that agree in the middle: Linear and the in-out eases
    // all give 0.5 at 0.5.
    float at0, at25, at50, at100;

    friend void PrintTo(const EaseCase& c, std::ostream* os) { *os << c.label; }
};

class EaseValues : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseValues, MatchTheCurveAtChosenPoints) {
    const EaseCase& c = GetParam();
    constexpr float TOLERANCE = 1e-4f;
    EXPECT_NEAR(ApplyEase(c.ease, 0.0f), c.at0, TOLERANCE);
    EXPECT_NEAR(ApplyEase(c.ease, 0.25f), c.at25, TOLERANCE);
    EXPECT_NEAR(ApplyEase(c.ease, 0.5f), c.at50, TOLERANCE);
    EXPECT_NEAR(ApplyEase(c.ease, 1.0f), c.at100, TOLERANCE);
    EXPECT_EQ(ApplyEase(c.ease, -0.5f), ApplyEase(c.ease, 0.0f)) << "clamped below";
    EXPECT_EQ(ApplyEase(c.ease, 1.5f), ApplyEase(c.ease, 1.0f)) << "clamped above";
}

// The values follow from the formulas: OutCubic at 0.25 is 1 - 0.75^3 = 0.578125, and OutBack at
// 0.5 is 1 - InBack(0.5) = 1 + 0.0876975.
INSTANTIATE_TEST_SUITE_P(
    Table, EaseValues,
    ::testing::Values(EaseCase{"Linear", Ease::Linear, 0.0f, 0.25f, 0.5f, 1.0f},
                      EaseCase{"InQuad", Ease::InQuad, 0.0f, 0.0625f, 0.25f, 1.0f},
                      EaseCase{"OutQuad", Ease::OutQuad, 0.0f, 0.4375f, 0.75f, 1.0f},
                      EaseCase{"InOutQuad", Ease::InOutQuad, 0.0f, 0.125f, 0.5f, 1.0f},
                      EaseCase{"InCubic", Ease::InCubic, 0.0f, 0.015625f, 0.125f, 1.0f},
                      EaseCase{"OutCubic", Ease::OutCubic, 0.0f, 0.578125f, 0.875f, 1.0f},
                      EaseCase{"InOutCubic", Ease::InOutCubic, 0.0f, 0.0625f, 0.5f, 1.0f},
                      EaseCase{"InBack", Ease::InBack, 0.0f, -0.0641366f, -0.0876975f, 1.0f},
                      EaseCase{"OutBack", Ease::OutBack, 0.0f, 0.8174098f, 1.0876975f, 1.0f},
                      EaseCase{"InOutBack", Ease::InOutBack, 0.0f, -0.0996818f, 0.5f, 1.0f}),
    testsupport::NamedBy(&EaseCase::label));

TEST(Ease, InOutBackOvershootsOnBothSidesAndIsSymmetric) {
    EXPECT_LT(ApplyEase(Ease::InOutBack, 0.1f), 0.0f);
    EXPECT_GT(ApplyEase(Ease::InOutBack, 0.9f), 1.0f);
    // Half a curve is enough, as the check pairs t with 1 - t: 0.1 is compared with 0.9.
    for (float t : {0.1f, 0.2f, 0.3f, 0.4f}) {
        EXPECT_NEAR(ApplyEase(Ease::InOutBack, t), 1.0f - ApplyEase(Ease::InOutBack, 1.0f - t), 1e-5f) << t;
    }
}

}  // namespace
}  // namespace engine
