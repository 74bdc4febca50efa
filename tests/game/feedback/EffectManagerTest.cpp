/*
 * Checks how effects are spawned, pooled, reused and destroyed, with prefabs served from memory or
 * from the shipped assets folder. Spawning through an action takes an idle instance the manager
 * holds under the action's name, or else starts a load that completes on a later engine step, so
 * the tests step the world before counting. Spawned instances sit under stage layer 120 and become
 * idle again when their life runs out. The manager and the layers are singletons, so the globals
 * are reset around each test, and component types, assets and layers must be ready before the
 * first spawn.
 */
#include "game/feedback/EffectManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/PrefabLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/render/SkeletonRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Engine.h"
#include "game/feedback/AttackEffect1.h"
#include "game/feedback/AttackEffect2.h"
#include "game/feedback/EffectBehaviour.h"
#include "game/feedback/EffectConfig.h"
#include "game/feedback/FeedbackComponents.h"
#include "game/flow/StageLayers.h"
#include "tests/game/feedback/FeedbackGlobals.h"
#include "tests/game/feedback/FeedbackTestSupport.h"
#include "tests/support/GameGlobals.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/LogCapture.h"

namespace flankfist {
namespace {

// Has to equal the path an AttackEffect builds from its name, or "spark" would not find this
// template. The effectOrder inside the template is the name the manager files the instance under.
const std::string SPRITE_EFFECT_KEY = "Assets.Project.Prefabs.Effect.spark.prefab";
// A template with a sprite of its own order 3 and a short life.
const std::string SPRITE_EFFECT = R"({
  "name": "spark",
  "components": [{"type": "EffectBehaviour", "deathtimer": 0.25, "effectOrder": "spark"}],
  "children": [{"name": "glow", "components": [{"type": "SpriteRenderer", "sortingOrder": 3}]}]
})";
const std::string DOOMED_EFFECT_KEY = "Assets.Project.Prefabs.Effect.doomed.prefab";
// isDestroy makes the instance end by destroying itself instead of going idle.
const std::string DOOMED_EFFECT = R"({
  "name": "doomed",
  "components": [{"type": "EffectBehaviour", "deathtimer": 0.25, "effectOrder": "doomed", "isDestroy": true}]
})";

class EffectManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::ResetGameGlobals();
        // Templates name their components by type string, so the types must be registered before a
        // prefab is built.
        RegisterFeedbackComponents(_headless.engine().components());
        _headless.engine().assets().AddSource(std::make_unique<testing_support::MemorySource>(
            std::map<std::string, std::string>{{SPRITE_EFFECT_KEY, SPRITE_EFFECT}, {DOOMED_EFFECT_KEY, DOOMED_EFFECT}}));
        _headless.engine().assets().Init([](bool, const std::string&) {});
        StageLayers::Instance().BindScene();
        StageLayers::Instance().LayerInit();
        ASSERT_TRUE(StageLayers::Instance().HasLayer(120));
    }
    // Runs while the engine member still exists, since the fixture is destroyed only after
    // TearDown, so the singletons let go of their objects first.
    void TearDown() override { testsupport::ResetGameGlobals(); }
    static EffectManager& manager() { return EffectManager::Instance(); }

    // Shows `count` effects of `action`, each waiting for its load, and returns how many the pool holds.
    void SpawnAndSettle(AttackEffect& action, int count, const std::string& key = "impact1") {
        // No step is taken between the spawns, so on an empty pool none can reuse another and each
        // starts its own load. The steps afterwards let those loads complete.
        for (int i = 0; i < count; ++i) {
            action.Spawn(key, {static_cast<float>(i), 0, 0}, {1.5f, 1.5f, 1});
        }
        _headless.Step(3);
    }

    testsupport::LogCapture _log;
    testsupport::HeadlessEngine _headless;
};

class SpriteEffect : public AttackEffect {
public:
    SpriteEffect() : AttackEffect("spark") {}
};

