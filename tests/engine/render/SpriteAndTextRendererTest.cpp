/*
 * Checks the draw items that a single sprite or text component produces. Each test places an
 * object in a World, sets up its component, calls AppendTo and compares the item with numbers
 * worked out by hand. Sprites come out as six vertices already in world space; text comes out as a
 * run with a position, a size and an alignment. The transform cases use uneven, nested and
 * mirrored scales, because there a wrong order of steps changes the result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"

namespace engine {
namespace {

// World positions come from several float multiplications and additions, so they are compared with
// a small tolerance.
constexpr float EPS = 1e-5f;

void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, EPS);
    EXPECT_NEAR(actual.y, expected.y, EPS);
}

TEST(SpriteRenderer, QuadSitsOnThePivotInWorldSpace) {
    World world;
    GameObject& bar = GameObject::Create("HpSprite");
    bar.transform().SetLocalPosition({1.0f, 2.0f, 0.0f});
    bar.transform().SetLocalScale({2.0f, 1.0f, 1.0f});
    auto& sprite = bar.AddComponent<SpriteRenderer>();
    sprite.SetSize({1.5f, 0.2f});
    sprite.SetPivot({0.0f, 0.5f});  // fills from the left
    sprite.SetColor({0.0f, 1.0f, 0.0f, 0.5f});
    sprite.SetSortingOrder(86);

    DrawList list;
    sprite.AppendTo(list);
    ASSERT_EQ(list.size(), 1u);
    const DrawItem& item = list.items()[0];
    EXPECT_EQ(item.sortingOrder, 86);
    EXPECT_TRUE(item.picture.empty());
    ASSERT_EQ(item.vertices().size(), 6u);
    // The pivot is at the left edge and half the height, so x stays at 1 and the top is 2 + 0.5 *
    // 0.2 = 2.1.
    ExpectNear(item.vertices()[0].position, {1.0f, 2.1f});  // top-left
    // The right edge is 1 + 1.5 * 2 = 4. Height is not scaled, so the bottom is 2 - 0.1 = 1.9.
    ExpectNear(item.vertices()[2].position, {4.0f, 1.9f});  // bottom-right: 1.5 wide, doubled
    EXPECT_EQ(item.vertices()[0].color, (Color{0.0f, 1.0f, 0.0f, 0.5f}));
    // The bottom-right corner has uv (1, 1), so v grows downwards while world y grows upwards.
    EXPECT_EQ(item.vertices()[2].uv, (Vec2{1.0f, 1.0f}));
}

TEST(SpriteRenderer, PictureIsNamedForTheBackend) {
    World world;
    auto& sprite = GameObject::Create("Bg").AddComponent<SpriteRenderer>();
    sprite.SetPicture("Assets.Project.Textures.Bg.png");
    DrawList list;
    sprite.AppendTo(list);
    EXPECT_EQ(list.items()[0].picture, "Assets.Project.Textures.Bg.png");
}

TEST(TextRenderer, RunSitsAtTheObjectAndGrowsWithItsScaleButNotItsMirror) {
    World world;
    GameObject& hero = GameObject::Create("Player");
    hero.transform().SetLocalPosition({3.0f, 0.0f, 0.0f});
    hero.transform().SetLocalScale({-1.0f, 1.0f, 1.0f});
    GameObject& label = GameObject::Create("HpTxt", &hero);
    label.transform().SetLocalPosition({1.0f, 2.0f, 0.0f});
    label.transform().SetLocalScale({2.0f, 2.0f, 1.0f});
    auto& text = label.AddComponent<TextRenderer>();
    text.SetText("1.2K");
    text.SetSize(0.4f);
    text.SetAlignment(TextAlign::Left);

    DrawList list;
    text.AppendTo(list);
    ASSERT_EQ(list.size(), 1u);
    const TextRun& run = list.items()[0].text;
    EXPECT_EQ(list.items()[0].kind, DrawItem::Kind::Text);
    EXPECT_EQ(run.text, "1.2K");
    // The parent's mirror applies to the label's place: 3 + (-1) * 1 = 2.
    ExpectNear(run.position, {2.0f, 2.0f});
    // The label's own scale of 2 doubles 0.4. The size stays positive under the mirrored parent,
    // so the text remains readable.
    EXPECT_NEAR(run.size, 0.8f, EPS);
    EXPECT_EQ(run.align, TextAlign::Left);

    // Empty text must add no item, rather than a run with nothing in it.
    text.SetText("");
    DrawList none;
    text.AppendTo(none);
    EXPECT_TRUE(none.empty());
}

TEST(TextRenderer, AnOutlineIsDrawnRoundTheTextBeforeIt) {
    World world;
    GameObject& label = GameObject::Create("HitText");
    label.transform().SetLocalScale({2.0f, 2.0f, 1.0f});
    auto& text = label.AddComponent<TextRenderer>();
    text.SetText("-20");
    text.SetColor({1, 0, 0, 0.5f});
    text.SetOutline({0, 0, 0, 1}, 0.05f);

    DrawList list;
    text.AppendTo(list);
    // Eight rim copies come first and the text last, so that the text is drawn over its outline.
    ASSERT_EQ(list.size(), 9u);
    float furthest = 0;
    for (std::size_t i = 0; i < 8; ++i) {
        const TextRun& rim = list.items()[i].text;
        EXPECT_EQ(rim.text, "-20");
        // The outline's alpha of 1 is multiplied by the text's 0.5.
        EXPECT_EQ(rim.color, (Color{0, 0, 0, 0.5f})) << "the rim fades with the text";
        // The object is at the origin, so a copy's distance from there is its offset. Only the
        // largest is kept; the others are not checked one by one.
        furthest = std::max(furthest, std::hypot(rim.position.x, rim.position.y));
    }
    // The outline width of 0.05 times the scale of 2 gives 0.1.
    EXPECT_NEAR(furthest, 0.1f, EPS) << "the rim's width grows with the object's scale";
    EXPECT_EQ(list.items()[8].text.color, (Color{1, 0, 0, 0.5f}));
    ExpectNear(list.items()[8].text.position, {0.0f, 0.0f});
}

}  // namespace
}  // namespace engine
