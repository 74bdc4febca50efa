/*
 * Exercises tweens through their manager: a factory call such as Scale, MoveX, Fade or Value
 * returns a handle whose setters adjust ease, delay, loops, clock and completion callback, and
 * Tick(game, real) then moves the values. The first tests check values at chosen times; the later
 * ones check how tweens end, how the manager lets go of dead ones and reuses their records, and
 * what callbacks may do during a tick. The handles are held separately from the manager's list and
 * must stay harmless once their tween or the manager itself is gone.
 */
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/LogCapture.h"

using testsupport::LogCapture;
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "tests/support/CaseNames.h"

namespace engine {
namespace {

constexpr float FRAME = 1.0f / 60.0f;
constexpr float TOLERANCE = 1e-4f;

class TweenTest : public ::testing::Test {
protected:
    // Ticks `seconds` of game and real time in steps of `step`.
    void Run(float seconds, float step = FRAME) {
        const int steps = static_cast<int>(std::lround(seconds / step));
        for (int i = 0; i < steps; ++i) {
            tweens.Tick(step, step);
        }
    }
    // One axis stands for the whole scale, because the Scale tween drives x, y and z alike.
    float ScaleX() const { return object.transform().localScale().x; }

    // Declaration order matters: the object needs a live world to be created in, and on teardown
    // the manager goes before the world. The object is a reference and is not freed by the
    // fixture.
    World world;
    TweenManager tweens;
    GameObject& object = GameObject::Create("target");
};

TEST_F(TweenTest, ScaleReachesValuesAtChosenTimesAndEndsExactly) {
    int completed = 0;
    tweens.Scale(object.transform(), 2.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    tweens.Tick(0.25f, 0.25f);
    EXPECT_NEAR(ScaleX(), 1.25f, TOLERANCE);
    tweens.Tick(0.25f, 0.25f);
    EXPECT_NEAR(ScaleX(), 1.5f, TOLERANCE);
    EXPECT_NEAR(object.transform().localScale().z, 1.5f, TOLERANCE) << "every axis";
    // The total of 1.1 s overshoots the 1 s duration; the value must stop on the target itself,
    // which is why the next check is for exact equality.
    tweens.Tick(0.6f, 0.6f);
    EXPECT_EQ(object.transform().localScale(), (Vec3{2.0f, 2.0f, 2.0f}));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(tweens.activeCount(), 0u);
    // A further tick would show a callback that runs again or a tween that is still held.
    tweens.Tick(1.0f, 1.0f);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, TheDefaultEaseIsOutQuad) {
    tweens.Scale(object.transform(), 3.0f, 1.0f);
    tweens.Tick(0.5f, 0.5f);
    // The target is absolute, so the distance is 3 - 1 = 2; OutQuad gives 0.75 at half time, hence
    // 2.5.
    EXPECT_NEAR(ScaleX(), 1.0f + 2.0f * 0.75f, TOLERANCE);
}

TEST_F(TweenTest, AtSixtyFramesPerSecondAHalfSecondTweenCompletesOnFrameThirty) {
    int frames = 0;
    bool completed = false;
    tweens.Scale(object.transform(), 2.0f, 0.5f).OnComplete([&] { completed = true; });
    // The cap keeps a tween that does not complete from hanging the test. Thirty steps of 1/60
    // make 0.5 s only up to float rounding, and an error there would show up as frame 31.
    while (!completed && frames < 100) {
        tweens.Tick(FRAME, FRAME);
        ++frames;
    }
    EXPECT_EQ(frames, 30);
}

TEST_F(TweenTest, TheStartValueIsReadWhenTheDelayIsOver) {
    tweens.Scale(object.transform(), 5.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    tweens.Tick(0.3f, 0.3f);
    EXPECT_EQ(ScaleX(), 1.0f) << "untouched while waiting";
    // Changed during the wait: had the start been read when the tween was made, the value would
    // run from 1 to 5 and be 3 at half time, not the 4 expected below.
    object.transform().SetLocalScale({3.0f, 3.0f, 3.0f});
    tweens.Tick(0.2f, 0.2f);  // delay over, progress 0
    EXPECT_NEAR(ScaleX(), 3.0f, TOLERANCE);
    tweens.Tick(0.5f, 0.5f);
    EXPECT_NEAR(ScaleX(), 4.0f, TOLERANCE);
}

TEST_F(TweenTest, ADelayGivenToARunningTweenIsWaitedOutFromItsStart) {
    Tween tween = tweens.Scale(object.transform(), 3.0f, 1.0f).SetEase(Ease::Linear);
    tweens.Tick(0.5f, 0.5f);
    ASSERT_NEAR(ScaleX(), 2.0f, TOLERANCE);
    // Time already played counts towards the new delay. After 0.5 s plus 0.25 s the tween is at
    // 0.75 of 1.0 s and waits; after another 0.5 s it is at 1.25, a quarter into its run, which
    // gives 1 + 2 * 0.25 = 1.5 and overwrites the 2.5 set in between.
    tween.SetDelay(1.0f);
    tweens.Tick(0.25f, 0.25f);
    EXPECT_NEAR(ScaleX(), 2.0f, TOLERANCE) << "waits again, touching nothing";
    object.transform().SetLocalScale({2.5f, 2.5f, 2.5f});
    tweens.Tick(0.5f, 0.5f);
    EXPECT_NEAR(ScaleX(), 1.5f, TOLERANCE) << "played on from the start it read first, a quarter in";
    // Without a delay the 1.25 s played already exceed the duration, so the next tick finishes the
    // tween on 3.
    tween.SetDelay(0.0f);
    tweens.Tick(0.25f, 0.25f);
    EXPECT_NEAR(ScaleX(), 3.0f, TOLERANCE) << "and ends on its own when a shorter delay lets it";
    EXPECT_FALSE(tween.IsActive());
}

struct LoopCase {
    const char* label;
    // Number of passes; -1 repeats forever and 0 is treated as 1.
    int loops;
    LoopType type;
    Ease ease;
    float time;
    float expected;  // value of x going 0 -> 1 over 1 s
    bool active;

    friend void PrintTo(const LoopCase& c, std::ostream* os) { *os << c.label; }
};

class TweenLoops : public ::testing::TestWithParam<LoopCase> {};

TEST_P(TweenLoops, ValueAndStateAtChosenTime) {
    const LoopCase& c = GetParam();
    World world;
    TweenManager tweens;
    GameObject& object = GameObject::Create("target");
    int completed = 0;
    tweens.MoveX(object.transform(), 1.0f, 1.0f).SetEase(c.ease).SetLoops(c.loops, c.type).OnComplete([&] {
        ++completed;
    });
    // Steps of 0.05 s land exactly on the chosen times.
    const int steps = static_cast<int>(std::lround(c.time / 0.05f));
    for (int i = 0; i < steps; ++i) {
        tweens.Tick(0.05f, 0.05f);
    }
    EXPECT_NEAR(object.transform().localPosition().x, c.expected, 1e-3f);
    EXPECT_EQ(tweens.activeCount(), c.active ? 1u : 0u);
    // The callback belongs to the end of the last pass, not to each pass, so a looping tween that
    // is still running has not called it.
    EXPECT_EQ(completed, c.active ? 0 : 1);
}

// Whole passes are counted off first and the rest places the value: 11.25 s of a forever yoyo is
// pass 11, a way back, at 0.25, so 0.75. On the way back the ease is run in reverse, so InQuad at
// 1.25 s gives 0.75 squared = 0.5625; easing the way back afresh would give 1 - 0.0625 = 0.9375.
INSTANTIATE_TEST_SUITE_P(
    Table, TweenLoops,
    ::testing::Values(
        LoopCase{"restart_second_pass", 2, LoopType::Restart, Ease::Linear, 1.25f, 0.25f, true},
        LoopCase{"restart_ends_on_target", 2, LoopType::Restart, Ease::Linear, 2.0f, 1.0f, false},
        LoopCase{"yoyo_comes_back", 2, LoopType::Yoyo, Ease::Linear, 1.25f, 0.75f, true},
        LoopCase{"yoyo_even_ends_on_start", 2, LoopType::Yoyo, Ease::Linear, 2.0f, 0.0f, false},
        LoopCase{"yoyo_odd_ends_on_target", 3, LoopType::Yoyo, Ease::Linear, 3.0f, 1.0f, false},
        LoopCase{"yoyo_back_pass_plays_the_ease_backwards", 2, LoopType::Yoyo, Ease::InQuad, 1.25f, 0.5625f, true},
        LoopCase{"forever_restart", -1, LoopType::Restart, Ease::Linear, 10.25f, 0.25f, true},
        LoopCase{"forever_yoyo", -1, LoopType::Yoyo, Ease::Linear, 11.25f, 0.75f, true},
        LoopCase{"zero_counts_as_one", 0, LoopType::Restart, Ease::Linear, 1.0f, 1.0f, false}),
    testsupport::NamedBy(&LoopCase::label));

TEST_F(TweenTest, OneLargeStepMayCrossSeveralPasses) {
    tweens.MoveX(object.transform(), 1.0f, 1.0f).SetEase(Ease::Linear).SetLoops(3, LoopType::Restart);
    // 2.5 s skips two full passes and stops half way through the third; the 10 s step then ends
    // the tween on its target, not on some remainder.
    tweens.Tick(2.5f, 2.5f);
    EXPECT_NEAR(object.transform().localPosition().x, 0.5f, TOLERANCE);
    tweens.Tick(10.0f, 10.0f);
    EXPECT_EQ(object.transform().localPosition().x, 1.0f);
    EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenTest, BackgroundShakeShapeRunsFourBackAndForthPassesThenSettles) {
    // A backdrop nudge: out to 20 and back twice with a back-in-out ease, then home.
    std::vector<float> log;
    bool settled = false;
    Transform& t = object.transform();
    // Four passes of 0.05 s take 0.2 s. The ticks below add up to 0.025, 0.075 and 0.2 s: the
    // middle of pass one, the middle of pass two and the end.
    tweens.MoveX(t, 20.0f, 0.05f).SetEase(Ease::InOutBack).SetLoops(4, LoopType::Yoyo).OnComplete([&] {
        log.push_back(t.localPosition().x);
        // Made inside the completion callback, so the tick that ends the loop does not advance it;
        // its 0.03 s begin with the next tick.
        tweens.MoveX(t, 0.0f, 0.03f).OnComplete([&] { settled = true; });
    });
    tweens.Tick(0.025f, 0.025f);
    EXPECT_NEAR(t.localPosition().x, 10.0f, TOLERANCE) << "middle of the first pass";
    tweens.Tick(0.05f, 0.05f);
    EXPECT_NEAR(t.localPosition().x, 10.0f, TOLERANCE) << "middle of the way back";
    tweens.Tick(0.125f, 0.125f);
    EXPECT_EQ(log, (std::vector<float>{0.0f})) << "an even number of yoyo passes ends at the start";
    EXPECT_FALSE(settled);
    tweens.Tick(0.03f, 0.03f);
    EXPECT_TRUE(settled);
}

TEST_F(TweenTest, RealTimeTweensIgnoreTheTimeScale) {
    float gameValue = 0.0f;
    float realValue = 0.0f;
    tweens.Value(0.0f, 1.0f, 1.0f, [&](float v) { gameValue = v; }).SetEase(Ease::Linear);
    tweens.Value(0.0f, 1.0f, 1.0f, [&](float v) { realValue = v; }).SetEase(Ease::Linear).SetRealTime();
    // The first argument moves tweens on game time, the second those marked with SetRealTime, so
    // one call advances the two by different amounts.
    tweens.Tick(0.0f, 0.5f);  // time scale 0
    EXPECT_NEAR(gameValue, 0.0f, TOLERANCE);
    EXPECT_NEAR(realValue, 0.5f, TOLERANCE);
    tweens.Tick(0.25f, 0.5f);  // time scale 0.5
    EXPECT_NEAR(gameValue, 0.25f, TOLERANCE);
    EXPECT_NEAR(realValue, 1.0f, TOLERANCE);
}

TEST_F(TweenTest, MovesTouchOnlyTheirAxesSoTheyCombineWithScale) {
    Transform& t = object.transform();
    t.SetLocalPosition({1.0f, 2.0f, 3.0f});
    // A hit number: grows while it rises.
    tweens.Scale(t, 2.0f, 0.5f).SetEase(Ease::Linear);
    // The target is worked out once, here: 2 + 2 = 4. Later changes to the position do not shift
    // it.
    tweens.MoveY(t, t.localPosition().y + 2.0f, 0.5f).SetEase(Ease::Linear);
    tweens.Tick(0.25f, 0.25f);
    EXPECT_NEAR(ScaleX(), 1.5f, TOLERANCE);
    EXPECT_EQ(t.localPosition().x, 1.0f);
    EXPECT_NEAR(t.localPosition().y, 3.0f, TOLERANCE);
    EXPECT_EQ(t.localPosition().z, 3.0f);

    // Starts while the rise is half done. If MoveX wrote back a whole position saved at its start,
    // y would be held at 3.
    tweens.MoveX(t, 5.0f, 0.5f).SetEase(Ease::Linear);
    tweens.Tick(0.25f, 0.25f);
    EXPECT_NEAR(t.localPosition().y, 4.0f, TOLERANCE) << "MoveX kept the rise";
    tweens.Tick(0.5f, 0.5f);
    EXPECT_EQ(t.localPosition(), (Vec3{5.0f, 4.0f, 3.0f}));

    // Moves from (5, 4) to the origin, so half way is (2.5, 2), with the depth of 3 left alone.
    tweens.Move(t, Vec2{0.0f, 0.0f}, 1.0f).SetEase(Ease::Linear);
    tweens.Tick(0.5f, 0.5f);
    EXPECT_NEAR(t.localPosition().x, 2.5f, TOLERANCE);
    EXPECT_NEAR(t.localPosition().y, 2.0f, TOLERANCE);
    EXPECT_EQ(t.localPosition().z, 3.0f);
}

TEST_F(TweenTest, FadeChangesOnlyAlphaAndKeepsItInRange) {
    Color color{0.2f, 0.4f, 0.6f, 0.0f};
    tweens.Fade(color, 1.0f, 0.5f).SetEase(Ease::Linear);
    tweens.Tick(0.25f, 0.25f);
    EXPECT_NEAR(color.a, 0.5f, TOLERANCE);
    EXPECT_EQ(color.r, 0.2f);
    EXPECT_EQ(color.g, 0.4f);
    EXPECT_EQ(color.b, 0.6f);
    tweens.Tick(0.25f, 0.25f);
    EXPECT_EQ(color.a, 1.0f);

    // Overshooting eases must not push alpha out of [0, 1]; a plain float tween may overshoot.
    float groupAlpha = 0.0f;
    float plain = 0.0f;
    // Half way through, OutBack stands at 1.0876975. The fade has to cut that to exactly 1, while
    // the plain tween below passes it on.
    tweens.Fade([&] { return groupAlpha; }, [&](float a) { groupAlpha = a; }, 1.0f, 1.0f).SetEase(Ease::OutBack);
    tweens.To([&] { return plain; }, [&](float v) { plain = v; }, 1.0f, 1.0f).SetEase(Ease::OutBack);
    // InBack is about -0.0877 at half time, so fading from 1 to 0 would give roughly 1.0877
    // without the clamp.
    tweens.Fade(color, 0.0f, 1.0f).SetEase(Ease::InBack);
    tweens.Tick(0.5f, 0.5f);
    EXPECT_EQ(groupAlpha, 1.0f);
    EXPECT_NEAR(plain, 1.0876975f, TOLERANCE);
    EXPECT_EQ(color.a, 1.0f) << "InBack first goes above the start";
}

TEST_F(TweenTest, ValueHandsEachStepToItsCallback) {
    std::vector<float> seen;
    tweens.Value(10.0f, 20.0f, 1.0f, [&](float v) { seen.push_back(v); }).SetEase(Ease::Linear);
    for (int i = 0; i < 4; ++i) {
        tweens.Tick(0.25f, 0.25f);
    }
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_NEAR(seen[0], 12.5f, TOLERANCE);
    EXPECT_NEAR(seen[1], 15.0f, TOLERANCE);
    EXPECT_NEAR(seen[2], 17.5f, TOLERANCE);
    // Exact, unlike the steps before it: the last call hands over the end value itself.
    EXPECT_EQ(seen[3], 20.0f);
}

// Each ease is applied the same way to every kind of value, in a single pass and in a loop's
// later pass: at a quarter of a pass each value is a quarter of the way along the eased curve.
TEST(TweenEases, EveryEaseShapesEveryKindOfValue) {
    constexpr Ease EASES[] = {Ease::Linear,  Ease::InQuad,   Ease::OutQuad,    Ease::InOutQuad, Ease::InCubic,
                              Ease::OutCubic, Ease::InOutCubic, Ease::InBack, Ease::OutBack, Ease::InOutBack};
    for (const Ease ease : EASES) {
        for (const int loops : {1, 3}) {
            // Adds the ease and loop count to failure messages, which would otherwise not tell
            // which of the twenty rounds failed.
            SCOPED_TRACE(testing::Message() << "ease " << static_cast<int>(ease) << ", loops " << loops);
            World world;
            TweenManager tweens;
            Transform& t = GameObject::Create("target").transform();
            // Starting from 0 with a target of 1 makes each value equal to the eased fraction, so
            // all kinds share one expected number.
            t.SetLocalScale({0.0f, 0.0f, 0.0f});
            t.SetLocalPosition({0.0f, 0.0f, 0.0f});
            Color color{0.0f, 0.0f, 0.0f, 0.0f};
            float number = 0.0f;
            float value = 0.0f;
            tweens.Scale(t, 1.0f, 1.0f).SetEase(ease).SetLoops(loops);
            tweens.MoveX(t, 1.0f, 1.0f).SetEase(ease).SetLoops(loops);
            tweens.MoveY(t, 1.0f, 1.0f).SetEase(ease).SetLoops(loops);
            // A second object, because MoveX and MoveY already write the same axes on the first
            // one.
            Transform& both = GameObject::Create("both").transform();
            both.SetLocalPosition({0.0f, 0.0f, 0.0f});
            tweens.Move(both, Vec2{1.0f, 1.0f}, 1.0f).SetEase(ease).SetLoops(loops);
            tweens.Fade(color, 1.0f, 1.0f).SetEase(ease).SetLoops(loops);
            tweens.To([&] { return number; }, [&](float v) { number = v; }, 1.0f, 1.0f).SetEase(ease).SetLoops(loops);
            tweens.Value(0.0f, 1.0f, 1.0f, [&](float v) { value = v; }).SetEase(ease).SetLoops(loops);
            // 1.25 s is a quarter into the second pass. That the same expected value holds there
            // shows that loops restart unless a yoyo is asked for.
            tweens.Tick(loops == 1 ? 0.25f : 1.25f, 0.0f);
            const float expected = ApplyEase(ease, 0.25f);
            EXPECT_NEAR(t.localScale().z, expected, TOLERANCE) << "scale";
            EXPECT_NEAR(t.localPosition().x, expected, TOLERANCE) << "move x";
            EXPECT_NEAR(t.localPosition().y, expected, TOLERANCE) << "move y";
            EXPECT_EQ(t.localPosition().z, 0.0f);
            EXPECT_NEAR(both.localPosition().x, expected, TOLERANCE) << "move x and y";
            EXPECT_NEAR(both.localPosition().y, expected, TOLERANCE) << "move x and y";
            // The back eases leave 0..1, and a fade does not follow them: InBack at 0.25 is about
            // -0.064, so alpha stays at 0.
            EXPECT_NEAR(color.a, std::clamp(expected, 0.0f, 1.0f), TOLERANCE) << "fade";
            EXPECT_NEAR(number, expected, TOLERANCE) << "float";
            EXPECT_NEAR(value, expected, TOLERANCE) << "value";
        }
    }
}

TEST_F(TweenTest, KillWithoutCompletingLeavesTheValueAndSkipsTheCallback) {
    bool completed = false;
    Tween tween = tweens.Scale(object.transform(), 2.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] {
        completed = true;
    });
    tweens.Tick(0.5f, 0.5f);
    EXPECT_TRUE(tween.IsActive());
    // The value is half way at 1.5, and the tick after the kill must leave it there.
    tween.Kill();
    EXPECT_FALSE(tween.IsActive());
    tweens.Tick(0.5f, 0.5f);
    EXPECT_NEAR(ScaleX(), 1.5f, TOLERANCE);
    EXPECT_FALSE(completed);
}

TEST_F(TweenTest, KillWithCompletionJumpsToTheEndEvenBeforeTheStart) {
    int completed = 0;
    Tween tween = tweens.Scale(object.transform(), 4.0f, 1.0f).SetDelay(10.0f).OnComplete([&] { ++completed; });
    // The tween is still in its 10 s delay and has not read a start value; completing it must work
    // all the same.
    tween.Kill(true);
    EXPECT_EQ(ScaleX(), 4.0f);
    EXPECT_EQ(completed, 1);
    tween.Kill(true);
    EXPECT_EQ(completed, 1) << "a finished tween cannot complete twice";

    // A forever loop completed by hand ends on its target.
    Tween forever = tweens.MoveX(object.transform(), 3.0f, 1.0f).SetLoops(-1, LoopType::Yoyo);
    // 1.5 s is half way through the pass back, so a kill that merely stopped the tween would leave
    // x near the middle instead of on 3.
    tweens.Tick(1.5f, 1.5f);
    forever.Kill(true);
    EXPECT_EQ(object.transform().localPosition().x, 3.0f);
}

TEST_F(TweenTest, KillTweensOfAnObjectLeavesOthersRunning) {
    GameObject& other = GameObject::Create("other");
    Color tint;
    tweens.Scale(object.transform(), 2.0f, 1.0f);
    tweens.MoveX(object.transform(), 2.0f, 1.0f);
    // A tween on a bare colour knows no object; the link is what lets KillTweensOf find it, making
    // the count 3.
    tweens.Fade(tint, 0.0f, 1.0f).SetLink(object);
    Tween kept = tweens.Scale(other.transform(), 2.0f, 1.0f);
    EXPECT_EQ(tweens.KillTweensOf(object), 3u);
    EXPECT_TRUE(kept.IsActive());
    EXPECT_EQ(tweens.activeCount(), 1u);
    // Passing true completes what is left, so the remaining tween jumps to its target of 2 before
    // it goes.
    tweens.KillAll(true);
    EXPECT_EQ(other.transform().localScale().x, 2.0f);
    EXPECT_EQ(tweens.activeCount(), 0u);
}

// However a tween dies, the next Tick lets go of it and of what its track holds; the list is only
// compacted after a death, so each way of dying must be seen.
struct Death {
    const char* how;
    std::function<void(TweenManager&, Tween&, GameObject&)> kill;
    // False where the way of dying takes the bystander's tween along too.
    bool othersLive = true;

    friend void PrintTo(const Death& d, std::ostream* os) { *os << d.how; }
};

class DeadTweens : public ::testing::TestWithParam<Death> {};

TEST_P(DeadTweens, AreLetGoByTheNextTick) {
    World world;
    TweenManager tweens;
    GameObject& object = GameObject::Create("holder");
    GameObject& bystander = GameObject::Create("bystander");
    const auto held = std::make_shared<int>(0);
    // The callback owns a copy of the pointer, so the use count reveals whether the manager still
    // keeps the callback: 2 while it does, 1 once it is released.
    Tween tween = tweens.Value(0.0f, 1.0f, 0.5f, [held](float) {}).SetLink(object);
    // Five seconds long, so that it outlasts the 1 s tick that ends the other tween.
    const Tween other = tweens.Scale(bystander.transform(), 2.0f, 5.0f);
    // Gets the tween running first, so the deaths below hit one in progress.
    tweens.Tick(FRAME, FRAME);
    ASSERT_EQ(held.use_count(), 2);

    GetParam().kill(tweens, tween, object);
    // Inactive at once is not enough: this is the tick that has to release the callback.
    tweens.Tick(FRAME, FRAME);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(held.use_count(), 1) << "the dead tween is still kept";
    EXPECT_EQ(other.IsActive(), GetParam().othersLive);
}

// The ways to die cover the tween's own end, its handle, its object and the manager. KillAll is
// the one that also ends the bystander, hence the false.
INSTANTIATE_TEST_SUITE_P(
    Table, DeadTweens,
    ::testing::Values(
        Death{"ends_on_its_own", [](TweenManager& m, Tween&, GameObject&) { m.Tick(1.0f, 1.0f); }},
        Death{"killed", [](TweenManager&, Tween& t, GameObject&) { t.Kill(); }},
        Death{"killed_with_completion", [](TweenManager&, Tween& t, GameObject&) { t.Kill(true); }},
        Death{"killed_with_its_object", [](TweenManager& m, Tween&, GameObject& o) { m.KillTweensOf(o); }},
        Death{"its_object_destroyed", [](TweenManager&, Tween&, GameObject& o) { GameObject::Destroy(o); }},
        Death{"all_killed", [](TweenManager& m, Tween&, GameObject&) { m.KillAll(); }, false}),
    testsupport::NamedBy(&Death::how));

// Deaths anywhere in a row of tweens, in any order, some during a tick: after the next tick each
// dead one is let go (what its callback held is freed) and each other one still runs, and so do
// tweens made after the drop.
struct RowDeaths {
    const char* name;
    std::vector<int> killed;  // places in the row, in the order they die
    bool duringTick = false;  // killed from the first tween's callback rather than between ticks
    bool withCompletion = false;

    friend void PrintTo(const RowDeaths& d, std::ostream* os) { *os << d.name; }
};

class TweenRow : public ::testing::TestWithParam<RowDeaths> {};

TEST_P(TweenRow, EachDeadTweenIsLetGoAndEveryOtherKeepsRunning) {
    constexpr int ROW = 8;
    World world;
    TweenManager tweens;
    std::vector<std::shared_ptr<int>> held;
    std::vector<float> written(ROW, -1.0f);
    std::vector<Tween> row;
    // Keeps the first tween's callback from killing anything until the row has run for a tick.
    bool armed = false;
    const auto killChosen = [&] {
        // Kills in the listed order, which matters because removing entries from a list can shift
        // or swap those that remain.
        for (const int place : GetParam().killed) {
            row[static_cast<std::size_t>(place)].Kill(GetParam().withCompletion);
        }
    };
    for (int k = 0; k < ROW; ++k) {
        held.push_back(std::make_shared<int>(k));
        // `token` gives each callback a share in its own pointer, next to the one in `held`, so a
        // count of 2 means kept and 1 means released. The row is captured by reference and is
        // complete by the first tick, when callbacks begin to run.
        row.push_back(tweens.Value(0.0f, 1.0f, 2.0f, [&, k, token = held.back()](float v) {
            written[static_cast<std::size_t>(k)] = v;
            if (k == 0 && armed) {
                // Disarmed before killing, so that a further call of this callback cannot start
                // the kills a second time.
                armed = false;
                killChosen();
            }
        }));
    }
    tweens.Tick(FRAME, FRAME);
    if (GetParam().duringTick) {
        armed = true;
        tweens.Tick(FRAME, FRAME);
    } else {
        killChosen();
    }
    // Drops the dead ones; what is written after this point is compared with the snapshot taken
    // next.
    tweens.Tick(FRAME, FRAME);
    const std::vector<float> before = written;
    // Made after the drop, when places of dead tweens may be free again; it must neither revive
    // one nor disturb a survivor.
    const Tween later = tweens.Value(0.0f, 1.0f, 2.0f, [](float) {});
    tweens.Tick(FRAME, FRAME);
    tweens.Tick(FRAME, FRAME);

    for (int k = 0; k < ROW; ++k) {
        const auto place = static_cast<std::size_t>(k);
        const bool dead = std::find(GetParam().killed.begin(), GetParam().killed.end(), k) != GetParam().killed.end();
        EXPECT_EQ(row[place].IsActive(), !dead) << "tween " << k;
        EXPECT_EQ(held[place].use_count(), dead ? 1 : 2) << "tween " << k << (dead ? " is still kept" : " was let go");
        if (dead) {
            EXPECT_EQ(written[place], before[place]) << "dead tween " << k << " still writes";
        } else {
            // Values rise from 0 to 1 over 2 s and the test plays only a few frames, so a live
            // tween must have moved on since the snapshot.
            EXPECT_GT(written[place], before[place]) << "live tween " << k << " stopped";
        }
    }
    EXPECT_TRUE(later.IsActive());
    // The eight in the row plus the later one, less the dead: with three killed, 6.
    EXPECT_EQ(tweens.activeCount(), ROW + 1 - GetParam().killed.size());
    // The survivors are still found by their handles after the drop moved them.
    for (int k = 0; k < ROW; ++k) {
        // Killing one that is already dead does nothing, so the whole row can be walked; the later
        // tween is then the one left.
        row[static_cast<std::size_t>(k)].Kill();
    }
    tweens.Tick(FRAME, FRAME);
    EXPECT_EQ(tweens.activeCount(), 1u);
    for (const auto& token : held) {
        EXPECT_EQ(token.use_count(), 1);
    }
}

// The orders pick different gaps: the ends, the middle, neighbours of survivors and the whole row.
// In the case with {6, 0, 2} the first tween kills itself from its own callback together with two
// that have not had their turn in that tick.
INSTANTIATE_TEST_SUITE_P(
    Table, TweenRow,
    ::testing::Values(RowDeaths{"none", {}}, RowDeaths{"first", {0}}, RowDeaths{"last", {7}},
                      RowDeaths{"middle", {4}}, RowDeaths{"back_to_front", {6, 3, 1}},
                      RowDeaths{"front_to_back", {1, 3, 6}}, RowDeaths{"every_other", {7, 5, 3, 1}},
                      RowDeaths{"all", {7, 6, 5, 4, 3, 2, 1, 0}},
                      RowDeaths{"completed_back_to_front", {5, 2}, false, true},
                      RowDeaths{"during_a_tick_behind_and_ahead", {6, 0, 2}, true},
                      RowDeaths{"completed_during_a_tick", {3, 7}, true, true}),
    testsupport::NamedBy(&RowDeaths::name));

// A dropped tween's record serves a later tween: nothing of the first carries over, and the first
// one's handle never reaches the second. Each later tween runs beside a twin made in a manager
// that never dropped anything, and must write the same values on every tick.
TEST(TweenRecords, ALaterTweenInheritsNothingFromTheOneBeforeIt) {
    World world;
    TweenManager used;
    TweenManager fresh;
    GameObject& gone = GameObject::Create("gone");
    int firstCompleted = 0;
    float firstWrote = 0.0f;
    std::vector<Tween> first;
    for (int i = 0; i < 3; ++i) {
        // Sets ease, delay, loops, clock, link and callback all away from their defaults, so
        // anything left behind in a reused record would change how the next tween runs.
        first.push_back(used.Value(5.0f, 9.0f, 0.2f, [&](float v) { firstWrote = v; })
                            .SetEase(Ease::InBack)
                            .SetDelay(0.05f)
                            .SetLoops(4, LoopType::Yoyo)
                            .SetRealTime()
                            .SetLink(gone)
                            .OnComplete([&] { ++firstCompleted; }));
    }
    used.Shake(gone.transform(), 0.1f, 1.0f);
    // Uses up the 0.05 s delay and plays 0.05 s of the first pass, so the records have also stored
    // a progress.
    used.Tick(0.1f, 0.1f);
    // Three ways out: killed, completed, and, for the third tween and the shake, the loss of their
    // object.
    first[0].Kill();
    first[1].Kill(true);
    GameObject::Destroy(gone);
    world.EndFrame();
    used.Tick(FRAME, FRAME);  // the rest die with their object; all are dropped
    ASSERT_EQ(used.activeCount(), 0u);
    // The second tween has completed by now, so the count is taken here and must not grow later.
    const int completedBefore = firstCompleted;

    GameObject& a = GameObject::Create("a");
    GameObject& b = GameObject::Create("b");
    float usedValue = 0.0f;
    float freshValue = 0.0f;
    used.Scale(a.transform(), 3.0f, 0.5f);
    fresh.Scale(b.transform(), 3.0f, 0.5f);
    used.Value(0.0f, 1.0f, 0.3f, [&](float v) { usedValue = v; });
    fresh.Value(0.0f, 1.0f, 0.3f, [&](float v) { freshValue = v; });
    used.MoveX(a.transform(), 2.0f, 0.4f);
    fresh.MoveX(b.transform(), 2.0f, 0.4f);
    // These run while new tweens exist in the same manager. A handle that went by its record alone
    // would delay, loop or complete one of those.
    for (Tween& old : first) {
        old.SetDelay(10.0f).SetLoops(-1).Kill(true);  // inert: none of them may reach the new tweens
        EXPECT_FALSE(old.IsActive());
    }
    for (int frame = 0; frame < 40; ++frame) {
        // No real time passes, so a tween that had inherited the real-time clock would stand still
        // and part from its twin.
        used.Tick(FRAME, 0.0f);
        fresh.Tick(FRAME, 0.0f);
        // Exact equality is fair here: both managers do the same arithmetic on the same inputs.
        ASSERT_EQ(a.transform().localScale(), b.transform().localScale()) << "frame " << frame;
        ASSERT_EQ(a.transform().localPosition(), b.transform().localPosition()) << "frame " << frame;
        ASSERT_EQ(usedValue, freshValue) << "frame " << frame;
    }
    // Forty frames are about 0.67 s, longer than the longest tween of 0.5 s, so all of them have
    // ended.
    EXPECT_EQ(a.transform().localScale().x, 3.0f);
    EXPECT_EQ(usedValue, 1.0f);
    EXPECT_EQ(firstCompleted, completedBefore);
    EXPECT_EQ(used.activeCount(), 0u);
}

// Letting go of a dead tween's callback runs the destructors of what it captured; one that makes
// tweens, more than there are records to spare, finds them made and run like any other.
TEST(TweenRecords, WhatACallbackHeldMayMakeTweensAsItIsLetGo) {
    World world;
    TweenManager tweens;
    GameObject& object = GameObject::Create("target");
    std::vector<Tween> made;
    // Sized once and not grown afterwards, because the tweens made in the destructor keep
    // references to its elements.
    std::vector<float> values(40, -1.0f);
    struct MakesTweensWhenGone {
        TweenManager& tweens;
        std::vector<Tween>& made;
        std::vector<float>& values;
        ~MakesTweensWhenGone() {
            for (float& value : values) {
                made.push_back(tweens.Value(0.0f, 2.0f, 0.5f, [&value](float v) { value = v; }).SetEase(Ease::Linear));
            }
        }
    };
    // Built in place by make_shared, so no temporary runs the destructor early.
    auto holder = std::make_shared<MakesTweensWhenGone>(tweens, made, values);
    std::vector<Tween> row;
    for (int i = 0; i < 5; ++i) {
        row.push_back(tweens.Scale(object.transform(), 2.0f, 1.0f));
    }
    row[2].OnComplete([holder] {});
    // Leaves the copy in the callback as the last owner, so the destructor runs when the manager
    // lets go of that callback.
    holder.reset();
    row[1].Kill();
    row[2].Kill();
    tweens.Tick(0.25f, 0.25f);  // drops both, then runs the rest: the 40 made while dropping among them
    ASSERT_EQ(made.size(), 40u);
    // Three of the five remain after two kills, plus the 40 new ones.
    EXPECT_EQ(tweens.activeCount(), 43u);
    // Half of 0.5 s on a linear run from 0 to 2 gives 1, so the new tweens took part in the very
    // tick that made them.
    EXPECT_EQ(values, std::vector<float>(40, 1.0f));
    tweens.Tick(0.25f, 0.25f);
    EXPECT_EQ(values, std::vector<float>(40, 2.0f));
    // The 40 have ended after 0.5 s, while the scale tweens are half way through their 1 s.
    EXPECT_EQ(tweens.activeCount(), 3u);
    EXPECT_TRUE(row[0].IsActive() && row[3].IsActive() && row[4].IsActive());
}

TEST_F(TweenTest, CompletionCallbacksMayChainTweensThatStartOnTheNextTick) {
    // The hit-number show: up for 0.5 s, then away for 0.5 s.
    Transform& t = object.transform();
    bool done = false;
    int frames = 0;
    tweens.Scale(t, 2.0f, 0.5f).OnComplete([&] {
        // The finished tween must already be out of the count when its callback runs.
        EXPECT_EQ(tweens.activeCount(), 0u);
        tweens.Scale(t, 0.0f, 0.5f).OnComplete([&] { done = true; });
        EXPECT_EQ(ScaleX(), 2.0f) << "the new tween does not move in the frame it is made";
    });
    while (!done && frames < 200) {
        tweens.Tick(FRAME, FRAME);
        ++frames;
    }
    // Thirty frames for each tween; if the second also moved in the frame that made it, the total
    // would be 59.
    EXPECT_EQ(frames, 60);
    EXPECT_EQ(ScaleX(), 0.0f);
}

TEST_F(TweenTest, ACallbackMayKillTweensLaterInTheSameTick) {
    float victim = 0.0f;
    // Declared empty so the first callback can capture it, and filled in before the tick that
    // reads it.
    Tween later;
    tweens.Value(0.0f, 1.0f, 0.1f, [](float) {}).OnComplete([&] { later.Kill(); });
    later = tweens.Value(0.0f, 1.0f, 1.0f, [&](float v) { victim = v; });
    // Ends the 0.1 s tween, whose callback kills the second before it is reached; left alive, the
    // second would have written a value above 0.
    tweens.Tick(0.5f, 0.5f);
    EXPECT_EQ(victim, 0.0f) << "killed before its turn";
    EXPECT_FALSE(later.IsActive());
}

TEST_F(TweenTest, ATickFromInsideACallbackIsRefused) {
    LogCapture log;
    float value = 0.0f;
    // A duration of 0 makes it complete within the first tick, which brings on the nested call.
    tweens.Value(0.0f, 1.0f, 0.0f, [](float) {}).OnComplete([&] { tweens.Tick(5.0f, 5.0f); });
    tweens.Value(0.0f, 1.0f, 10.0f, [&](float v) { value = v; }).SetEase(Ease::Linear);
    tweens.Tick(1.0f, 1.0f);
    // 1 s of 10 gives 0.1; had the inner 5 s counted as well, the value would be higher.
    EXPECT_NEAR(value, 0.1f, TOLERANCE);
    EXPECT_TRUE(log.Has(log::Level::Error, "inside a tween callback"));
}

TEST_F(TweenTest, BadArgumentsAreLoggedAndGiveSafeTweens) {
    LogCapture log;
    Tween none = tweens.To(nullptr, [](float) {}, 1.0f, 1.0f);
    EXPECT_TRUE(log.Has(log::Level::Error, "getter and a setter"));
    EXPECT_FALSE(none.IsActive());
    // The setters return a handle that can be chained even when there is no tween, so callers need
    // no check after a failed factory call.
    none.SetEase(Ease::InBack).SetDelay(1.0f).SetLoops(3).OnComplete([] {}).Kill(true);  // all inert
    EXPECT_FALSE(tweens.Value(0.0f, 1.0f, 1.0f, nullptr).IsActive());
    EXPECT_FALSE(tweens.Fade(nullptr, nullptr, 1.0f, 1.0f).IsActive());
    EXPECT_EQ(tweens.activeCount(), 0u);

    bool completed = false;
    // A negative duration is taken as 0. Passes without length cannot be counted off against a
    // step, so the endless loop setting must not keep such a tween going.
    tweens.Scale(object.transform(), 3.0f, -1.0f).SetLoops(-1).OnComplete([&] { completed = true; });
    EXPECT_TRUE(log.Has(log::Level::Warning, "not a valid duration"));
    tweens.Tick(0.0f, 0.0f);
    EXPECT_TRUE(completed) << "a zero-length tween ends at once, even when looped forever";
    EXPECT_EQ(ScaleX(), 3.0f);

    // NaN compares false with any number, so a delay of NaN could not be waited out by a plain
    // comparison.
    tweens.Scale(object.transform(), 1.0f, 1.0f).SetDelay(std::nanf(""));
    EXPECT_TRUE(log.Has(log::Level::Warning, "not a valid delay"));
}

TEST(TweenHandle, OutlivingItsManagerIsHarmless) {
    World world;
    GameObject& object = GameObject::Create("target");
    // Declared outside the block so that it outlives the manager it is about to refer to.
    Tween orphan;
    {
        TweenManager tweens;
        orphan = tweens.Scale(object.transform(), 2.0f, 1.0f);
        EXPECT_TRUE(orphan.IsActive());
    }
    EXPECT_FALSE(orphan.IsActive());
    // The handle must notice that its manager is gone: the scale stays at 1 instead of jumping to
    // 2.
    orphan.SetEase(Ease::Linear).Kill(true);
    EXPECT_EQ(object.transform().localScale().x, 1.0f);
}

TEST(TweenManagerCurrent, IsTheNewestLiveManager) {
    // True as long as no earlier test left a manager alive; the ones above keep theirs in fixtures
    // or as locals.
    EXPECT_FALSE(TweenManager::HasCurrent());
    {
        TweenManager outer;
        {
            TweenManager inner;
            EXPECT_EQ(&TweenManager::Current(), &inner);
        }
        // The end of the inner scope makes the outer manager current again instead of leaving
        // none.
        EXPECT_EQ(&TweenManager::Current(), &outer);
    }
    EXPECT_FALSE(TweenManager::HasCurrent());
}

}  // namespace
}  // namespace engine
