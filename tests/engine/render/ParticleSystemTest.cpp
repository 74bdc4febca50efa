/*
 * Checks how a particle emitter plays, pauses, stops and rewinds, how its particles become quads,
 * and how a sprite is cut to a clip rectangle. The emitter tests share a headless engine with a
 * fixed step: a test starts a system with Play, moves time on with Step, then reads the particle
 * list or the state flags. Drawing is checked by calling AppendTo on a renderer and reading the
 * DrawList it fills, so no window is needed.
 */
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/DrawList.h"
#include "engine/render/ParticleRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/HeadlessEngine.h"

namespace engine {
namespace {

class ParticleSystemTest : public ::testing::Test {
protected:
    // Automatic play is switched off so that each test chooses when emission starts. The emitter's
    // 0.5 s outlasts one particle's 0.3 s, and the step counts in the tests are worked out from
    // these two numbers.
    ParticleSystem& Make(const char* name = "Fx") {
        auto& system = GameObject::Create(name).AddComponent<ParticleSystem>();
        system.playOnAwake = false;
        system.duration = 0.5f;
        system.startLifetime = 0.3f;
        system.burstCount = 4;
        system.rateOverTime = 20.0f;
        return system;
    }
    // One step is 0.05 s, so 12 steps make 0.6 s.
    testsupport::HeadlessEngine _headless{0.05f};
};

TEST_F(ParticleSystemTest, TheSameSeedGivesTheSameParticles) {
    ParticleSystem& a = Make("A");
    ParticleSystem& b = Make("B");
    a.seed = b.seed = 7;
    a.Play();
    b.Play();
    // Five steps are 0.25 s, less than the 0.3 s lifetime, so there are still particles to
    // compare.
    _headless.Step(5);
    // The sizes must match before the loop, which uses a's count to index b.
    ASSERT_EQ(a.particles().size(), b.particles().size());
    ASSERT_FALSE(a.particles().empty());
    for (std::size_t i = 0; i < a.particles().size(); ++i) {
        EXPECT_EQ(a.particles()[i].position, b.particles()[i].position);
    }
    a.Rewind();
    EXPECT_TRUE(a.particles().empty());
    EXPECT_FLOAT_EQ(a.time(), 0.0f);
}

TEST_F(ParticleSystemTest, StopLetsLiveParticlesRunOutAndPauseFreezesThem) {
    ParticleSystem& system = Make();
    system.Play();
    _headless.Step(2);
    const std::size_t live = system.particles().size();
    ASSERT_GT(live, 0u);

    system.Pause();
    // A copy, not a reference, so later steps cannot change the value compared against.
    const Vec2 where = system.particles()[0].position;
    _headless.Step(3);
    EXPECT_EQ(system.particles()[0].position, where);

    system.Stop();
    _headless.Step();
    EXPECT_GT(system.particles().size(), 0u);  // not cleared
    EXPECT_LE(system.particles().size(), live);
    // With the step above this is 9 steps, or 0.45 s after Stop, against a lifetime of 0.3 s.
    _headless.Step(8);  // past every lifetime
    EXPECT_TRUE(system.particles().empty());
    EXPECT_FALSE(system.IsAlive());
}

TEST_F(ParticleSystemTest, ANonLoopingEmitterStopsAfterItsDurationAndALoopingOneGoesOn) {
    ParticleSystem& once = Make("Once");
    ParticleSystem& looping = Make("Loop");
    looping.looping = true;
    once.Play();
    looping.Play();
    _headless.Step(12);  // 0.6 s
    EXPECT_TRUE(once.isStopped());
    EXPECT_TRUE(looping.isPlaying());
}

TEST_F(ParticleSystemTest, PlayReachesTheChildrenUnlessAskedNot) {
    ParticleSystem& parent = Make("Parent");
    auto& child = GameObject::Create("Child", &parent.gameObject()).AddComponent<ParticleSystem>();
    child.playOnAwake = false;
    // The false argument keeps the call to the parent alone. The second Play uses the default and
    // must reach the child even though the parent has already been started.
    parent.Play(false);
    EXPECT_TRUE(child.isStopped());
    parent.Play();
    EXPECT_TRUE(child.isPlaying());
}

TEST_F(ParticleSystemTest, TheRendererDrawsOneQuadPerParticleInItsTint) {
    ParticleSystem& system = Make();
    // White particles let the renderer's tint come through unchanged in the vertex colour.
    system.startColor = {1, 1, 1, 1};
    auto& renderer = system.gameObject().AddComponent<ParticleRenderer>();
    renderer.SetColor({1, 0, 0, 1});
    renderer.SetSortingOrder(120);
    DrawList list;
    renderer.AppendTo(list);
    EXPECT_TRUE(list.empty());
    system.Play();
    _headless.Step();
    renderer.AppendTo(list);
    ASSERT_EQ(list.size(), 1u);
    // Particles share one draw item, with six vertices (two triangles) for each.
    EXPECT_EQ(list.items()[0].vertices().size(), system.particles().size() * 6);
    EXPECT_EQ(list.items()[0].sortingOrder, 120);
    EXPECT_EQ(list.items()[0].vertices()[0].color, (Color{1, 0, 0, 1}));
}

TEST(SpriteClipTest, AClippedSpriteDrawsOnlyInsideItsRectangle) {
    testsupport::HeadlessEngine headless;
    auto& sprite = GameObject::Create("S").AddComponent<SpriteRenderer>();
    sprite.SetSize({2, 2});
    sprite.SetClipRect({0, -5}, {5, 5});
    DrawList list;
    sprite.AppendTo(list);
    ASSERT_EQ(list.size(), 1u);
    for (const DrawVertex& v : list.items()[0].vertices()) {
        EXPECT_GE(v.position.x, 0.0f);
    }
    sprite.SetClipRect({5, 5}, {6, 6});  // nothing of it inside
    // AppendTo adds to what is there, so the first item must go before emptiness means anything.
    list.Clear();
    sprite.AppendTo(list);
    EXPECT_TRUE(list.empty());
}

}  // namespace
}  // namespace engine
