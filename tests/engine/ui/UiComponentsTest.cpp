/*
 * Checks that prefabs written as JSON become working UI. One test parses SCREEN, instantiates it
 * under the test world's canvas and compares layout, clicks and scrolling with numbers worked out
 * by hand. Another looks up UI types in the registry of a newly built Engine, and the last feeds
 * in bad values and reads the errors that Parse collects. A bare ComponentRegistry has to go
 * through RegisterUiComponents before Parse is given it, or the UI types in the text would be
 * unknown.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Prefab.h"
#include "engine/backend/headless/FixedClock.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerInjection.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "tests/engine/ui/UiTestWorld.h"

namespace engine {
namespace {

using uitest::UiTestWorld;

// Every parse error becomes a test failure of its own, so a broken prefab shows all its messages
// in one run. ADD_FAILURE doesn't stop the test and the result may be null, so the caller has to
// check it before use.
std::unique_ptr<const Prefab> ParseOrFail(const ComponentRegistry& registry, const std::string& text) {
    std::vector<std::string> errors;
    auto prefab = Prefab::Parse(text, "test.prefab", registry, errors);
    for (const std::string& e : errors) {
        ADD_FAILURE() << e;
    }
    return prefab;
}

// A small screen: a stretched panel with a title, a button with its caption, a slider and a
// scrolling list, written as a designer would.
const char* const SCREEN = R"({
  "name": "Screen",
  "components": [{"type": "RectTransform", "stretch": true}, {"type": "CanvasGroup", "alpha": 0.5}],
  "children": [
    {"name": "Title", "components": [
      {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 100]},
      {"type": "Text", "text": "<color=yellow>Level 1</color>", "fontSize": 60, "alignment": "UpperCenter"}]},
    {"name": "Start", "components": [
      {"type": "RectTransform", "anchoredPosition": [0, -200], "sizeDelta": [300, 120]},
      {"type": "Image", "color": "#3366CC", "grey": false},
      {"type": "Button", "targetGraphic": "Start", "pressedColor": [0.5, 0.5, 0.5, 1]}],
     "children": [{"name": "Caption", "components": [
       {"type": "RectTransform", "stretch": true}, {"type": "Text", "text": "START"}]}]},
    {"name": "Volume", "components": [
      {"type": "RectTransform", "anchoredPosition": [0, 200], "sizeDelta": [400, 40]},
      {"type": "Image"},
      {"type": "Slider", "minValue": 0, "maxValue": 10, "wholeNumbers": true, "value": 4, "fillRect": "Volume/Fill"}],
     "children": [{"name": "Fill", "components": [{"type": "RectTransform", "stretch": true}, {"type": "Image"}]}]},
    {"name": "List", "components": [
      {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "sizeDelta": [0, 400]},
      {"type": "RectMask"},
      {"type": "ScrollRect", "content": "List/Content", "horizontal": false, "movementType": "Clamped", "inertia": false}],
     "children": [{"name": "Content", "components": [
       {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 0]},
       {"type": "VerticalLayoutGroup", "padding": [0, 0, 10, 10], "spacing": 5, "childAlignment": "UpperCenter"},
       {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}],
      "children": [
        {"name": "Row1", "components": [{"type": "RectTransform", "sizeDelta": [500, 300]}, {"type": "RawImage", "uvRect": [0.5, 0, 2, 1]}]},
        {"name": "Row2", "components": [{"type": "RectTransform", "sizeDelta": [500, 300]}, {"type": "Image"}]}]}]}
  ]
})";

TEST(UiComponents, APrefabScreenBuildsAndWorks) {
    ComponentRegistry registry;
    RegisterUiComponents(registry);
    auto prefab = ParseOrFail(registry, SCREEN);
    ASSERT_NE(prefab, nullptr);

    UiTestWorld ui;
    // The canvas object is the parent, so the stretched root takes its full 1080 x 1920.
    GameObject* screen = Instantiate(*prefab, &ui.canvasObject);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(ui.Bounds(*screen), (Rect{0, 0, 1080, 1920}));
    EXPECT_EQ(ui.Bounds(*screen->FindChild("Title")), (Rect{0, 1820, 1080, 100}));
    EXPECT_EQ(screen->FindChild("Title")->GetComponent<Text>()->plainText(), "Level 1");
    // With no anchors given it is placed from the middle of the screen: 540 - 300 / 2 = 390
    // across, and 960 - 200 - 120 / 2 = 700 up.
    EXPECT_EQ(ui.Bounds(*screen->FindChild("Start")), (Rect{390, 700, 300, 120}));

    Button* start = screen->FindChild("Start")->GetComponent<Button>();
    ASSERT_NE(start, nullptr);
    // The prefab names the target by path, here the button's own object; asking for a Graphic
    // finds its Image.
    EXPECT_EQ(start->targetGraphic(), screen->FindChild("Start")->GetComponent<Graphic>());
    EXPECT_EQ(start->colors().pressed, (Color{0.5f, 0.5f, 0.5f, 1}));
    int clicks = 0;
    start->onClick.AddListener([&] { ++clicks; });
    // The tap lands on the caption, a child with its own Text, and the click has to reach the
    // Button on the parent.
    ui.Frame([&](InputState& in) { EXPECT_TRUE(InjectTapOn(in, *screen->FindChild("Start/Caption"))); });
    EXPECT_EQ(clicks, 1);

    Slider* volume = screen->FindChild("Volume")->GetComponent<Slider>();
    ASSERT_NE(volume, nullptr);
    EXPECT_FLOAT_EQ(volume->value(), 4.0f);
    // A value of 4 out of 10 fills 160 of the 400 units, from the left edge at 540 - 200 = 340.
    EXPECT_EQ(ui.Bounds(*screen->FindChild("Volume/Fill")), (Rect{340, 1140, 160, 40}));

    // 10 + 300 + 5 + 300 + 10 high, hung from the list's top; the list scrolls the 225 hidden.
    EXPECT_EQ(ui.Bounds(*screen->FindChild("List/Content")), (Rect{0, 400 - 625, 1080, 625}));
    // Rows stack from the top, so the last one ends above the content's lower edge by the 10 units
    // of bottom padding. Its 500 units are centred in 1080, hence 290.
    EXPECT_EQ(ui.Bounds(*screen->FindChild("List/Content/Row2")), (Rect{290, 400 - 625 + 10, 500, 300}));
    ScrollRect* list = screen->FindChild("List")->GetComponent<ScrollRect>();
    ASSERT_NE(list, nullptr);
    list->SetVerticalNormalizedPosition(0.0f);
    // Position 0 is the bottom: the content moves up by all the hidden units, 625 - 400 = 225.
    EXPECT_FLOAT_EQ(screen->FindChild("List/Content")->GetComponent<RectTransform>()->anchoredPosition().y, 225);
    EXPECT_EQ(screen->FindChild("List/Content/Row1")->GetComponent<RawImage>()->uvRect(), (Rect{0.5f, 0, 2, 1}));
}

class NoEvents : public IEventSource {
public:
    // Leaves the input state alone. The Engine needs an event source to be built, and no frame is
    // run on it here.
    void Poll(InputState&, AppSignals&) override {}
};

TEST(UiComponents, EveryEngineOffersThemToPrefabs) {
    FixedClock clock(1.0f / 60.0f);
    NoEvents events;
    Engine engine(clock, events);
    for (const char* type : {"RectTransform", "Canvas", "Image", "Text", "Button", "ScrollRect", "EventSystem"}) {
        EXPECT_NE(engine.components().Find(type), nullptr) << type;
    }
}

TEST(UiComponents, BadValuesAreReportedWhenThePrefabLoads) {
    ComponentRegistry registry;
    RegisterUiComponents(registry);
    std::vector<std::string> errors;
    auto prefab = Prefab::Parse(R"({"name": "Bad", "components": [
        {"type": "Text", "alignment": "Sideways"},
        {"type": "HorizontalLayoutGroup", "padding": [1, 2, 3]},
        {"type": "RawImage", "uvRect": "all"}]})",
                                "bad.prefab", registry, errors);
    // All three mistakes are reported, in component order, rather than the first alone, and no
    // prefab comes back.
    EXPECT_EQ(prefab, nullptr);
    // Fatal on a mismatch, because the lines below index the errors.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("alignment"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("[left, right, top, bottom]"), std::string::npos) << errors[1];
    EXPECT_NE(errors[2].find("[x, y, width, height]"), std::string::npos) << errors[2];
}

}  // namespace
}  // namespace engine
