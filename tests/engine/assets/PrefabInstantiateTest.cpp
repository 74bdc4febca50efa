/*
 * Parses prefab JSON into a template and checks the object tree that Instantiate builds from it.
 * Parse checks the text against the registered component types; Instantiate then creates the
 * objects, applies properties, resolves references inside the new tree, and only afterwards lets
 * Awake and OnEnable run. The test components append their hook calls, prefixed with the object's
 * path, to one shared list, which is how the tests see both order and absence. A reference that
 * does not fit the built tree makes Instantiate return null.
 */
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Prefab.h"
#include "engine/core/World.h"

#include "tests/engine/assets/AssetTestSupport.h"
#include "tests/engine/assets/PrefabTestComponents.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using test::Label;
using test::Mover;

// Covers the different kinds of property value in one component. "anchor" and "caption" point to
// children that come later in the text, by paths that start below the root. The tree also holds a
// disabled component and an inactive object, which take different routes through the hooks.
const std::string PLAYER = R"({
  "name": "Player", "tag": "Player",
  "position": [1, 2, 3], "rotation": 90, "scale": [2, 3],
  "components": [
    {"type": "Mover", "speed": 4.5, "lives": 3, "flying": true, "tag": "hero", "offset": [1, -1],
     "target": [5, 6, 7], "tint": "#FF000080", "heading": 45, "gait": "Run",
     "anchor": "HpParent", "caption": "HpParent/HpTxt", "waypoints": ["", "HpParent/HpTxt"]}
  ],
  "children": [
    {"name": "HpParent", "position": [0, 1.5, -1], "scale": [1, 1, 4],
     "components": [{"type": "Mover", "enabled": false}],
     "children": [{"name": "HpTxt", "components": [{"type": "Label", "text": "100", "order": 7}]}]},
    {"name": "Shadow", "active": false, "components": [{"type": "Mover"}]}
  ]
})";

class PrefabInstantiateTest : public ::testing::Test {
protected:
    // The body runs once all members exist, so both the registry and the hook list are ready to be
    // passed on.
    PrefabInstantiateTest() { test::RegisterTestComponents(registry, hooks); }

    // Returns null after a failed parse, with the errors printed, so callers assert on the result
    // before using it. The key given here is the name that later instantiation errors must quote.
    std::unique_ptr<const Prefab> Parse(const std::string& text) {
        std::vector<std::string> errors;
        auto prefab = Prefab::Parse(text, "Assets.Test.Player.prefab", registry, errors);
        EXPECT_NE(prefab, nullptr) << ::testing::PrintToString(errors);
        return prefab;
    }

    // Declared first: components write to it until the world is gone.
    std::vector<std::string> hooks;
    // Instantiate and GameObject::Create are not passed this world; the fixture simply holds one
    // for the length of each test.
    World world;
    ComponentRegistry registry;
};

