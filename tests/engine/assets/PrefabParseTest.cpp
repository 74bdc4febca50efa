/*
 * Feeds JSON texts to Prefab::Parse and checks either the error lines that come with a null result
 * or the object tree that comes from a valid text. The fixture gives each test a registry holding
 * the Label and Mover test types, and ParseErrors wraps the refused case so that a test only has
 * to look at the lines. A table of malformed texts pins how errors name the object and the field.
 * The other tests cover several faults in one text, a valid text cut at each length, and the
 * values an object gets when the text leaves them out. Nothing is instantiated here, so no Mover
 * hook runs.
 */
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Prefab.h"

#include "tests/engine/assets/PrefabTestComponents.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

using ::testing::Contains;
using ::testing::Each;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// Passed to Parse as the source name. Error lines must start with it, and a parsed prefab must
// hand it back from source().
const std::string SOURCE = "Assets.Test.Broken.prefab";

class PrefabParseTest : public ::testing::Test {
protected:
    PrefabParseTest() { test::RegisterTestComponents(registry, hooks); }

    // Parses a text that must be refused and returns its error lines. Both checks are non-fatal,
    // so a text that parses by mistake marks the test as failed and the caller still gets a list,
    // possibly an empty one.
    std::vector<std::string> ParseErrors(const std::string& text) {
        std::vector<std::string> errors;
        EXPECT_EQ(Prefab::Parse(text, SOURCE, registry, errors), nullptr);
        EXPECT_FALSE(errors.empty());
        return errors;
    }

    // Declared before registry because the Mover factory holds a reference to it. Members are
    // destroyed in reverse order, so the log outlives the registry.
    std::vector<std::string> hooks;
    ComponentRegistry registry;
};

// Wraps inner in depth copies of open and close: Nested("[", "1", "]", 2) gives "[[1]]". A depth
// of zero gives inner alone.
std::string Nested(const std::string& open, const std::string& inner, const std::string& close, int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += open;
    text += inner;
    for (int i = 0; i < depth; ++i) text += close;
    return text;
}

struct Malformed {
    // Shown by SCOPED_TRACE when a check fails, since the rows share the same lines of test code.
    std::string label;
    std::string text;
    // Every part must appear in one error line.
    std::vector<std::string> expected;
};

