/*
 * Asks the UI raycast which graphic lies under a point and checks the rules that decide it:
 * drawing order, canvas sorting order, raycast flags, canvas groups, masks and transforms. Each
 * test builds overlapping named boxes in a UiTestWorld and compares the name of the topmost hit.
 * No pointer events or frames are involved, so a change to the scene has to show in the very next
 * query.
 */
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRaycast.h"
#include "tests/engine/ui/UiTestWorld.h"

namespace engine {
namespace {

// Holds a fresh world for each test and reduces a query to a name, with points given in canvas
// units.
class RaycastTest : public ::testing::Test {
protected:
    // Returns the Image, so a test can switch its flags or reach its object to use as a parent.
    Image& ImageBox(const std::string& name, GameObject* parent, float x, float y, float w, float h) {
        return ui.Box(name, parent, x, y, w, h).gameObject().AddComponent<Image>();
    }
    // The name of the topmost target's object at a canvas point, "" for none.
    std::string TopAt(float x, float y) {
        Graphic* hit = RaycastTopmost(ui.world, uitest::UiTestWorld::Screen(x, y));
        return hit ? hit->gameObject().name() : "";
    }

    uitest::UiTestWorld ui;
};

TEST_F(RaycastTest, LaterSiblingsAndChildrenAreOnTop) {
    Image& back = ImageBox("Back", nullptr, 0, 0, 500, 500);
    ImageBox("Front", nullptr, 100, 100, 100, 100);
    ImageBox("Child", &back.gameObject(), 300, 300, 50, 50);
    EXPECT_EQ(TopAt(150, 150), "Front");
    EXPECT_EQ(TopAt(320, 320), "Child");
    EXPECT_EQ(TopAt(50, 50), "Back");
    EXPECT_EQ(TopAt(700, 700), "");
}

TEST_F(RaycastTest, HigherSortingOrderWinsWhateverTheSceneOrder) {
    GameObject& high = ui.Place("High", nullptr, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}).gameObject();
    auto& highCanvas = high.AddComponent<Canvas>();
    // This canvas is nested in the world's canvas; the override gives it a sorting order of its
    // own, 130 against the root's 0.
    highCanvas.SetOverrideSorting(true);
    highCanvas.SetSortingOrder(130);
    ImageBox("Tip", &high, 0, 0, 200, 200);
    ImageBox("Later", nullptr, 0, 0, 200, 200);  // later in the scene, but in the root's order 0
    EXPECT_EQ(TopAt(100, 100), "Tip");

    // A second root canvas with a higher order is above the first one's whole tree.
    GameObject& other = GameObject::Create("Other");
    // The order 200 is compared with the nested canvas's 130 as well, so Cover beats Tip at (25,
    // 25), where both lie.
    other.AddComponent<Canvas>().SetSortingOrder(200);
    ui.Box("Cover", &other, 0, 0, 50, 50).gameObject().AddComponent<Image>();
    EXPECT_EQ(TopAt(25, 25), "Cover");
}

// Glass covers Button exactly. It is hit only while it is a raycast target, is enabled and has an
// active object, and each of these is switched in turn.
TEST_F(RaycastTest, GraphicsThatAreNoTargetsLetThePointerThrough) {
    ImageBox("Button", nullptr, 0, 0, 300, 100);
    Image& glass = ImageBox("Glass", nullptr, 0, 0, 300, 100);
    glass.SetRaycastTarget(false);
    EXPECT_EQ(TopAt(50, 50), "Button");

    // Captions are no targets by default.
    ui.Box("Caption", nullptr, 0, 0, 300, 100).gameObject().AddComponent<Text>().SetText("Start");
    EXPECT_EQ(TopAt(50, 50), "Button");

    glass.SetEnabled(false);
    glass.SetRaycastTarget(true);
    EXPECT_EQ(TopAt(50, 50), "Button");
    glass.SetEnabled(true);
    EXPECT_EQ(TopAt(50, 50), "Glass");
    glass.gameObject().SetActive(false);
    EXPECT_EQ(TopAt(50, 50), "Button");
}

// The point (50, 50) is on both Inside and Panel, while (200, 200) is on Panel alone, so the two
// queries check the child and the group's own object.
TEST_F(RaycastTest, CanvasGroupThatBlocksNoRaycastsHidesItsWholeSubtree) {
    ImageBox("Below", nullptr, 0, 0, 400, 400);
    Image& panel = ImageBox("Panel", nullptr, 0, 0, 400, 400);
    ImageBox("Inside", &panel.gameObject(), 0, 0, 100, 100);
    auto& group = panel.gameObject().AddComponent<CanvasGroup>();
    EXPECT_EQ(TopAt(50, 50), "Inside");
    group.SetBlocksRaycasts(false);
    EXPECT_EQ(TopAt(50, 50), "Below");
    EXPECT_EQ(TopAt(200, 200), "Below");
    // Alpha 0 alone still blocks: an invisible panel is still there.
    group.SetBlocksRaycasts(true);
    group.SetAlpha(0.0f);
    EXPECT_EQ(TopAt(200, 200), "Panel");
}

TEST_F(RaycastTest, MasksClipWhatThePointerCanHit) {
    GameObject& viewport = ui.Box("Viewport", nullptr, 100, 100, 200, 200).gameObject();
    viewport.AddComponent<RectMask>();
    // The row covers canvas x 50..450, but the viewport shows 100..300 of it. The points at 60 and
    // 320 are on the row and outside the mask, so they hit nothing.
    ImageBox("Row", &viewport, -50, 0, 400, 50);  // sticks out on both sides
    EXPECT_EQ(TopAt(150, 120), "Row");
    EXPECT_EQ(TopAt(60, 120), "");
    EXPECT_EQ(TopAt(320, 120), "");
}

TEST_F(RaycastTest, RotatedAndScaledRectsAreHitWhereTheyAre) {
    RectTransform& rt = ui.Place("Bar", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 40});
    rt.gameObject().AddComponent<Image>();
    // Unrotated, the bar covers x 340..740 and y 940..980. Turned, it covers x 520..560 and y
    // 760..1160, so (540, 1110) is now a hit and (690, 960) no longer is.
    rt.transform().SetLocalRotation(90.0f);  // now 40 wide and 400 high about the centre
    EXPECT_EQ(TopAt(540, 960 + 150), "Bar");
    EXPECT_EQ(TopAt(540 + 150, 960), "");
    rt.transform().SetLocalScale({0, 0, 1});  // scaled to nothing: hit nowhere
    EXPECT_EQ(TopAt(540, 960), "");
}

// Both boxes lie under the point, and the list starts with B, the later sibling.
TEST_F(RaycastTest, AllHitsComeTopmostFirst) {
    ImageBox("A", nullptr, 0, 0, 100, 100);
    ImageBox("B", nullptr, 0, 0, 100, 100);
    std::vector<Graphic*> hits;
    RaycastAll(ui.world, uitest::UiTestWorld::Screen(10, 10), hits);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0]->gameObject().name(), "B");
    EXPECT_EQ(hits[1]->gameObject().name(), "A");
}

}  // namespace
}  // namespace engine