TEST_F(PrefabInstantiateTest, BuildsTheTreeWithItsTransformsComponentsAndValues) {
    const auto prefab = Parse(PLAYER);
    ASSERT_NE(prefab, nullptr);
    GameObject* player = Instantiate(*prefab);
    ASSERT_NE(player, nullptr);

    EXPECT_EQ(player->name(), "Player");
    EXPECT_EQ(player->tag(), "Player");
    EXPECT_TRUE(player->activeSelf());
    EXPECT_EQ(player->parent(), nullptr);
    EXPECT_EQ(player->transform().localPosition(), (Vec3{1, 2, 3}));
    EXPECT_EQ(player->transform().localRotation(), 90.0f);
    EXPECT_EQ(player->transform().localScale(), (Vec3{2, 3, 1})) << "a flat scale keeps depth at 1";
    ASSERT_EQ(player->childCount(), 2u);
    GameObject& hpParent = player->child(0);
    EXPECT_EQ(hpParent.name(), "HpParent");
    EXPECT_EQ(hpParent.tag(), "") << "a child has its own tag, none unless given";
    EXPECT_EQ(hpParent.transform().localPosition(), (Vec3{0, 1.5f, -1}));
    EXPECT_EQ(hpParent.transform().localScale(), (Vec3{1, 1, 4}));
    GameObject* hpTxt = player->FindChild("HpParent/HpTxt");
    ASSERT_NE(hpTxt, nullptr);
    GameObject* shadow = player->FindChild("Shadow");
    ASSERT_NE(shadow, nullptr);
    EXPECT_FALSE(shadow->activeSelf());

    const Mover* mover = player->GetComponent<Mover>();
    ASSERT_NE(mover, nullptr);
    EXPECT_EQ(mover->speed, 4.5f);
    EXPECT_EQ(mover->lives, 3);
    EXPECT_TRUE(mover->flying);
    EXPECT_EQ(mover->tag, "hero");
    EXPECT_EQ(mover->offset, (Vec2{1, -1}));
    EXPECT_EQ(mover->target, (Vec3{5, 6, 7}));
    // The last two hex digits are alpha: 0x80 is 128, so alpha is 128/255, about 0.5.
    EXPECT_EQ(mover->tint, (Color{1, 0, 0, 128.0f / 255.0f}));
    EXPECT_EQ(mover->heading, 45.0f) << "set through a setter";
    EXPECT_EQ(mover->gait, test::Gait::Run);
    // The same kind of path gives different results by property: "anchor" becomes the object
    // itself, "caption" the Label component on the object, and "waypoints" stays a list of
    // strings, where an empty one is accepted.
    EXPECT_EQ(mover->anchor, &hpParent);
    EXPECT_EQ(mover->caption, hpTxt->GetComponent<Label>());
    EXPECT_THAT(mover->waypoints, ElementsAre("", "HpParent/HpTxt"));

    const Label* label = hpTxt->GetComponent<Label>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, "100");
    EXPECT_EQ(label->order(), 7) << "set through a base-class setter";

    ASSERT_NE(hpParent.GetComponent<Mover>(), nullptr);
    EXPECT_FALSE(hpParent.GetComponent<Mover>()->enabled());
    EXPECT_EQ(hpParent.GetComponent<Mover>()->speed, 0.0f) << "unset properties keep the component's defaults";
    // The disabled component wakes but is not enabled; the inactive object's component sleeps.
    EXPECT_THAT(hooks, ElementsAre("Player.Awake", "Player.OnEnable", "Player/HpParent.Awake"));
}

// Awake must find a finished component, so properties and references are applied to the whole tree
// before any hook runs. The values recorded at Awake are compared with the final ones.
TEST_F(PrefabInstantiateTest, AwakeSeesThePropertiesAndReferencesAlreadyApplied) {
    const auto prefab = Parse(PLAYER);
    ASSERT_NE(prefab, nullptr);
    GameObject* player = Instantiate(*prefab);
    ASSERT_NE(player, nullptr);
    const Mover* mover = player->GetComponent<Mover>();
    EXPECT_EQ(mover->speedAtAwake, 4.5f);
    EXPECT_NE(mover->captionAtAwake, nullptr) << "a reference to an object later in the file is set before Awake";
    EXPECT_EQ(mover->captionAtAwake, mover->caption);
}

TEST_F(PrefabInstantiateTest, EveryInstanceTakesTheTemplateRootNameAndReferencesItsOwnTree) {
    const auto prefab = Parse(PLAYER);
    ASSERT_NE(prefab, nullptr);
    GameObject& stage = GameObject::Create("Stage");
    GameObject* first = Instantiate(*prefab, &stage);
    GameObject* second = Instantiate(*prefab, &stage);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->name(), "Player");
    EXPECT_EQ(second->name(), "Player") << "no suffix on a second instance";
    EXPECT_EQ(second->Path(), "Stage/Player");
    EXPECT_EQ(stage.childCount(), 2u);
    // Comparing with objects found under `second` would fail if its references still pointed into
    // the first instance's tree.
    EXPECT_EQ(second->GetComponent<Mover>()->anchor, second->FindChild("HpParent"));
    EXPECT_EQ(second->GetComponent<Mover>()->caption, second->FindChild("HpParent/HpTxt")->GetComponent<Label>());
    // The first instance wakes completely before the second begins. Both have the same name and
    // parent, so their paths are identical.
    EXPECT_THAT(hooks, ElementsAre("Stage/Player.Awake", "Stage/Player.OnEnable", "Stage/Player/HpParent.Awake",
                                   "Stage/Player.Awake", "Stage/Player.OnEnable", "Stage/Player/HpParent.Awake"));
}

