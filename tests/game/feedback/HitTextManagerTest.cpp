#include "game/feedback/HitTextManager.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/TextRenderer.h"
#include "engine/runtime/Engine.h"
#include "game/feedback/FeedbackComponents.h"
#include "game/feedback/HitText.h"
#include "game/flow/StageLayers.h"
#include "tests/game/feedback/FeedbackGlobals.h"
#include "tests/game/feedback/FeedbackTestSupport.h"
#include "tests/support/GameGlobals.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/LogCapture.h"

namespace flankfist {
namespace {

const engine::Color RED{1, 0, 0, 1};

class HitTextManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::ResetGameGlobals();
        RegisterFeedbackComponents(_headless.engine().components());
        _headless.engine().assets().AddSource(std::make_unique<testing_support::MemorySource>(
            std::map<std::string, std::string>{}));
        _headless.engine().assets().Init([](bool, const std::string&) {});
        StageLayers::Instance().BindScene();
        StageLayers::Instance().LayerInit();
    }
    void TearDown() override { testsupport::ResetGameGlobals(); }
    static HitTextManager& manager() { return HitTextManager::Instance(); }

    void InitAndLoad() {
        manager().Init();
        ASSERT_TRUE(_headless.StepUntil([] { return manager().hasTemplate(); }, 10));
    }
    std::size_t Showing() const {
        std::size_t showing = 0;
        for (std::size_t i = 0; i < manager().poolSize(); ++i) {
            showing += manager().at(i)->IsUse() ? 1 : 0;
        }
        return showing;
    }

    testsupport::LogCapture _log;
    testsupport::HeadlessEngine _headless;
};

TEST_F(HitTextManagerTest, TheTemplateBringsTenHiddenCopiesUnderLayer75) {
    InitAndLoad();
    ASSERT_EQ(manager().poolSize(), 10u);
    engine::GameObject& layer = StageLayers::Instance().GetLayerTran(75).gameObject();
    EXPECT_EQ(layer.childCount(), 11u);  // the template instance and its ten copies
    for (std::size_t i = 0; i < manager().poolSize(); ++i) {
        HitText* text = manager().at(i);
        EXPECT_FALSE(text->gameObject().activeSelf());
        EXPECT_FALSE(text->IsUse());
        EXPECT_EQ(text->gameObject().parent(), &layer);
        EXPECT_EQ(text->txtHp->sortingOrder(), 75);
    }
}

TEST_F(HitTextManagerTest, ElevenHitsInASecondGrowThePoolToElevenWhichAreThenReused) {
    InitAndLoad();
    for (int i = 0; i < 11; ++i) {
        manager().Spawn({static_cast<float>(i) * 0.1f, 0, 0}, "-" + std::to_string(i), RED);
        _headless.Step();
    }
    EXPECT_EQ(manager().poolSize(), 11u);
    EXPECT_EQ(Showing(), 11u);

    _headless.StepSeconds(1.1);
    EXPECT_EQ(Showing(), 0u);
    std::set<HitText*> used;
    for (int i = 0; i < 11; ++i) {
        manager().Spawn({}, "-1", RED);
    }
    for (std::size_t i = 0; i < manager().poolSize(); ++i) {
        used.insert(manager().at(i));
    }
    EXPECT_EQ(manager().poolSize(), 11u);
    EXPECT_EQ(Showing(), 11u);
    EXPECT_EQ(used.size(), 11u);
}

TEST_F(HitTextManagerTest, AShowRisesFourUnitsGrowsThenShrinksAndEndsAfterOneSecond) {
    InitAndLoad();
    manager().Spawn({1.0f, 3.0f, 0}, "-1.2K", RED);
    HitText* text = manager().at(0);
    ASSERT_TRUE(text->IsUse());
    EXPECT_TRUE(text->gameObject().activeSelf());
    EXPECT_EQ(text->txtHp->text(), "-1.2K");
    EXPECT_EQ(text->txtHp->color(), RED);
    EXPECT_FLOAT_EQ(text->transform().localPosition().y, 5.0f);

    _headless.StepSeconds(0.5);
    EXPECT_NEAR(text->transform().localPosition().y, 7.0f, 1e-3);
    EXPECT_NEAR(text->transform().localScale().x, 2.0f, 1e-3);
    EXPECT_TRUE(text->IsUse());

    _headless.StepSeconds(0.52);
    EXPECT_NEAR(text->transform().localPosition().y, 9.0f, 1e-3);
    EXPECT_NEAR(text->transform().localScale().x, 0.0f, 1e-3);
    EXPECT_FALSE(text->IsUse());
    EXPECT_FALSE(text->gameObject().activeSelf());
}

