/*
 * Steps a headless engine by a fixed frame time and checks how a 2D body's position and velocity
 * change, with and without gravity. The motion tests set up a body in code, step, and compare
 * world positions. The last test builds the body from prefab JSON through the component registry
 * instead, and checks that a wrongly typed field is refused.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/support/HeadlessEngine.h"

namespace engine {
namespace {

constexpr float DT = 0.1f;
constexpr float EPS = 1e-4f;

// Each frame a dynamic body first gains gravity's pull, then moves by its velocity: after n frames
// from rest it has fallen g * dt^2 * n (n + 1) / 2.
TEST(Rigidbody2D, MovesByItsVelocityAndFallsUnlessKinematic) {
    struct Case {
        bool isKinematic;
        Vec2 velocity;
        int frames;
        Vec2 moved;
        Vec2 velocityAfter;
    };
    const float g = GRAVITY_2D.y;
    // In the last row two frames at velocity 5 give 5 * 0.2 = 1.0 upwards, and gravity adds g *
    // dt^2 * 3, because 2 * 3 / 2 is 3. Three frames from rest give the factor 6.
    const Case cases[] = {
        {true, {2, -1}, 3, {0.6f, -0.3f}, {2, -1}},
        {true, {0, 0}, 5, {0, 0}, {0, 0}},
        {false, {0, 0}, 3, {0, g * DT * DT * 6}, {0, g * DT * 3}},
        {false, {1, 5}, 2, {0.2f, 1.0f + g * DT * DT * 3}, {1, 5 + g * DT * 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << (c.isKinematic ? "kinematic" : "dynamic") << ", " << c.frames << " frames");
        testsupport::HeadlessEngine engine(DT);
        // Under a moved parent: the body moves through the world, not its parent's space.
        GameObject& layer = GameObject::Create("Layer");
        // The crate starts at world x 10 + 2 * 1 = 12. If the velocity were added to the local
        // position, the parent's scale would double the movement, 1.2 instead of 0.6 in the first
        // row.
        layer.transform().SetLocalPosition({10, 20, 0});
        layer.transform().SetLocalScale({2, 2, 1});
        auto& body = GameObject::Create("Crate", &layer).AddComponent<Rigidbody2D>();
        body.transform().SetLocalPosition({1, 1, 5});
        body.SetKinematic(c.isKinematic);
        body.SetVelocity(c.velocity);
        const Vec3 start = body.transform().position();
        engine.Step(c.frames);
        const Vec3 end = body.transform().position();
        EXPECT_NEAR(end.x - start.x, c.moved.x, EPS);
        EXPECT_NEAR(end.y - start.y, c.moved.y, EPS);
        EXPECT_NEAR(end.z, start.z, EPS) << "depth is the drawing order, not a direction of travel";
        EXPECT_NEAR(body.velocity().x, c.velocityAfter.x, EPS);
        EXPECT_NEAR(body.velocity().y, c.velocityAfter.y, EPS);
    }
}

TEST(Rigidbody2D, FollowsGameTimeAndKeepsItsVelocityWhenMadeKinematic) {
    testsupport::HeadlessEngine engine(DT);
    auto& body = GameObject::Create("Crate").AddComponent<Rigidbody2D>();
    body.SetVelocity({0, 3});
    engine.Step();
    // One dynamic frame has already changed the velocity by g * dt; the switch must keep that
    // value and not return to the 3 set at the start.
    body.SetKinematic(true);
    const Vec2 flying = body.velocity();
    EXPECT_NEAR(flying.y, 3 + GRAVITY_2D.y * DT, EPS);
    engine.Step(2);
    EXPECT_EQ(body.velocity(), flying) << "a kinematic body flies on in a straight line";

    // With the game paused nothing moves.
    Time::SetTimeScale(0.0f);
    // The body still carries its velocity, so it is the stopped clock that holds it in place.
    const Vec3 held = body.transform().position();
    engine.Step(3);
    EXPECT_EQ(body.transform().position(), held);
}

TEST(Rigidbody2D, ThePrefabEntrySetsTheFlagAndTheVelocity) {
    testsupport::HeadlessEngine engine(DT);
    ComponentRegistry registry;
    RegisterPhysicsComponents(registry);
    std::vector<std::string> errors;
    const auto prefab = Prefab::Parse(
        R"({"name": "Spark", "components": [{"type": "Rigidbody2D", "isKinematic": true, "velocity": [1.5, -2]}]})",
        "spark.prefab", registry, errors);
    ASSERT_NE(prefab, nullptr) << ::testing::PrintToString(errors);
    GameObject* spark = Instantiate(*prefab);
    ASSERT_NE(spark, nullptr);
    const auto* body = spark->GetComponent<Rigidbody2D>();
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->isKinematic());
    EXPECT_EQ(body->velocity(), (Vec2{1.5f, -2}));

    // Emptied so that the first entry checked below comes from the bad prefab.
    errors.clear();
    // The number 1 is not accepted for a boolean: the whole prefab is refused with a null result,
    // and the error names the field.
    EXPECT_EQ(Prefab::Parse(R"({"name": "Bad", "components": [{"type": "Rigidbody2D", "isKinematic": 1}]})",
                            "bad.prefab", registry, errors),
              nullptr);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.front().find("isKinematic"), std::string::npos) << errors.front();
}

}  // namespace
}  // namespace engine
