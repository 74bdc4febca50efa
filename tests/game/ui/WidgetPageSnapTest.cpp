/*
 * Tests the widgets that snap a scroll area to pages, and the nested scroll area that decides
 * which of two scrollers gets a drag. PageScroller builds a horizontal scroll area with an empty
 * grid; a test then adds children and a snapper, runs frames, and calls the drag handlers itself
 * or injects pointer input. The results are read back as page index, target position and scroll
 * position. NestedScroll puts a vertical list into the same grid and checks which scroll area
 * stays enabled during and after a drag.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/PointerInjection.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "game/ui/main/SliderControl.h"
#include "game/ui/widgets/NestedScrollRect.h"
#include "game/ui/widgets/UICenterOnChild.h"
#include "game/ui/widgets/UICenterOnChildWithPage.h"
#include "tests/engine/ui/UiTestWorld.h"

namespace flankfist {
namespace {

using engine::uitest::UiTestWorld;

// A 400-wide horizontal page scroller at (100, 500) whose grid holds `children` 400-wide children.
class PageScroller : public testing::Test {
protected:
    // The grid is always 2000 wide, room for five 400-wide children, however many a test adds.
    // Inertia is off so that no leftover drag speed shifts the positions the tests compare.
    PageScroller()
        : viewport(ui.Box("Viewport", nullptr, 100, 500, 400, 400)),
          grid(ui.Place("Grid", &viewport.gameObject(), {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {2000, 0})),
          scroll(viewport.gameObject().AddComponent<engine::ScrollRect>()) {
        viewport.gameObject().AddComponent<engine::Image>();
        viewport.gameObject().AddComponent<engine::RectMask>();
        scroll.SetContent(&grid);
        scroll.SetVertical(false);
        scroll.SetInertia(false);
    }

    void AddChildren(int count) {
        for (int i = 0; i < count; ++i) {
            // Children stand side by side from the left edge: Page0 at 0, Page1 at 400, Page2 at
            // 800.
            ui.Box("Page" + std::to_string(i), &grid.gameObject(), 400.0f * static_cast<float>(i), 0, 400, 400);
        }
    }

    template <class T>
    T& AddSnapper() {
        auto& snapper = viewport.gameObject().AddComponent<T>();
        // Has to be set before the next frame: UICenterOnChildWithPage has its pages after a
        // single frame, without a call to InitPageArray.
        snapper.UIGrid = &grid.gameObject();
        return snapper;
    }

    // A short sideways drag across the viewport, pressed and released within one frame.
    void DragAcross() {
        ui.Frame([](engine::InputState& in) {
            engine::InjectDrag(in, UiTestWorld::Screen(300, 700), UiTestWorld::Screen(250, 700), 3);
        });
    }

    // Members are initialised in this order, and each needs the ones before it: ui creates the
    // viewport, the grid is its child, and the scroll area is a component on it. Do not reorder
    // them.
    UiTestWorld ui;
    engine::RectTransform& viewport;
    engine::RectTransform& grid;
    engine::ScrollRect& scroll;
};

TEST_F(PageScroller, FiveChildrenWithSpacersMakeThreePagesAndAReleaseSnapsToTheNearest) {
    AddChildren(5);
    auto& snapper = AddSnapper<UICenterOnChild>();
    ui.Frame();
    snapper.InitPageArray();
    // The first and last child are spacers and not pages, so 5 children give 3 pages, spread
    // evenly from 0 to 1. Page p therefore shows child p + 1.
    ASSERT_EQ(snapper.GetTotalPages(), 3);
    EXPECT_EQ(snapper.pageArray, (std::vector<float>{0.0f, 0.5f, 1.0f}));

    int ended = 0;
    snapper.dragEndCallback = [&] { ++ended; };
    struct Case {
        float releasedAt;
        int page;
    };
    // 0.25 lies between two pages: the first wins.
    for (const Case c : {Case{0.3f, 1}, Case{0.1f, 0}, Case{0.8f, 2}, Case{0.25f, 0}}) {
        engine::PointerEventData data;
        snapper.OnBeginDrag(data);
        // Stands in for the finger's movement; OnEndDrag picks the page from the scroll position
        // it finds.
        scroll.SetHorizontalNormalizedPosition(c.releasedAt);
        snapper.OnEndDrag(data);
        EXPECT_EQ(snapper.GetCurrentPageIndex(), c.page) << c.releasedAt;
        EXPECT_FLOAT_EQ(snapper.targetPagePosition, snapper.pageArray[c.page]) << c.releasedAt;
        EXPECT_EQ(snapper.GetCenterChild(), &grid.gameObject().child(c.page + 1)) << "skips the leading spacer";
    }
    EXPECT_EQ(ended, 4);
}

TEST_F(PageScroller, TheAreaEasesTowardsTheChosenPageOnlyWhileNotDragged) {
    AddChildren(5);
    auto& snapper = AddSnapper<UICenterOnChild>();
    ui.Frame();
    // This only chooses the target, 1.0 for the last of three pages. The frames that follow do the
    // moving.
    snapper.SetCurrentPageIndex(2);
    float before = scroll.horizontalNormalizedPosition();
    ui.Frame();
    const float after = scroll.horizontalNormalizedPosition();
    EXPECT_GT(after, before);
    EXPECT_LT(after, 1.0f) << "eases, does not jump";
    // Easing closes in on the target bit by bit, so it gets many frames and a small tolerance.
    for (int i = 0; i < 120; ++i) {
        ui.Frame();
    }
    EXPECT_NEAR(scroll.horizontalNormalizedPosition(), 1.0f, 1e-3f);

    engine::PointerEventData data;
    snapper.OnBeginDrag(data);
    // The target is still 1.0 from page 2, so if the snapper pulled during a drag, the position
    // would leave 0.6 within this frame.
    scroll.SetHorizontalNormalizedPosition(0.6f);
    ui.Frame();
    EXPECT_FLOAT_EQ(scroll.horizontalNormalizedPosition(), 0.6f) << "held by the finger";
}

TEST_F(PageScroller, StepsStopAtTheEndsAndBadIndicesAreIgnored) {
    AddChildren(4);
    auto& snapper = AddSnapper<UICenterOnChild>();
    ui.Frame();
    // No InitPageArray: the first page command collects the pages itself.
    snapper.ToLeft();
    EXPECT_EQ(snapper.GetTotalPages(), 2);
    EXPECT_EQ(snapper.GetCurrentPageIndex(), 0);
    // Four children give two pages, so the second step to the right has nowhere to go and page 1
    // stays.
    snapper.ToRight();
    snapper.ToRight();
    EXPECT_EQ(snapper.GetCurrentPageIndex(), 1);
    EXPECT_FLOAT_EQ(snapper.targetPagePosition, 1.0f);
    snapper.SetCurrentPageIndex(7);
    EXPECT_EQ(snapper.GetCurrentPageIndex(), 1);
}

TEST_F(PageScroller, WithPageEveryActiveChildIsAPageAndRefreshRecounts) {
    AddChildren(3);
    auto& snapper = AddSnapper<UICenterOnChildWithPage>();
    int begun = 0;
    snapper.onBeginDrag = [&] { ++begun; };
    ui.Frame();
    // There are no spacers here: 3 children make 3 pages, and page 0 shows child 0, where
    // UICenterOnChild would show child 1.
    EXPECT_EQ(snapper.GetTotalPages(), 3);
    EXPECT_EQ(snapper.pageArray, (std::vector<float>{0.0f, 0.5f, 1.0f}));
    EXPECT_EQ(snapper.GetCenterChild(), &grid.gameObject().child(0));

    // Inactive children are not pages. Two remain after the refresh, so the positions spread out
    // again, from 0, 0.5, 1 to 0, 1.
    grid.gameObject().child(2).SetActive(false);
    snapper.Refresh();
    EXPECT_EQ(snapper.GetTotalPages(), 2);
    EXPECT_EQ(snapper.pageArray, (std::vector<float>{0.0f, 1.0f}));

    // A real drag reaches it through the event system.
    DragAcross();
    EXPECT_EQ(begun, 1);
}

TEST_F(PageScroller, NoChildrenMeansNoCenterChild) {
    auto& snapper = AddSnapper<UICenterOnChildWithPage>();
    ui.Frame();
    EXPECT_EQ(snapper.GetTotalPages(), 0);
    EXPECT_EQ(snapper.GetCenterChild(), nullptr);
    engine::PointerEventData data;
    snapper.OnEndDrag(data);  // nothing to snap to, nothing breaks
    // The index reads 0 even with no pages, so it is not proof that pageArray has an entry there.
    EXPECT_EQ(snapper.GetCurrentPageIndex(), 0);
}

// A vertical list inside the horizontal pager: one drag moves only one of them.
class NestedScroll : public PageScroller {
protected:
    NestedScroll()
        : inner(ui.Box("Inner", &grid.gameObject(), 0, 0, 400, 400)),
          list(ui.Place("List", &inner.gameObject(), {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1200})),
          innerScroll(inner.gameObject().AddComponent<engine::ScrollRect>()),
          pager(viewport.gameObject().AddComponent<SliderControl>()),
          nested(inner.gameObject().AddComponent<NestedScrollRect>()) {
        inner.gameObject().AddComponent<engine::Image>();
        innerScroll.SetContent(&list);
        innerScroll.SetHorizontal(false);
        innerScroll.SetInertia(false);
        nested.scrCtrl = &pager;
        // The tree is complete and scrCtrl is set before the first frame runs, so the tests start
        // with every component in place.
        ui.Frame();
    }

    // Makes an event whose offset is the whole travel since the press, not the step since the last
    // event: At(100, 3) after At(0, 3) means the finger moved 100 sideways.
    engine::PointerEventData At(float dx, float dy) {
        engine::PointerEventData data;
        data.pressPosition = UiTestWorld::Screen(300, 700);
        data.position = {data.pressPosition.x + dx, data.pressPosition.y + dy};
        return data;
    }

    // Order matters here too: the list and the components are built on inner.
    engine::RectTransform& inner;
    engine::RectTransform& list;
    engine::ScrollRect& innerScroll;
    SliderControl& pager;
    NestedScrollRect& nested;
};

TEST_F(NestedScroll, FindsTheEnclosingScrollArea) {
    EXPECT_EQ(nested.thisScrollRect, &innerScroll);
    // The outer area is not on the direct parent, the grid, but one level further up, on the
    // viewport.
    EXPECT_EQ(nested.anotherScrollRect, &scroll);
}

TEST_F(NestedScroll, AnyVerticalMovementFirstKeepsTheDragVertical) {
    engine::PointerEventData data = At(0, 0);
    nested.OnBeginDrag(data);
    data = At(0, 3);
    nested.OnDrag(data);
    // By now the sideways travel far exceeds the vertical, yet the choice made at 3 pixels up or
    // down must hold until OnEndDrag, which enables both areas and clears isUp.
    data = At(100, 3);
    nested.OnDrag(data);
    EXPECT_TRUE(nested.isUp);
    EXPECT_FALSE(nested.isLR);
    EXPECT_TRUE(innerScroll.enabled());
    EXPECT_FALSE(scroll.enabled());
    nested.OnEndDrag(data);
    EXPECT_TRUE(innerScroll.enabled());
    EXPECT_TRUE(scroll.enabled());
    EXPECT_FALSE(nested.isUp);
}

TEST_F(NestedScroll, SidewaysTravelPastFivePixelsDecidesHorizontalAndReleasesThePager) {
    engine::PointerEventData data = At(0, 0);
    nested.OnBeginDrag(data);
    data = At(5, 0);
    nested.OnDrag(data);
    EXPECT_FALSE(nested.isLR) << "five pixels is not yet more than five";
    data = At(6, 0);
    nested.OnDrag(data);
    EXPECT_TRUE(nested.isLR);
    data = At(40, 20);
    nested.OnDrag(data);
    EXPECT_FALSE(nested.isUp) << "decided horizontal holds";
    EXPECT_FALSE(innerScroll.enabled());
    EXPECT_TRUE(scroll.enabled());

    // Puts the pager into its pressed state, so that the release passed on by OnEndDrag through
    // scrCtrl has something to let go.
    pager.OnPointerDown();
    nested.OnEndDrag(data);
    EXPECT_TRUE(pager.isSnapping()) << "the pager was let go and snaps";
    EXPECT_TRUE(innerScroll.enabled());
}

}  // namespace
}  // namespace flankfist
