/*
 * Exercises keyboard-style focus over a built UI scene: which elements can take the focus, in what
 * order, and what a press or a nudge then does. The fixture owns the scene and one navigator;
 * tests alter the scene, drive the navigator and compare names, values or bounds. The navigator is
 * never told of a change, so each call has to work from the scene as it stands. Expectations
 * within a test build on the focus left by earlier calls, so the order of the calls matters.
 */
#include "engine/ui/FocusNavigator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "tests/engine/ui/UiTestWorld.h"

namespace engine {
namespace {

using uitest::UiTestWorld;

// A screen of three buttons declared out of tree order (focus order 2, 1, 3) and a covering
// layer canvas above it that holds nothing focusable until a test adds to it.
class FocusNavigatorTest : public ::testing::Test {
protected:
    FocusNavigatorTest() {
        // The index is not the focus order: buttons[0] is b2, buttons[1] is b1 and buttons[2] is
        // b3.
        for (int order : {2, 1, 3}) buttons.push_back(&MakeButton("b" + std::to_string(order), nullptr, order));
        for (Button* b : buttons) b->onClick.AddListener([this, b] { pressed.push_back(b->gameObject().name()); });
        GameObject& layer = ui.Place("Overlay", nullptr, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}).gameObject();
        auto& canvas = layer.AddComponent<Canvas>();
        canvas.SetOverrideSorting(true);
        canvas.SetSortingOrder(100);
        overlay = &layer;
    }

    // A `y` of 0 means "next free slot": nextY rises by 200 first, so the fixture's three buttons
    // sit at 300, 500 and 700 and, being 150 high, never overlap. An explicit `y` leaves nextY
    // alone.
    Button& MakeButton(const std::string& name, GameObject* parent, int order, float y = 0.0f) {
        GameObject& object = ui.Box(name, parent, 100, y != 0.0f ? y : (nextY += 200.0f), 400, 150).gameObject();
        object.AddComponent<Image>();
        auto& button = object.AddComponent<Button>();
        button.SetFocusOrder(order);
        return button;
    }

    std::string Focused() const { return nav.focused() != nullptr ? nav.focused()->gameObject().name() : "none"; }

    // Declared first and so destroyed last: the raw pointers below and the focus held by `nav`
    // refer to objects in this world.
    UiTestWorld ui;
    float nextY = 100.0f;
    std::vector<Button*> buttons;
    std::vector<std::string> pressed;
    GameObject* overlay = nullptr;
    FocusNavigator nav;
};

TEST_F(FocusNavigatorTest, FollowsTheDeclaredOrderAndWrapsRound) {
    std::vector<std::string> seen;
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(nav.Move(1));
        seen.push_back(Focused());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"b1", "b2", "b3", "b1"})) << "the first move lands on the first";
    // Stepping back from b1 wraps the other way, to the last in order.
    nav.Move(-1);
    EXPECT_EQ(Focused(), "b3");
}

TEST_F(FocusNavigatorTest, SkipsWhatIsHiddenOrNotInteractableOrLeftOut) {
    buttons[0]->gameObject().SetActive(false);  // b2
    nav.Move(1);
    nav.Move(1);
    EXPECT_EQ(Focused(), "b3") << "b2 is inactive";
    buttons[2]->SetInteractable(false);  // b3
    nav.Move(1);
    EXPECT_EQ(Focused(), "b1");
    nav.Move(1);
    EXPECT_EQ(Focused(), "b1") << "the only one left";
    auto& group = buttons[1]->gameObject().AddComponent<CanvasGroup>();  // b1 behind a closed group
    group.SetInteractable(false);
    // With b2 inactive, b3 not interactable and b1 in a closed group, nothing can take the focus,
    // so the move fails and the old focus on b1 is dropped too.
    EXPECT_FALSE(nav.Move(1));
    EXPECT_EQ(nav.Current(), nullptr);
}

TEST_F(FocusNavigatorTest, AnElementOffTheScreenIsAsGoodAsHidden) {
    // The canvas is 1080 wide, so a box starting at x = 1500 lies wholly beyond its right edge.
    // Were it counted, the fourth move would land on it instead of wrapping to b1.
    ui.Box("offPage", nullptr, 1500, 300, 400, 150).gameObject().AddComponent<Button>().SetFocusOrder(4);
    std::vector<std::string> seen;
    for (int i = 0; i < 4; ++i) {
        nav.Move(1);
        seen.push_back(Focused());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"b1", "b2", "b3", "b1"}));
}

