/*
 * Checks how a posed skeleton becomes draw items: which slots appear, where their vertices land,
 * and in what order. Each test works on a "Player" at x = 10 that carries a SkeletonAnimation,
 * which holds the data and the pose, and a SkeletonRenderer, which turns that pose into items.
 * Tests change the animation, the transform or the renderer's settings, then draw again and
 * measure the result, mostly through Part and Centre. One test goes through BuildDrawList instead,
 * to see the order across several objects.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonJson.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/BuildDrawList.h"
#include "engine/render/SkeletonRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

// A body square at the root and an arm (a square at the end of a bone) that swings from
// pointing right to pointing up over "swing".
constexpr const char* FIGURE = R"({
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 1}],
  "slots": [
    {"name": "body", "bone": "root", "attachment": "box",
     "attachments": {"box": {"type": "polygon", "vertices": [-0.5, -0.5, 0.5, -0.5, 0.5, 0.5, -0.5, 0.5], "color": "#0000ff"}}},
    {"name": "hand", "bone": "arm", "attachment": "box",
     "attachments": {"box": {"type": "polygon", "x": 1, "vertices": [-0.1, -0.1, 0.1, -0.1, 0.1, 0.1, -0.1, 0.1]}}},
    {"name": "empty", "bone": "root"}
  ],
  "animations": {"swing": {"bones": {"arm": {"rotate": [{"time": 0, "value": 0}, {"time": 1, "value": 90}]}}}}
})";

// Averages the vertices of an item. A square is two triangles, so two opposite corners are counted
// twice; their midpoint is the centre, so the average is still the centre. An item without
// vertices gives 0 / 0, which is not a number and fails any near comparison.
Vec2 Centre(const DrawItem& item) {
    Vec2 sum{};
    for (const DrawVertex& v : item.vertices()) {
        sum.x += v.position.x;
        sum.y += v.position.y;
    }
    const float n = static_cast<float>(item.vertices().size());
    return {sum.x / n, sum.y / n};
}

class SkeletonRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto parsed = ParseSkeletonJson(FIGURE, "figure.json");
        // A fatal failure in SetUp keeps the test body from running, so tests do not use the null
        // pointers below.
        ASSERT_TRUE(parsed.data) << parsed.error;
        actor = &GameObject::Create("Player");
        actor->transform().SetLocalPosition({10.0f, 0.0f, 0.0f});
        animation = &actor->AddComponent<SkeletonAnimation>(parsed.data);
        renderer = &actor->AddComponent<SkeletonRenderer>();
        renderer->SetSortingOrder(85);
    }
    // Draws afresh on each call, so the result shows the present pose and settings. The reference
    // points into the shared list and is good only until the list is next cleared or filled; take
    // what you need from it before calling Part again.
    const DrawItem& Part(const std::string& slot) {
        list.Clear();
        renderer->AppendTo(list);
        for (const DrawItem& item : list.items()) {
            if (item.part == slot) {
                return item;
            }
        }
        // A non-fatal failure, because a fatal assertion cannot be used in a function that returns
        // a value.
        ADD_FAILURE() << "no item for slot " << slot;
        // Static, so that the reference handed back stays valid after the return.
        static const DrawItem none;
        return none;
    }

    World world;
    GameObject* actor = nullptr;
    SkeletonAnimation* animation = nullptr;
    SkeletonRenderer* renderer = nullptr;
    DrawList list;
};

TEST_F(SkeletonRendererTest, DrawsEachShownSlotInDrawOrderAtItsSortingOrder) {
    list.Clear();
    renderer->AppendTo(list);
    // The figure has three slots, but the third names no attachment and so yields no item.
    ASSERT_EQ(list.size(), 2u);  // "empty" shows nothing
    EXPECT_EQ(list.items()[0].part, "body");
    EXPECT_EQ(list.items()[1].part, "hand");
    for (const DrawItem& item : list.items()) {
        EXPECT_EQ(item.source, "Player");
        EXPECT_EQ(item.sortingOrder, 85);
        EXPECT_EQ(item.vertices().size(), 6u);
    }
    // The body's "#0000ff" must reach the vertices as full blue with alpha 1.
    EXPECT_EQ(list.items()[0].vertices()[0].color, (Color{0.0f, 0.0f, 1.0f, 1.0f}));
}

TEST_F(SkeletonRendererTest, PoseMovesBetweenTwoTimes) {
    animation->SetAnimation("swing", false);
    const Vec2 start = Centre(Part("hand"));
    EXPECT_NEAR(start.x, 12.0f, 1e-4f);  // object 10, bone 1, attachment 1 further along
    EXPECT_NEAR(start.y, 0.0f, 1e-4f);

    // One second reaches the last key, where the arm is turned by 90 degrees. The hand's offset of
    // (1, 0) from the bone becomes (0, 1), which takes it from (12, 0) to (11, 1).
    animation->Advance(1.0f);
    const Vec2 end = Centre(Part("hand"));
    EXPECT_NEAR(end.x, 11.0f, 1e-4f);  // the arm now points up from (11, 0)
    EXPECT_NEAR(end.y, 1.0f, 1e-4f);

    // The body hangs on the root bone, which the animation does not turn, so it stays at the
    // object's place.
    const Vec2 body = Centre(Part("body"));
    EXPECT_NEAR(body.x, 10.0f, 1e-4f);
}

TEST_F(SkeletonRendererTest, MirroredObjectMirrorsThePose) {
    actor->transform().SetLocalScale({-1.0f, 1.0f, 1.0f});
    // The hand is 2 to the right of the object when unmirrored; with x scaled by -1 it is 2 to the
    // left, and 10 - 2 = 8.
    EXPECT_NEAR(Centre(Part("hand")).x, 8.0f, 1e-4f);
}

TEST_F(SkeletonRendererTest, HeroOnLayer85DrawsAboveFoesOnLayer70) {
    GameObject& foe = GameObject::Create("Enemy_3");
    const auto parsed = ParseSkeletonJson(FIGURE, "figure.json");
    foe.AddComponent<SkeletonAnimation>(parsed.data);
    foe.AddComponent<SkeletonRenderer>().SetSortingOrder(70);
    // A child of the player, which is why its source below is the path "Player/HpSprite".
    GameObject& hpBar = GameObject::Create("HpSprite", actor);
    hpBar.AddComponent<SpriteRenderer>().SetSortingOrder(86);

    // The foe is created after the player but has the lower sorting order, 70 against 85, so it
    // must come first. Within one figure the slots keep their own order.
    BuildDrawList(world, list);
    std::vector<std::string> order;
    for (const DrawItem& item : list.items()) {
        // A sprite has no part name, so the colon is added only for skeleton slots.
        order.push_back(item.source + (item.part.empty() ? "" : ":" + item.part));
    }
    EXPECT_EQ(order, (std::vector<std::string>{"Enemy_3:body", "Enemy_3:hand", "Player:body", "Player:hand",
                                               "Player/HpSprite"}));
}

TEST_F(SkeletonRendererTest, ADrawOffsetMovesThePictureButNotTheObject) {
    const Vec2 before = Centre(Part("body"));
    renderer->SetDrawOffset({0.25f, -0.5f});
    const Vec2 after = Centre(Part("body"));
    EXPECT_FLOAT_EQ(after.x, before.x + 0.25f);
    EXPECT_FLOAT_EQ(after.y, before.y - 0.5f);
    // The offset belongs to the drawing alone; anything that reads the object's position must not
    // see it.
    EXPECT_FLOAT_EQ(actor->transform().localPosition().x, 10.0f);
}

TEST_F(SkeletonRendererTest, ADrawScaleGrowsThePictureAboutTheFeetButNotTheObject) {
    renderer->SetDrawScale(1.5f);
    renderer->SetDrawOffset({0.25f, 0.0f});
    // The scale applies to the distance from the object and the offset is added afterwards,
    // unscaled: 10 + 3 + 0.25 = 13.25.
    EXPECT_NEAR(Centre(Part("hand")).x, 10.0f + 2.0f * 1.5f + 0.25f, 1e-4f);  // 2 from the feet, grown
    EXPECT_NEAR(Centre(Part("body")).x, 10.25f, 1e-4f);                       // at the feet: only shifted
    const DrawItem& body = Part("body");
    float top = body.vertices().front().position.y;
    for (const DrawVertex& v : body.vertices()) top = std::max(top, v.position.y);
    // The box reaches 0.5 above the root, and 0.5 * 1.5 = 0.75. The offset has no vertical part
    // here.
    EXPECT_NEAR(top, 0.75f, 1e-4f);
    EXPECT_FLOAT_EQ(actor->transform().localScale().x, 1.0f);
}

TEST_F(SkeletonRendererTest, AHighlightDrawsASilhouetteAroundTheFigureAndTheFigureAgainOverIt) {
    // As the checks below show, the highlight's values are the silhouette's colour, how far its
    // copies are shifted, and the sorting order they are drawn at.
    renderer->SetHighlight(SkeletonHighlight{{1, 1, 0, 1}, 0.1f, 130});
    list.Clear();
    renderer->AppendTo(list);
    // The figure (2 slots) at its own order, 8 silhouette copies, the figure again on top.
    ASSERT_EQ(list.size(), 2u + 8u * 2u + 2u);
    // With two slots per copy, items 0 and 1 are the normal figure, 2 to 17 the silhouette, and 18
    // and 19 the figure drawn again.
    EXPECT_EQ(list.items()[0].sortingOrder, 85);
    EXPECT_EQ(list.items()[2].sortingOrder, 130);
    EXPECT_EQ(list.items()[2].vertices().front().color, (Color{1, 1, 0, 1}));
    // The first silhouette copy is shifted by the full width straight to the right.
    EXPECT_NEAR(Centre(list.items()[2]).x, Centre(list.items()[0]).x + 0.1f, 1e-5f);
    const DrawItem& top = list.items().back();
    EXPECT_EQ(top.sortingOrder, 130);
    EXPECT_EQ(top.part, "hand");
    // The upper figure keeps its own colours; only the copies between take the highlight's.
    EXPECT_EQ(top.vertices().front().color, list.items()[1].vertices().front().color);

    // An empty optional takes the highlight away, leaving the two plain items.
    renderer->SetHighlight(std::nullopt);
    list.Clear();
    renderer->AppendTo(list);
    EXPECT_EQ(list.size(), 2u);
}

TEST_F(SkeletonRendererTest, WithoutSkeletonDataNothingIsDrawn) {
    animation->SetSkeletonData(nullptr);
    list.Clear();
    renderer->AppendTo(list);
    EXPECT_TRUE(list.empty());
    GameObject& lone = GameObject::Create("Lone");
    // This object has no SkeletonAnimation at all, a different case from an animation without
    // data. The list is still empty from the check above, so it needs no clearing.
    lone.AddComponent<SkeletonRenderer>().AppendTo(list);
    EXPECT_TRUE(list.empty());
}

}  // namespace
}  // namespace engine
