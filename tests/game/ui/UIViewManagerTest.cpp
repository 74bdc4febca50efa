/*
 * Checks how views are registered, loaded, shown and hidden, and how the stage layers they hang
 * from are built. ShowView starts loading a screen's template and keeps the notification until the
 * view has set itself up; the engine therefore has to be stepped before a first show takes effect.
 * Later shows and hides switch the existing root object at once. The manager, the layers and the
 * facade are singletons, so the fixture resets them around each test, and a probe view and
 * mediator count the notifications that arrive.
 */
#include "game/ui/UIViewManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetSystem.h"
#include "engine/assets/DirectorySource.h"
#include "engine/core/GameObject.h"
#include "engine/mvc/Mediator.h"
#include "engine/render/Camera.h"
#include "game/flow/ApplicationFacade.h"
#include "game/flow/StageLayers.h"
#include "game/ui/BackgroundView.h"
#include "game/ui/BattleView.h"
#include "game/ui/MainView.h"
#include "game/ui/TipView.h"
#include "tests/game/ui/UiGlobals.h"
#include "tests/support/GameGlobals.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/LogCapture.h"

namespace flankfist {
namespace {

using engine::log::Level;

// Hears one notification name and counts it.
class ProbeMediator : public engine::mvc::Mediator {
public:
    // The count is shared because the mediator is handed to the global facade, whose lifetime is
    // not tied to the fixture.
    ProbeMediator(std::string interest, std::shared_ptr<int> heard)
        : Mediator("ProbeMediator"), _interest(std::move(interest)), _heard(std::move(heard)) {}
    std::vector<std::string> ListNotificationInterests() const override { return {_interest}; }
    void HandleNotification(const engine::mvc::Notification&) override { ++*_heard; }

private:
    std::string _interest;
    std::shared_ptr<int> _heard;
};

// A screen whose template exists in the fixtures; like the real screens it registers its mediator
// only once loaded.
class ProbeView : public UIView {
public:
    static constexpr const char* NAME = "ProbeView";
    explicit ProbeView(std::shared_ptr<int> heard) : UIView("Test.ui_testview", 50), _heard(std::move(heard)) {}
    const char* viewName() const override { return NAME; }
    // The base set-up runs first, then the mediator is registered. Until this has run nobody hears
    // the probe's notification, so one sent at the moment of ShowView would be lost.
    void OnInit() override {
        UIView::OnInit();
        ApplicationFacade::Instance().RegisterMediator(std::make_unique<ProbeMediator>("MAIN_VIEW_INIT", _heard));
    }

private:
    std::shared_ptr<int> _heard;
};

class UIViewManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::ResetGameGlobals();
        _engine.engine().assets().AddSource(std::make_unique<engine::DirectorySource>("tests/game/ui/fixtures"));
        _engine.engine().assets().Init([](bool, const std::string&) {});
        // The camera and the canvas have to be there before UIViewInit, which takes them up as the
        // stage's main camera and the parent of the UI layers.
        _camera = &engine::GameObject::Create("MainCamera").AddComponent<engine::Camera>();
        engine::GameObject::Create("MainCanvas");
        StageLayers::SetSurfaceSize(1080, 2340);
        views().UIViewInit();
        // The size is set through a static call, so it is put back for later tests. Changing it
        // after the init also shows that the measurements below were taken once and kept.
        StageLayers::SetSurfaceSize(engine::SURFACE_WIDTH, engine::SURFACE_HEIGHT);
    }
    void TearDown() override {
        testsupport::ResetGameGlobals();
    }

    static UIViewManager& views() { return UIViewManager::Instance(); }
    static StageLayers& layers() { return StageLayers::Instance(); }
    ProbeView& AddProbe() {
        auto view = std::make_unique<ProbeView>(_heard);
        // The reference is taken before ownership moves to the manager, and is good as long as the
        // view stays registered.
        ProbeView& ref = *view;
        views().RegisterView(std::move(view));
        return ref;
    }

    testsupport::LogCapture _log;
    testsupport::HeadlessEngine _engine;
    engine::Camera* _camera = nullptr;
    std::shared_ptr<int> _heard = std::make_shared<int>(0);
};