// At sixty frames a second the halves meet on frame 30 and the figure is free on frame 60, no
// frame sooner or later, however the two halves are put together.
TEST_F(HitTextManagerTest, AShowPeaksOnFrameThirtyAndIsFreeOnFrameSixty) {
    InitAndLoad();
    manager().Spawn({0, 3.0f, 0}, "-1", RED);
    HitText* text = manager().at(0);

    _headless.Step(30);
    EXPECT_FLOAT_EQ(text->transform().localScale().x, 2.0f);
    EXPECT_FLOAT_EQ(text->transform().localPosition().y, 7.0f);
    _headless.Step();
    EXPECT_LT(text->transform().localScale().x, 2.0f) << "shrinks from the frame after the peak";
    EXPECT_GT(text->transform().localPosition().y, 7.0f) << "and goes on rising";

    _headless.Step(28);
    EXPECT_TRUE(text->IsUse()) << "frame 59";
    EXPECT_TRUE(text->gameObject().activeSelf());
    _headless.Step();
    EXPECT_FALSE(text->IsUse()) << "frame 60";
    EXPECT_FALSE(text->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(text->transform().localScale().x, 0.0f);
    EXPECT_FLOAT_EQ(text->transform().localPosition().y, 9.0f);
}

// Regression: a hit landing before the template has arrived found an empty pool and nothing to copy.
TEST_F(HitTextManagerTest, ASpawnBeforeTheTemplateArrivesIsSkipped) {
    manager().Spawn({}, "-5", RED);  // no Init at all
    manager().Init();
    manager().Spawn({}, "-6", RED);  // the load is still in flight
    EXPECT_EQ(manager().poolSize(), 0u);
    EXPECT_TRUE(_log.Has(engine::log::Level::Warning, "\"-6\" not shown"));

    ASSERT_TRUE(_headless.StepUntil([] { return manager().hasTemplate(); }, 10));
    manager().Spawn({}, "-7", RED);
    EXPECT_EQ(Showing(), 1u);
}

// Under a camera (the battle's zoom), a figure stays below the band the title bar covers at the
// top of the picture: spawned low it keeps the full 4-unit show; higher up it starts where it
// was asked to but rises only as far as fits; at or above the band it starts under it and still
// moves a little.
TEST_F(HitTextManagerTest, UnderACameraAFigureNeverClimbsIntoTheTopBand) {
    StageLayers::Instance().Reset();
    engine::GameObject& eye = engine::GameObject::Create("MainCamera");
    auto& camera = eye.AddComponent<engine::Camera>();
    StageLayers::Instance().BindScene();
    StageLayers::Instance().LayerInit();
    camera.SetOrthographicSize(6.4f);
    eye.transform().SetPosition({0.0f, 1.0f, -10.0f});
    InitAndLoad();
    const float ceiling = 1.0f + 6.4f - HitTextManager::TOP_COVERED_SHARE * 12.8f - HitTextManager::HEADROOM;

    struct Case {
        float spawnY;
        float startY;
        float endY;
    };
    const Case cases[] = {
        {-6.0f, -4.0f, 0.0f},                                        // far below: the whole show
        {1.0f, 3.0f, ceiling},                                       // rises only to the ceiling
        {ceiling, ceiling - HitText::MIN_RISE, ceiling},             // at the ceiling: starts under it
        {ceiling + 3.0f, ceiling - HitText::MIN_RISE, ceiling},      // far above it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spawnY);
        _headless.StepSeconds(1.1);
        ASSERT_EQ(Showing(), 0u);
        manager().Spawn({0, c.spawnY, 0}, "-1", RED);
        HitText* text = manager().at(0);
        EXPECT_NEAR(text->transform().localPosition().y, c.startY, 1e-4f);
        _headless.Step(60);
        EXPECT_NEAR(text->transform().localPosition().y, c.endY, 1e-4f);
        EXPECT_LE(text->transform().localPosition().y, ceiling + 1e-4f);
    }
}

TEST_F(HitTextManagerTest, InitStartsOverAndTheOldLoadIsIgnored) {
    manager().Init();
    manager().Init();
    _headless.Step(3);
    EXPECT_EQ(manager().poolSize(), 10u);
    EXPECT_EQ(StageLayers::Instance().GetLayerTran(75).gameObject().childCount(), 11u);
}

// Regression: each battle's Init left the last battle's pool under the layer, which lives on
// from battle to battle, so one process playing battle after battle grew without end.
TEST_F(HitTextManagerTest, ANewBattlesPoolReplacesTheLastOneUnderTheLayer) {
    InitAndLoad();
    manager().Spawn({}, "-1", RED);  // one figure still showing when the battle ends
    for (int battle = 0; battle < 3; ++battle) {
        InitAndLoad();
        _headless.Step();
    }
    EXPECT_EQ(manager().poolSize(), 10u);
    EXPECT_EQ(StageLayers::Instance().GetLayerTran(75).gameObject().childCount(), 11u);
    EXPECT_EQ(Showing(), 0u);
}

TEST_F(HitTextManagerTest, FiguresDestroyedWithTheirLayerLeaveThePool) {
    InitAndLoad();
    engine::GameObject& layer = StageLayers::Instance().GetLayerTran(75).gameObject();
    for (std::size_t i = 0; i < layer.childCount(); ++i) {
        engine::GameObject::Destroy(layer.child(i));
    }
    _headless.Step();
    manager().Spawn({}, "-1", RED);  // nothing to show and nothing to copy; no crash
    EXPECT_EQ(manager().poolSize(), 0u);
}

}  // namespace
}  // namespace flankfist
