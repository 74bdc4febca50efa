/*
 * Tests two small ornaments of the main screen: a plane that turns with game time, and the row of
 * dots that marks the current page. The tests are independent, and each builds its own engine and
 * objects in code.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/main/MainViewPlaneRotate.h"
#include "game/ui/main/UIPagePoint.h"
#include "tests/support/HeadlessEngine.h"

namespace flankfist {
namespace {

TEST(MainViewPlaneRotate, SpinsWithTheGameClockAboutTheScreenAxis) {
    testsupport::HeadlessEngine engine(0.25f);
    auto& spinning = engine::GameObject::Create("Spin").AddComponent<MainViewPlaneRotate>();
    auto& still = engine::GameObject::Create("Still").AddComponent<MainViewPlaneRotate>();
    // With m_z off the component leaves the rotation alone, which makes this object the control.
    still.m_z = false;
    engine.Step(5);
    const double t = engine::Time::time();
    EXPECT_GT(t, 0.0);
    // The angle follows from the total time, not from steps added up: 1.1 radians a second, turned
    // into degrees. At t = 1 that is about 63.
    EXPECT_NEAR(spinning.gameObject().transform().localRotation(), t * 1.1 * 180.0 / std::numbers::pi, 1e-3);
    EXPECT_EQ(still.gameObject().transform().localRotation(), 0.0f);
}

TEST(UIPagePoint, ShowsExactlyTheDotsAskedForAndColoursTheSelectedOne) {
    testsupport::HeadlessEngine engine;
    engine::GameObject& row = engine::GameObject::Create("Dots");
    engine::GameObject& dot = engine::GameObject::Create("dot", &row);
    dot.AddComponent<engine::RectTransform>().SetSizeDelta({24, 24});
    auto& templateImage = dot.AddComponent<engine::Image>();
    templateImage.SetPicture("Assets.Project.Sprites.dot.png");
    auto& points = row.AddComponent<UIPagePoint>();
    points.imgPoint = &templateImage;

    points.OnInit(3);
    ASSERT_EQ(points.points().size(), 3u);
    // The template dot was already a child of the row, so three children mean a net gain of two.
    EXPECT_EQ(row.childCount(), 3u);
    for (engine::Image* image : points.points()) {
        EXPECT_TRUE(image->gameObject().activeSelf());
        EXPECT_EQ(image->color(), UIPagePoint::UNSELECTED);
        EXPECT_EQ(image->picture(), "Assets.Project.Sprites.dot.png");
        EXPECT_EQ(image->gameObject().GetComponent<engine::RectTransform>()->sizeDelta(), (engine::Vec2{24, 24}));
    }

    points.SetSelectState(1, true);
    // Index 7 is past the three dots and has to be ignored without touching memory outside the
    // list.
    points.SetSelectState(7, true);
    EXPECT_EQ(points.points()[1]->color(), UIPagePoint::SELECTED);

    // Asking for fewer keeps the first dots active and switches off the rest, so the list stays at
    // three.
    points.OnInit(1);
    EXPECT_EQ(points.points().size(), 3u) << "the surplus is hidden, not destroyed";
    EXPECT_TRUE(points.points()[0]->gameObject().activeSelf());
    EXPECT_FALSE(points.points()[1]->gameObject().activeSelf());
    EXPECT_FALSE(points.points()[2]->gameObject().activeSelf());
}

}  // namespace
}  // namespace flankfist
