#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonJson.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/BuildDrawList.h"
#include "engine/render/ParticleRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkeletonRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"

namespace engine {

void PrintTo(const DrawRoom& room, std::ostream* out) {
    *out << room.items << " items, " << room.vertices << " vertices, " << room.mostInOneItem << " in one item";
}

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
    EXPECT_EQ(list.items()[0].vertices().size(), 6u);

    // Both again, the order swapped: the text in the sprite's place has no vertices of it.
    title.SetActive(true);
    sprite.SetSortingOrder(20);
    text.SetText("GO");
    builder.Build(world, list);
    ASSERT_EQ(Sources(list), (std::vector<std::string>{"Title", "Back"}));
    EXPECT_EQ(list.items()[0].text.text, "GO");
    EXPECT_TRUE(list.items()[0].vertices().empty());
    EXPECT_EQ(list.items()[1].vertices().size(), 6u);
}

// The builder keeps the renderers it found while the scene stays as it was: every change of the
// scene shows in the next frame exactly as a builder that looks afresh sees it.
TEST(DrawListBuilder, EveryChangeOfTheSceneShowsInTheNextFrame) {
    struct Case {
        const char* change;
        void (*apply)(GameObject& stage, GameObject& hidden);
    };
    const Case cases[] = {
        {"an object made", [](GameObject&, GameObject&) { Sprite(GameObject::Create("New"), 1); }},
        {"a renderer added to an object on show",
         [](GameObject& stage, GameObject&) { Sprite(stage, 2); }},
        {"a renderer added while hidden, then shown",
         [](GameObject&, GameObject& hidden) {
             Sprite(hidden, 3);
             hidden.SetActive(true);
         }},
        {"an object hidden", [](GameObject& stage, GameObject&) { stage.SetActive(false); }},
        {"a renderer switched off", [](GameObject& stage, GameObject&) {
             stage.GetComponent<SpriteRenderer>()->SetEnabled(false);
         }},
        {"an object moved under another, after it in the scene",
         [](GameObject& stage, GameObject& hidden) {
             hidden.SetActive(true);
             stage.SetParent(&hidden, false);
         }},
        {"an object destroyed", [](GameObject& stage, GameObject&) {
             GameObject::Destroy(stage);
             World::Current().EndFrame();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        World world;
        GameObject& stage = GameObject::Create("Stage");
        Sprite(stage, 0);
        GameObject& hidden = GameObject::Create("Hidden");
        Sprite(GameObject::Create("Under", &hidden), 0);
        hidden.SetActive(false);
        Sprite(GameObject::Create("Last"), 0);

        DrawListBuilder builder;
        DrawList list;
        builder.Build(world, list);
        const std::vector<std::string> before = Sources(list);
        c.apply(stage, hidden);
        builder.Build(world, list);
        DrawList fresh;
        BuildDrawList(world, fresh);
        EXPECT_EQ(Sources(list), Sources(fresh));
        EXPECT_NE(Sources(list), before);
    }
}

// A builder moved on to another world finds that world's renderers, though its scene may have
// changed as often as the first one's.
TEST(DrawListBuilder, ABuilderDrawingAnotherWorldFindsItsRenderers) {
    DrawListBuilder builder;
    DrawList list;
    {
        World first;
        Sprite(GameObject::Create("First"), 0);
        builder.Build(first, list);
        ASSERT_EQ(Sources(list), (std::vector<std::string>{"First"}));
    }
    World second;
    Sprite(GameObject::Create("Second"), 0);
    builder.Build(second, list);
    EXPECT_EQ(Sources(list), (std::vector<std::string>{"Second"}));
}

// Items move between positions as others come and go (a hit figure drawn before them, say): each
// keeps room for the longest strings of each kind the list has held, so the move grows nothing.
TEST(DrawList, EveryItemKeepsRoomForTheLongestStringsOfEachKindHeld) {
    DrawList list;
    const std::string source = "Layer70/Enemies/Enemy_12/Body";
    const std::string picture = "Assets.Project.Pics.Foe.Arm.png";
    list.Add(DrawItem::Kind::Triangles, 0).source = source;
    list.Add(DrawItem::Kind::Triangles, 0).picture = picture;
    list.Add(DrawItem::Kind::Text, 0).text.text = std::string(DrawList::ROOM_CHARACTERS * 2, 'x');
    list.KeepRoom();
    for (int i = 0; i < 20; ++i) list.Add(DrawItem::Kind::Text, 0);
    list.KeepRoom();
    for (const DrawItem& item : list.items()) {
        EXPECT_GE(item.source.capacity(), source.size());
        EXPECT_GE(item.picture.capacity(), picture.size());
        EXPECT_GE(item.text.text.capacity(), DrawList::ROOM_CHARACTERS) << "room up to the cap";
        EXPECT_LT(item.part.capacity(), source.size()) << "a part keeps room for parts, not for sources";
    }
}

// Every item's vertices lie in the list's one buffer; an item shows its own, whichever way it was
// added, and a copy or a moved list shows its own buffer, not the one it came from.
TEST(DrawList, ItemsShowTheirOwnVerticesInTheirOwnList) {
    const auto vertex = [](float x) { return DrawVertex{{x, 0.0f}, {1, 1, 1, 1}, {}}; };
    DrawList list;
    list.Add(DrawItem::Kind::Triangles, 0);
    list.AddVertices({vertex(1), vertex(2), vertex(3)});
    list.Add(DrawItem::Kind::Text, 0);
    DrawItem made;
    made.source = "Made";
    const DrawVertex three[] = {vertex(4), vertex(5), vertex(6)};
    list.Add(made, three);
    list.Add(DrawItem::Kind::Triangles, 0);
    for (int i = 0; i < 300; ++i) list.AddVertex(vertex(7));  // the buffer moves: the items follow
    const auto firsts = [](const DrawList& l) {
        std::vector<float> out;
        for (const DrawItem& item : l.items()) out.push_back(item.vertices().empty() ? 0.0f : item.vertices()[0].position.x);
        return out;
    };
    EXPECT_EQ(firsts(list), (std::vector<float>{1, 0, 4, 7}));
    EXPECT_EQ(list.items()[3].vertices().size(), 300u);
    EXPECT_EQ(list.vertexCount(), 306u);
    EXPECT_TRUE(DrawItem{}.vertices().empty()) << "an item of no list has none";

    DrawList copy = list;
    DrawList assigned;
    assigned = list;
    list.Clear();
    list.Add(DrawItem::Kind::Triangles, 0);
    list.AddVertices({vertex(9), vertex(9), vertex(9)});
    EXPECT_EQ(firsts(copy), (std::vector<float>{1, 0, 4, 7}));
    EXPECT_EQ(firsts(assigned), (std::vector<float>{1, 0, 4, 7}));
    const DrawList moved = std::move(copy);
    EXPECT_EQ(firsts(moved), (std::vector<float>{1, 0, 4, 7}));
    EXPECT_EQ(firsts(list), (std::vector<float>{9}));
}

// A tiny figure: a body square and a hand triangle; the hand has a larger attachment it may swap to.
constexpr const char* FIGURE = R"({
  "bones": [{"name": "root"}],
  "slots": [
    {"name": "body", "bone": "root", "attachment": "box",
     "attachments": {"box": {"type": "polygon", "vertices": [-0.5, -0.5, 0.5, -0.5, 0.5, 0.5, -0.5, 0.5]}}},
    {"name": "hand", "bone": "root", "attachment": "small",
     "attachments": {"small": {"type": "polygon", "vertices": [0, 0, 0.1, 0, 0, 0.1]},
                     "big": {"type": "polygon", "vertices": [-1, -1, 1, -1, 1, 0, 0, 1, -1, 0]}}}
  ]
})";

