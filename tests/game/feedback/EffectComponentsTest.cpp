/*
 * Checks the components that time, order, recolour and clip visual effects, by building small
 * object trees on a headless engine and stepping it by hand. Several tests keep the root inactive
 * while they fill in a component's fields, because the component reads them and its neighbours on
 * activation. Results are then read back from the renderers, emitters or animator on the same
 * tree. Loops over cases destroy their object and step once before the next case starts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/anim/FrameAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "game/feedback/AnimatorEffectComponent.h"
#include "game/feedback/AnimatorWidget.h"
#include "game/feedback/EffectComponent.h"
#include "game/feedback/ParticleEffectComponent.h"
#include "game/feedback/ParticleSystemMask.h"
#include "game/feedback/ParticleSystemWidget.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/LogCapture.h"

namespace flankfist {
namespace {

class EffectComponentsTest : public ::testing::Test {
protected:
    // An emitter with its renderer under `parent` (a new root when null).
    engine::ParticleSystem& AddEmitter(engine::GameObject& object, float duration, int order) {
        auto& system = object.AddComponent<engine::ParticleSystem>();
        system.duration = duration;
        // This is the emitter's own order. The effect components add theirs on top of it, so 1
        // here becomes 121 under an effect of order 120.
        object.AddComponent<engine::ParticleRenderer>().SetSortingOrder(order);
        return system;
    }
    static engine::FrameAnimator::Clips OneClip(float seconds) {
        auto clips = std::make_shared<std::vector<engine::FrameClip>>();
        // The rate is derived from the wanted length: four frames at 4 / seconds per second last
        // exactly `seconds`, so 0.4 gives 10 frames a second.
        clips->push_back({"burst", {"a", "b", "c", "d"}, 4.0f / seconds, false});
        return clips;
    }

    // Declared before the engine, so it is built first and destroyed last, and outlives everything
    // the engine does.
    testsupport::LogCapture _log;
    testsupport::HeadlessEngine _headless;
};

TEST_F(EffectComponentsTest, AnEffectClearsItselfAfterItsDurationUnlessNegative) {
    struct Case {
        float duration;
        bool cleared;
    };
    // A life of 0.2 s runs out within the 0.5 s stepped below. A negative duration means no end,
    // so that effect must still be active after the same time.
    for (const Case& c : {Case{0.2f, true}, Case{-1.0f, false}}) {
        engine::GameObject& object = engine::GameObject::Create("Effect");
        auto& effect = object.AddComponent<EffectComponent>();
        effect.duration = c.duration;
        effect.OnPlay();
        int completions = 0;
        // Set after OnPlay on purpose: the callback in place when the time runs out is the one
        // that counts, not the one present at the start.
        effect.SetOnComplete([&](engine::GameObject& done) {
            EXPECT_EQ(&done, &object);
            ++completions;
        });
        _headless.StepSeconds(0.5);
        EXPECT_EQ(completions, c.cleared ? 1 : 0) << c.duration;
        EXPECT_EQ(object.activeSelf(), !c.cleared) << c.duration;
        EXPECT_EQ(effect.isDirty, !c.cleared) << c.duration;
        EXPECT_EQ(effect.tran(), &object.transform());
        // The callback holds references to this iteration's locals, so it is dropped before the
        // object goes away.
        effect.SetOnComplete(nullptr);
        engine::GameObject::Destroy(object);
        _headless.Step();
    }
}

TEST_F(EffectComponentsTest, AParticleEffectTakesItsLongestEmitterAndOffsetsTheirOrder) {
    struct Case {
        float authored;
        float expected;
    };
    // The authored 5.0 gives way to the longest emitter, max(0.3, 0.8) = 0.8. A negative authored
    // value is kept, so an effect meant to stay does not gain an end from its emitters.
    for (const Case& c : {Case{5.0f, 0.8f}, Case{-1.0f, -1.0f}}) {
        engine::GameObject& root = engine::GameObject::Create("Fx");
        // Kept inactive until duration and order are set, since switching the root on is what
        // makes the effect measure its emitters and shift their orders.
        root.SetActive(false);
        AddEmitter(root, 0.3f, 1);
        engine::GameObject& child = engine::GameObject::Create("Sparks", &root);
        child.SetActive(false);  // inactive children count too
        AddEmitter(child, 0.8f, 2);
        auto& effect = root.AddComponent<ParticleEffectComponent>();
        effect.duration = c.authored;
        effect.order = 120;
        root.SetActive(true);
        EXPECT_FLOAT_EQ(effect.duration, c.expected);
        // The effect's 120 is added to each renderer's own order, 1 and 2, so the emitters keep
        // their stacking relative to each other.
        EXPECT_EQ(root.GetComponent<engine::ParticleRenderer>()->sortingOrder(), 121);
        EXPECT_EQ(child.GetComponent<engine::ParticleRenderer>()->sortingOrder(), 122);
        engine::GameObject::Destroy(root);
        _headless.Step();
    }
}

// The two setters work from separate lists: one colours the listed renderers, the other writes
// both the start colour and the lifetime colour of the listed emitters.
TEST_F(EffectComponentsTest, AParticleEffectRecoloursItsListedRenderersAndEmitters) {
    engine::GameObject& root = engine::GameObject::Create("Fx");
    engine::ParticleSystem& system = AddEmitter(root, 1.0f, 0);
    auto& effect = root.AddComponent<ParticleEffectComponent>();
    effect.particleRenderers = {root.GetComponent<engine::ParticleRenderer>()};
    effect.changeColorParticles = {&system};
    const engine::Color blue{0, 0, 1, 1};
    effect.SetColorRenderer(blue);
    effect.SetColorParticles(blue);
    EXPECT_EQ(root.GetComponent<engine::ParticleRenderer>()->color(), blue);
    EXPECT_EQ(system.startColor, blue);
    EXPECT_EQ(system.colorOverLifetimeColor, blue);
}

TEST_F(EffectComponentsTest, AnAnimatorEffectTimesItselfByItsStateAndOffsetsSprites) {
    engine::GameObject& root = engine::GameObject::Create("Anim");
    root.SetActive(false);
    auto& animator = root.AddComponent<engine::FrameAnimator>();
    // Clips and default state must be in place before activation, because the effect takes its
    // duration from the state the animator plays.
    animator.SetClips(OneClip(0.4f));
    animator.SetDefaultState("burst");
    root.AddComponent<engine::SpriteRenderer>().SetSortingOrder(2);
    AddEmitter(root, 1.0f, 5);
    auto& effect = root.AddComponent<AnimatorEffectComponent>();
    effect.order = 10;
    // With this set the emitter's renderer is shifted along with the sprite: 10 + 5 = 15 beside 10
    // + 2 = 12.
    effect.isParticleOrder = true;
    root.SetActive(true);
    EXPECT_NEAR(effect.duration, 0.4f, 1e-5);
    EXPECT_EQ(root.GetComponent<engine::SpriteRenderer>()->sortingOrder(), 12);
    EXPECT_EQ(root.GetComponent<engine::ParticleRenderer>()->sortingOrder(), 15);
    // Just past the 0.4 s clip. The effect only deactivates its object, so root can still be read
    // afterwards.
    _headless.StepSeconds(0.45);
    EXPECT_FALSE(root.activeSelf());
}

TEST_F(EffectComponentsTest, SettingTheColourAlreadyAppliedTouchesNothing) {
    engine::GameObject& root = engine::GameObject::Create("Fx");
    engine::ParticleSystem& system = AddEmitter(root, 1.0f, 0);
    system.burstCount = 3;
    auto& widget = root.AddComponent<ParticleSystemWidget>();
    // The widget finds the emitter by itself. The size is asserted because the rest of the test
    // means nothing without it.
    ASSERT_EQ(widget.particleSystems.size(), 1u);
    _headless.Step();  // the burst
    ASSERT_EQ(system.particles().size(), 3u);

    const engine::Color red{1, 0, 0, 1};
    widget.SetColor(red);
    // A new colour also reaches particles already alive, where the 0 to 1 channels are stored as
    // bytes: 1.0 becomes 255.
    EXPECT_EQ(system.particles()[0].startColor, (engine::Color32{255, 0, 0, 255}));
    system.startColor = {0, 1, 0, 1};  // changed behind the widget's back
    // The widget compares the request with the last colour it applied, not with the emitter's
    // present one, so the green written directly survives a second request for red.
    widget.SetColor(red);
    EXPECT_EQ(system.startColor, (engine::Color{0, 1, 0, 1}));

    widget.SetOrderInLayer(4);
    EXPECT_EQ(root.GetComponent<engine::ParticleRenderer>()->sortingOrder(), 4);
    widget.Stop();
    EXPECT_TRUE(system.isStopped());
    widget.Play();
    EXPECT_TRUE(system.isPlaying());
}

TEST_F(EffectComponentsTest, AnAnimatorWidgetReportsTheEndOnceAndCanDestroyItsObject) {
    engine::GameObject& object = engine::GameObject::Create("Widget");
    auto& animator = object.AddComponent<engine::FrameAnimator>();
    animator.SetClips(OneClip(0.2f));
    auto& widget = object.AddComponent<AnimatorWidget>();
    EXPECT_EQ(widget.Animer, &animator);
    int finished = 0;
    widget.Play("burst", [&] { ++finished; });
    // Two and a half times the 0.2 s clip, so an end reported more than once would show in the
    // count.
    _headless.StepSeconds(0.5);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(widget.isPaused());

    widget.Pause();
    EXPECT_FALSE(animator.enabled());
    widget.IsDestory = true;
    // Played without a callback: the count staying at 1 shows that the one from the first Play is
    // not called again.
    widget.Play("burst");  // the animator comes back on
    EXPECT_TRUE(animator.enabled());
    _headless.StepSeconds(0.5);
    EXPECT_EQ(finished, 1);
    // The object is gone by now, so widget and animator are dangling references and only the
    // counter and the world may be read.
    EXPECT_EQ(_headless.world().FindRoot("Widget"), nullptr);
}

TEST_F(EffectComponentsTest, AnAnimatorWidgetRefusesALayerItsAnimatorLacks) {
    engine::GameObject& object = engine::GameObject::Create("Widget");
    object.AddComponent<engine::FrameAnimator>();
    auto& widget = object.AddComponent<AnimatorWidget>();
    widget.AddStateInfo(0);
    EXPECT_EQ(widget.layerIndex(), 0);
    widget.AddStateInfo(1);  // one layer only: index 1 does not exist
    // A refused index leaves the last accepted one in place.
    EXPECT_EQ(widget.layerIndex(), 0);
    EXPECT_TRUE(_log.Has(engine::log::Level::Error, "动画层数错误：1"));
}

TEST_F(EffectComponentsTest, AMaskClipsTheSpritesUnderItsRoots) {
    engine::GameObject& maskObject = engine::GameObject::Create("Mask");
    auto& rect = maskObject.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta({4, 2});
    maskObject.transform().SetPosition({1, 1, 0});
    engine::GameObject& masked = engine::GameObject::Create("Masked");
    auto& sprite = engine::GameObject::Create("Sprite", &masked).AddComponent<engine::SpriteRenderer>();
    engine::GameObject& holder = engine::GameObject::Create("Holder");
    holder.SetActive(false);
    auto& mask = holder.AddComponent<ParticleSystemMask>();
    mask._maskRectTran = &rect;
    mask._maskedRoots = {&masked.transform()};
    holder.SetActive(true);
    ASSERT_TRUE(sprite.clipped());
    // The clip box is the mask's rectangle in world space: a size of 4 by 2 centred on (1, 1)
    // spans 1 - 2 to 1 + 2 across and 1 - 1 to 1 + 1 upwards.
    EXPECT_EQ(sprite.clipMin(), (engine::Vec2{-1, 0}));
    EXPECT_EQ(sprite.clipMax(), (engine::Vec2{3, 2}));
}

}  // namespace
}  // namespace flankfist
