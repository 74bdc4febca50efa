#include "engine/backend/sdl/PeakLimiter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace engine {
namespace {

TEST(PeakLimiterTest, LeavesEverythingUnderTheCeilingBitForBit) {
    PeakLimiter limiter(100);
    std::vector<float> frames = {0.5f, -0.5f, 0.89f, -0.1f, 0.0f, 0.0f, -0.891f, 0.891f};
    const auto before = frames;
    limiter.Process(frames.data(), frames.size() / 2);
    EXPECT_EQ(frames, before);
    EXPECT_EQ(limiter.gain(), 1.0f);
}

// A peak is brought to the ceiling at once on both sides alike (the stereo picture stays), and the
// gain then climbs back to exactly 1 without letting a later frame past the ceiling.
TEST(PeakLimiterTest, HoldsAPeakAtTheCeilingThenRecoversToUnity) {
    const int rate = 1000;
    PeakLimiter limiter(rate);
    std::vector<float> frames = {1.782f, 0.891f};  // twice the ceiling on the left
    for (int i = 0; i < 2 * rate; ++i) {
        frames.push_back(0.8f);
        frames.push_back(-0.8f);
    }
    limiter.Process(frames.data(), frames.size() / 2);
    EXPECT_FLOAT_EQ(frames[0], PeakLimiter::CEILING);
    EXPECT_FLOAT_EQ(frames[1], PeakLimiter::CEILING / 2.0f);
    float previous = 0.0f;
    for (std::size_t i = 2; i < frames.size(); i += 2) {
        ASSERT_LE(std::abs(frames[i]), PeakLimiter::CEILING);
        ASSERT_GE(frames[i], previous) << "the gain only climbs while nothing is loud";
        ASSERT_FLOAT_EQ(frames[i + 1], -frames[i]);
        previous = frames[i];
    }
    const auto afterRelease = static_cast<std::size_t>(2 * PeakLimiter::RELEASE_SECONDS * rate);
    EXPECT_LT(frames[2 + 2 * afterRelease], 0.8f * 0.99f) << "recovery is gradual, not a jump";
    EXPECT_EQ(frames.back(), -0.8f) << "back to unity gain within two seconds";
    EXPECT_EQ(limiter.gain(), 1.0f);
}

TEST(PeakLimiterTest, ASustainedOverloadStaysAtTheCeilingAcrossBuffers) {
    PeakLimiter limiter(44100);
    for (int buffer = 0; buffer < 3; ++buffer) {
        std::vector<float> frames(2 * 256, 1.5f);
        limiter.Process(frames.data(), 256);
        for (float sample : frames) {
            ASSERT_FLOAT_EQ(sample, PeakLimiter::CEILING);
        }
    }
}

}  // namespace
}  // namespace engine
