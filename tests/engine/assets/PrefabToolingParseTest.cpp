/*
 * Parses one prefab text with and without skipUnknownComponentTypes, the option for tools that do
 * not register the game's own component types. By default an unregistered type fails the parse;
 * with the option its component is dropped and the rest can be instantiated. Faults in registered
 * types fail the parse either way.
 */
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Prefab.h"
#include "engine/core/World.h"

#include "tests/engine/assets/PrefabTestComponents.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::UnorderedElementsAre;

// A template naming a game component type ("Player") that a tool has not registered.
constexpr const char* HERO = R"({
  "name": "Player",
  "components": [{"type": "Label", "text": "hero"},
                 {"type": "Player", "HpParent": "HpParent", "enabled": "whatever"}],
  "children": [{"name": "HpParent", "components": [{"type": "Player"}, {"type": "Mover", "speed": 2}]}]
})";

class PrefabToolingParseTest : public ::testing::Test {
protected:
    PrefabToolingParseTest() { test::RegisterTestComponents(registry, hooks); }

    // Comes before registry so that it outlives the Mover factory that refers to it.
    std::vector<std::string> hooks;
    std::vector<std::string> errors;
    ComponentRegistry registry;
    World world;
};

TEST_F(PrefabToolingParseTest, UnknownTypesFailTheParseByDefault) {
    EXPECT_EQ(Prefab::Parse(HERO, "hero", registry, errors), nullptr);
    // "Player" appears on the root and on its child, so exactly two lines are expected, in either
    // order. The component's odd "enabled" value adds no third line.
    EXPECT_THAT(errors, UnorderedElementsAre(AllOf(HasSubstr("object \"Player\""), HasSubstr("unknown component type \"Player\"")),
                                             AllOf(HasSubstr("object \"Player/HpParent\""), HasSubstr("unknown component type"))));
}

TEST_F(PrefabToolingParseTest, ToolsMaySkipUnknownTypesWithTheirProperties) {
    // "enabled": "whatever" would be refused on a registered type, so the empty error list below
    // shows that a skipped component's fields are not checked.
    const auto prefab = Prefab::Parse(HERO, "hero", registry, errors, {.skipUnknownComponentTypes = true});
    // front() on an empty vector is undefined, hence the test for empty() first.
    ASSERT_NE(prefab, nullptr) << (errors.empty() ? "" : errors.front());
    EXPECT_TRUE(errors.empty());
    // The text lists two components here. A skipped one leaves no gap, so the child's Mover,
    // second in the text, is also found at index 0.
    ASSERT_EQ(prefab->root().components.size(), 1u);
    EXPECT_EQ(prefab->root().components[0].type->name, "Label");
    ASSERT_EQ(prefab->root().children.size(), 1u);
    ASSERT_EQ(prefab->root().children[0].components.size(), 1u);
    EXPECT_EQ(prefab->root().children[0].components[0].type->name, "Mover");

    GameObject* hero = Instantiate(*prefab);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->GetComponent<test::Label>()->text, "hero");
    EXPECT_EQ(hero->FindChild("HpParent")->GetComponent<test::Mover>()->speed, 2.0f);
}

TEST_F(PrefabToolingParseTest, SkippingStillReportsFaultsInKnownTypes) {
    const std::string text = R"({"name": "P", "components": [{"type": "Player"}, {"type": "Mover", "sped": 1}]})";
    EXPECT_EQ(Prefab::Parse(text, "p", registry, errors, {.skipUnknownComponentTypes = true}), nullptr);
    // One line only: "Player" is passed over, while the misspelt Mover property still makes Parse
    // return null.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("unknown property \"sped\""));
}

}  // namespace
}  // namespace engine
