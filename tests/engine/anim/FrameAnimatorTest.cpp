/*
 * Checks that the frame animator picks the picture that fits the time played, either stepped
 * directly or run by the headless engine. Clips are set first, then a state is started by Play or
 * as the default, and time moves the frame on. The last test follows the frame through the sprite
 * into the draw list.
 */
#include "engine/anim/FrameAnimator.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/LogCapture.h"

namespace engine {
namespace {

class FrameAnimatorTest : public ::testing::Test {
protected:
    FrameAnimator& Make() {
        GameObject& object = GameObject::Create("Fx");
        auto& animator = object.AddComponent<FrameAnimator>();
        auto clips = std::make_shared<std::vector<FrameClip>>();
        // Four frames at 10 a second make 0.4 s, and the clip holds its last frame. "spin" has
        // two, 0.2 s, and loops.
        clips->push_back({"once", {"a", "b", "c", "d"}, 10.0f, false});
        clips->push_back({"spin", {"x", "y"}, 10.0f, true});
        animator.SetClips(clips);
        return animator;
    }
    testsupport::LogCapture _log;
    testsupport::HeadlessEngine _headless{0.05f};
};

TEST_F(FrameAnimatorTest, FramesFollowTimeAndHoldOrWrapAtTheEnd) {
    FrameAnimator& animator = Make();
    EXPECT_EQ(animator.currentFrame(), "");
    ASSERT_TRUE(animator.Play("once"));
    struct Step {
        float seconds;
        const char* frame;
        float normalized;
    };
    // The steps add up: after 0.15 s the frame index is 1 (b) and the normalized time 0.15 / 0.4 =
    // 0.375. After 0.45 s it is 1.125, which runs past 1 while the picture stays on d.
    for (const Step& s : {Step{0.0f, "a", 0.0f}, Step{0.15f, "b", 0.375f}, Step{0.3f, "d", 1.125f}}) {
        animator.Advance(s.seconds);
        EXPECT_EQ(animator.currentFrame(), s.frame);
        EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, s.normalized, 1e-5);
    }
    ASSERT_TRUE(animator.Play("spin"));
    animator.Advance(0.25f);  // frame 2 of a two-frame loop
    EXPECT_EQ(animator.currentFrame(), "x");
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).length, 0.2f);
}

TEST_F(FrameAnimatorTest, UnknownStatesAndLayersAreRefused) {
    FrameAnimator& animator = Make();
    animator.Play("once");
    EXPECT_FALSE(animator.Play("nope"));
    // "spin" exists, so it is the layer that gets this refused.
    EXPECT_FALSE(animator.Play("spin", 1));
    // A refused Play leaves the running state alone.
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).name, "once");
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(1).name, "");
    EXPECT_TRUE(_log.Has(log::Level::Error, "no state named \"nope\""));
}

TEST_F(FrameAnimatorTest, ItAdvancesOnlyWhileEnabledAndDrivesTheSprite) {
    FrameAnimator& animator = Make();
    animator.SetDefaultState("once");
    auto& sprite = animator.gameObject().AddComponent<SpriteRenderer>();
    _headless.Step(3);  // 0.15 s
    EXPECT_EQ(animator.currentFrame(), "b");
    animator.SetEnabled(false);
    // Four more steps would reach 0.35 s and frame d if the disabled animator still ran.
    _headless.Step(4);
    EXPECT_EQ(animator.currentFrame(), "b");
    DrawList list;
    sprite.AppendTo(list);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.items()[0].picture, "b");
}

}  // namespace
}  // namespace engine
