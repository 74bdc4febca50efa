/*
 * Checks where layout groups and the size fitter put child rectangles, in canvas coordinates with
 * y pointing up. Tests build a container with children, set up a layout component and compare
 * resulting bounds with figures worked out by hand. No test runs a frame between changing a
 * setting and reading bounds, so a read has to reflect the latest settings. Because y grows
 * upwards, later rows have smaller y values.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "tests/engine/ui/UiTestWorld.h"

namespace engine {
namespace {

// Holds one panel spanning x 100 to 500 and y 200 to 500, the edges from which the expected
// figures are counted. MakePanel appends to `children`, so it is meant to be called once per test.
class LayoutGroupTest : public ::testing::Test {
protected:
    // A 400 x 300 panel with its bottom-left corner at (100, 200) and `count` 80 x 40 children.
    void MakePanel(int count) {
        panel = &ui.Box("Panel", nullptr, 100, 200, 400, 300).gameObject();
        for (int i = 0; i < count; ++i) {
            // The far-off position (999, 999) makes sure a child that the group failed to place
            // cannot match an expected rectangle by chance.
            children.push_back(&ui.Place("Item" + std::to_string(i), panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                                         {999, 999}, {80, 40}));
        }
    }
    Rect At(int i) { return ui.Bounds(children[static_cast<std::size_t>(i)]->gameObject()); }

    uitest::UiTestWorld ui;
    GameObject* panel = nullptr;
    std::vector<RectTransform*> children;
};

TEST_F(LayoutGroupTest, VerticalGroupStacksFromTheTopWithPaddingAndSpacing) {
    MakePanel(3);
    auto& group = panel->AddComponent<VerticalLayoutGroup>();
    // Padding is given as left, right, top, bottom: 10 moves the children to x = 110 and 20 lowers
    // the first one's top edge to 480.
    group.SetPadding({10, 0, 20, 0});
    group.SetSpacing(5);
    // Their own positions no longer count; each keeps its size.
    EXPECT_EQ(At(0), (Rect{110, 500 - 20 - 40, 80, 40}));
    EXPECT_EQ(At(1), (Rect{110, 500 - 20 - 85, 80, 40}));
    EXPECT_EQ(At(2), (Rect{110, 500 - 20 - 130, 80, 40}));
}

TEST_F(LayoutGroupTest, AlignmentPlacesTheBlockInThePaddedArea) {
    struct Case {
        Alignment alignment;
        Rect first;  // of two children stacked vertically, spacing 0, no padding
    };
    const Case cases[] = {
        {Alignment::UpperLeft, {100, 460, 80, 40}},
        {Alignment::MiddleCenter, {260, 350, 80, 40}},  // block of 80 high centred in 300
        {Alignment::LowerRight, {420, 240, 80, 40}},
    };
    MakePanel(2);
    auto& group = panel->AddComponent<VerticalLayoutGroup>();
    // One group is realigned in turn, so each case also checks that a changed alignment takes
    // effect. For MiddleCenter the block spans 310 to 390 and the first child takes its upper
    // half, at 350.
    for (const Case& c : cases) {
        group.SetChildAlignment(c.alignment);
        EXPECT_EQ(At(0), c.first) << static_cast<int>(c.alignment);
    }
}

TEST_F(LayoutGroupTest, HorizontalGroupCanShareTheWidthAndFillTheHeight) {
    MakePanel(3);
    auto& group = panel->AddComponent<HorizontalLayoutGroup>();
    group.SetSpacing(10);
    // x = 100 + 80 + 10, and y = 500 - 40 as the row hangs from the panel's top.
    EXPECT_EQ(At(1), (Rect{190, 460, 80, 40}));  // side by side from the left, own sizes

    group.SetChildControlWidth(true);
    group.SetChildControlHeight(true);
    group.SetPadding({20, 20, 10, 10});
    // (400 - 40 padding - 20 spacing) / 3 = 113.33 each, full padded height.
    const Rect second = At(1);
    EXPECT_NEAR(second.x, 100 + 20 + 113.333f + 10, 0.01f);
    EXPECT_NEAR(second.width, 113.333f, 0.01f);
    EXPECT_EQ(second.y, 210);
    EXPECT_EQ(second.height, 280);
}

TEST_F(LayoutGroupTest, InactiveChildrenTakeNoRoom) {
    MakePanel(3);
    panel->AddComponent<VerticalLayoutGroup>();
    children[0]->gameObject().SetActive(false);
    // The second child moves up into the first slot, at 500 - 40, instead of leaving a gap.
    EXPECT_EQ(At(1), (Rect{100, 460, 80, 40}));
    EXPECT_EQ(At(2), (Rect{100, 420, 80, 40}));
}

TEST_F(LayoutGroupTest, GridFillsRowsOfCellsAndWrapsWhenTheRowIsFull) {
    MakePanel(5);
    auto& grid = panel->AddComponent<GridLayoutGroup>();
    grid.SetCellSize({100, 50});
    grid.SetSpacing({20, 10});
    // Flexible: (400 + 20) / 120 = 3 columns.
    EXPECT_EQ(At(0), (Rect{100, 450, 100, 50}));
    EXPECT_EQ(At(2), (Rect{340, 450, 100, 50}));
    EXPECT_EQ(At(3), (Rect{100, 390, 100, 50}));

    grid.SetConstraint(GridConstraint::FixedColumnCount);
    grid.SetConstraintCount(2);
    grid.SetChildAlignment(Alignment::UpperCenter);
    // Two columns 220 wide in all, centred: left edge at 100 + (400 - 220) / 2.
    EXPECT_EQ(At(0), (Rect{190, 450, 100, 50}));
    EXPECT_EQ(At(3), (Rect{310, 390, 100, 50}));
    // The lone item of the last row stays in the left column: the grid is centred as a whole, not
    // row by row.
    EXPECT_EQ(At(4), (Rect{190, 330, 100, 50}));
}

TEST_F(LayoutGroupTest, ContentSizeFitterGrowsAListWithItsRows) {
    uitest::UiTestWorld& w = ui;
    // A list content anchored to the top of the canvas: its top edge stays, it grows downwards.
    RectTransform& content = w.Place("Content", nullptr, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    auto& group = content.gameObject().AddComponent<VerticalLayoutGroup>();
    group.SetPadding({0, 0, 10, 10});
    group.SetSpacing(4);
    auto& fitter = content.gameObject().AddComponent<ContentSizeFitter>();
    // Only the height is fitted; the width still comes from the anchors, which stretch across the
    // canvas's 1080.
    fitter.SetVerticalFit(FitMode::PreferredSize);
    for (int i = 0; i < 4; ++i) {
        w.Place("Row" + std::to_string(i), &content.gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {300, 100});
    }
    EXPECT_EQ(w.Bounds(content.gameObject()), (Rect{0, 1920 - 432, 1080, 432}));  // 10 + 4 x 100 + 3 x 4 + 10
    // The last row ends 10 above the content's bottom edge, which is the bottom padding.
    EXPECT_EQ(w.Bounds(content.gameObject().child(3)), (Rect{0, 1920 - 422, 300, 100}));

    content.gameObject().child(3).SetActive(false);
    // A hidden row gives up its height and its gap: 10 + 3 x 100 + 2 x 4 + 10.
    EXPECT_EQ(w.Bounds(content.gameObject()).height, 328);
}

}  // namespace
}  // namespace engine