TEST_F(PrefabParseTest, MalformedFilesAreRefusedNamingTheObjectAndTheField) {
    // An object left open after its name, so a row that starts with p must supply the next field
    // and the closing brace.
    const std::string p = R"({"name": "P", )";
    // Named objects are expected by path, such as "P/C", while a child without a usable name is
    // expected by its index, such as "P/children[1]". The invalid UTF-8 row is an ordinary literal
    // because a raw string would keep \xff as four characters. The last two rows nest 5000 arrays
    // in a property value and 200 objects through "children", and both must end in an error line.
    const std::vector<Malformed> rows = {
        {"empty file", "", {"not valid JSON"}},
        {"cut short", R"({"name": "P", "children": [)", {"not valid JSON"}},
        {"trailing text", R"({"name": "P"} x)", {"not valid JSON"}},
        {"invalid UTF-8", "{\"name\": \"P\xff\"}", {"not valid JSON"}},
        {"root is an array", "[]", {"object \"(root)\"", "expected an object"}},
        {"no name", R"({"position": [0, 0]})", {"object \"(root)\"", "field \"name\" is missing"}},
        {"name with a slash", R"({"name": "a/b"})", {"object \"(root)\"", "without '/'", "\"a/b\""}},
        {"empty name", R"({"name": ""})", {"field \"name\""}},
        {"active not a flag", p + R"("active": "yes"})", {"object \"P\"", "field \"active\"", "\"yes\""}},
        {"tag not text", p + R"("tag": 3})", {"object \"P\"", "field \"tag\"", "expected"}},
        {"short position", p + R"("position": [1]})", {"object \"P\"", "field \"position\"", "[1]"}},
        {"position of strings", p + R"("position": ["1", "2"]})", {"field \"position\""}},
        {"rotation not a number", p + R"("rotation": "90"})", {"field \"rotation\"", "expected a number"}},
        {"scale of four", p + R"("scale": [1, 1, 1, 1]})", {"field \"scale\""}},
        {"misspelt field", p + R"("postion": [1, 2]})", {"object \"P\"", "unknown field \"postion\""}},
        {"components not a list", p + R"("components": {"type": "Mover"}})", {"field \"components\"", "expected an array"}},
        {"component not an object", p + R"("components": [1]})", {"components[0]", "expected an object"}},
        {"component without a type", p + R"("components": [{"speed": 1}]})", {"components[0]", "field \"type\""}},
        {"type not a string", p + R"("components": [{"type": 3}]})", {"components[0]", "field \"type\""}},
        {"unknown type in a child",
         p + R"("children": [{"name": "C", "components": [{"type": "Label"}, {"type": "Mvoer"}]}]})",
         {"object \"P/C\"", "components[1]", "unknown component type \"Mvoer\""}},
        {"unknown property", p + R"("components": [{"type": "Mover", "sped": 1}]})",
         {"object \"P\"", "component \"Mover\"", "unknown property \"sped\""}},
        {"wrong value type", p + R"("components": [{"type": "Mover", "speed": "fast"}]})",
         {"component \"Mover\"", "property \"speed\"", "expected a number", "\"fast\""}},
        {"fractional int", p + R"("components": [{"type": "Mover", "lives": 2.5}]})", {"property \"lives\"", "integer"}},
        {"unknown enum name", p + R"("components": [{"type": "Mover", "gait": "Fly"}]})",
         {"property \"gait\"", "expected one of \"Walk\", \"Run\"", "\"Fly\""}},
        {"reference not a path", p + R"("components": [{"type": "Mover", "anchor": 5}]})", {"property \"anchor\"", "path"}},
        {"reference with an empty segment", p + R"("components": [{"type": "Mover", "anchor": "A//B"}]})",
         {"property \"anchor\"", "path"}},
        {"enabled not a flag", p + R"("components": [{"type": "Mover", "enabled": 1}]})",
         {"component \"Mover\"", "field \"enabled\""}},
        {"unnamed child", p + R"("children": [{"name": "A"}, {"position": [0, 0]}]})",
         {"object \"P/children[1]\"", "field \"name\" is missing"}},
        {"child not an object", p + R"("children": ["A"]})", {"object \"P/children[0]\"", "expected an object"}},
        {"children not a list", p + R"("children": {}})", {"field \"children\"", "expected an array"}},
        {"deep property value", p + R"("components": [{"type": "Mover", "tag": )" + Nested("[", "1", "]", 5000) + "}]}",
         {"nested deeper than"}},
        {"deep children", Nested(R"({"name": "n", "children": [)", R"({"name": "leaf"})", "]}", 200), {"nested deeper than"}},
    };
    for (const Malformed& row : rows) {
        SCOPED_TRACE(row.label);
        const std::vector<std::string> errors = ParseErrors(row.text);
        // Each also accepts an empty list, so this check relies on ParseErrors having already
        // tested that there are lines.
        EXPECT_THAT(errors, Each(StartsWith("prefab \"" + SOURCE + "\": ")));
        // Looks for one line that holds all the parts. For "short position" a single line must
        // contain object "P", field "position" and [1]; the same parts spread over two lines do
        // not count. Further lines are allowed.
        const bool oneLineHasAll = std::any_of(errors.begin(), errors.end(), [&row](const std::string& line) {
            return std::all_of(row.expected.begin(), row.expected.end(),
                               [&line](const std::string& part) { return line.find(part) != std::string::npos; });
        });
        EXPECT_TRUE(oneLineHasAll) << ::testing::PrintToString(errors);
    }
}

