#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/PointerInjection.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "tests/engine/ui/UiTestWorld.h"

namespace engine {
namespace {

using uitest::UiTestWorld;

// A 400 x 400 viewport at (100, 500) with a vertical list 1000 high whose top starts at the
// viewport's top: 600 units are hidden below.
class ScrollRectTest : public ::testing::Test {
protected:
    ScrollRectTest()
        : viewport(ui.Box("Viewport", nullptr, 100, 500, 400, 400)),
          content(ui.Place("Content", &viewport.gameObject(), {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1000})),
          scroll(viewport.gameObject().AddComponent<ScrollRect>()) {
        viewport.gameObject().AddComponent<Image>();  // something for the pointer to hit
        viewport.gameObject().AddComponent<RectMask>();
        scroll.SetContent(&content);
        scroll.SetHorizontal(false);
        scroll.SetInertia(false);
    }

    float ContentY() const { return content.anchoredPosition().y; }
    // A drag inside the viewport by `dy` canvas units upwards (screen y goes down).
    void DragUp(float dy, int steps = 4) {
        ui.Frame([&](InputState& in) { InjectDrag(in, UiTestWorld::Screen(300, 600), UiTestWorld::Screen(300, 600 + dy), steps); });
    }

    UiTestWorld ui;
    RectTransform& viewport;
    RectTransform& content;
    ScrollRect& scroll;
};

TEST_F(ScrollRectTest, NormalisedPositionIsOneAtTheTopAndZeroAtTheBottom) {
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 1.0f);
    struct Case {
        float set;
        float contentY;
        float reads;
    };
    const Case cases[] = {{0.0f, 600, 0.0f}, {0.5f, 300, 0.5f}, {0.25f, 450, 0.25f},
                          {1.5f, 0, 1.0f},  // clamped
                          {-2.0f, 600, 0.0f}};
    for (const Case& c : cases) {
        scroll.SetVerticalNormalizedPosition(c.set);
        EXPECT_FLOAT_EQ(ContentY(), c.contentY) << c.set;
        EXPECT_NEAR(scroll.verticalNormalizedPosition(), c.reads, 1e-5f) << c.set;
    }
    scroll.SetMovementType(MovementType::Unrestricted);
    scroll.SetVerticalNormalizedPosition(1.5f);
    EXPECT_FLOAT_EQ(ContentY(), -300);
}

TEST_F(ScrollRectTest, DraggingMovesTheContentWithThePointerAndClampsAtTheEnds) {
    std::vector<Vec2> heard;
    scroll.onValueChanged.AddListener([&](Vec2 p) { heard.push_back(p); });
    DragUp(250);
    EXPECT_FLOAT_EQ(ContentY(), 250);
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 350.0f / 600.0f, 1e-5f);
    ASSERT_FALSE(heard.empty());
    EXPECT_NEAR(heard.back().y, 350.0f / 600.0f, 1e-5f);

    DragUp(900);  // more than is hidden: stops at the bottom
    EXPECT_FLOAT_EQ(ContentY(), 600);
    DragUp(-2000);  // and back past the top
    EXPECT_FLOAT_EQ(ContentY(), 0);

    // The horizontal axis is off: a sideways drag changes nothing.
    ui.Frame([](InputState& in) { InjectDrag(in, UiTestWorld::Screen(300, 600), UiTestWorld::Screen(450, 600), 3); });
    EXPECT_FLOAT_EQ(content.anchoredPosition().x, 0);
}

TEST_F(ScrollRectTest, ContentSmallerThanTheViewportStaysOnItsPivotSide) {
    content.SetSizeDelta({0, 200});
    DragUp(150);
    EXPECT_FLOAT_EQ(ContentY(), 0);
    DragUp(-150);
    EXPECT_FLOAT_EQ(ContentY(), 0);
}

TEST_F(ScrollRectTest, HorizontalPageScrollerMovesOnX) {
    // Three 400-wide pages side by side in the same viewport.
    content.SetAnchors({0, 0}, {0, 1});
    content.SetPivot({0, 0.5f});
    content.SetAnchoredPosition({0, 0});
    content.SetSizeDelta({1200, 0});
    scroll.SetHorizontal(true);
    scroll.SetVertical(false);
    EXPECT_FLOAT_EQ(scroll.horizontalNormalizedPosition(), 0.0f);
    scroll.SetHorizontalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(content.anchoredPosition().x, -400);
    ui.Frame([](InputState& in) { InjectDrag(in, UiTestWorld::Screen(400, 600), UiTestWorld::Screen(200, 600), 4); });
    EXPECT_FLOAT_EQ(content.anchoredPosition().x, -600);
    EXPECT_NEAR(scroll.horizontalNormalizedPosition(), 0.75f, 1e-5f);
}