TEST_F(EffectManagerTest, FirstRegistrationOfAnIdWins) {
    auto first = std::make_unique<AttackEffect1>();
    // The manager takes ownership below, so a plain pointer is kept to recognise which of the two
    // registrations survived.
    IEffectAction* kept = first.get();
    manager().AddEffAction(EffectConfig::ATTACK1, std::move(first));
    manager().AddEffAction(EffectConfig::ATTACK1, std::make_unique<AttackEffect2>());
    manager().AddEffAction(EffectConfig::ATTACK2, std::make_unique<AttackEffect2>());

    EXPECT_EQ(manager().GetEffAction(EffectConfig::ATTACK1), kept);
    EXPECT_NE(manager().GetEffAction(EffectConfig::ATTACK2), nullptr);
    // An id that was never registered gives null.
    EXPECT_EQ(manager().GetEffAction(EffectConfig::ATTACK3), nullptr);
}

TEST_F(EffectManagerTest, ActionsNameTheirTemplates) {
    EXPECT_EQ(AttackEffect1().resPath(), "Assets.Project.Prefabs.Effect.attackl_effect1.prefab");
    EXPECT_EQ(AttackEffect2().resPath(), "Assets.Project.Prefabs.Effect.attackl_effect2.prefab");
}

TEST_F(EffectManagerTest, SpawnsWhileALoadIsInFlightEachStartALoad) {
    AttackEffect1 action;
    action.Spawn("impact1", {1, 2, 0}, {1.5f, 1.5f, 1});
    action.Spawn("impact1", {3, 4, 0}, {1.5f, 1.5f, 1});
    EXPECT_EQ(action.count(), 0);  // counted when a load completes
    _headless.Step(3);

    EXPECT_EQ(action.count(), 2);
    ASSERT_EQ(manager().CountOf("attackl_effect1"), 2u);
    // GetEffect hands out idle instances only, so it can return null while CountOf is above zero.
    EXPECT_EQ(manager().GetEffect("attackl_effect1"), nullptr);  // both showing
    EXPECT_FALSE(_log.Has(engine::log::Level::Error, "attackl_effect1"));
}

TEST_F(EffectManagerTest, ShippedTemplatePlaysItsImpactUnderLayer120) {
    AttackEffect2 action;
    SpawnAndSettle(action, 1, "impact2");
    ASSERT_EQ(manager().CountOf("attackl_effect2"), 1u);

    engine::Transform& layer = StageLayers::Instance().GetLayerTran(120);
    ASSERT_EQ(layer.gameObject().childCount(), 1u);
    engine::GameObject& instance = layer.gameObject().child(0);
    auto* skeleton = instance.GetComponent<engine::SkeletonAnimation>();
    ASSERT_NE(skeleton, nullptr);
    ASSERT_NE(skeleton->current(), nullptr);
    // The key given to Spawn is the name of the animation played, once and without looping.
    EXPECT_EQ(skeleton->current()->animationName(), "impact2");
    EXPECT_FALSE(skeleton->current()->loop());
    EXPECT_EQ(instance.GetComponent<engine::SkeletonRenderer>()->sortingOrder(), 120);
    EXPECT_EQ(instance.transform().localScale(), (engine::Vec3{1.5f, 1.5f, 1}));
}

TEST_F(EffectManagerTest, TheEleventhEffectIsDroppedUntilOneExpires) {
    SpriteEffect action;
    SpawnAndSettle(action, 10);
    ASSERT_EQ(manager().CountOf("spark"), 10u);

    // Ten instances are showing and none is idle, so this request is dropped, not queued: stepping
    // on adds nothing to the pool or to the action's count.
    action.Spawn("impact1", {}, {1, 1, 1});
    _headless.Step(3);
    EXPECT_EQ(manager().CountOf("spark"), 10u);
    EXPECT_EQ(action.count(), 10);

    _headless.StepSeconds(0.3);  // every instance's 0.25 s life is over
    EffectBehaviour* idle = manager().GetEffect("spark");
    ASSERT_NE(idle, nullptr);
    // Reuse needs no load, so the instance is active and in its new place straight away, with no
    // step before the checks.
    action.Spawn("impact1", {7, 8, 0}, {2, 2, 1});
    EXPECT_TRUE(idle->gameObject().activeSelf());
    EXPECT_EQ(idle->transform().localPosition(), (engine::Vec3{7, 8, 0}));
    EXPECT_EQ(manager().CountOf("spark"), 10u);
}