// Two ways to sleep: the root's own flag is off, or the root is on beneath an inactive parent. In
// both cases Awake and OnEnable wait for the activation and then run in that order.
TEST_F(PrefabInstantiateTest, AnInactiveRootOrParentDefersAwakeUntilActivated) {
    const auto prefab = Parse(R"({"name": "Enemy_3", "active": false, "components": [{"type": "Mover", "speed": 2}]})");
    ASSERT_NE(prefab, nullptr);
    GameObject* enemy = Instantiate(*prefab);
    ASSERT_NE(enemy, nullptr);
    EXPECT_FALSE(enemy->activeSelf());
    EXPECT_TRUE(hooks.empty());
    enemy->SetActive(true);
    EXPECT_THAT(hooks, ElementsAre("Enemy_3.Awake", "Enemy_3.OnEnable"));
    EXPECT_EQ(enemy->GetComponent<Mover>()->speedAtAwake, 2.0f);

    // The first half left two entries, which would spoil the emptiness check below.
    hooks.clear();
    GameObject& pool = GameObject::Create("Pool");
    pool.SetActive(false);
    const auto active = Parse(R"({"name": "Enemy_4", "components": [{"type": "Mover"}]})");
    ASSERT_NE(active, nullptr);
    GameObject* pooled = Instantiate(*active, &pool);
    ASSERT_NE(pooled, nullptr);
    EXPECT_TRUE(pooled->activeSelf()) << "keeps the template's own flag";
    EXPECT_TRUE(hooks.empty());
    pool.SetActive(true);
    EXPECT_THAT(hooks, ElementsAre("Pool/Enemy_4.Awake", "Pool/Enemy_4.OnEnable"));
}

// `moverProperties` is a JSON fragment placed inside the Mover component; the first error line
// must contain every string in `expected`.
struct ApplyFailure {
    const char* moverProperties;
    std::vector<std::string> expected;
};

TEST_F(PrefabInstantiateTest, APropertyThatCannotBeAppliedFailsTheWholeInstanceBeforeAnyAwake) {
    // The third row names an object that exists but lacks the wanted component, so the error is
    // about the component and not the path. In the last row "HpParent" is found, and the single
    // miss is enough to fail the instance.
    const std::vector<ApplyFailure> rows = {
        {R"("caption": "HpParent/Nope")", {"property \"caption\"", "no object at path \"HpParent/Nope\""}},
        {R"("anchor": "Ghost")", {"property \"anchor\"", "no object at path \"Ghost\""}},
        {R"("caption": "HpParent")", {"property \"caption\"", "object \"Hero/HpParent\" has no component"}},
        {R"("waypoints": ["HpParent", "Nowhere"])", {"property \"waypoints\"", "no waypoint object \"Nowhere\""}},
    };
    GameObject& stage = GameObject::Create("Stage");
    for (const ApplyFailure& row : rows) {
        SCOPED_TRACE(row.moverProperties);
        // The first row becomes a root "Hero" whose Mover has "caption": "HpParent/Nope", with
        // "HpParent" as its only child.
        const auto prefab = Parse(std::string(R"({"name": "Hero", "components": [{"type": "Mover", )") +
                                  row.moverProperties + R"(}], "children": [{"name": "HpParent"}]})");
        ASSERT_NE(prefab, nullptr) << "well-formed: the failure shows only against the built tree";
        // Created anew for each row, so front() is this row's first error and not one left by an
        // earlier row.
        test::ErrorLog errors;
        const std::size_t rootsBefore = world.rootCount();

        EXPECT_EQ(Instantiate(*prefab, &stage), nullptr);

        ASSERT_FALSE(errors.Lines().empty());
        EXPECT_THAT(errors.Lines().front(), AllOf(HasSubstr("Assets.Test.Player.prefab"), HasSubstr("object \"Hero\""),
                                                  HasSubstr("component \"Mover\"")));
        for (const std::string& part : row.expected) {
            EXPECT_THAT(errors.Lines().front(), HasSubstr(part));
        }
        EXPECT_TRUE(hooks.empty()) << "no Awake on a discarded instance";
        EXPECT_EQ(stage.childCount(), 0u) << "nothing half-built under the parent";
        // Destruction is completed at the end of the frame, so the root count is compared only
        // after this call. The parent must already be free of the failed instance before it.
        world.EndFrame();
        EXPECT_EQ(world.rootCount(), rootsBefore) << "the discarded tree is gone after the frame";
    }
}

}  // namespace
}  // namespace engine
