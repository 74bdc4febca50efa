/*
 * Checks how RectTransform and Canvas turn anchors, pivots, offsets, scale and screen size into
 * rectangles. A test places objects in a UiTestWorld, reads their bounds back in canvas units and
 * compares them with numbers worked out by hand; a few also look at the local rect or at screen
 * points. Bounds are read right after the setters, with no frame in between.
 */
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UiTestWorld.h"

namespace engine {
namespace {

// Allows 0.01 units of rounding in each value; the text names the case that failed when a table is
// being run.
void ExpectRect(const Rect& actual, const Rect& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
    EXPECT_NEAR(actual.width, expected.width, 0.01f) << what;
    EXPECT_NEAR(actual.height, expected.height, 0.01f) << what;
}

// One row of the anchor table. The members are filled by position, so their order here has to
// match the rows below.
struct AnchorCase {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, position, size;
    Rect expected;  // canvas units; the parent covers x 100..500, y 300..500
};

// The anchors pick a point or span in the parent, the position moves the pivot from there, and the
// size is added to the span. For the top-left case the anchor is (100, 500), the pivot lands on
// (110, 490), and a 50 high box hanging below it starts at y 440.
TEST(RectLayout, AnchorsPivotPositionAndSizeGiveTheRect) {
    // When the anchors span the parent, the size is a difference: -40 makes the width 400 - 40 =
    // 360 and the height 200 - 40 = 160, and the centred pivot splits the loss evenly, giving 120
    // and 320.
    const AnchorCase cases[] = {
        {"centre anchor, centre pivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {250, 375, 100, 50}},
        {"centre anchor moved", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {30, -20}, {100, 50}, {280, 355, 100, 50}},
        {"top-left anchor, top-left pivot", {0, 1}, {0, 1}, {0, 1}, {10, -10}, {100, 50}, {110, 440, 100, 50}},
        {"bottom-right anchor, its pivot", {1, 0}, {1, 0}, {1, 0}, {-5, 5}, {60, 40}, {435, 305, 60, 40}},
        {"pivot off-centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 50}, {300, 400, 100, 50}},
        {"stretch both ways, no offsets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 300, 400, 200}},
        {"stretch, 20 smaller each way", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}, {120, 320, 360, 160}},
        {"stretch across the top band", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 80}, {100, 420, 400, 80}},
        {"stretch left half", {0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 300, 200, 200}},
    };
    for (const AnchorCase& c : cases) {
        // A new world for each row, so no objects from the row before are left in the scene.
        uitest::UiTestWorld ui;
        GameObject& parent = ui.Box("Parent", nullptr, 100, 300, 400, 200).gameObject();
        RectTransform& rt = ui.Place("Child", &parent, c.anchorMin, c.anchorMax, c.pivot, c.position, c.size);
        ExpectRect(ui.Bounds(rt.gameObject()), c.expected, c.name);
        // rect() is the same rectangle in the child's own space, its pivot at the origin.
        const Rect local = rt.rect();
        // The left edge lies pivot.x widths left of the origin: a 100 wide box with its pivot in
        // the centre starts at -50.
        EXPECT_NEAR(local.x, -c.pivot.x * c.expected.width, 0.01f) << c.name;
        EXPECT_NEAR(local.width, c.expected.width, 0.01f) << c.name;
    }
}

TEST(RectLayout, OffsetsAndAnchoredPositionDescribeTheSameRect) {
    uitest::UiTestWorld ui;
    RectTransform& rt = ui.Place("Panel", nullptr, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
    // The minimum offset is measured from the parent's lower-left corner and the maximum from its
    // upper-right one, so the rect runs from (20, 30) to (1040, 1870).
    rt.SetOffsetMin({20, 30});
    rt.SetOffsetMax({-40, -50});
    ExpectRect(ui.Bounds(rt.gameObject()), {20, 30, 1080 - 60, 1920 - 80}, "offsets");
    // The size difference is the maximum offset less the minimum: -40 - 20 = -60 and -50 - 30 =
    // -80.
    EXPECT_EQ(rt.sizeDelta(), (Vec2{-60, -80}));
    // This is where the pivot sits relative to the anchors' centre: 20 - 60 / 2 = -10 and 30 - 80
    // / 2 = -10.
    EXPECT_EQ(rt.anchoredPosition(), (Vec2{-10, -10}));

    // Takes back the offsets set above, so the panel fills the canvas again.
    rt.Stretch();
    ExpectRect(ui.Bounds(rt.gameObject()), {0, 0, 1080, 1920}, "stretched");
}

TEST(RectLayout, ChangingThePivotKeepsWhicheverWasSetLast) {
    uitest::UiTestWorld ui;
    // Given by its offsets, the rect stays put and the pivot moves within it.
    RectTransform& byOffsets = ui.Place("ByOffsets", nullptr, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
    byOffsets.SetOffsetMin({10, 10});
    byOffsets.SetOffsetMax({-10, -10});
    // The size stays 1060 by 1900 at (10, 10), although the pivot moves from the centre to the
    // top-left corner.
    byOffsets.SetPivot({0, 1});
    ExpectRect(ui.Bounds(byOffsets.gameObject()), {10, 10, 1060, 1900}, "by offsets");

    // Given by its position, the rect turns about the new pivot at the same position.
    RectTransform& byPosition = ui.Place("ByPosition", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
    // The pivot point stays at the canvas centre (540, 960). It was the middle of the box and is
    // now its lower-left corner, so the box shifts by 50 both ways.
    byPosition.SetPivot({0, 0});
    ExpectRect(ui.Bounds(byPosition.gameObject()), {540, 960, 100, 100}, "by position");
}

TEST(RectLayout, TransformOffsetAndScaleApplyAboutThePivot) {
    uitest::UiTestWorld ui;
    RectTransform& rt = ui.Place("Shaken", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100});
    // The local position comes on top of the layout: the pivot moves from x 540 to 560, and the
    // scaled size of 300 by 150 spreads evenly around it.
    rt.transform().SetLocalPosition({20, 0, 0});
    rt.transform().SetLocalScale({1.5f, 1.5f, 1.0f});
    ExpectRect(ui.Bounds(rt.gameObject()), {560 - 150, 960 - 75, 300, 150}, "offset and scale");

    // Children inherit the scale: a child filling the parent covers the scaled area.
    GameObject& inner = GameObject::Create("Inner", &rt.gameObject());
    ExpectRect(ui.Bounds(inner), {560 - 150, 960 - 75, 300, 150}, "object without a RectTransform fills its parent");
}

// Covers scaling by width, scaling by height and a constant factor. With match 0 a 540 wide screen
// is scaled by 540 / 1080 = 0.5, so the canvas stays 1080 by 1920.
TEST(RectLayout, RootCanvasFollowsTheScreenAndItsScaleMode) {
    struct Case {
        const char* name;
        CanvasScaleMode mode;
        float match;
        float factor;
        Vec2 screen;
        Vec2 canvasSize;
    };
    // Matching the height gives 2340 / 1920 = 1.21875 pixels per unit, so a 1080 pixel wide screen
    // is about 886 units wide. The constant factor 2 simply halves both sides.
    const Case cases[] = {
        {"reference screen", CanvasScaleMode::ScaleWithScreenSize, 0.0f, 1.0f, {1080, 1920}, {1080, 1920}},
        {"taller phone, match width", CanvasScaleMode::ScaleWithScreenSize, 0.0f, 1.0f, {1080, 2340}, {1080, 2340}},
        {"half-size screen, match width", CanvasScaleMode::ScaleWithScreenSize, 0.0f, 1.0f, {540, 960}, {1080, 1920}},
        {"taller phone, match height", CanvasScaleMode::ScaleWithScreenSize, 1.0f, 1.0f, {1080, 2340}, {1080 * 1920.0f / 2340, 1920}},
        {"constant pixel size x2", CanvasScaleMode::ConstantPixelSize, 0.0f, 2.0f, {1080, 1920}, {540, 960}},
    };
    for (const Case& c : cases) {
        uitest::UiTestWorld ui;
        ui.world.input().SetScreenSize(c.screen);
        ui.canvas.SetScaleMode(c.mode);
        ui.canvas.SetMatchWidthOrHeight(c.match);
        ui.canvas.SetScaleFactor(c.factor);
        EXPECT_NEAR(ui.canvas.size().x, c.canvasSize.x, 0.05f) << c.name;
        EXPECT_NEAR(ui.canvas.size().y, c.canvasSize.y, 0.05f) << c.name;
        // The top-right corner of the canvas is the top-right pixel of the screen.
        const Vec2 corner = ui.canvas.CanvasToScreen(ui.canvas.size());
        EXPECT_NEAR(corner.x, c.screen.x, 0.05f) << c.name;
        EXPECT_NEAR(corner.y, 0.0f, 0.05f) << c.name;

        RectTransform& full = ui.Place("Full", nullptr, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
        Vec2 centre;
        // The centre is written to the argument and is of use only if the call returns true, hence
        // the ASSERT before the checks.
        ASSERT_TRUE(full.ScreenCenter(centre));
        EXPECT_NEAR(centre.x, c.screen.x / 2, 0.05f) << c.name;
        EXPECT_NEAR(centre.y, c.screen.y / 2, 0.05f) << c.name;
    }
}

// The layer fills the root canvas, so a box placed in it has the same canvas coordinates as one
// placed in the root.
TEST(RectLayout, NestedCanvasIsLaidOutLikeAnyChild) {
    uitest::UiTestWorld ui;
    RectTransform& layer = ui.Place("Layer", nullptr, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
    // A Canvas becomes a root only without another one above it; this one lies under the world's
    // canvas.
    Canvas& nested = layer.gameObject().AddComponent<Canvas>();
    EXPECT_FALSE(nested.isRootCanvas());
    EXPECT_TRUE(ui.canvas.isRootCanvas());
    RectTransform& box = ui.Box("Box", &layer.gameObject(), 10, 20, 30, 40);
    ExpectRect(ui.Bounds(box.gameObject()), {10, 20, 30, 40}, "in a layer");
}

// Without a canvas above, both queries report failure through their return value, but the local
// rect still follows from the size and the centred pivot: 40 by 20 starts at (-20, -10).
TEST(RectLayout, ObjectsOutsideAnyCanvasHaveNoCanvasRect) {
    uitest::UiTestWorld ui;
    GameObject& loose = GameObject::Create("Loose");
    auto& rt = loose.AddComponent<RectTransform>();
    rt.SetSizeDelta({40, 20});
    Rect r;
    EXPECT_FALSE(rt.CanvasBounds(r));
    Vec2 centre;
    EXPECT_FALSE(rt.ScreenCenter(centre));
    EXPECT_EQ(rt.rect(), (Rect{-20, -10, 40, 20}));
}

}  // namespace
}  // namespace engine