TEST_F(PrefabParseTest, OnePassReportsEveryProblem) {
    // Five faults: the text rotation, the text speed, the property "sped", the type "Nope" and the
    // child's numeric "active". "lives": 1 is valid and must add no line.
    const std::vector<std::string> errors = ParseErrors(R"({"name": "P", "rotation": "x",
        "components": [{"type": "Mover", "speed": "fast", "lives": 1, "sped": 2}, {"type": "Nope"}],
        "children": [{"name": "C", "active": 0}]})");
    // With the five Contains checks below, the exact count also rules out a fault reported twice
    // or a follow-on error.
    EXPECT_EQ(errors.size(), 5u) << ::testing::PrintToString(errors);
    EXPECT_THAT(errors, Contains(HasSubstr("field \"rotation\"")));
    EXPECT_THAT(errors, Contains(HasSubstr("property \"speed\"")));
    EXPECT_THAT(errors, Contains(HasSubstr("unknown property \"sped\"")));
    EXPECT_THAT(errors, Contains(HasSubstr("unknown component type \"Nope\"")));
    EXPECT_THAT(errors, Contains(HasSubstr("object \"P/C\": field \"active\"")));
}

TEST_F(PrefabParseTest, EveryCutOfAValidFileIsRefusedWithoutCrashing) {
    const std::string valid = R"({"name": "P", "position": [1, 2], "components": [{"type": "Mover", "speed": 1.5,
        "gait": "Run", "anchor": "C", "tint": [0.5, 0.5, 0.5]}], "children": [{"name": "C", "active": false}]})";
    std::vector<std::string> errors;
    // The whole text has to parse first. Otherwise each cut could be refused for a fault that has
    // nothing to do with the cut.
    ASSERT_NE(Prefab::Parse(valid, SOURCE, registry, errors), nullptr) << ::testing::PrintToString(errors);
    // Stops one short of the full size, so each prefix lacks at least the last closing brace.
    for (std::size_t length = 0; length < valid.size(); ++length) {
        // Without this, lines left by the previous cut would satisfy the non-empty check below.
        errors.clear();
        // The view ends at the cut but the rest of valid follows it in memory, so a parser that
        // ignored the view's length would read the full text and fail this check.
        EXPECT_EQ(Prefab::Parse(std::string_view(valid).substr(0, length), SOURCE, registry, errors), nullptr) << length;
        EXPECT_FALSE(errors.empty()) << length;
    }
}

TEST_F(PrefabParseTest, DefaultsAreThoseOfAFreshObject) {
    std::vector<std::string> errors;
    // Only the name and one Label are given, so the values checked below, apart from those two and
    // the source, are defaults.
    const auto prefab = Prefab::Parse(R"({"name": "Bare", "components": [{"type": "Label"}]})", SOURCE, registry, errors);
    ASSERT_NE(prefab, nullptr) << ::testing::PrintToString(errors);
    const PrefabObject& root = prefab->root();
    EXPECT_EQ(root.name, "Bare");
    EXPECT_EQ(root.tag, "");
    EXPECT_TRUE(root.active);
    EXPECT_EQ(root.position, (Vec3{0, 0, 0}));
    EXPECT_EQ(root.rotation, 0.0f);
    EXPECT_EQ(root.scale, (Vec3{1, 1, 1}));
    ASSERT_EQ(root.components.size(), 1u);
    // Compares addresses: the parsed component must point to the registry's own entry for Label.
    EXPECT_EQ(root.components[0].type, registry.Find("Label"));
    EXPECT_TRUE(root.components[0].enabled);
    // Holds only what the text sets. Label's "text" and "order" are registered but not given, so
    // they do not show up here.
    EXPECT_TRUE(root.components[0].properties.empty());
    EXPECT_TRUE(root.children.empty());
    EXPECT_EQ(prefab->source(), SOURCE);
}

}  // namespace
}  // namespace engine