TEST_F(UIViewManagerTest, MeasuresTheSurfaceOnce) {
    // At 100 pixels to a unit, 2340 pixels are 23.4 units high and the camera's size is half of
    // that, 11.7. The width of 1080 gives 10.8 and a half of 5.4.
    EXPECT_NEAR(_camera->orthographicSize(), 11.7f, 1e-4f);
    EXPECT_NEAR(layers().screenWide, 10.8f, 1e-4f);
    EXPECT_NEAR(layers().screenWideHalf(), 5.4f, 1e-4f);
    EXPECT_NEAR(layers().screenHeight, 23.4f, 1e-4f);
    EXPECT_EQ(layers().uiHeight, 2340.0f);
    EXPECT_EQ(layers().mainCamera(), _camera);
}

TEST_F(UIViewManagerTest, BuildsUiLayersUnderTheCanvasAndSpriteLayersAtTheirDepth) {
    for (const int key : {20, 50, 60, 80, 90, 100, 110, 130}) {
        engine::Transform& layer = layers().GetLayerTran(key);
        EXPECT_EQ(layer.gameObject().name(), "LayerUI_" + std::to_string(key));
        EXPECT_EQ(layer.gameObject().parent(), layers().mainCanvas()) << key;
    }
    // Sprite layers stay outside the canvas and use their key as depth: layer 75 sits at z = 75.
    for (const int key : {70, 75, 85, 120}) {
        engine::Transform& layer = layers().GetLayerTran(key);
        EXPECT_EQ(layer.gameObject().name(), "LayerUI_" + std::to_string(key));
        EXPECT_EQ(layer.gameObject().parent(), nullptr);
        EXPECT_EQ(layer.position(), (engine::Vec3{0.0f, 0.0f, static_cast<float>(key)}));
    }
    // The capture is already running during SetUp, so this covers the building of the layers as
    // well as the lookups.
    EXPECT_TRUE(_log.Texts(Level::Error).empty());
}

TEST_F(UIViewManagerTest, UnknownLayerGivesAnErrorObjectToCarryOnWith) {
    // GetLayerTran returns a reference and so needs an object to give back even for an unknown
    // key.
    engine::Transform& layer = layers().GetLayerTran(999);
    EXPECT_EQ(layer.gameObject().name(), "ErrorObj");
    EXPECT_TRUE(_log.Has(Level::Error, "GetLayerTran Key is not contains:999"));
}

TEST_F(UIViewManagerTest, SecondInitKeepsTheLayersAndViews) {
    // Comparing addresses shows that the second init kept the very same layer object and only
    // logged the clash.
    engine::Transform* before = &layers().GetLayerTran(20);
    views().UIViewInit();
    EXPECT_EQ(&layers().GetLayerTran(20), before);
    EXPECT_TRUE(_log.Has(Level::Error, "UILayer name is exist20"));
    EXPECT_TRUE(_log.Has(Level::Error, "View register is contain:MainView"));
}

TEST_F(UIViewManagerTest, RegistersTheSixViews) {
    for (const char* name : {"MainView", "BattleView", "BackgroundView", "ContinueView", "ResultView", "TipView"}) {
        EXPECT_NE(views().GetView(name), nullptr) << name;
    }
    views().RemoveView("NoSuchView");
    EXPECT_TRUE(_log.Has(Level::Error, "View register is null:NoSuchView"));
}

TEST_F(UIViewManagerTest, FirstNotificationReachesTheMediatorMadeAtLoad) {
    ProbeView& view = AddProbe();
    views().ShowView<ProbeView>("MAIN_VIEW_INIT");
    EXPECT_TRUE(view.IsLoading());
    // The notification waits for the load. Sent right away it would find no mediator, since
    // ProbeView registers one only in OnInit.
    EXPECT_EQ(*_heard, 0);
    ASSERT_TRUE(_engine.StepUntil([&] { return view.IsShow(); }, 10)) << ::testing::PrintToString(_log.Texts(Level::Error));
    EXPECT_EQ(*_heard, 1);
    EXPECT_TRUE(view.IsInit());
    ASSERT_NE(view.Root(), nullptr);
    // The probe was built with layer 50, so its root is placed under that layer.
    EXPECT_EQ(view.Root()->parent(), &layers().GetLayerTran(50).gameObject());
}

