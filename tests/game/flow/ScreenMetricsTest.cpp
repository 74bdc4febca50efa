/*
 * Checks how a surface size in pixels is turned into camera measurements: the visible width stays
 * at 10.8 units and the height follows from the aspect ratio. One parameterised test covers
 * several surfaces, and a plain test covers the pixel sizes.
 */
#include "game/flow/ScreenMetrics.h"

#include <gtest/gtest.h>

namespace flankfist {
namespace {

struct MetricsCase {
    int width;
    int height;
    float halfHeight;

    // GoogleTest finds this by argument-dependent lookup, so a failing case prints its sizes.
    friend void PrintTo(const MetricsCase& c, std::ostream* os) {
        *os << c.width << "x" << c.height << ": half height " << c.halfHeight;
    }
};

class ScreenMetricsTest : public ::testing::TestWithParam<MetricsCase> {};

TEST_P(ScreenMetricsTest, ShowsTenPointEightUnitsAcross) {
    const MetricsCase& c = GetParam();
    const ScreenMetrics metrics = ScreenMetrics::Measure(c.width, c.height);
    EXPECT_NEAR(metrics.orthographicSize, c.halfHeight, 1e-4f);
    EXPECT_NEAR(metrics.screenHeight, 2.0f * c.halfHeight, 1e-4f);
    EXPECT_NEAR(metrics.screenWide, 10.8f, 1e-4f);
}

// Half height is 10.8 * height / width / 2: 1080x2340 gives 23.4 / 2 = 11.7, and 1920x1080 gives
// 6.075 / 2 = 3.0375.
INSTANTIATE_TEST_SUITE_P(Surfaces, ScreenMetricsTest,
                         ::testing::Values(MetricsCase{1080, 1920, 9.6f}, MetricsCase{1080, 2340, 11.7f},
                                           MetricsCase{720, 1280, 9.6f}, MetricsCase{1920, 1080, 3.0375f},
                                           // An unusable surface is measured as the default portrait one.
                                           MetricsCase{0, 1920, 9.6f}, MetricsCase{1080, -1, 9.6f}));

TEST(ScreenMetricsPixels, KeepsTheSurfaceSize) {
    const ScreenMetrics metrics = ScreenMetrics::Measure(1080, 2340);
    EXPECT_EQ(metrics.uiWide, 1080.0f);
    EXPECT_EQ(metrics.uiHeight, 2340.0f);
}

}  // namespace
}  // namespace flankfist
