/*
 * Checks that the UI layers built by UIViewInit are nested canvases that cover the screen and sort
 * by their own key. The set-up resets the global state, adds the fixture assets, makes the camera
 * and the root canvas, and only then runs the init, which builds on both.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/DirectorySource.h"
#include "engine/core/GameObject.h"
#include "engine/mvc/Facade.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiGeometry.h"
#include "game/flow/StageLayers.h"
#include "game/ui/UIViewManager.h"
#include "tests/game/ui/UiGlobals.h"
#include "tests/support/GameGlobals.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/LogCapture.h"

namespace flankfist {
namespace {

// The game's canvas set-up: a portrait root canvas and the UI layers as full-screen nested
// canvases drawing at their own orders among the sprite layers.
class CanvasLayers : public testing::Test {
protected:
    void SetUp() override {
        testsupport::ResetGameGlobals();
        _engine.engine().assets().AddSource(std::make_unique<engine::DirectorySource>("tests/game/ui/fixtures"));
        _engine.engine().assets().Init([](bool, const std::string&) {});
        engine::GameObject::Create("MainCamera").AddComponent<engine::Camera>();
        // This object carries a real Canvas, since the layers must be nested inside one to have
        // bounds and an order to check.
        engine::GameObject::Create("MainCanvas").AddComponent<engine::Canvas>();
        UIViewManager::Instance().UIViewInit();
    }
    void TearDown() override {
        testsupport::ResetGameGlobals();
    }

    testsupport::LogCapture _log;
    testsupport::HeadlessEngine _engine;
};

TEST_F(CanvasLayers, EveryUiLayerIsAFullScreenCanvasAtItsOwnOrder) {
    for (const int key : {20, 50, 60, 80, 90, 100, 110, 130}) {
        engine::GameObject& layer = StageLayers::Instance().GetLayerTran(key).gameObject();
        auto* canvas = layer.GetComponent<engine::Canvas>();
        ASSERT_NE(canvas, nullptr) << key;
        EXPECT_FALSE(canvas->isRootCanvas()) << key;
        // Without the override a nested canvas would sort along with its parent, and sprite layers
        // such as 70 or 75 could not come between UI layers 60 and 80.
        EXPECT_TRUE(canvas->overrideSorting()) << key;
        EXPECT_EQ(canvas->effectiveSortingOrder(), key);
        engine::Rect bounds;
        ASSERT_TRUE(engine::CanvasBounds(layer, bounds)) << key;
        EXPECT_FLOAT_EQ(bounds.width, 1080.0f) << key;
        EXPECT_FLOAT_EQ(bounds.height, 1920.0f) << key;
    }
}

}  // namespace
}  // namespace flankfist
