/*
 * Checks how navigating to a row scrolls a vertical list, using a small prefab parsed from JSON
 * and run frame by frame in a UI test world. The fixture builds the list afresh for each test,
 * fills its content with rows of equal height and runs one frame. A test then hands
 * NevigateVertical a row, runs a frame and reads the content's y, which is how far the list has
 * scrolled. The call only records the request, so a check with no frame in between would still see
 * the old position.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Prefab.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiComponents.h"
#include "game/ui/main/MainComponents.h"
#include "game/ui/main/UIScrollViewNevigation.h"
#include "tests/engine/ui/UiTestWorld.h"
#include "tests/support/LogCapture.h"

namespace flankfist {
namespace {

using engine::uitest::UiTestWorld;

// A vertical list 400 units high (canvas 760 to 1160, centred) over content 1200 high, its top at
// the viewport's top.
constexpr const char* LIST = R"({
  "name": "List",
  "components": [
    {"type": "RectTransform", "sizeDelta": [600, 400]},
    {"type": "Image", "color": [0, 0, 0, 0]},
    {"type": "ScrollRect", "content": "Viewport/Content", "viewport": "Viewport", "horizontal": false,
     "vertical": true, "movementType": "Clamped"},
    {"type": "UIScrollViewNevigation", "scrollRect": "", "viewport": "Viewport", "content": "Viewport/Content"}
  ],
  "children": [
    {"name": "Viewport", "components": [{"type": "RectTransform", "stretch": true}, {"type": "RectMask"}],
     "children": [
      {"name": "Content", "components": [
        {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 1200]},
        {"type": "VerticalLayoutGroup", "childAlignment": "UpperCenter"}]}]}
  ]
})";

constexpr float ROW_HEIGHT = 100.0f;
// Eight rows of 100 take up 800 of the content's fixed height of 1200. The list is 400 high, so
// the content can scroll from 0 to 1200 - 400 = 800 whatever the spacing.
constexpr int ROWS = 8;

// Calls for a row from its own update, which runs before the list's in the same frame.
class AsksInUpdate : public engine::Component {
public:
    UIScrollViewNevigation* navigation = nullptr;
    engine::RectTransform* row = nullptr;

protected:
    void Update() override {
        // Asks once: the row is cleared after the call, so the next frame's update does not renew
        // the request.
        if (row != nullptr) {
            navigation->NevigateVertical(row);
            row = nullptr;
        }
    }
};

class ScrollViewNevigation : public ::testing::Test {
protected:
    // The caller's object is made in the initialiser, ahead of the list made in the body.
    // AsksInUpdate relies on its update running before the list's, so keep this order.
    ScrollViewNevigation() : caller(engine::GameObject::Create("Caller").AddComponent<AsksInUpdate>()) {
        engine::RegisterUiComponents(registry);
        RegisterMainComponents(registry);
        std::vector<std::string> errors;
        prefab = engine::Prefab::Parse(LIST, "list.prefab", registry, errors);
        EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
        engine::GameObject* list = engine::Instantiate(*prefab, &ui.canvasObject);
        navigation = list->GetComponent<UIScrollViewNevigation>();
        caller.navigation = navigation;
        content = navigation->content;
        layout = content->gameObject().GetComponent<engine::VerticalLayoutGroup>();
        for (int i = 0; i < ROWS; ++i) {
            // Parented straight to the content in index order, so rows[i] is the row the layout
            // puts i places from the top.
            engine::GameObject& row = engine::GameObject::Create("Row" + std::to_string(i), &content->gameObject());
            auto& rect = row.AddComponent<engine::RectTransform>();
            rect.SetSizeDelta({600, ROW_HEIGHT});
            rows.push_back(&rect);
        }
        ui.Frame();
    }

    // The content's anchors and pivot are at its top edge, so y is 0 at the start of the list and
    // grows as later rows come into view.
    float ContentY() const { return content->anchoredPosition().y; }

    // Declared first so that the world exists when the initialiser of caller makes its object;
    // members are initialised in declaration order.
    UiTestWorld ui;
    AsksInUpdate& caller;
    engine::ComponentRegistry registry;
    std::unique_ptr<const engine::Prefab> prefab;
    UIScrollViewNevigation* navigation = nullptr;
    engine::RectTransform* content = nullptr;
    engine::VerticalLayoutGroup* layout = nullptr;
    std::vector<engine::RectTransform*> rows;
};

TEST_F(ScrollViewNevigation, ThePrefabEntryFindsItsParts) {
    ASSERT_NE(navigation, nullptr);
    EXPECT_EQ(navigation->scrollRect, navigation->gameObject().GetComponent<engine::ScrollRect>());
    ASSERT_NE(navigation->viewport, nullptr);
    EXPECT_EQ(navigation->viewport->gameObject().name(), "Viewport");
    EXPECT_EQ(content->gameObject().name(), "Content");
}

// The row number counts whole rows with their spacing, so a row far down the list comes to the top
// however large the spacing is next to the row height.
TEST_F(ScrollViewNevigation, BringsTheRowToTheTopOfTheList) {
    struct Case {
        float padding;
        float spacing;
        int row;
        float contentY;  // h * count + s * (count + 1)
    };
    // The last row would need 908, past the end of the list: the scroll area holds it at 800.
    const Case cases[] = {
        {0, 0, 0, 0},     {0, 0, 3, 300},  {20, 0, 3, 300},         {20, 26, 0, 26},
        {20, 26, 4, 530}, {0, 50, 3, 500}, {20, 26, ROWS - 1, 800},
    };
    // Row 3 with spacing 50 has its top at 3 * 150 = 450. Dividing by 150 gives row 3 and so 300 +
    // 4 * 50 = 500; dividing by the height alone would give row 4.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "padding " << c.padding << ", spacing " << c.spacing << ", row " << c.row);
        layout->SetPadding({0, 0, c.padding, 0});
        layout->SetSpacing(c.spacing);
        // Going back to 0 keeps the previous case's scroll out of this one, and the frame that
        // follows lets the layout place the rows by the new padding and spacing before one is
        // asked for.
        content->SetAnchoredPosition({0, 0});
        ui.Frame();
        navigation->NevigateVertical(rows.at(static_cast<std::size_t>(c.row)));
        ui.Frame();
        EXPECT_FLOAT_EQ(ContentY(), c.contentY);
    }
}

TEST_F(ScrollViewNevigation, WithoutALayoutRowsCountByTheirOwnPlaceAndHeight) {
    layout->SetEnabled(false);
    engine::RectTransform& row = *rows[5];
    // With anchors and pivot at the content's top edge, the row's y is minus the distance from
    // that edge to the row's top.
    row.SetAnchors({0, 1}, {1, 1});
    row.SetPivot({0.5f, 1});
    row.SetAnchoredPosition({0, -250});  // its top 2.5 rows down
    row.SetSizeDelta({0, ROW_HEIGHT});
    navigation->NevigateVertical(&row);
    ui.Frame();
    // 250 / 100 is 2.5 rows, cut down to 2 whole rows of 100.
    EXPECT_FLOAT_EQ(ContentY(), 200.0f);
}

TEST_F(ScrollViewNevigation, WaitsOneFrameAndKeepsTheOtherAxis) {
    content->SetAnchoredPosition({15, 0});
    caller.row = rows[3];
    ui.Frame();  // asked for during this frame
    EXPECT_EQ(ContentY(), 0.0f);
    ui.Frame();
    EXPECT_EQ(content->anchoredPosition(), (engine::Vec2{15, 300}));
}

TEST_F(ScrollViewNevigation, TheLaterRequestWinsAndAGlideStops) {
    navigation->NevigateVertical(rows[1]);
    navigation->NevigateVertical(rows[2]);
    ui.Frame();
    EXPECT_FLOAT_EQ(ContentY(), 200.0f);

    // A flick up the list leaves it gliding; navigating stops it where the row is at the top.
    ui.Frame([](engine::InputState& in) { in.PointerPress(UiTestWorld::Screen(540, 800)); });
    // Five moves of 30 carry the pointer 150 from the press. Starting from 200, the drag leaves
    // the content well inside 0 to 800, so the end of the list is not what stops it.
    for (float y = 830; y <= 950; y += 30) {
        ui.Frame([y](engine::InputState& in) { in.PointerMove(UiTestWorld::Screen(540, y)); });
    }
    ui.Frame([](engine::InputState& in) { in.PointerRelease(UiTestWorld::Screen(540, 950)); });
    ui.Frame();
    // Without a glide at this point the zero velocity expected below would prove nothing.
    ASSERT_NE(navigation->scrollRect->velocity().y, 0.0f);
    navigation->NevigateVertical(rows[1]);
    ui.Frame();
    // A second frame would carry the content off 100 if any speed were left.
    ui.Frame();
    EXPECT_FLOAT_EQ(ContentY(), 100.0f);
    EXPECT_EQ(navigation->scrollRect->velocity().y, 0.0f);
}

TEST_F(ScrollViewNevigation, WithoutContentOrRowNothingMoves) {
    testsupport::LogCapture log;
    content->SetAnchoredPosition({0, 40});
    navigation->NevigateVertical(nullptr);
    ui.Frame();
    EXPECT_EQ(ContentY(), 40.0f);

    // A row destroyed while the request waits.
    navigation->NevigateVertical(rows[4]);
    engine::GameObject::Destroy(rows[4]->gameObject());
    ui.Frame();
    ui.Frame();
    EXPECT_EQ(ContentY(), 40.0f);

    // Something that is not a row of the list is reported.
    engine::GameObject& stray = engine::GameObject::Create("Stray", &ui.canvasObject);
    navigation->NevigateVertical(&stray.AddComponent<engine::RectTransform>());
    ui.Frame();
    EXPECT_EQ(ContentY(), 40.0f);
    EXPECT_TRUE(log.Has(engine::log::Level::Error, "Canvas/Stray is not a row of"));

    // Only the component loses its content; the fixture's own pointer still reads the position.
    navigation->content = nullptr;
    navigation->NevigateVertical(rows[2]);
    ui.Frame();
    EXPECT_EQ(ContentY(), 40.0f);
}

}  // namespace
}  // namespace flankfist
