/*
 * Registers component types and properties under names the registry must refuse, then checks that
 * each refusal is logged and leaves the earlier entries as they were. The first test goes further
 * and takes a prefab through Parse and Instantiate, which shows that the factory registered first
 * is the one that builds the component.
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

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using test::Label;
using test::Mover;

TEST(PrefabRegistry, ADuplicateTypeNameIsRefusedLoudlyAndTheFirstStays) {
    std::vector<std::string> hooks;
    World world;
    ComponentRegistry registry;
    // Created before the Register calls because it has to collect the error lines they log.
    test::ErrorLog errors;
    registry.Register<Label>("Label").Field("text", &Label::text);
    // Same name, but another class and factory. The refused call still returns something to chain
    // on, so Field("speed") must run without touching the first entry.
    registry.Register<Mover>("Label", [&hooks](GameObject& o) -> Mover& { return o.AddComponent<Mover>(hooks); })
        .Field("speed", &Mover::speed);

    EXPECT_THAT(errors.Lines(), ElementsAre(HasSubstr("component type \"Label\" is registered twice")));
    const ComponentType* type = registry.Find("Label");
    ASSERT_NE(type, nullptr);
    EXPECT_NE(type->FindProperty("text"), nullptr);
    EXPECT_EQ(type->FindProperty("speed"), nullptr) << "the refused registration added nothing";

    std::vector<std::string> parseErrors;
    const auto prefab = Prefab::Parse(R"({"name": "L", "components": [{"type": "Label", "text": "hi"}]})",
                                      "Assets.Test.L.prefab", registry, parseErrors);
    ASSERT_NE(prefab, nullptr) << ::testing::PrintToString(parseErrors);
    GameObject* instance = Instantiate(*prefab);
    ASSERT_NE(instance, nullptr);
    ASSERT_NE(instance->GetComponent<Label>(), nullptr) << "built by the first factory";
    EXPECT_EQ(instance->GetComponent<Label>()->text, "hi");
    EXPECT_EQ(instance->GetComponent<Mover>(), nullptr);
}

TEST(PrefabRegistry, BadPropertyAndTypeNamesAreRefusedLoudly) {
    ComponentRegistry registry;
    test::ErrorLog errors;
    // The first Field is accepted and the other four are refused, which gives four error lines in
    // call order. "type" and "enabled" are keys that a component's JSON object already uses for
    // itself, so a property of either name could not be told apart from them.
    registry.Register<Label>("Label")
        .Field("text", &Label::text)
        .Field("text", &Label::SetOrder)
        .Field("type", &Label::text)
        .Field("enabled", &Label::text)
        .Field("", &Label::text);
    registry.Register<Label>("");

    EXPECT_THAT(errors.Lines(), ElementsAre(HasSubstr("property \"text\" is registered twice"),
                                            HasSubstr("property name \"type\" is not allowed"),
                                            HasSubstr("property name \"enabled\" is not allowed"),
                                            HasSubstr("property name \"\" is not allowed"),
                                            HasSubstr("needs a name")));
    EXPECT_EQ(registry.Find(""), nullptr);
    const ComponentType* type = registry.Find("Label");
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->properties.size(), 1u);
    // The first "text" stays: a string, not the int setter registered second.
    PropertyApply apply;
    // A property is called with the JSON value and returns an error text, empty when the value is
    // accepted. Had the int setter replaced the string field, "hello" would be refused here.
    EXPECT_EQ((*type->FindProperty("text"))(nlohmann::json("hello"), apply), "");
}

}  // namespace
}  // namespace engine
