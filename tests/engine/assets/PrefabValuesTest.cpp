/*
 * Checks property_value::Read for each property type against tables of JSON texts. CheckRows
 * parses a row, reads it into a fresh value and compares: an accepted row must give an empty error
 * and the expected value, a refused one an error and an unchanged target.
 */
#include "engine/assets/PropertyValues.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>

namespace engine {
namespace {

// One JSON text and the value it reads as, or nullopt when it must be refused.
template <class V>
struct Row {
    const char* json;
    // Written as {} in the tables below for a value that must be refused.
    std::optional<V> expected;
};

// The callers name V themselves because it cannot be deduced from a nested brace list.
template <class V>
void CheckRows(const std::vector<Row<V>>& rows) {
    for (const Row<V>& row : rows) {
        SCOPED_TRACE(row.json);
        const nlohmann::json value = nlohmann::json::parse(row.json);
        V out{};
        // Kept to catch partial writes: reading [1, "2"] into a Vec2 must not leave 1 in the first
        // component.
        const V untouched = out;
        // The type of out selects the Read overload.
        const std::string error = property_value::Read(value, out);
        if (row.expected) {
            EXPECT_EQ(error, "");
            EXPECT_EQ(out, *row.expected);
        } else {
            EXPECT_NE(error, "");
            EXPECT_EQ(out, untouched) << "a refused value leaves the target alone";
        }
    }
}

TEST(PrefabValues, Numbers) {
    // The largest float is about 3.4e38, so 1e39 is valid JSON but out of range.
    CheckRows<float>({{"1.5", 1.5f}, {"-2", -2.0f}, {"0", 0.0f}, {"\"1\"", {}}, {"null", {}}, {"true", {}},
                      {"[1]", {}}, {"1e39", {}}, {"-1e39", {}}});
    // A whole number written as 3.0 is accepted. The limits are tested one step to either side,
    // and 18446744073709551615 is 2^64 - 1, which a careless cast would turn into -1. The lowest
    // int is written as -2147483647 - 1 because 2147483648 alone does not fit an int.
    CheckRows<int>({{"3", 3},
                    {"-3", -3},
                    {"3.0", 3},
                    {"2147483647", 2147483647},
                    {"-2147483648", -2147483647 - 1},
                    {"3.5", {}},
                    {"2147483648", {}},
                    {"-2147483649", {}},
                    {"18446744073709551615", {}},
                    {"1e300", {}},
                    {"\"3\"", {}},
                    {"true", {}}});
}

TEST(PrefabValues, FlagsAndText) {
    CheckRows<bool>({{"true", true}, {"false", false}, {"1", {}}, {"\"true\"", {}}, {"null", {}}});
    CheckRows<std::string>({{"\"Run\"", "Run"}, {"\"\"", ""}, {"1", {}}, {"null", {}}, {"[\"a\"]", {}}});
}

TEST(PrefabValues, Vectors) {
    CheckRows<Vec2>({{"[1, -2.5]", Vec2{1, -2.5f}}, {"[1]", {}}, {"[1, 2, 3]", {}}, {"[1, \"2\"]", {}}, {"{}", {}}});
    // Two numbers are enough for a Vec3 and leave z at 0, while a Vec2 takes exactly two.
    CheckRows<Vec3>({{"[1, 2, 3]", Vec3{1, 2, 3}},
                     {"[1, 2]", Vec3{1, 2, 0}},
                     {"[1]", {}},
                     {"[1, 2, 3, 4]", {}},
                     {"[1, null, 3]", {}},
                     {"[1, 2, 1e39]", {}}});
}

TEST(PrefabValues, Colours) {
    // Alpha is 1 unless a fourth number or a fourth pair of hex digits gives it: 0x33 is 51, and
    // 51 / 255 is 0.2. Numbers must lie between 0 and 1, so 255 and -0.1 are refused. Hex needs
    // the '#' and six or eight digits, in either case.
    CheckRows<Color>({{"[1, 0, 0.5]", Color{1, 0, 0.5f, 1}},
                      {"[0, 0, 0, 0]", Color{0, 0, 0, 0}},
                      {"\"#FF0000\"", Color{1, 0, 0, 1}},
                      {"\"#00ff0033\"", Color{0, 1, 0, 0x33 / 255.0f}},
                      {"[255, 0, 0]", {}},
                      {"[-0.1, 0, 0]", {}},
                      {"[1, 0]", {}},
                      {"\"#GG0000\"", {}},
                      {"\"#FFF\"", {}},
                      {"\"FF0000\"", {}},
                      {"\"red\"", {}}});
}

}  // namespace
}  // namespace engine
