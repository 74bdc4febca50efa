/*
 * Drives the battle background through notifications and stepped frames, and checks the loading,
 * replacing, scrolling, zooming and shaking of its backdrop. A load sets the selected chapter and
 * shows the view again; the backdrop arrives some frames later, and LOAD_SCENE_FINISH reports that
 * it is there. Until then item() is null, so most tests wait for that notification before they
 * touch the backdrop. The last test leaves the view aside and checks the backdrops named in the
 * shipped chapter data.
 */
#include "game/ui/BackgroundView.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <string>

#include "engine/assets/PrefabLibrary.h"
#include "engine/ui/RawImage.h"
#include "game/flow/Mediators.h"
#include "game/ui/battle/BackgroundViewMediator.h"
#include "game/ui/battle/RawImageWidget.h"
#include "game/ui/battle/UIBackgroundItem.h"
#include "tests/game/ui/BattleScreensFixture.h"

namespace flankfist::testing {
namespace {

class BackgroundViewTest : public BattleScreensFixture {
protected:
    // The view is looked up afresh on each call and dereferenced without a check, so it must
    // already be registered with the manager. The item inside it may still be null.
    static BackgroundView& view() {
        return *dynamic_cast<BackgroundView*>(UIViewManager::Instance().GetView(BackgroundView::NAME));
    }
    static UIBackgroundItem* item() { return view().item(); }

