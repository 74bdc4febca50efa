#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"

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
