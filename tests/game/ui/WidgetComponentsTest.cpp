/*
 * Checks the game's small widgets: a button with several pictures, an invisible tap area, a
 * handler that forwards pointer events, a two-state button and a sliding toggle. The first three
 * are made from JSON prefabs, so their part lists are resolved by the component registry as in a
 * real screen, and taps are injected into a UI frame. The last two are put together in code. The
 * toggle's fixture also ticks a tween manager, because its slider moves over several frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Prefab.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerInjection.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "game/ui/widgets/ButtonWarp.h"
#include "game/ui/widgets/EmptyImage.h"
#include "game/ui/widgets/SliderButton.h"
#include "game/ui/widgets/UIButtonWithMultiple.h"
#include "game/ui/widgets/UIEventHandlerWithMultiple.h"
#include "game/ui/widgets/WidgetComponents.h"
#include "tests/engine/ui/UiTestWorld.h"

namespace flankfist {
namespace {

using engine::uitest::UiTestWorld;

// The widgets' prefab entries resolve their parts; lists of parts keep their order.
constexpr const char* MULTI_BUTTON = R"({
  "name": "Tab",
  "components": [
    {"type": "RectTransform", "sizeDelta": [300, 120]},
    {"type": "EmptyImage"},
    {"type": "Button"},
    {"type": "UIButtonWithMultiple", "btnClick": "", "initIndex": 1,
     "imgContents": ["Off", "On", "Locked"], "txtContents": ["Caption"]}
  ],
  "children": [
    {"name": "Off", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
    {"name": "On", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
    {"name": "Locked", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
    {"name": "Caption", "components": [{"type": "RectTransform"}, {"type": "Text", "text": "GO"}]}
  ]
})";

class WidgetPrefab : public testing::Test {
protected:
    // Both sets of components must be registered before a prefab is parsed, as the entries mix
    // engine types such as Button with the game's own.
    WidgetPrefab() {
        engine::RegisterUiComponents(registry);
        RegisterWidgetComponents(registry);
    }

    // Gives null when the text does not parse or an instance cannot be made, so callers assert on
    // the result. The parsed prefab is kept in the fixture, and a second call replaces it.
    engine::GameObject* Make(const std::string& json) {
        std::vector<std::string> errors;
        prefab = engine::Prefab::Parse(json, "test.prefab", registry, errors);
        EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
        return prefab ? engine::Instantiate(*prefab, &ui.canvasObject) : nullptr;
    }

    // Declared first: handlers write to it until the world is gone (the event system lets go of
    // what the pointer is over when the world takes it down).
    std::vector<std::string> handlerLog;
    UiTestWorld ui;
    engine::ComponentRegistry registry;
    std::unique_ptr<const engine::Prefab> prefab;
};

TEST_F(WidgetPrefab, MultipleButtonShowsOneImageAndIgnoresTheCurrentIndex) {
    engine::GameObject* tab = Make(MULTI_BUTTON);
    ASSERT_NE(tab, nullptr);
    auto* button = tab->GetComponent<UIButtonWithMultiple>();
    ASSERT_NE(button, nullptr);
    ASSERT_EQ(button->imgContents.size(), 3u);
    ASSERT_EQ(button->txtContents.size(), 1u);
    const auto shown = [&] {
        std::vector<bool> active;
        for (engine::Image* image : button->imgContents) {
            active.push_back(image->gameObject().activeSelf());
        }
        return active;
    };
    // initIndex is 1, so only the second picture, On, is active from the start.
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));

    // Index 1 is already current, so the call changes nothing.
    button->SetEnable(1);
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));
    button->SetEnable(2);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(button->currentIndex(), 2);
    button->SetEnable(5);  // not an image: logged, nothing changes
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
}

TEST_F(WidgetPrefab, AListNamingAPartWithoutTheComponentFailsThePrefab) {
    std::string json = MULTI_BUTTON;
    // The text replaced, including its quotes and bracket, is 9 characters long. The bracket makes
    // it match the end of imgContents and not the child's name. Caption has a Text but no Image,
    // so the list now names a part of the wrong kind.
    json.replace(json.find("\"Locked\"]"), 9, "\"Caption\"]");
    std::vector<std::string> errors;
    prefab = engine::Prefab::Parse(json, "test.prefab", registry, errors);
    ASSERT_NE(prefab, nullptr) << "parts are resolved when an instance is made";
    // One part that cannot be resolved fails the whole instance; no half-wired button is handed
    // out.
    EXPECT_EQ(engine::Instantiate(*prefab, &ui.canvasObject), nullptr);
}

TEST_F(WidgetPrefab, AnEmptyImageTakesTapsWithoutDrawing) {
    engine::GameObject* tab = Make(MULTI_BUTTON);
    ASSERT_NE(tab, nullptr);
    int clicks = 0;
    tab->GetComponent<engine::Button>()->onClick.AddListener([&] { ++clicks; });
    // A first frame lets the new objects settle on the canvas before the tap looks for them. The
    // tap itself is fed into a single frame and must count as one click.
    ui.Frame();
    ui.Frame([&](engine::InputState& in) { EXPECT_TRUE(engine::InjectTapOn(in, *tab)); });
    EXPECT_EQ(clicks, 1);
}

// A touch pad in the middle of the screen, its glow picture on top of it.
constexpr const char* PAD = R"({
  "name": "Pad",
  "components": [
    {"type": "RectTransform", "sizeDelta": [300, 300]},
    {"type": "EmptyImage"},
    {"type": "UIEventHandlerWithMultiple", "imgContents": ["Glow"], "txtContents": []}
  ],
  "children": [{"name": "Glow", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]
})";

TEST_F(WidgetPrefab, EventHandlerForwardsATapToTheCallbacksThatAreSet) {
    engine::GameObject* pad = Make(PAD);
    ASSERT_NE(pad, nullptr);
    auto* handler = pad->GetComponent<UIEventHandlerWithMultiple>();
    ASSERT_NE(handler, nullptr);
    ASSERT_EQ(handler->imgContents.size(), 1u);
    std::vector<std::string> heard;
    handler->ActionPointerDown = [&](engine::PointerEventData&) { heard.push_back("down"); };
    handler->ActionPointerClick = [&](engine::PointerEventData&) { heard.push_back("click"); };
    // ActionPointerUp and the drag callbacks stay unset: those events are ignored.
    ui.Frame();
    ui.Frame([&](engine::InputState& in) { EXPECT_TRUE(engine::InjectTapOn(in, *pad)); });
    // One injected tap gives both events, the press ahead of the click, and the release between
    // them passes without a callback.
    EXPECT_EQ(heard, (std::vector<std::string>{"down", "click"}));
}

TEST_F(WidgetPrefab, EventHandlerForwardsThePointerComingOverAndLeaving) {
    engine::GameObject* pad = Make(PAD);
    ASSERT_NE(pad, nullptr);
    auto* handler = pad->GetComponent<UIEventHandlerWithMultiple>();
    ASSERT_NE(handler, nullptr);
    // Builds a callback that logs its label and the object under the pointer at that moment. The
    // label is captured by value because the callback outlives this call.
    const auto note = [this](const std::string& what) {
        return [this, what](engine::PointerEventData& data) {
            const engine::GameObject* over = data.pointerCurrentRaycast;
            handlerLog.push_back(what + " over " + (over != nullptr ? over->name() : "nothing"));
        };
    };
    handler->ActionPointerEnter = note("enter");
    handler->ActionPointerExit = note("exit");
    handler->ActionPointerDown = note("down");
    ui.Frame();
    // The glow on top is the pad's own: over it the pointer is over the pad.
    ui.Frame([&](engine::InputState& in) { EXPECT_TRUE(engine::InjectTapOn(in, *pad)); });
    // The pad is 300 wide in the middle of a 1080 wide screen, from x = 390 to 690, so a tap at x
    // = 1000 is off it. Nothing else lies there, so the exit reports no object.
    ui.Frame([](engine::InputState& in) { engine::InjectTap(in, UiTestWorld::Screen(1000, 100)); });
    EXPECT_EQ(handlerLog, (std::vector<std::string>{"enter over Glow", "down over Glow", "exit over nothing"}));

    handlerLog.clear();
    handler->ActionPointerEnter = nullptr;  // unset: the pointer coming over is ignored
    // The pointer was last off the pad, so this tap does bring it over again; with the callback
    // unset only the press is logged.
    ui.Frame([&](engine::InputState& in) { EXPECT_TRUE(engine::InjectTapOn(in, *pad)); });
    EXPECT_EQ(handlerLog, (std::vector<std::string>{"down over Glow"}));
}

TEST(ButtonWarp, EnableSwapsTheStatePictures) {
    engine::World world;
    engine::GameObject& root = engine::GameObject::Create("Buy");
    auto& warp = root.AddComponent<ButtonWarp>();
    warp.imgEnable = &engine::GameObject::Create("On", &root).AddComponent<engine::Image>();
    warp.imgDisable = &engine::GameObject::Create("Off", &root).AddComponent<engine::Image>();
    // Starting and ending with false covers a first call that disables as well as a switch in each
    // direction.
    for (const bool enable : {false, true, false}) {
        warp.SetEnable(enable);
        EXPECT_EQ(warp.imgEnable->gameObject().activeSelf(), enable);
        EXPECT_EQ(warp.imgDisable->gameObject().activeSelf(), !enable);
    }
    ButtonWarp bare;  // parts not set: nothing to switch, nothing breaks
    bare.SetEnable(true);
}

class SliderButtonTest : public testing::Test {
protected:
    SliderButtonTest() {
        auto& object = engine::GameObject::Create("Music", &ui.canvasObject);
        object.AddComponent<engine::RectTransform>();
        toggle = &object.AddComponent<SliderButton>();
        // Slider and toggle share one object, while the caption is a child; the toggle finds them
        // through these fields, which a prefab would otherwise fill.
        toggle->sliderArea = &object.AddComponent<engine::Slider>();
        toggle->txtContent = &engine::GameObject::Create("Caption", &object).AddComponent<engine::Text>();
        toggle->openContent = "ON";
        toggle->offContent = "OFF";
    }

    // The UI frame moves the world's clock on and the tweens are then ticked by hand with both
    // times, so a tween can follow either the game's time or real time.
    void Frame() {
        ui.Frame();
        tweens.Tick(ui.world.time().deltaTime, ui.world.time().unscaledDeltaTime);
    }

    UiTestWorld ui;
    engine::TweenManager tweens;
    SliderButton* toggle = nullptr;
};

TEST_F(SliderButtonTest, SetStateJumpsAndCaptions) {
    // The form with one argument puts the slider at its end at once, so no frame is needed before
    // the checks.
    toggle->SetState(true);
    EXPECT_TRUE(toggle->isOn());
    EXPECT_FLOAT_EQ(toggle->sliderArea->value(), 1.0f);
    EXPECT_EQ(toggle->txtContent->text(), "ON");
    toggle->SetState(false);
    EXPECT_FLOAT_EQ(toggle->sliderArea->value(), 0.0f);
    EXPECT_EQ(toggle->txtContent->text(), "OFF");
}

TEST_F(SliderButtonTest, AnimatedStateSlidesInRealTimeEvenWhenTheGameIsPaused) {
    // With a time scale of 0 the scaled frame time is 0, so only a tween that runs on unscaled
    // time can move the slider.
    ui.world.time().timeScale = 0.0f;
    toggle->SetState(true, false);  // isAnim is not consulted: it still slides
    EXPECT_TRUE(toggle->isOn());
    // State and caption change within the call; only the slider takes time to catch up.
    EXPECT_EQ(toggle->txtContent->text(), "ON");
    Frame();
    Frame();
    // Two frames must leave the slider part of the way, which tells a slide from a jump. Ten more
    // are enough for it to arrive at 1.
    const float midway = toggle->sliderArea->value();
    EXPECT_GT(midway, 0.0f);
    EXPECT_LT(midway, 1.0f);
    for (int i = 0; i < 10; ++i) {
        Frame();
    }
    EXPECT_FLOAT_EQ(toggle->sliderArea->value(), 1.0f);
}

}  // namespace
}  // namespace flankfist