TEST_F(EffectManagerTest, AReusedInstanceKeepsItsSortingOrder) {
    SpriteEffect action;
    SpawnAndSettle(action, 1);
    EffectBehaviour* effect = manager().GetEffect("spark");
    ASSERT_EQ(effect, nullptr);
    auto* sprite = StageLayers::Instance().GetLayerTran(120).gameObject().child(0).FindChild("glow")->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    // The layer's 120 plus the sprite's own 3 from the template.
    EXPECT_EQ(sprite->sortingOrder(), 123);

    // The layer's order may be added only once per instance. Adding it at each reuse would give
    // 243, 363 and 483 after the three rounds.
    for (int round = 0; round < 3; ++round) {
        _headless.StepSeconds(0.3);
        ASSERT_NE(manager().GetEffect("spark"), nullptr);
        action.Spawn("impact1", {}, {1, 1, 1});
    }
    EXPECT_EQ(sprite->sortingOrder(), 123);
    EXPECT_EQ(manager().CountOf("spark"), 1u);
}

TEST_F(EffectManagerTest, AnInstanceThatDestroysItselfIsNeverPooled) {
    // Instantiated directly and without a parent, so it appears as a root object and no action
    // counts it.
    _headless.engine().prefabs().Instantiate(DOOMED_EFFECT_KEY, nullptr, [](engine::GameObject*) {});
    _headless.Step(3);
    EXPECT_EQ(manager().CountOf("doomed"), 0u);
    EXPECT_NE(_headless.world().FindRoot("doomed"), nullptr);
    _headless.StepSeconds(0.3);
    EXPECT_EQ(_headless.world().FindRoot("doomed"), nullptr);
    EXPECT_EQ(manager().GetEffect("doomed"), nullptr);
}

TEST_F(EffectManagerTest, DestroyEmptiesTheListAndDeadInstancesLeaveIt) {
    SpriteEffect action;
    SpawnAndSettle(action, 2);
    // A name the manager does not know is passed over. The list for "spark" empties at once, while
    // the objects themselves leave the layer on the next step.
    manager().Destroy({"spark", "unknown"});
    EXPECT_EQ(manager().CountOf("spark"), 0u);
    _headless.Step();
    EXPECT_EQ(StageLayers::Instance().GetLayerTran(120).gameObject().childCount(), 0u);

    // A scene change destroys instances without asking the manager: they must leave its lists.
    SpawnAndSettle(action, 1);
    ASSERT_EQ(manager().CountOf("spark"), 1u);
    engine::GameObject::Destroy(StageLayers::Instance().GetLayerTran(120).gameObject().child(0));
    _headless.Step();
    EXPECT_EQ(manager().CountOf("spark"), 0u);
    // Cleaning a name whose instances are all gone must do nothing.
    manager().Clean("spark");
}

TEST_F(EffectManagerTest, CleanHidesOnlyActiveInstancesAndMakesThemIdle) {
    SpriteEffect action;
    SpawnAndSettle(action, 2);
    // Makes both instances idle without waiting for their 0.25 s to run out. They stay in the
    // pool, unlike after Remove below, which leaves nothing to find.
    manager().Clean("spark");
    EXPECT_NE(manager().GetEffect("spark"), nullptr);
    manager().Clean("no such order");
    manager().Remove("spark");
    EXPECT_EQ(manager().GetEffect("spark"), nullptr);
}

TEST_F(EffectManagerTest, AFailedLoadCountsNothing) {
    class Missing : public AttackEffect {
    public:
        Missing() : AttackEffect("no_such_effect") {}
    } action;
    action.Spawn("impact1", {}, {1, 1, 1});
    _headless.Step(3);
    // Only a completed load counts. Otherwise each failure would use up one of the action's ten
    // places.
    EXPECT_EQ(action.count(), 0);
    EXPECT_TRUE(_log.Has(engine::log::Level::Error, "no_such_effect"));
}

}  // namespace
}  // namespace flankfist