    // What "LOAD_SCENE" does for the background screen, then the frames the backdrop needs.
    void Load(int chapter) {
        // The chapter has to be set before the view is shown, because a backdrop that is already
        // loaded is answered inside the ShowView call.
        GameGlobalData::CurSelectChapter = chapter;
        UIViewManager::Instance().HideView<BackgroundView>();
        UIViewManager::Instance().ShowView<BackgroundView>(Mediators::BG_VIEW_INIT);
    }
    bool LoadAndWait(int chapter) {
        // The count is taken before the load, so the wait works after earlier loads and also when
        // the answer arrives within the call itself.
        const int before = Heard(Commands::LOAD_SCENE_FINISH);
        Load(chapter);
        return _engine.StepUntil([&] { return Heard(Commands::LOAD_SCENE_FINISH) > before; }, 30);
    }
    // Scrolling shifts the picture inside each layer, so the horizontal offset of its texture
    // rectangle is read, not the layer's position.
    static std::vector<float> LayerOffsets() {
        std::vector<float> xs;
        for (RawImageWidget* widget : item()->widgets) xs.push_back(widget->rimgBg->uvRect().x);
        return xs;
    }
};

TEST_F(BackgroundViewTest, InitPutsUpTheChaptersBackdropAtOneAndAHalfThenFinishesLoading) {
    Load(3);
    EXPECT_EQ(Heard(Commands::LOAD_SCENE_FINISH), 0) << "the backdrop cannot have arrived inside the call";
    ASSERT_TRUE(_engine.StepUntil([&] { return Heard(Commands::LOAD_SCENE_FINISH) == 1; }, 30)) << Problems();

    ASSERT_NE(item(), nullptr);
    EXPECT_EQ(item()->gameObject().name(), "ui_bg_2");
    EXPECT_EQ(item()->gameObject().parent(), view().rootItem);
    EXPECT_FLOAT_EQ(item()->transform().localScale().x, 1.5f);
    EXPECT_FLOAT_EQ(item()->transform().localScale().y, 1.5f);
    EXPECT_GE(item()->widgets.size(), 3u);
}

// Chapters 1 and 2 use the same backdrop. The count reaches 2 without a single frame being
// stepped, and the unchanged pointer shows that the backdrop was kept.
TEST_F(BackgroundViewTest, ChaptersSharingABackdropLoadItOnceAndTheSecondAnswersAtOnce) {
    ASSERT_TRUE(LoadAndWait(1)) << Problems();
    UIBackgroundItem* first = item();

    Load(2);
    EXPECT_EQ(Heard(Commands::LOAD_SCENE_FINISH), 2) << "same backdrop id: no load, the answer comes in the call";
    // The extra frames would reveal a late second load, either as a new item or as a third
    // notification.
    _engine.Step(3);
    EXPECT_EQ(item(), first);
    EXPECT_EQ(Heard(Commands::LOAD_SCENE_FINISH), 2);
}

TEST_F(BackgroundViewTest, AnotherBackdropReplacesTheOldOne) {
    ASSERT_TRUE(LoadAndWait(1)) << Problems();
    // The weak token expires with the object, which a plain pointer could not show.
    const std::weak_ptr<const void> old = item()->gameObject().lifetimeToken();

    ASSERT_TRUE(LoadAndWait(3)) << Problems();
    EXPECT_EQ(item()->gameObject().name(), "ui_bg_2");
    // The extra frame lets the destruction take effect before the token and the child count are
    // checked.
    _engine.Step();
    EXPECT_TRUE(old.expired()) << "the previous backdrop is destroyed";
    EXPECT_EQ(view().rootItem->childCount(), 1u);
}

TEST_F(BackgroundViewTest, ScrollMovesEveryLayerByTheFractionSent) {
    ASSERT_TRUE(LoadAndWait(1)) << Problems();
    const std::vector<float> start = LayerOffsets();

    // The values sent are added up: 0.1 + 0.1 gives 0.2, and -0.25 on top gives -0.05. Both checks
    // compare with the starting offsets, so a layer need not start at zero.
    Send(Mediators::BG_VIEW_MVOE, 0.1f);
    Send(Mediators::BG_VIEW_MVOE, 0.1f);
    std::vector<float> now = LayerOffsets();
    for (std::size_t i = 0; i < now.size(); ++i) EXPECT_NEAR(now[i] - start[i], 0.2f, 1e-5f) << "layer " << i;

    Send(Mediators::BG_VIEW_MVOE, -0.25f);
    now = LayerOffsets();
    for (std::size_t i = 0; i < now.size(); ++i) EXPECT_NEAR(now[i] - start[i], -0.05f, 1e-5f) << "layer " << i;
}

TEST_F(BackgroundViewTest, ZoomTweensToTheScaleSentOverHalfASecond) {
    ASSERT_TRUE(LoadAndWait(1)) << Problems();
    Send(Mediators::BG_VIEW_SCALE, 1.0f);
    // Halfway through, the scale must lie strictly between 1.5 and 1.0; a jump to the end value
    // would fail here. The next step brings the total to 0.55 seconds, just past the end of the
    // zoom.
    _engine.StepSeconds(0.25);
    const float midway = item()->transform().localScale().x;
    EXPECT_LT(midway, 1.5f);
    EXPECT_GT(midway, 1.0f);
    _engine.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(item()->transform().localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(item()->transform().localScale().y, 1.0f);
}

TEST_F(BackgroundViewTest, ShakeJoltsSidewaysAndSettlesBackOnZero) {
    ASSERT_TRUE(LoadAndWait(1)) << Problems();
    Send(Mediators::BG_VIEW_SHAKE);
    // The largest distance over all frames is kept because the shake passes through zero and ends
    // there, so a single sample could miss it. The absolute value makes the direction irrelevant.
    float furthest = 0.0f;
    for (int frame = 0; frame < 12; ++frame) {  // 0.2 s: the four passes
        _engine.Step();
        furthest = std::max(furthest, std::abs(item()->transform().localPosition().x));
    }
    EXPECT_GT(furthest, 10.0f);
    _engine.StepSeconds(0.1);
    EXPECT_FLOAT_EQ(item()->transform().localPosition().x, 0.0f);
}

// Regression: zoom and shake used to reach for a backdrop that had just been destroyed, when the
// 1.5 zoom of a battle on a new backdrop arrived while that backdrop was still loading.
TEST_F(BackgroundViewTest, ZoomScrollAndShakeWithNoLiveBackdropAreIgnored) {
    ASSERT_TRUE(LoadAndWait(1)) << Problems();
    Load(3);  // the old backdrop is gone, the new one not yet here
    // This proves that the three notifications below really fall into the gap between the two
    // backdrops.
    ASSERT_EQ(item(), nullptr);
    Send(Mediators::BG_VIEW_SCALE, 1.5f);
    Send(Mediators::BG_VIEW_SHAKE);
    Send(Mediators::BG_VIEW_MVOE, 0.3f);
    ASSERT_TRUE(_engine.StepUntil([&] { return Heard(Commands::LOAD_SCENE_FINISH) == 2; }, 30)) << Problems();
    // The wait is longer than the half second a zoom takes, so an effect held back until the new
    // backdrop arrived would have had time to show.
    _engine.StepSeconds(0.6);

    EXPECT_FLOAT_EQ(item()->transform().localScale().x, 1.5f);
    EXPECT_FLOAT_EQ(item()->transform().localPosition().x, 0.0f);
    // The scroll of 0.3 was dropped and not saved up, so the new layers still stand at zero.
    for (const float x : LayerOffsets()) EXPECT_FLOAT_EQ(x, 0.0f);
    EXPECT_TRUE(_log.Texts(engine::log::Level::Error).empty()) << Problems();
}

// The body's type has to match exactly: the integer 1 is not converted to 1.0f, and the scale
// stays at 1.5.
TEST_F(BackgroundViewTest, AZoomWhoseBodyIsNotAFloatIsAnErrorAndChangesNothing) {
    ASSERT_TRUE(LoadAndWait(1)) << Problems();
    Send(Mediators::BG_VIEW_SCALE, 1);  // an int
    _engine.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(item()->transform().localScale().x, 1.5f);
    EXPECT_FALSE(_log.Texts(engine::log::Level::Error).empty());
}

// Chapter 4 leads to the backdrop "ui_bg_99", which has no item component. Loading must not be
// reported as finished, because nothing usable is on screen.
TEST_F(BackgroundViewTest, ABackdropWithoutItsItemIsDroppedAndLoadingStopsThere) {
    Load(4);
    _engine.Step(10);
    EXPECT_EQ(Heard(Commands::LOAD_SCENE_FINISH), 0);
    EXPECT_EQ(item(), nullptr);
    EXPECT_NE(Problems().find("ui_bg_99"), std::string::npos) << Problems();
    _engine.Step();
    EXPECT_TRUE(view().rootItem->childCount() == 0) << "the broken backdrop is not left on screen";

    // The log still holds the first attempt's errors, so only a growing count proves that the
    // second attempt reported its own.
    const std::size_t errors = _log.Texts(engine::log::Level::Error).size();
    Load(4);
    _engine.Step(10);
    EXPECT_EQ(Heard(Commands::LOAD_SCENE_FINISH), 0) << "a second try of the broken backdrop does not pretend";
    EXPECT_GT(_log.Texts(engine::log::Level::Error).size(), errors) << "and reports it again";

    // The failed attempts must leave nothing behind that blocks a later load.
    ASSERT_TRUE(LoadAndWait(1)) << "a good backdrop still loads afterwards: " << Problems();
}

// Every backdrop the shipped chapters name exists, has at least three scrolling layers, and each
// layer shows a picture that is shipped too.
TEST_F(BackgroundViewTest, EveryShippedBackdropHasThreeOrMoreLayersOfShippedPictures) {
    // The path is relative, so the test depends on the directory it is started from.
    std::ifstream file("assets/Project/GameJson/Chapter.json");
    ASSERT_TRUE(file.good());
    // A set is used because chapters can share a backdrop, and each one needs checking only once.
    std::set<int> ids;
    for (const auto& row : nlohmann::json::parse(file)) ids.insert(row.at("BgID").get<int>());
    ASSERT_FALSE(ids.empty());

    for (const int id : ids) {
        SCOPED_TRACE("backdrop " + std::to_string(id));
        // Two variables are needed because the callback may deliver null: done says that the
        // answer came, made says whether it was a backdrop.
        engine::GameObject* made = nullptr;
        bool done = false;
        _engine.engine().prefabs().Instantiate(BackgroundViewMediator::BackdropKeyOf(id), nullptr,
                                               [&](engine::GameObject* root) {
                                                   made = root;
                                                   done = true;
                                               });
        ASSERT_TRUE(_engine.StepUntil([&] { return done; }, 10));
        ASSERT_NE(made, nullptr) << Problems();
        auto* backdrop = made->GetComponent<UIBackgroundItem>();
        ASSERT_NE(backdrop, nullptr);
        EXPECT_GE(backdrop->widgets.size(), 3u);
        for (RawImageWidget* widget : backdrop->widgets) {
            ASSERT_NE(widget->rimgBg, nullptr);
            std::string bytes;
            std::string error;
            EXPECT_TRUE(_engine.engine().assets().ReadNow(widget->rimgBg->picture(), bytes, error)) << error;
            // A PNG file begins with one non-text byte followed by the letters "PNG", hence the
            // three characters from position 1.
            EXPECT_EQ(bytes.substr(1, 3), "PNG");
        }
        // Each backdrop is destroyed before the next is made, so they do not pile up in the
        // running engine.
        engine::GameObject::Destroy(*made);
    }
}

}  // namespace
}  // namespace flankfist::testing