TEST_F(UIViewManagerTest, TwoShowsBeforeTheLoadDeliverOneNotification) {
    ProbeView& view = AddProbe();
    views().ShowView<ProbeView>("MAIN_VIEW_INIT");
    // The view is still loading, so this show is ignored and does not queue a second notification.
    views().ShowView<ProbeView>("MAIN_VIEW_INIT");
    _engine.Step(10);
    EXPECT_TRUE(view.IsShow());
    EXPECT_EQ(*_heard, 1);
}

TEST_F(UIViewManagerTest, ShowingAShownViewSendsNothingAndHideThenShowSendsAgain) {
    ProbeView& view = AddProbe();
    views().ShowView<ProbeView>("MAIN_VIEW_INIT");
    _engine.Step(10);
    views().ShowView<ProbeView>("MAIN_VIEW_INIT");
    EXPECT_EQ(*_heard, 1);

    views().HideView<ProbeView>();
    EXPECT_FALSE(view.IsShow());
    // Hiding only switches the root off; the loaded object stays, which is why the show below
    // needs no step.
    EXPECT_FALSE(view.Root()->activeSelf());
    views().HideView<ProbeView>();  // hidden already: nothing changes
    EXPECT_FALSE(view.IsShow());

    views().ShowView<ProbeView>("MAIN_VIEW_INIT");
    EXPECT_TRUE(view.Root()->activeSelf());
    EXPECT_EQ(*_heard, 2);
}

TEST_F(UIViewManagerTest, MissingScreenIsLoggedAndTheViewStaysLoading) {
    // The fixtures hold no template for this screen, so the load fails with a warning that names
    // the key.
    views().ShowView<MainView>("MAIN_VIEW_INIT");
    _engine.Step(10);
    UIView* view = views().GetView(MainView::NAME);
    EXPECT_TRUE(view->IsLoading());
    EXPECT_FALSE(view->IsShow());
    EXPECT_TRUE(_log.Has(Level::Warning, "Assets.Project.Prefabs.UI.Main.ui_mainview.prefab"));
    views().ShowView<MainView>("MAIN_VIEW_INIT");  // ignored while loading
    _engine.Step(2);
    EXPECT_TRUE(view->IsLoading());
}

TEST_F(UIViewManagerTest, TipViewDropsTheNotificationOfItsFirstLoad) {
    // The listener is in place before the first show, so a count of 0 means the view held the
    // notification back, not that nobody was there to hear it.
    ApplicationFacade::Instance().RegisterMediator(std::make_unique<ProbeMediator>("TIP_VIEW_SHOW", _heard));
    views().ShowView<TipView>("TIP_VIEW_SHOW");
    UIView* view = views().GetView(TipView::NAME);
    ASSERT_TRUE(_engine.StepUntil([&] { return view->IsShow(); }, 10));
    EXPECT_EQ(*_heard, 0);
    views().HideView<TipView>();
    views().ShowView<TipView>("TIP_VIEW_SHOW", std::string("+1 attack"));
    EXPECT_EQ(*_heard, 1);
}

TEST_F(UIViewManagerTest, UnregisteredViewIsReportedForShowAndHide) {
    views().ShowView<ProbeView>("MAIN_VIEW_INIT");
    views().HideView<ProbeView>();
    // The whole list of errors is compared, so the set-up must have logged none either.
    EXPECT_EQ(_log.Texts(Level::Error), (std::vector<std::string>{"ShowView is null:ProbeView", "ShowView is null:ProbeView"}));
}

TEST(UIViewAssetKey, IsThePrefabKeyOfThePath) {
    // The key is the path between a fixed prefix and the .prefab ending. The views below are only
    // constructed, so neither an engine nor a load is needed.
    EXPECT_EQ(UIView::AssetKeyOf("BattleView.ui_battleview"),
              "Assets.Project.Prefabs.UI.BattleView.ui_battleview.prefab");
    EXPECT_EQ(TipView().path(), "ui_tipview");
    EXPECT_EQ(BackgroundView().layer(), 20);
    EXPECT_EQ(BattleView().layer(), 90);
}

}  // namespace
}  // namespace flankfist