// A list of six rows of 500 in a 600-high window at the top of the screen: rows 5 and 6 are below
// the screen's edge. They are skipped until the list follows the focus; then each row focused is
// scrolled into the window, by the least move.
TEST_F(FocusNavigatorTest, AListThatFollowsTheFocusScrollsEachFocusedRowIntoView) {
    for (Button* b : buttons) b->gameObject().SetActive(false);
    RectTransform& window = ui.Box("List", nullptr, 100, 1300, 600, 600);
    window.gameObject().AddComponent<RectMask>();
    // The content hangs from the window's top edge at 1900, so row n starts 500 x (n - 1) below
    // that. Row 4 spans -100 to 400 and still shows on the screen; row 5 ends at -100 and does
    // not.
    RectTransform& rows = ui.Place("Rows", &window.gameObject(), {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 3000});
    auto& list = window.gameObject().AddComponent<ScrollRect>();
    list.SetContent(&rows);
    list.SetHorizontal(false);
    list.SetInertia(false);
    for (int i = 0; i < 6; ++i) {
        GameObject& row = ui.Place("row" + std::to_string(i + 1), &rows.gameObject(), {0, 1}, {1, 1}, {0.5f, 1},
                                   {0, -500.0f * static_cast<float>(i)}, {0, 500})
                              .gameObject();
        row.AddComponent<Image>();
        // The rows share one order value, so the walk also checks that ties are visited in the
        // order the rows were added.
        row.AddComponent<Button>().SetFocusOrder(10);
    }
    // Records the focused row with the content's scroll offset after each step, as in "row2@400".
    const auto walk = [&](int steps, int step) {
        std::vector<std::string> seen;
        for (int i = 0; i < steps; ++i) {
            nav.Move(step);
            seen.push_back(Focused() + "@" + std::to_string(static_cast<int>(rows.anchoredPosition().y)));
        }
        return seen;
    };
    EXPECT_EQ(walk(5, 1), (std::vector<std::string>{"row1@0", "row2@0", "row3@0", "row4@0", "row1@0"}));

    list.SetFollowsFocus(true);
    // Going down, a row's bottom edge is brought to the window's: row 2 ends at 1000, and 1000 -
    // 600 = 400. Wrapping to row 1 scrolls back to 0.
    EXPECT_EQ(walk(6, 1), (std::vector<std::string>{"row2@400", "row3@900", "row4@1400", "row5@1900", "row6@2400",
                                                    "row1@0"}));
    // Going up, the top edge is what is out of view: row 5 starts at 2000, so the offset drops
    // from 2400 to 2000, not to the 1900 it had on the way down.
    EXPECT_EQ(walk(2, -1), (std::vector<std::string>{"row6@2400", "row5@2000"}));
}

TEST_F(FocusNavigatorTest, OnlyTheTopmostScreenIsNavigatedAndAFocusLeftBehindMoves) {
    nav.Move(1);
    nav.Move(1);
    ASSERT_EQ(Focused(), "b2");
    // These reuse orders 1 and 2 of the buttons below, so only the canvas sorting can tell the two
    // sets apart.
    MakeButton("resume", overlay, 1, 900.0f);
    MakeButton("quit", overlay, 2, 1200.0f);
    EXPECT_FALSE(nav.Press()) << "the focus was left under the overlay: it lands, presses nothing";
    EXPECT_EQ(Focused(), "resume");
    // Two moves go to quit and round to resume; b1 to b3 are not part of the cycle.
    nav.Move(1);
    nav.Move(1);
    EXPECT_EQ(Focused(), "resume");
    overlay->SetActive(false);
    // The earlier focus on b2 is not restored: the move starts afresh at the first in order.
    nav.Move(1);
    EXPECT_EQ(Focused(), "b1") << "the screen below is topmost again";
}

TEST_F(FocusNavigatorTest, PressClicksTheFocusedButtonAndTheRingFollowsIt) {
    EXPECT_FALSE(nav.Press()) << "nothing focused yet";
    nav.Move(1);
    nav.Move(1);
    // The failed press did not count as a step: the two moves went to b1 and then b2.
    EXPECT_TRUE(nav.Press());
    EXPECT_EQ(pressed, std::vector<std::string>{"b2"});
    ui.Frame();
    EXPECT_EQ(buttons[1]->gameObject().FindChild("FocusRing"), nullptr) << "b1's ring went when the focus moved";
    GameObject* ring = buttons[0]->gameObject().FindChild("FocusRing");
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->childCount(), 4u);
    const Rect around = ui.Bounds(*ring);
    const Rect button = ui.Bounds(buttons[0]->gameObject());
    EXPECT_LT(around.x, button.x);
    EXPECT_GT(around.x + around.width, button.x + button.width);
}

TEST_F(FocusNavigatorTest, NudgeMovesAFocusedSliderByAShareOfItsRange) {
    // As the only focusable element on the topmost canvas, the slider is what the nudge must find,
    // with no move made beforehand.
    GameObject& body = ui.Box("volume", overlay, 100, 1500, 600, 60).gameObject();
    body.AddComponent<Image>();
    auto& slider = body.AddComponent<Slider>();
    // The maximum goes up before the value is set, so that 5 is within range. The nudge then adds
    // 0.1 x 10 = 1.
    slider.SetMaxValue(10.0f);
    slider.SetValue(5.0f);
    slider.SetFocusOrder(1);
    EXPECT_TRUE(nav.Nudge(0.1f));
    EXPECT_FLOAT_EQ(slider.value(), 6.0f);
    EXPECT_FALSE(nav.Press()) << "a slider is not pressed";
    body.SetActive(false);
    EXPECT_FALSE(nav.Nudge(0.1f)) << "the focus is on a button now";
}

}  // namespace
}  // namespace engine
