/*
 * Checks that render component properties written in prefab JSON arrive at the live components,
 * and that bad ones are reported. The fixture registers the component types, Parse turns text into
 * a Prefab against that registry, and Instantiate builds the objects whose getters are then read.
 * Values can be refused at two points: a wrong type or name makes Parse return null with an error,
 * while a well-formed but unusable number passes Parse and is logged and replaced by the default.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/SkeletonRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "tests/support/LogCapture.h"

namespace engine {
namespace {

using ::testing::HasSubstr;

// A foe's health bar as the templates write it, plus a camera.
constexpr const char* BAR = R"({
  "name": "Enemy_1",
  "components": [{"type": "SkeletonRenderer", "sortingOrder": 4}],
  "children": [
    {"name": "HpBg", "components": [{"type": "SpriteRenderer", "sortingOrder": 1, "size": [1.2, 0.16],
                                      "color": "#202020", "pivot": [0, 0.5], "picture": "Assets.Ui.Bar.png"}]},
    {"name": "hpTxt", "components": [{"type": "TextRenderer", "sortingOrder": 3, "text": "40", "size": 0.3,
                                       "color": [1, 1, 0], "alignment": "Left"}]},
    {"name": "Eye", "components": [{"type": "Camera", "orthographicSize": 4.8, "backgroundColor": "#102030"}]}
  ]
})";

class RenderComponentsTest : public ::testing::Test {
protected:
    // Registration has to come before the first Parse, which looks up component types and their
    // properties in this registry.
    RenderComponentsTest() { RegisterRenderComponents(registry); }

    std::unique_ptr<const Prefab> Parse(const std::string& text) {
        // Cleared on each call so that errors[0] belongs to the latest text, not to an earlier row
        // of a table.
        errors.clear();
        return Prefab::Parse(text, "Assets.Test.Bar.prefab", registry, errors);
    }

    ComponentRegistry registry;
    std::vector<std::string> errors;
    // Instantiate is given no world as an argument; the fixture keeps this one alive for the whole
    // of each test.
    World world;
};

TEST_F(RenderComponentsTest, EveryPropertyReachesItsRenderer) {
    const auto prefab = Parse(BAR);
    ASSERT_NE(prefab, nullptr) << (errors.empty() ? "" : errors.front());
    GameObject* root = Instantiate(*prefab);
    ASSERT_NE(root, nullptr);

    EXPECT_EQ(root->GetComponent<SkeletonRenderer>()->sortingOrder(), 4);

    const auto* bar = root->FindChild("HpBg")->GetComponent<SpriteRenderer>();
    EXPECT_EQ(bar->sortingOrder(), 1);
    // Exact comparison is intended: the number read from JSON must be the same float as the
    // literal.
    EXPECT_EQ(bar->size().x, 1.2f);
    EXPECT_EQ(bar->size().y, 0.16f);
    EXPECT_EQ(bar->pivot().x, 0.0f);
    EXPECT_EQ(bar->pivot().y, 0.5f);
    EXPECT_EQ(bar->picture(), "Assets.Ui.Bar.png");
    // The colour byte 0x20 is 32, so red is 32 / 255, about 0.125. The division may round
    // differently, hence the tolerance.
    EXPECT_NEAR(bar->color().r, 0x20 / 255.0f, 1e-6f);

    const auto* text = root->FindChild("hpTxt")->GetComponent<TextRenderer>();
    EXPECT_EQ(text->sortingOrder(), 3);
    EXPECT_EQ(text->text(), "40");
    EXPECT_EQ(text->size(), 0.3f);
    // The JSON gives three numbers for this colour; the missing alpha must come out as 1.
    EXPECT_EQ(text->color(), (Color{1.0f, 1.0f, 0.0f, 1.0f}));
    EXPECT_EQ(text->alignment(), TextAlign::Left);

    const auto* camera = root->FindChild("Eye")->GetComponent<Camera>();
    EXPECT_EQ(camera->orthographicSize(), 4.8f);
    EXPECT_NEAR(camera->backgroundColor().b, 0x30 / 255.0f, 1e-6f);
}

TEST_F(RenderComponentsTest, BadValuesAreRefusedWhenThePrefabLoads) {
    // An unfinished object: each row adds one component and then closes the array and the object.
    const std::string p = R"({"name": "P", "components": [)";
    // Each row is valid JSON with one fault in meaning: an alignment that does not exist, a single
    // number where a pair is needed, a fraction for a whole number, an unknown property, and text
    // for a number. The second string is the part of the message that must name the property.
    const std::vector<std::pair<std::string, std::string>> rows = {
        {p + R"({"type": "TextRenderer", "alignment": "Middle"}]})", "property \"alignment\""},
        {p + R"({"type": "SpriteRenderer", "size": 1}]})", "property \"size\""},
        {p + R"({"type": "SpriteRenderer", "sortingOrder": 1.5}]})", "property \"sortingOrder\""},
        {p + R"({"type": "SkeletonRenderer", "skeleton": {}}]})", "unknown property \"skeleton\""},
        {p + R"({"type": "Camera", "orthographicSize": "big"}]})", "property \"orthographicSize\""},
    };
    for (const auto& [text, expected] : rows) {
        // Adds the row's text to a failure message, since the rows share the same assertions.
        SCOPED_TRACE(text);
        EXPECT_EQ(Parse(text), nullptr);
        // Must be fatal, because the next line reads the first element.
        ASSERT_FALSE(errors.empty());
        EXPECT_THAT(errors[0], HasSubstr(expected));
    }
}

TEST_F(RenderComponentsTest, CameraSizeOfZeroIsLoggedAndTheDefaultKept) {
    testsupport::LogCapture logs;
    const auto prefab = Parse(R"({"name": "Eye", "components": [{"type": "Camera", "orthographicSize": 0}]})");
    // Zero is a proper number, so the prefab itself loads; the refusal comes later, when the
    // camera is given the value.
    ASSERT_NE(prefab, nullptr);
    GameObject* eye = Instantiate(*prefab);
    ASSERT_NE(eye, nullptr);
    EXPECT_EQ(eye->GetComponent<Camera>()->orthographicSize(), DEFAULT_ORTHOGRAPHIC_SIZE);
    EXPECT_TRUE(logs.Has(log::Level::Error, "orthographic size"));
}

}  // namespace
}  // namespace engine
