/*
 * Exercises the object tree, the frame time and the key input of a World. Each test makes its
 * World first, because the static calls on GameObject, Time and Input work on it without being
 * handed one. Transforms are checked by converting between local and world coordinates, and time
 * and keys by stepping frames by hand.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {
namespace {

constexpr float EPS = 1e-5f;

TEST(SceneGraph, WorldPositionFollowsParentTranslationRotationAndScale) {
    World world;
    GameObject& parent = GameObject::Create("parent");
    parent.transform().SetLocalPosition({2.0f, 1.0f, 0.0f});
    parent.transform().SetLocalRotation(90.0f);
    parent.transform().SetLocalScale({2.0f, 2.0f, 1.0f});
    GameObject& child = GameObject::Create("child", &parent);
    child.transform().SetLocalPosition({1.0f, 0.0f, 0.0f});

    const Vec3 p = child.transform().position();
    // The child's (1, 0) is scaled by 2 to (2, 0), turned by 90 degrees to (0, 2), then moved by
    // the parent's (2, 1) to (2, 3). Another order of the steps gives another point.
    EXPECT_NEAR(p.x, 2.0f, EPS);
    EXPECT_NEAR(p.y, 3.0f, EPS);

    // SetPosition takes world coordinates, so it has to undo the parent's move, turn and scale to
    // find the local ones.
    child.transform().SetPosition({0.0f, 0.0f, 0.0f});
    const Vec3 back = child.transform().position();
    EXPECT_NEAR(back.x, 0.0f, EPS);
    EXPECT_NEAR(back.y, 0.0f, EPS);
}

TEST(SceneGraph, ReparentKeepsWorldPositionWhenAsked) {
    World world;
    GameObject& a = GameObject::Create("a");
    a.transform().SetLocalPosition({5.0f, 0.0f, 0.0f});
    GameObject& b = GameObject::Create("b");
    b.transform().SetLocalPosition({1.0f, 1.0f, 0.0f});
    b.SetParent(&a, true);
    // To stay at world x = 1 under a parent at 5, the local x becomes 1 - 5 = -4.
    EXPECT_NEAR(b.transform().localPosition().x, -4.0f, EPS);
    EXPECT_NEAR(b.transform().position().x, 1.0f, EPS);
    // b left the list of roots when it got a parent, which leaves a.
    EXPECT_EQ(world.rootCount(), 1u);
    a.SetParent(&b);  // a cycle is refused
    EXPECT_EQ(a.parent(), nullptr);
}

TEST(SceneGraph, FindByPathAndComponentsInChildren) {
    World world;
    struct Marker : Component {};
    GameObject& canvas = GameObject::Create("Canvas");
    GameObject& view = GameObject::Create("Battle", &canvas);
    GameObject& left = GameObject::Create("Left", &view);
    left.AddComponent<Marker>();
    EXPECT_EQ(GameObject::Find("Canvas/Battle/Left"), &left);
    EXPECT_EQ(canvas.FindChild("Battle/Left"), &left);
    EXPECT_EQ(GameObject::Find("Canvas/Battle/Right"), nullptr);
    EXPECT_EQ(left.Path(), "Canvas/Battle/Left");
    EXPECT_NE(canvas.GetComponentInChildren<Marker>(), nullptr);
    view.SetActive(false);
    // left was not switched off itself; its inactive parent is enough to hide it from the search
    // unless inactive objects are asked for.
    EXPECT_EQ(canvas.GetComponentInChildren<Marker>(), nullptr);
    EXPECT_NE(canvas.GetComponentInChildren<Marker>(true), nullptr);
}

TEST(SceneGraph, AnObjectCarriesAtMostItsOneTag) {
    World world;
    GameObject& foe = GameObject::Create("Enemy_3");
    EXPECT_EQ(foe.tag(), "");
    struct Case {
        const char* tag;  // the object's
        const char* asked;
        bool carries;
    };
    // The match is case-sensitive, and an empty question is answered with false even for an object
    // without a tag.
    for (const Case c : {Case{"Enemy", "Enemy", true}, Case{"Enemy", "enemy", false}, Case{"Enemy", "", false},
                         Case{"", "", false}, Case{"", "Enemy", false}}) {
        SCOPED_TRACE(std::string(c.tag) + " asked " + c.asked);
        foe.SetTag(c.tag);
        EXPECT_EQ(foe.CompareTag(c.asked), c.carries);
    }
}

TEST(FrameTime, ScaledAndUnscaledTimeAccumulateFromFrameStart) {
    World world;
    TimeState& t = world.time();
    t.Advance(0.5f);
    // The first Advance opens frame 0 at time 0; its delta is added when the next frame starts.
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_DOUBLE_EQ(Time::time(), 0.0);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.5f);
    Time::SetTimeScale(0.5f);
    t.Advance(0.5f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.25f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.5f);
    t.Advance(0.5f);
    // The deltas of the two finished frames add up: 0.5 at full scale plus 0.25 at half scale.
    // Unscaled, they make 0.5 + 0.5 = 1.
    EXPECT_DOUBLE_EQ(Time::time(), 0.75);
    EXPECT_DOUBLE_EQ(Time::unscaledTime(), 1.0);
    EXPECT_EQ(Time::frameCount(), 2);
    Time::SetTimeScale(-1.0f);
    // A negative scale is held at zero, so time can stop but not run backwards.
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
}

TEST(KeyInput, KeyDownLastsOneFrame) {
    World world;
    InputState& in = world.input();
    // Key-down is judged against the frame before, so BeginFrame has to come ahead of the presses
    // of each frame.
    in.BeginFrame();
    in.Press(InputAction::Left);
    EXPECT_TRUE(Input::GetActionDown(InputAction::Left));
    EXPECT_TRUE(Input::GetAction(InputAction::Left));
    EXPECT_FALSE(Input::GetActionDown(InputAction::Right));
    in.BeginFrame();
    in.Press(InputAction::Left);  // still held: no new key-down
    EXPECT_FALSE(Input::GetActionDown(InputAction::Left));
    in.Release(InputAction::Left);
    in.BeginFrame();
    in.Press(InputAction::Left);
    EXPECT_TRUE(Input::GetActionDown(InputAction::Left));
}

}  // namespace
}  // namespace engine
