#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "tests/support/CaseNames.h"

namespace engine {
namespace {

// A component owning a colour, as a sprite or an image does.
class Tint : public Component {
public:
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
};

// These run under AddressSanitizer as well: a tween that touched its freed target would fail there.
class TweenLifetime : public ::testing::Test {
protected:
    World world;
    TweenManager tweens;
};

TEST_F(TweenLifetime, ATweenStopsWhenItsObjectIsMarkedAndNeverTouchesItAfterwards) {
    GameObject& object = GameObject::Create("hero");
    bool completed = false;
    tweens.Scale(object.transform(), 2.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { completed = true; });
    tweens.Tick(0.5f, 0.5f);
    GameObject::Destroy(object);
    tweens.Tick(0.25f, 0.25f);
    EXPECT_NEAR(object.transform().localScale().x, 1.5f, 1e-4f) << "still alive until the end of the frame";
    EXPECT_EQ(tweens.activeCount(), 0u);
    world.EndFrame();
    tweens.Tick(1.0f, 1.0f);
    EXPECT_FALSE(completed);
}

TEST_F(TweenLifetime, ATweenWhoseObjectWasFreedBeforeItsFirstTickIsDropped) {
    GameObject& object = GameObject::Create("hit text");
    bool completed = false;
    Tween tween = tweens.MoveY(object.transform(), 4.0f, 0.5f).OnComplete([&] { completed = true; });
    GameObject::Destroy(object);
    world.EndFrame();
    tweens.Tick(1.0f, 1.0f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(completed);
    tween.Kill(true);
    EXPECT_FALSE(completed) << "completing a dead target's tween is refused";
}

TEST_F(TweenLifetime, DestroyingAParentStopsTweensOnItsChildren) {
    GameObject& parent = GameObject::Create("backdrop");
    GameObject& child = GameObject::Create("layer", &parent);
    tweens.Shake(child.transform(), 1.0f, 0.5f);
    GameObject::Destroy(parent);
    world.EndFrame();
    tweens.Tick(0.1f, 0.1f);
    EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenLifetime, LinkedColourAndFunctionTweensDieWithTheirObject) {
    GameObject& object = GameObject::Create("tip");
    Tint& tint = object.AddComponent<Tint>();
    tweens.Fade(tint.color, 0.0f, 1.0f).SetLink(object);
    tweens.To([&tint] { return tint.color.r; }, [&tint](float r) { tint.color.r = r; }, 0.0f, 1.0f).SetLink(object);
    tweens.Tick(0.25f, 0.25f);
    EXPECT_LT(tint.color.a, 1.0f);
    GameObject::Destroy(object);
    world.EndFrame();
    tweens.Tick(0.25f, 0.25f);
    EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenLifetime, KillTweensOfLeavesTweensOfOtherObjectsAlone) {
    GameObject& a = GameObject::Create("a");
    GameObject& b = GameObject::Create("b");
    tweens.Scale(a.transform(), 2.0f, 1.0f);
    tweens.Scale(b.transform(), 2.0f, 1.0f);
    GameObject::Destroy(a);
    world.EndFrame();
    EXPECT_EQ(tweens.KillTweensOf(b), 1u);
}

struct EndCase {
    const char* label;
    float delay;  // the object goes half way through the tween's delay, or half way through its run if 0
    bool freed;   // the object is freed (the frame ended) before the next tick, or only marked

    friend void PrintTo(const EndCase& c, std::ostream* os) { *os << c.label; }
};

class TweenObjectEnds : public ::testing::TestWithParam<EndCase> {};

// Whether the tween is running or still waiting out its delay when its object goes, it is no longer
// active from then on, touches nothing of the object, never completes, and its callbacks are let
// go once its wait is over.
TEST_P(TweenObjectEnds, TheTweenIsInactiveAtOnceAndLetGoOnceItsWaitIsOver) {
    const EndCase& c = GetParam();
    World world;
    TweenManager tweens;
    GameObject& object = GameObject::Create("hit text");
    GameObject& other = GameObject::Create("other");
    auto held = std::make_shared<int>(0);
    std::weak_ptr<int> heldByCallback = held;
    bool completed = false;
    Tween tween = tweens.Scale(object.transform(), 2.0f, 1.0f).SetDelay(c.delay).OnComplete([&completed, held] {
        completed = true;
    });
    held.reset();
    tweens.Scale(other.transform(), 2.0f, 100.0f).SetDelay(c.delay);
    tweens.Tick(c.delay > 0.0f ? c.delay / 2.0f : 0.5f, 0.0f);
    ASSERT_TRUE(tween.IsActive());
    GameObject::Destroy(object);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(tweens.activeCount(), 1u) << "the other object's tween";
    EXPECT_EQ(tweens.KillTweensOf(object), 0u);
    if (c.freed) {
        world.EndFrame();
    } else {
        EXPECT_EQ(object.transform().localScale().x, c.delay > 0.0f ? 1.0f : 1.75f);
    }
    // Past the end of the delay, then one more tick to drop what died in it.
    tweens.Tick(c.delay + 0.25f, 0.0f);
    tweens.Tick(0.0f, 0.0f);
    if (!c.freed) {
        EXPECT_EQ(object.transform().localScale().x, c.delay > 0.0f ? 1.0f : 1.75f) << "not touched again";
    }
    EXPECT_FALSE(completed);
    EXPECT_TRUE(heldByCallback.expired()) << "its callback was let go";
    EXPECT_EQ(tweens.KillTweensOf(other), 1u);
}

INSTANTIATE_TEST_SUITE_P(Table, TweenObjectEnds,
                         ::testing::Values(EndCase{"running_marked", 0.0f, false}, EndCase{"running_freed", 0.0f, true},
                                           EndCase{"waiting_marked", 0.5f, false}, EndCase{"waiting_freed", 0.5f, true},
                                           EndCase{"long_wait_freed", 30.0f, true}),
                         testsupport::NamedBy(&EndCase::label));

TEST(TweenLifetimeWorld, TweensOutlivingTheWholeWorldAreDropped) {
    TweenManager tweens;
    auto world = std::make_unique<World>();
    GameObject& object = GameObject::Create("hero");
    tweens.Scale(object.transform(), 2.0f, 1.0f);
    world.reset();
    tweens.Tick(0.5f, 0.5f);
    EXPECT_EQ(tweens.activeCount(), 0u);
}

}  // namespace
}  // namespace engine
