#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/BuildDrawList.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"

namespace engine {
namespace {

std::vector<std::string> Sources(const DrawList& list) {
    std::vector<std::string> out;
    for (const DrawItem& item : list.items()) {
        out.push_back(item.source);
    }
    return out;
}

SpriteRenderer& Sprite(GameObject& object, int order) {
    auto& s = object.AddComponent<SpriteRenderer>();
    s.SetSortingOrder(order);
    return s;
}

TEST(BuildDrawList, HigherSortingOrderDrawsLaterWhateverTheSceneOrder) {
    World world;
    GameObject& hero = GameObject::Create("Player");
    Sprite(hero, 85);
    GameObject& foes = GameObject::Create("Foes");
    Sprite(GameObject::Create("Enemy_3", &foes), 70);
    Sprite(GameObject::Create("Enemy_4", &foes), 70);
    GameObject& effect = GameObject::Create("Spark");
    Sprite(effect, 120);

    DrawList list;
    BuildDrawList(world, list);
    EXPECT_EQ(Sources(list), (std::vector<std::string>{"Foes/Enemy_3", "Foes/Enemy_4", "Player", "Spark"}));
}

TEST(BuildDrawList, EqualOrdersKeepSceneOrder) {
    World world;
    GameObject& a = GameObject::Create("A");
    Sprite(a, 5);
    Sprite(GameObject::Create("Child", &a), 5);
    GameObject& b = GameObject::Create("B");
    b.AddComponent<TextRenderer>().SetText("hi");  // order 0
    Sprite(b, 5);
    Sprite(b, 5);

    DrawList list;
    BuildDrawList(world, list);
    EXPECT_EQ(Sources(list), (std::vector<std::string>{"B", "A", "A/Child", "B", "B"}));
    EXPECT_EQ(list.items()[0].kind, DrawItem::Kind::Text);
}

TEST(BuildDrawList, InactiveObjectsAndDisabledRenderersDrawNothing) {
    World world;
    GameObject& hidden = GameObject::Create("Hidden");
    Sprite(GameObject::Create("Under", &hidden), 1);
    hidden.SetActive(false);
    Sprite(GameObject::Create("Off"), 1).SetEnabled(false);
    Sprite(GameObject::Create("On"), 1);

    DrawList list;
    list.Add(DrawItem{});  // left over from an earlier frame
    BuildDrawList(world, list);
    EXPECT_EQ(Sources(list), (std::vector<std::string>{"On"}));
}

// A reused list must not show the frame before: every field of a recycled item starts empty,
// and a frame that changes what is where still comes out in sorting order.
TEST(DrawListBuilder, AFrameBuiltIntoTheLastOnesStorageShowsOnlyItself) {
    World world;
    GameObject& title = GameObject::Create("Title");
    auto& text = title.AddComponent<TextRenderer>();
    text.SetText("ROUND 1");
    text.SetSortingOrder(10);
    GameObject& back = GameObject::Create("Back");
    auto& sprite = Sprite(back, 0);
    sprite.SetPicture("Pics.Back.png");

    DrawListBuilder builder;
    DrawList list;
    builder.Build(world, list);
    ASSERT_EQ(Sources(list), (std::vector<std::string>{"Back", "Title"}));

    // The sprite alone, in the place the text had: nothing of the text is left on it.
    title.SetActive(false);
    sprite.SetPicture("");
    builder.Build(world, list);
    ASSERT_EQ(Sources(list), (std::vector<std::string>{"Back"}));
    EXPECT_EQ(list.items()[0].kind, DrawItem::Kind::Triangles);
    EXPECT_EQ(list.items()[0].text.text, "");
    EXPECT_EQ(list.items()[0].picture, "");
    EXPECT_EQ(list.items()[0].vertices.size(), 6u);

    // Both again, the order swapped: the text in the sprite's place has no vertices of it.
    title.SetActive(true);
    sprite.SetSortingOrder(20);
    text.SetText("GO");
    builder.Build(world, list);
    ASSERT_EQ(Sources(list), (std::vector<std::string>{"Title", "Back"}));
    EXPECT_EQ(list.items()[0].text.text, "GO");
    EXPECT_TRUE(list.items()[0].vertices.empty());
    EXPECT_EQ(list.items()[1].vertices.size(), 6u);
}

// Items move between positions as others come and go (a hit figure drawn before them, say): each
// keeps room for the largest item the list has held, so the move grows nothing.
TEST(DrawList, EveryItemKeepsRoomForTheLargestOneHeld) {
    DrawList list;
    const auto add = [&](std::size_t vertices, const std::string& source) {
        DrawItem& item = list.Add(DrawItem::Kind::Triangles, 0);
        item.source = source;
        item.vertices.resize(vertices);
    };
    add(6, "Back");
    add(90, "Layer/Foe/Body");
    add(DrawList::ROOM_VERTICES * 4, "Layer/Ring");
    list.KeepRoom();
    for (int i = 0; i < 20; ++i) list.Add(DrawItem::Kind::Text, 0);
    list.KeepRoom();
    for (const DrawItem& item : list.items()) {
        EXPECT_GE(item.vertices.capacity(), DrawList::ROOM_VERTICES) << "room up to the cap, not beyond";
        EXPECT_GE(item.source.capacity(), std::string("Layer/Foe/Body").size());
    }
}

TEST(DrawList, AReusedItemDrawsAtItsOwnSizeNotTheGrowthOfTheOneBefore) {
    DrawList list;
    list.Add(DrawItem::Kind::Text, 0).text.growth = 2.0f;
    list.Clear();
    EXPECT_EQ(list.Add(DrawItem::Kind::Text, 0).text.growth, 1.0f);
}

}  // namespace
}  // namespace engine
