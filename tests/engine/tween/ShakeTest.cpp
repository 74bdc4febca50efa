/*
 * Checks the path a shake tween takes around a transform's starting position. SamplePath builds a
 * fresh world and manager, seeds the shake, ticks through it and returns the offsets, so tests can
 * compare whole paths. The seed has to be set before Shake is called, and the samples are timed to
 * land on the points where the shake turns.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

Vec2 Offset(const Transform& t, Vec2 origin) { return {t.localPosition().x - origin.x, t.localPosition().y - origin.y}; }

// Samples a 1 s shake at every tenth of a second and returns the offsets from `origin`.
std::vector<Vec2> SamplePath(std::uint64_t seed, float randomness, Vec2 origin = {3.0f, -2.0f}) {
    World world;
    TweenManager tweens;
    tweens.SetShakeSeed(seed);
    Transform& t = GameObject::Create("cam").transform();
    t.SetLocalPosition({origin.x, origin.y, 7.0f});
    tweens.Shake(t, 1.0f, 2.0f, 10, randomness);
    std::vector<Vec2> path;
    // Ten turns in 1 s put a turn point at each 0.1 s sample, so the samples catch the peaks and
    // the tenth one the end.
    for (int i = 0; i < 10; ++i) {
        tweens.Tick(0.1f, 0.1f);
        path.push_back(Offset(t, origin));
    }
    EXPECT_EQ(t.localPosition().z, 7.0f) << "depth untouched";
    return path;
}

TEST(Shake, EndsExactlyWhereItStartedAndStaysWithinStrength) {
    const std::vector<Vec2> path = SamplePath(1, 90.0f);
    EXPECT_EQ(path.back().x, 0.0f);
    EXPECT_EQ(path.back().y, 0.0f);
    // Without this a shake that stayed at the origin would pass the bounds check.
    bool moved = false;
    for (const Vec2& p : path) {
        EXPECT_LE(std::hypot(p.x, p.y), 2.0f + 1e-4f);
        moved = moved || std::hypot(p.x, p.y) > 0.1f;
    }
    EXPECT_TRUE(moved);
}

TEST(Shake, TheSameSeedGivesTheSamePathAndAnotherSeedAnother) {
    const std::vector<Vec2> first = SamplePath(42, 90.0f);
    const std::vector<Vec2> again = SamplePath(42, 90.0f);
    const std::vector<Vec2> other = SamplePath(43, 90.0f);
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
}

TEST(Shake, WithoutRandomnessEachTurnGoesStraightBackAndShrinks) {
    const std::vector<Vec2> path = SamplePath(7, 0.0f);
    // Sample k (0-based) is turn point k + 1, of size 2 * (1 - (k + 1) / 10).
    for (std::size_t k = 0; k + 1 < path.size(); ++k) {
        // From 1.8 at k = 0 down to 0.2 at k = 8; the last sample, k = 9, is the resting point and
        // is left out.
        EXPECT_NEAR(std::hypot(path[k].x, path[k].y), 2.0f * (1.0f - static_cast<float>(k + 1) / 10.0f), 1e-3f) << k;
        // Skips the pair that includes the final zero offset, whose length would make the division
        // below 0 / 0.
        if (k + 2 < path.size()) {
            const float dot = path[k].x * path[k + 1].x + path[k].y * path[k + 1].y;
            const float lengths = std::hypot(path[k].x, path[k].y) * std::hypot(path[k + 1].x, path[k + 1].y);
            // The dot product over the lengths is the cosine of the angle between neighbours; -1
            // means exactly opposite directions.
            EXPECT_NEAR(dot / lengths, -1.0f, 1e-3f) << k;
        }
    }
}

TEST(Shake, KilledWithCompletionItReturnsToTheStart) {
    World world;
    TweenManager tweens;
    Transform& t = GameObject::Create("cam").transform();
    t.SetLocalPosition({1.0f, 1.0f, 0.0f});
    Tween shake = tweens.Shake(t, 1.0f, Vec2{0.5f, 0.2f});
    // 0.33 s lies between turn points and well before the end, so the object is away from its
    // start when the tween is killed.
    tweens.Tick(0.33f, 0.33f);
    EXPECT_NE(t.localPosition(), (Vec3{1.0f, 1.0f, 0.0f}));
    EXPECT_LE(std::fabs(t.localPosition().x - 1.0f), 0.5f);
    EXPECT_LE(std::fabs(t.localPosition().y - 1.0f), 0.2f);
    shake.Kill(true);
    EXPECT_EQ(t.localPosition(), (Vec3{1.0f, 1.0f, 0.0f}));
}

}  // namespace
}  // namespace engine