// What a battle does between spawns: a foe winds up (its figure drawn ten times), a burst fills its
// particles, a hidden sprite shows, a hit text gets its rim. The list reserved all of it when the
// renderers arrived, so drawing it moves none of the list's storage.
TEST(DrawListBuilder, AListThatReservedItsRenderersRoomDrawsTheirFullestFrameInPlace) {
    const auto parsed = ParseSkeletonJson(FIGURE, "figure.json");
    ASSERT_TRUE(parsed.data) << parsed.error;
    World world;
    GameObject& foe = GameObject::Create("Foe");
    foe.AddComponent<SkeletonAnimation>(parsed.data);
    auto& figure = foe.AddComponent<SkeletonRenderer>();
    GameObject& burst = GameObject::Create("Burst");
    auto& particles = burst.AddComponent<ParticleSystem>();
    particles.maxParticles = 40;
    burst.AddComponent<ParticleRenderer>();
    GameObject& hidden = GameObject::Create("Hidden");
    hidden.AddComponent<SpriteRenderer>();
    hidden.SetActive(false);
    GameObject& hit = GameObject::Create("Hit");
    auto& label = hit.AddComponent<TextRenderer>();
    label.SetText("-28");

    DrawListBuilder builder;
    DrawList list;
    builder.Build(world, list);
    ASSERT_EQ(list.size(), 3u);  // body, hand, the plain text
    const DrawRoom reserved = list.capacity();
    // Figure: 2 slots (the hand's largest 3 triangles), ten times; 40 particles; a sprite; a rim.
    EXPECT_GE(reserved.items, 2u * 10u + 1u + 1u + 9u);
    EXPECT_GE(reserved.vertices, (6u + 9u) * 10u + 40u * 6u + SpriteRenderer::MOST_CLIPPED_VERTICES);
    EXPECT_EQ(reserved.mostInOneItem, 40u * 6u) << "the burst is the largest item";
    const DrawItem* items = &list.items()[0];
    const DrawVertex* vertices = list.items()[0].vertices().data();

    figure.SetHighlight(SkeletonHighlight{});
    ASSERT_TRUE(foe.GetComponent<SkeletonAnimation>()->SetAttachment("hand", "big"));
    particles.SetParticles(std::vector<Particle>(40));
    hidden.SetActive(true);
    hidden.GetComponent<SpriteRenderer>()->SetClipRect({-0.4f, -0.4f}, {0.4f, 0.4f});
    label.SetOutline({0, 0, 0, 1}, 0.1f);
    builder.Build(world, list);
    EXPECT_EQ(list.size(), 20u + 1u + 1u + 9u);
    EXPECT_GT(list.vertexCount(), (6u + 9u) * 10u + 40u * 6u);
    EXPECT_EQ(list.capacity(), reserved);
    EXPECT_EQ(&list.items()[0], items) << "the items moved";
    EXPECT_EQ(list.items()[0].vertices().data(), vertices) << "the vertices moved";
    for (const DrawItem& item : list.items()) EXPECT_LE(item.vertices().size(), reserved.mostInOneItem) << item.source;
}

TEST(DrawList, AReusedItemDrawsAtItsOwnSizeNotTheGrowthOfTheOneBefore) {
    DrawList list;
    list.Add(DrawItem::Kind::Text, 0).text.growth = 2.0f;
    list.Clear();
    EXPECT_EQ(list.Add(DrawItem::Kind::Text, 0).text.growth, 1.0f);
}

}  // namespace
}  // namespace engine