TEST_F(ScrollRectTest, ALinkedScrollbarShowsThePositionAndMovesTheContent) {
    RectTransform& track = ui.Box("Track", nullptr, 520, 500, 20, 400);
    RectTransform& handle = ui.Place("Handle", &track.gameObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
    handle.gameObject().AddComponent<Image>();
    auto& bar = track.gameObject().AddComponent<Scrollbar>();
    bar.SetDirection(ScrollbarDirection::BottomToTop);
    bar.SetHandleRect(&handle);
    scroll.SetVerticalScrollbar(&bar);
    EXPECT_FLOAT_EQ(bar.size(), 0.4f);
    EXPECT_FLOAT_EQ(bar.value(), 1.0f);
    EXPECT_EQ(ui.Bounds(handle.gameObject()), (Rect{520, 740, 20, 160}));  // 0.4 of the track, at its top

    bar.SetValue(0.25f);
    EXPECT_FLOAT_EQ(ContentY(), 450);
    DragUp(150);
    EXPECT_FLOAT_EQ(ContentY(), 600);
    EXPECT_FLOAT_EQ(bar.value(), 0.0f);

    // Once the scroll area is disabled the scrollbar no longer moves it.
    scroll.SetEnabled(false);
    bar.SetValue(1.0f);
    EXPECT_FLOAT_EQ(ContentY(), 600);
}

TEST_F(ScrollRectTest, AScrollbarOutlivingItsScrollAreaNoLongerCallsIt) {
    auto& bar = ui.Box("Bar", nullptr, 0, 0, 20, 400).gameObject().AddComponent<Scrollbar>();
    scroll.SetVerticalScrollbar(&bar);
    EXPECT_EQ(bar.onValueChanged.listenerCount(), 1u);
    GameObject::Destroy(viewport.gameObject());
    ui.Frame();
    EXPECT_EQ(bar.onValueChanged.listenerCount(), 0u);
    bar.SetValue(0.3f);  // nothing left to move
}

TEST_F(ScrollRectTest, InertiaKeepsTheContentGlidingAfterARelease) {
    scroll.SetInertia(true);
    // A quick flick: 40 units a frame for five frames, then a release.
    ui.Frame([](InputState& in) { in.PointerPress(UiTestWorld::Screen(300, 600)); });
    for (int i = 1; i <= 5; ++i) {
        ui.Frame([i](InputState& in) { in.PointerMove(UiTestWorld::Screen(300, 600 + 40.0f * i)); });
    }
    ui.Frame([](InputState& in) { in.PointerRelease(UiTestWorld::Screen(300, 800)); });
    const float released = ContentY();
    EXPECT_GT(scroll.velocity().y, 0.0f);
    ui.Frame();
    const float afterOne = ContentY();
    ui.Frame();
    const float afterTwo = ContentY();
    EXPECT_GT(afterOne, released);
    EXPECT_GT(afterTwo, afterOne);
    EXPECT_LT(afterTwo - afterOne, afterOne - released);  // slowing down

    // A tap stops it.
    ui.Frame([](InputState& in) { in.PointerPress(UiTestWorld::Screen(300, 600)); });
    const float held = ContentY();
    ui.Frame();
    EXPECT_FLOAT_EQ(ContentY(), held);
    ui.Frame([](InputState& in) { in.PointerRelease(UiTestWorld::Screen(300, 600)); });

    // It never glides past the end.
    for (int i = 0; i < 600; ++i) {
        ui.Frame();
    }
    EXPECT_LE(ContentY(), 600.0f);
}

TEST_F(ScrollRectTest, ScrollbarDragAndTrackPress) {
    RectTransform& track = ui.Box("Track", nullptr, 100, 100, 400, 20);
    RectTransform& handle = ui.Place("Handle", &track.gameObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
    handle.gameObject().AddComponent<Image>();
    track.gameObject().AddComponent<Image>();
    auto& bar = track.gameObject().AddComponent<Scrollbar>();
    bar.SetSize(0.25f);
    bar.SetHandleRect(&handle);
    EXPECT_EQ(ui.Bounds(handle.gameObject()), (Rect{100, 100, 100, 20}));

    // Grab the handle 20 units right of its middle and drag it 150 along: 150 / 300 of the way.
    ui.Frame([](InputState& in) { InjectDrag(in, UiTestWorld::Screen(170, 110), UiTestWorld::Screen(320, 110), 3); });
    EXPECT_FLOAT_EQ(bar.value(), 0.5f);
    // A press on the track past the handle brings the handle's middle there.
    ui.Frame([](InputState& in) { InjectTap(in, UiTestWorld::Screen(450, 110)); });
    EXPECT_NEAR(bar.value(), (350.0f - 50.0f) / 300.0f, 1e-5f);
    ui.Frame([](InputState& in) { InjectTap(in, UiTestWorld::Screen(490, 110)); });
    EXPECT_FLOAT_EQ(bar.value(), 1.0f);
}

// The wheel over the list (a notch of 100 units here) moves it within its ends, and over nothing
// that scrolls, or on a list that only scrolls sideways, it does nothing.
TEST_F(ScrollRectTest, TheWheelScrollsWhatIsUnderThePointerWithinItsEnds) {
    struct Turn {
        float x;
        float y;
        float notches;
        float contentY;
    };
    const Turn turns[] = {
        {300, 600, -1, 100},  // towards the player: further down the list
        {300, 600, -2.5f, 350},
        {300, 600, 1, 250},  // away: back up
        {300, 600, -9, 600},  // past the bottom: stops there
        {300, 600, 20, 0},  // and at the top
        {700, 600, -3, 0},  // beside the list
    };
    for (const Turn& t : turns) {
        ui.Frame([&](InputState& in) { in.PointerWheel(UiTestWorld::Screen(t.x, t.y), t.notches); });
        EXPECT_FLOAT_EQ(ContentY(), t.contentY) << t.notches << " at " << t.x;
    }
    scroll.SetScrollSensitivity(40);
    ui.Frame([](InputState& in) { in.PointerWheel(UiTestWorld::Screen(300, 600), -2); });
    EXPECT_FLOAT_EQ(ContentY(), 80);

    scroll.SetVertical(false);
    scroll.SetHorizontal(true);
    ui.Frame([](InputState& in) { in.PointerWheel(UiTestWorld::Screen(300, 600), -2); });
    EXPECT_EQ(content.anchoredPosition(), (Vec2{0, 80})) << "a sideways list leaves the wheel alone";
}

// A turn of the wheel during a drag leaves the drag where the pointer put it.
TEST_F(ScrollRectTest, TheWheelDuringADragChangesNothing) {
    ui.Frame([](InputState& in) {
        in.PointerPress(UiTestWorld::Screen(300, 600));
        in.PointerMove(UiTestWorld::Screen(300, 700));
        in.PointerWheel(UiTestWorld::Screen(300, 700), -3);
        in.PointerMove(UiTestWorld::Screen(300, 800));
        in.PointerRelease(UiTestWorld::Screen(300, 800));
    });
    EXPECT_FLOAT_EQ(ContentY(), 200);
}

// Rows of 100 units from the content's top: the least scroll shows a row, and one taller than
// the viewport shows its top.
TEST_F(ScrollRectTest, ScrollIntoViewMovesTheLeastThatShowsTheItem) {
    struct Row {
        float top;  // below the content's top
        float height;
        float contentY;  // afterwards
        bool moved;
    };
    const Row rows[] = {
        {100, 100, 0, false},  // already shown
        {650, 100, 350, true},  // below: its bottom comes to the viewport's bottom
        {380, 100, 350, false},  // shown now
        {200, 100, 200, true},  // above: its top comes to the viewport's top
        {300, 700, 300, true},  // taller than the view: its top
        {950, 100, 600, true},  // the last one: the list's end
    };
    for (const Row& r : rows) {
        RectTransform& item = ui.Place("row", &content.gameObject(), {0, 1}, {1, 1}, {0.5f, 1}, {0, -r.top}, {0, r.height});
        EXPECT_EQ(scroll.ScrollIntoView(item), r.moved) << r.top;
        EXPECT_FLOAT_EQ(ContentY(), r.contentY) << r.top;
        GameObject::Destroy(item.gameObject());
    }
}

}  // namespace
}  // namespace engine
