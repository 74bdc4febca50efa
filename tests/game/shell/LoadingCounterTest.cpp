/*
 * Checks the number shown while loading: it rises by at most one per Step, does not pass the real
 * progress while the load creeps, and reaches 100 only once the load is done. CountUp plays a list
 * of progress values through a fresh counter and returns what was shown, frame by frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/shell/LoadingCounter.h"

namespace flankfist {
namespace {

// Runs the counter over `progress` (one value per frame, the last repeated) until it completes;
// returns the value shown after each frame.
std::vector<int> CountUp(const std::vector<float>& progress, int maxFrames = 1000) {
    LoadingCounter counter;
    std::vector<int> shown;
    // The frame limit ends the loop for a counter that never completes.
    for (int frame = 0; frame < maxFrames && !counter.complete(); ++frame) {
        // The list must not be empty: size() - 1 would wrap round and the index would run past the
        // end.
        const float p = progress[std::min<std::size_t>(frame, progress.size() - 1)];
        counter.Step(p);
        shown.push_back(counter.displayed());
    }
    return shown;
}

TEST(LoadingCounter, ALoadDoneAtOnceStillShowsEveryValueOnePerFrame) {
    // 0.95 already counts as done, so the count runs to 100 and not to 95, taking 100 frames.
    const std::vector<int> shown = CountUp({0.95f});
    ASSERT_EQ(shown.size(), 100u);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(shown[i], i + 1) << "frame " << i;
    }
}

TEST(LoadingCounter, ACreepingLoadIsNeverOvertaken) {
    std::vector<float> progress;
    for (int i = 0; i <= 40; ++i) {
        // Progress gains one percent in three frames while the counter could gain three, so it
        // catches up and then has to wait.
        for (int repeat = 0; repeat < 3; ++repeat) {
            progress.push_back(0.1f + 0.01f * static_cast<float>(i));  // 0.1 .. 0.5 over 123 frames
        }
    }
    const std::size_t creeping = progress.size();
    progress.push_back(0.9f);
    const std::vector<int> shown = CountUp(progress);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), 1) << "the first value shown is 1";
    int previous = 0;
    for (std::size_t frame = 0; frame < shown.size(); ++frame) {
        EXPECT_LE(shown[frame] - previous, 1) << "frame " << frame;
        EXPECT_GE(shown[frame], previous) << "frame " << frame;
        if (frame < creeping) {
            EXPECT_LE(shown[frame], static_cast<int>(progress[frame] * 100.0f)) << "frame " << frame;
        }
        previous = shown[frame];
    }
    EXPECT_EQ(shown.back(), 100);
}

TEST(LoadingCounter, StaysShortOfOneHundredUntilTheLoadIsDone) {
    LoadingCounter counter;
    for (int i = 0; i < 500; ++i) {
        // 0.89 lies just below the 0.9 that finishes the load above, and 500 steps are far more
        // than the 89 needed.
        counter.Step(0.89f);
    }
    EXPECT_EQ(counter.displayed(), 89);
    EXPECT_FALSE(counter.complete());
    EXPECT_FALSE(counter.Step(0.89f)) << "caught up: nothing rises";
}

}  // namespace
}  // namespace flankfist
