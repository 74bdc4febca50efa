/*
 * Checks how a SkeletonAnimation entry with its skeleton written inline goes from prefab text to a
 * running component. The text is built by ActorPrefab, parsed against a registry that holds the
 * animation components, and instantiated. Bad skeletons have to stop at the parse, with an error
 * that leads to the faulty place.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimComponents.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "tests/engine/anim/TestSkeletons.h"

namespace engine {
namespace {

using ::testing::HasSubstr;

// Both arguments are pasted in as raw JSON. `skeleton` must be a complete value, quotes included
// if it is a string, and `more` follows it directly, so it has to start with a comma, as in `,
// "loop": true`.
std::string ActorPrefab(const std::string& skeleton, const std::string& more = "") {
    return R"({"name": "Enemy_1", "components": [{"type": "SkeletonAnimation", "skeleton": )" + skeleton + more +
           "}]}";
}

class AnimComponentsTest : public ::testing::Test {
protected:
    AnimComponentsTest() { RegisterAnimComponents(registry); }

    // Clears the errors first, so that afterwards `errors` speaks of this parse alone. The result
    // is null when the text is refused.
    std::unique_ptr<const Prefab> Parse(const std::string& text) {
        errors.clear();
        return Prefab::Parse(text, "Assets.Test.Enemy_1.prefab", registry, errors);
    }

    ComponentRegistry registry;
    std::vector<std::string> errors;
    World world;
};

TEST_F(AnimComponentsTest, InlineSkeletonIsParsedOnceAndSharedByEveryInstance) {
    const auto prefab = Parse(ActorPrefab(test::STICK_JSON));
    ASSERT_NE(prefab, nullptr) << (errors.empty() ? "" : errors.front());
    GameObject* first = Instantiate(*prefab);
    GameObject* second = Instantiate(*prefab);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    const auto* a = first->GetComponent<SkeletonAnimation>();
    const auto* b = second->GetComponent<SkeletonAnimation>();
    ASSERT_NE(a->skeletonData(), nullptr);
    // The same address, not just equal contents: instances of one prefab share the parsed
    // skeleton.
    EXPECT_EQ(a->skeletonData(), b->skeletonData());
    EXPECT_EQ(a->skeletonData()->name, "stick");
    EXPECT_TRUE(a->HasAnimation("swing"));
}

TEST_F(AnimComponentsTest, StartingAnimationAndLoopPlayFromStart) {
    const auto prefab = Parse(ActorPrefab(test::STICK_JSON, R"(, "animation": "hold", "loop": true)"));
    ASSERT_NE(prefab, nullptr);
    GameObject* actor = Instantiate(*prefab);
    // The starting animation is looked at after the starts have run; the test makes no Play or
    // SetAnimation call of its own.
    world.RunStartsAndUpdates();
    const auto& entry = actor->GetComponent<SkeletonAnimation>()->current();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->animationName(), "hold");
    EXPECT_TRUE(entry->loop());
}

struct BadSkeleton {
    std::string label;
    std::string skeleton;
    std::vector<std::string> expected;  // all in one error line
};

TEST_F(AnimComponentsTest, BadInlineSkeletonRefusesThePrefabNamingTheField) {
    // The last row has keys at 0.5 and then 0.1. The error must name index 1, the key that goes
    // back in time, with its full path inside the skeleton.
    const std::vector<BadSkeleton> rows = {
        {"not an object", R"("Assets.Spine.Enemy_1.json")", {"property \"skeleton\"", "expected a skeleton object"}},
        {"no bones", R"({"slots": []})", {"property \"skeleton\"", "bones"}},
        {"keys out of order",
         R"({"bones": [{"name": "root"}], "animations": {"atk1": {"bones": {"root": {"rotate": [{"time": 0.5, "value": 1}, {"time": 0.1, "value": 2}]}}}}})",
         {"property \"skeleton\"", "animations.atk1.bones.root.rotate[1].time"}},
    };
    for (const BadSkeleton& row : rows) {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(Parse(ActorPrefab(row.skeleton)), nullptr);
        // One fault gives one line, which has to carry the prefab's name as well as the parts
        // listed in the row.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_THAT(errors[0], HasSubstr("Assets.Test.Enemy_1.prefab"));
        for (const std::string& part : row.expected) {
            EXPECT_THAT(errors[0], HasSubstr(part));
        }
    }
}

}  // namespace
}  // namespace engine
