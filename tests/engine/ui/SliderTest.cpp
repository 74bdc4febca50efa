/*
 * Drives a slider through simulated pointer input and checks its value, the rectangles of its fill
 * and handle, and the values its listener hears. The fixture builds a fresh slider for each test
 * and appends every notified value to `heard`. Input is given in canvas units through At() and
 * injected inside a frame, so the checks come after that frame has run.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/PointerInjection.h"
#include "engine/ui/Slider.h"
#include "tests/engine/ui/UiTestWorld.h"

namespace engine {
namespace {

using uitest::UiTestWorld;

// A slider 1000 wide at x 40..1040, y 100..140, with a fill and a 40-wide handle.
class SliderTest : public ::testing::Test {
protected:
    // The initialisers run in declaration order, so `ui` must stay declared before the rectangles,
    // and `handleArea` before the handle that is parented to it.
    SliderTest()
        : body(ui.Box("Slider", nullptr, 40, 100, 1000, 40)),
          fill(ui.Place("Fill", &body.gameObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {})),
          handleArea(ui.Place("HandleArea", &body.gameObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {})),
          handle(ui.Place("Handle", &handleArea.gameObject(), {0, 0}, {0, 1}, {0.5f, 0.5f}, {}, {40, 0})),
          slider(body.gameObject().AddComponent<Slider>()) {
        body.gameObject().AddComponent<Image>();
        // The fill takes no pointer hits, so a press over it is left to the graphics beneath.
        fill.gameObject().AddComponent<Image>().SetRaycastTarget(false);
        handle.gameObject().AddComponent<Image>();
        slider.SetFillRect(&fill);
        slider.SetHandleRect(&handle);
        slider.onValueChanged.AddListener([this](float v) { heard.push_back(v); });
    }

    static Vec2 At(float canvasX) { return UiTestWorld::Screen(canvasX, 120); }

    UiTestWorld ui;
    RectTransform& body;
    RectTransform& fill;
    RectTransform& handleArea;
    RectTransform& handle;
    Slider& slider;
    std::vector<float> heard;
};

TEST_F(SliderTest, PressAndDragSetTheValueFromThePointer) {
    ui.Frame([](InputState& in) { in.PointerPress(At(290)); });  // a quarter along
    EXPECT_FLOAT_EQ(slider.value(), 0.25f);
    EXPECT_EQ(ui.Bounds(fill.gameObject()), (Rect{40, 100, 250, 40}));
    // The handle's middle sits at the pressed point: 290 less half of its 40 units is 270.
    EXPECT_EQ(ui.Bounds(handle.gameObject()), (Rect{270, 100, 40, 40}));

    // It follows from the first movement, however small.
    ui.Frame([](InputState& in) { in.PointerMove(At(292)); });
    EXPECT_FLOAT_EQ(slider.value(), 0.252f);
    ui.Frame([](InputState& in) { in.PointerMove(At(790)); });
    ui.Frame([](InputState& in) { in.PointerMove(At(5000)); });  // past the end
    ui.Frame([](InputState& in) { in.PointerRelease(At(5000)); });
    EXPECT_FLOAT_EQ(slider.value(), 1.0f);
    // One entry for each change of value; the release at the same spot adds none.
    EXPECT_EQ(heard, (std::vector<float>{0.25f, 0.252f, 0.75f, 1.0f}));
}

TEST_F(SliderTest, GrabbingTheHandleKeepsItWhereItWasHeld) {
    slider.SetValue(0.5f);  // handle over 520..560
    heard.clear();
    ui.Frame([](InputState& in) { in.PointerPress(At(550)); });  // 10 right of its middle
    EXPECT_FLOAT_EQ(slider.value(), 0.5f);
    EXPECT_TRUE(heard.empty());
    ui.Frame([](InputState& in) { in.PointerMove(At(650)); });
    // The grip 10 units off the middle is kept: the middle goes to 640, and (640 - 40) / 1000 is
    // 0.6.
    EXPECT_FLOAT_EQ(slider.value(), 0.6f);
}

TEST_F(SliderTest, RangesWholeNumbersAndDirection) {
    slider.SetMaxValue(10);
    slider.SetWholeNumbers(true);
    ui.Frame([](InputState& in) { InjectTap(in, At(40 + 760)); });
    // 760 / 1000 of the range 0 to 10 is 7.6, which rounds to 8.
    EXPECT_FLOAT_EQ(slider.value(), 8.0f);
    slider.SetValue(42);
    EXPECT_FLOAT_EQ(slider.value(), 10.0f);
    EXPECT_FLOAT_EQ(slider.normalizedValue(), 1.0f);

    slider.SetDirection(SliderDirection::RightToLeft);
    ui.Frame([](InputState& in) { InjectTap(in, At(40 + 250)); });
    EXPECT_FLOAT_EQ(slider.value(), 8.0f);  // 7.5 rounded
    EXPECT_EQ(ui.Bounds(fill.gameObject()), (Rect{40 + 200, 100, 800, 40}));  // fills from the right

    slider.SetValueWithoutNotify(3);
    // The silent set leaves the last heard value at the 8 from the tap.
    EXPECT_FLOAT_EQ(heard.back(), 8.0f);
}

TEST_F(SliderTest, ASliderThatIsNotInteractableIgnoresThePointer) {
    slider.SetInteractable(false);
    ui.Frame([](InputState& in) { InjectDrag(in, At(290), At(700), 3); });
    EXPECT_FLOAT_EQ(slider.value(), 0.0f);
    EXPECT_TRUE(heard.empty());
}

TEST_F(SliderTest, PartsDestroyedBeforeTheSliderAreLetGo) {
    GameObject::Destroy(fill.gameObject());
    GameObject::Destroy(handleArea.gameObject());
    ui.Frame();  // freed at the end of this frame
    EXPECT_EQ(slider.fillRect(), nullptr);
    EXPECT_EQ(slider.handleRect(), nullptr);
    slider.SetValue(0.5f);
    // (900 - 40) / 1000 gives 0.86; with no handle there is no grip offset to keep.
    ui.Frame([](InputState& in) { InjectDrag(in, At(100), At(900), 2); });
    EXPECT_FLOAT_EQ(slider.value(), 0.86f);  // measured against the slider's own rectangle now
}

}  // namespace
}  // namespace engine
