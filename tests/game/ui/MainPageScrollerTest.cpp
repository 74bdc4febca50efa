/*
 * Tests the main screen's sideways paging between two pages, which rest at scroll values 0
 * ("SECTION") and 0.5 ("CAPCITY"). A drag is imitated by a press, a value set on the scrollbar and
 * a release; the release or a page button picks a target, and the following frames glide towards
 * it. Results are therefore read after Settle, except where the glide itself is under test. The
 * scrollbar, the scroll rect and the title have to agree at the end.
 */
#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "game/ui/main/MainViewComponent.h"
#include "game/ui/main/SliderControl.h"
#include "tests/game/ui/MainViewFixture.h"

namespace flankfist::testing {
namespace {

class MainPageScrollerTest : public MainViewFixture {
protected:
    SliderControl& scroller() { return *screen().sliderControl; }
    // Steps until the snap has come to rest; false when it never does.
    bool Settle() { return _engine.StepUntil([this] { return !scroller().isSnapping(); }, 120); }
};

TEST_F(MainPageScrollerTest, OpensOnTheUpgradesPage) {
    EXPECT_FLOAT_EQ(scroller().value(), 0.5f);
    EXPECT_NEAR(scroller().m_ScrollRect->horizontalNormalizedPosition(), 0.5f, 1e-4f);
    EXPECT_EQ(screen().txt_tabTitle->text(), "CAPCITY");
}

TEST_F(MainPageScrollerTest, ReleaseSnapsToTheNearerPageAndNamesIt) {
    struct Case {
        float releasedAt;
        float snapsTo;
        const char* title;
    };
    // The choice turns at 0.25, halfway between the pages, and the tie goes to 0. A release at 0.9
    // comes back to 0.5, the last page's place, although the bar runs further.
    for (const Case c : {Case{0.3f, 0.5f, "CAPCITY"}, Case{0.2f, 0.0f, "SECTION"}, Case{0.25f, 0.0f, "SECTION"},
                         Case{0.9f, 0.5f, "CAPCITY"}}) {
        SCOPED_TRACE(c.releasedAt);
        // Blanked so that a title left from the previous case cannot satisfy the check.
        screen().txt_tabTitle->SetText("");
        scroller().OnPointerDown();
        scroller().m_Scrollbar->SetValue(c.releasedAt);
        scroller().OnPointerUp();
        ASSERT_TRUE(Settle());
        // Compared exactly: the glide must finish on the target value itself and not merely near
        // it.
        EXPECT_EQ(scroller().value(), c.snapsTo) << "set exactly once close enough";
        EXPECT_NEAR(scroller().m_ScrollRect->horizontalNormalizedPosition(), c.snapsTo, 1e-4f);
        EXPECT_EQ(screen().txt_tabTitle->text(), c.title);
    }
}

TEST_F(MainPageScrollerTest, SnapGlidesRatherThanJumps) {
    scroller().m_Scrollbar->SetValue(0.3f);
    scroller().OnPointerUp();
    // One frame is enough to leave 0.3 but not to reach 0.5, which a jump would do.
    _engine.Step();
    const float afterOneFrame = scroller().value();
    EXPECT_GT(afterOneFrame, 0.3f);
    EXPECT_LT(afterOneFrame, 0.5f);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(scroller().value(), 0.5f);
}

TEST_F(MainPageScrollerTest, PressStopsASnapMidway) {
    scroller().m_Scrollbar->SetValue(0.3f);
    scroller().OnPointerUp();
    _engine.Step();
    scroller().OnPointerDown();
    // The press cancels the snap for good: ten more frames leave the value where it was caught.
    const float held = scroller().value();
    _engine.Step(10);
    EXPECT_EQ(scroller().value(), held);
    EXPECT_FALSE(scroller().isSnapping());
}

TEST_F(MainPageScrollerTest, PageButtonsGoToTheirPageAndUnknownOnesKeepTheTarget) {
    scroller().OnButtonClick(0);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(scroller().value(), 0.0f);
    EXPECT_EQ(screen().txt_tabTitle->text(), "SECTION");

    // There is no page 7. The call logs an error and the old target stands, so the scroller
    // remains at 0 from the click before.
    scroller().OnButtonClick(7);
    EXPECT_TRUE(_log.Has(engine::log::Level::Error, "!!!!!"));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(scroller().value(), 0.0f);

    scroller().OnButtonClick(1);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(scroller().value(), 0.5f);
    EXPECT_EQ(screen().txt_tabTitle->text(), "CAPCITY");
}

TEST_F(MainPageScrollerTest, ArrowButtonsTurnThePages) {
    // The buttons are in page order: index 0 leads to value 0, index 1 to 0.5.
    ASSERT_EQ(scroller().pageButtons.size(), 2u);
    Click(*scroller().pageButtons[0]);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(scroller().value(), 0.0f);
    EXPECT_EQ(screen().txt_tabTitle->text(), "SECTION");
    Click(*scroller().pageButtons[1]);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(scroller().value(), 0.5f);
    EXPECT_EQ(screen().txt_tabTitle->text(), "CAPCITY");
}

TEST_F(MainPageScrollerTest, ChapterPageIsInViewAtTheStart) {
    scroller().OnButtonClick(0);
    ASSERT_TRUE(Settle());
    const engine::RectTransform* content = scroller().m_ScrollRect->content();
    ASSERT_NE(content, nullptr);
    // At value 0 the content is not shifted, so the chapter page fills the view; half a unit is
    // allowed for rounding.
    EXPECT_NEAR(content->anchoredPosition().x, 0.0f, 0.5f);
}

}  // namespace
}  // namespace flankfist::testing
