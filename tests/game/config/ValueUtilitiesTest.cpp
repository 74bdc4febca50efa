/*
 * Pins the results of the value-conversion, rounding and number-text helpers, chiefly as literal
 * inputs beside the output they must give. The cases lean on the edges where a rewrite would
 * drift: ties, NaN, negative zero, absent values, text that does not parse and numbers out of
 * range. Rounding comes first because the later conversions and abbreviated texts show the same
 * half-to-even results. The tests share no state and can run in any order. The last one has no
 * fixed answers and compares the number text with the C library instead.
 */
#include "game/config/DictionaryConvert.h"
#include "game/config/FloatConvert.h"
#include "game/config/Mathd.h"
#include "game/config/MultiplyObjectByDouble.h"
#include "game/config/NumberText.h"
#include "game/config/ObjectConvert.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <vector>

namespace flankfist {
namespace {

using ::testing::ElementsAre;

TEST(Mathd, RoundsHalvesToEven) {
    EXPECT_EQ(Mathd::Round(2.5), 2);
    EXPECT_EQ(Mathd::Round(3.5), 4);
    EXPECT_EQ(Mathd::Round(-2.5), -2);
    EXPECT_EQ(Mathd::Round(2.6), 3);
    EXPECT_EQ(Mathd::Round(-0.4), 0);
    // Scaling gives 12.5 and 13.5, which are ties, so the even neighbours 12 and 14 win and the
    // results are 1.2 and 1.4.
    EXPECT_DOUBLE_EQ(Mathd::Round(1.25, 1), 1.2);
    EXPECT_DOUBLE_EQ(Mathd::Round(1.35, 1), 1.4);
    // An exact tie at 234.5 would go to the even 234 and give 2.34. The expected 2.35 means the
    // scaled value is not taken as a tie.
    EXPECT_DOUBLE_EQ(Mathd::Round(2.345, 2), 2.35);
    // Far more digits than a double holds: the value has to come back unchanged, not damaged by a
    // huge scale factor.
    EXPECT_DOUBLE_EQ(Mathd::Round(7.0, 40), 7.0);
}

TEST(Mathd, ZeroTestsAndNaN) {
    EXPECT_TRUE(Mathd::isZero(0));
    // isZero really means "not above zero", so negatives pass. isAbsZero is the test for zero
    // itself, and there is no tolerance: 1e-300 already counts as more than zero.
    EXPECT_TRUE(Mathd::isZero(-3));
    EXPECT_FALSE(Mathd::isZero(1e-300));
    EXPECT_TRUE(Mathd::isAbsZero(-0.0));
    EXPECT_FALSE(Mathd::isAbsZero(-3));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // NaN must win from either side. A plain std::max(1.0, nan) would return 1, since a comparison
    // with NaN is false.
    EXPECT_TRUE(std::isnan(Mathd::Min(nan, 1)));
    EXPECT_TRUE(std::isnan(Mathd::Max(1, nan)));
    EXPECT_EQ(Mathd::Min(-1, 2), -1);
    EXPECT_EQ(Mathd::Ceil(2.1), 3);
}

TEST(FloatConvert, SinglePrecisionHelpers) {
    EXPECT_TRUE(FloatConvert::isZero(0.0f));
    EXPECT_TRUE(FloatConvert::isZero(-1.0f));
    EXPECT_FALSE(FloatConvert::isZero(1e-30f));
    EXPECT_FALSE(FloatConvert::isAbsZero(-1e-30f));
    // The factor between the two units is 32, so 2 becomes 64 and toDP undoes it.
    EXPECT_FLOAT_EQ(FloatConvert::toMP(2.0f), 64.0f);
    EXPECT_FLOAT_EQ(FloatConvert::toDP(64.0f), 2.0f);
    EXPECT_FLOAT_EQ(FloatConvert::toRadian(180.0f), 3.1415927f);
    EXPECT_FLOAT_EQ(FloatConvert::toAngle(3.1415927f), 180.0f);
    EXPECT_FLOAT_EQ(FloatConvert::toPI(2.0f), 6.2831854f);
    // The angle is in radians and the result is the unit vector in that direction. A small
    // tolerance covers the error of the float sine, while angle 0 below must give the x axis
    // exactly.
    EXPECT_NEAR(FloatConvert::toV2(FloatConvert::toRadian(90.0f)).y, 1.0f, 1e-6f);
    EXPECT_EQ(FloatConvert::toV3(0.0f), (engine::Vec3{1, 0, 0}));
    // The second argument is not a count of decimals: 10 leaves two of them here and 1 leaves one.
    // The 0.25 below is a tie at one decimal and goes to the even 0.2.
    EXPECT_FLOAT_EQ(FloatConvert::toRound(1.234f, 10), 1.23f);
    EXPECT_FLOAT_EQ(FloatConvert::toRound(0.25f, 1), 0.2f);
}

TEST(MultiplyObjectByDouble, MultiplyModeAccumulatesAndClears) {
    MultiplyObjectByDouble value(10, MultiplyObjectByDouble::MULTIPLY);
    EXPECT_DOUBLE_EQ(value.result, 10);
    // The result is the base times each stored factor: 10 * 1.5 * 2 = 30.
    value.set("a", 1.5);
    value.set("b", 2);
    EXPECT_DOUBLE_EQ(value.result, 30);
    // With the third argument true the value is added to the stored one, so "a" becomes 1.5 + 0.5
    // = 2 and the result 10 * 2 * 2 = 40.
    value.set("a", 0.5, true);
    EXPECT_DOUBLE_EQ(value.get("a"), 2.0);
    EXPECT_DOUBLE_EQ(value.result, 40);
    value.set("b", 3);  // replaces, does not stack
    EXPECT_DOUBLE_EQ(value.result, 60);
    // An unknown key reads as 0, not as the neutral factor 1, so callers must not multiply by it
    // blindly.
    EXPECT_DOUBLE_EQ(value.get("missing"), 0);
    value.clear();
    EXPECT_DOUBLE_EQ(value.result, 10);
}

TEST(MultiplyObjectByDouble, AddModeAndUnknownMode) {
    MultiplyObjectByDouble sum(1, MultiplyObjectByDouble::ADD);
    sum.set("x", 2);
    sum.set("y", 3);
    EXPECT_DOUBLE_EQ(sum.result, 6);
    // A mode that is neither ADD nor MULTIPLY leaves the result at the base value, whatever is
    // set.
    MultiplyObjectByDouble neither(7, 4);
    neither.set("x", 2);
    EXPECT_DOUBLE_EQ(neither.result, 7);
}

struct MPCase {
    double value;
    double cut;
    const char* text;
};

TEST(ObjectConvert, AbbreviatedNumberText) {
    // A value below the cut is written as a whole number, with ties to even (2.5 gives "2"). From
    // the cut upwards it is shortened to three digits, cut off rather than rounded: 99999 gives
    // "99.9K", not "100K". Letter pairs start at 1e27 with AA and move on every three powers of
    // ten, so 1e105 is 26 steps later, at BA. The cut is compared with the signed value, which is
    // why -150000 needs a cut of -1e9 to be shortened.
    const MPCase cases[] = {
        {99998.6, 99999, "99999"}, {99999, 99999, "99.9K"},    {1000, 99999, "1000"},     {123456, 99999, "123K"},
        {1234567, 99999, "1.23M"}, {1000000, 99999, "1.00M"},  {1e27, 0, "1.00AA"},       {1000, 0, "1.00K"},
        {12.34, 0, "12.3"},        {1.5e30, 0, "1.50AB"},      {-12.3, 99999, "-12"},     {0, 0, "0.00"},
        {2.5, 99999, "2"},         {1e105, 0, "1.00BA"},       {-150000, -1e9, "-150K"},
    };
    for (const MPCase& c : cases) EXPECT_EQ(ObjectConvert::toMPString(c.value, c.cut), c.text) << c.value << " cut " << c.cut;
    EXPECT_EQ(ObjectConvert::toMPLString(150000.0), "150K");
}

TEST(ObjectConvert, ConversionsWithDefaults) {
    const LooseValue absent;
    EXPECT_EQ(ObjectConvert::toInt(absent, 7), 7);
    EXPECT_EQ(ObjectConvert::toInt(2.5, 0), 2);
    EXPECT_EQ(ObjectConvert::toInt(3.5f, 0), 4);
    EXPECT_EQ(ObjectConvert::toInt(" -12 ", 0), -12);
    // Numbers are rounded, but text has to be a whole number already; "1.5" fails to parse and the
    // default is returned.
    EXPECT_EQ(ObjectConvert::toInt("1.5", 9), 9);
    EXPECT_EQ(ObjectConvert::toInt(true, 0), 1);
    // 1e12 does not fit an int, so the default comes back instead of a wrapped value. toLong can
    // hold it.
    EXPECT_EQ(ObjectConvert::toInt(1e12, 5), 5);
    EXPECT_EQ(ObjectConvert::toLong(1e12, 5), 1000000000000);
    EXPECT_FLOAT_EQ(ObjectConvert::toFloat("1.5e3", 0), 1500.0f);
    EXPECT_DOUBLE_EQ(ObjectConvert::toDouble("+2.25", 0), 2.25);
    EXPECT_DOUBLE_EQ(ObjectConvert::toDouble(engine::Vec2{1, 2}, -1), -1);
    EXPECT_TRUE(ObjectConvert::toBool("TRUE", false));
    EXPECT_FALSE(ObjectConvert::toBool(0, true));
    EXPECT_TRUE(ObjectConvert::toBool("maybe", true));
    EXPECT_EQ(ObjectConvert::toString(true), "True");
    // A float is written with fewer digits than a double; at 15 digits 0.1f would read
    // 0.100000001490116.
    EXPECT_EQ(ObjectConvert::toString(0.1f), "0.1");
    EXPECT_EQ(ObjectConvert::toString(1.0 / 3.0), "0.333333333333333");
    EXPECT_EQ(ObjectConvert::toString(engine::Vec2{1, 2.5f}), "(1.0, 2.5)");
    EXPECT_EQ(ObjectConvert::toString(absent, "none"), "none");
    EXPECT_EQ(ObjectConvert::toPowerString(absent), std::nullopt);
    EXPECT_EQ(ObjectConvert::toPowerString(42), "42");
    EXPECT_TRUE(ObjectConvert::isNull(absent));
    EXPECT_FALSE(ObjectConvert::isNull(0));
    EXPECT_EQ(ObjectConvert::toVector3(engine::Vec3{1, 2, 3}), (engine::Vec3{1, 2, 3}));
    EXPECT_EQ(ObjectConvert::toRect(5, Rect{1, 1, 1, 1}), (Rect{1, 1, 1, 1}));
}

TEST(ObjectConvert, ListsAndMapsAreShared) {
    auto map = std::make_shared<LooseMap>(LooseMap{{"a", 1}});
    // These are pointer comparisons: the caller gets the same map, not a copy, so changes made
    // through either reference are seen by both.
    EXPECT_EQ(ObjectConvert::toDictionary(LooseValue(map)), map);
    EXPECT_EQ(ObjectConvert::toDictionary(LooseValue(3)), nullptr);
    const auto fallback = std::make_shared<LooseMap>();
    EXPECT_EQ(ObjectConvert::toDictionary(LooseValue(), fallback), fallback);

    // A value that is not a list is wrapped in a new list of one element, while a real list is
    // handed back as it is.
    const LooseListRef wrapped = ObjectConvert::toObjectList(LooseValue("x"));
    ASSERT_EQ(wrapped->size(), 1u);
    EXPECT_EQ(ObjectConvert::toString((*wrapped)[0]), "x");
    auto list = std::make_shared<LooseList>(LooseList{1, 2});
    EXPECT_EQ(ObjectConvert::toObjectList(LooseValue(list)), list);

    LooseValue a = 1;
    LooseValue b = "two";
    ObjectConvert::Swap(a, b);
    EXPECT_EQ(ObjectConvert::toString(a), "two");
    EXPECT_EQ(ObjectConvert::toInt(b), 1);
}

TEST(DictionaryConvert, TypedReadsOfAMap) {
    const auto inner = std::make_shared<LooseMap>(LooseMap{{"3", 4}, {"5", "6"}});
    const auto map = std::make_shared<LooseMap>(LooseMap{
        {"hp", 12.5},
        {"name", "grunt"},
        {"ids", std::make_shared<LooseList>(LooseList{1, "2", 3.5, "x"})},
        {"grid", std::make_shared<LooseList>(LooseList{std::make_shared<LooseList>(LooseList{1, 2}), 5})},
        {"pairs", inner},
        {"flag", "true"},
        {"nothing", LooseValue()},
    });
    EXPECT_FLOAT_EQ(DictionaryConvert::floatValue(map, "hp", 0), 12.5f);
    EXPECT_EQ(DictionaryConvert::intValue(map, "missing", 3), 3);
    // A key that holds no value reads like a missing key, although containsKey still reports it.
    EXPECT_EQ(DictionaryConvert::intValue(map, "nothing", 3), 3);
    EXPECT_EQ(DictionaryConvert::intValue(nullptr, "hp", 8), 8);
    EXPECT_EQ(DictionaryConvert::stringValue(map, "name"), "grunt");
    // Elements are converted one by one: 3.5 rounds to the even 4, and "x" becomes 0 instead of
    // being dropped, so positions are kept.
    EXPECT_THAT(DictionaryConvert::intListValue(map, "ids"), ElementsAre(1, 2, 4, 0));
    // Unlike toObjectList, a lone value is not wrapped here; it gives an empty list.
    EXPECT_THAT(DictionaryConvert::intListValue(map, "name"), ElementsAre());
    EXPECT_THAT(DictionaryConvert::stringListValue(map, "ids"), ElementsAre("1", "2", "3.5", "x"));
    // The 5 is not a list, so it becomes an empty inner list and keeps its place.
    EXPECT_EQ(DictionaryConvert::intListListValue(map, "grid"), (std::vector<std::vector<int>>{{1, 2}, {}}));
    EXPECT_EQ(DictionaryConvert::intDictValue(map, "pairs"), (std::map<int, int>{{3, 4}, {5, 6}}));
    EXPECT_TRUE(DictionaryConvert::tryGetBoolValue(map, "flag"));
    EXPECT_FALSE(DictionaryConvert::tryGetBoolValue(map, "missing"));
    EXPECT_TRUE(DictionaryConvert::containsKey(map, "nothing"));
    EXPECT_FALSE(DictionaryConvert::containsKey(nullptr, "hp"));
    EXPECT_TRUE(DictionaryConvert::isEmpty(nullptr));
    EXPECT_EQ(DictionaryConvert::dictionaryValue(map, "pairs"), inner);
}

TEST(DictionaryConvert, ChangingMaps) {
    auto map = std::make_shared<LooseMap>(LooseMap{{"a", 1}, {"b", 2}});
    const auto copy = DictionaryConvert::copy(map);
    DictionaryConvert::addEntriesFromDictionary(map, std::make_shared<LooseMap>(LooseMap{{"b", 20}, {"c", 3}}));
    EXPECT_THAT(DictionaryConvert::getKeys(map), ElementsAre("a", "b", "c"));
    EXPECT_EQ(DictionaryConvert::intValue(map, "b"), 20);
    EXPECT_EQ(DictionaryConvert::intValue(copy, "b"), 2);  // the copy is its own map
    // Adding a map to itself must neither lose nor repeat entries.
    DictionaryConvert::addEntriesFromDictionary(map, map);
    EXPECT_EQ(map->size(), 3u);
    // filterBy removes the keys found in the second map. Its values play no part, and "z", which
    // the first map lacks, is ignored.
    DictionaryConvert::filterBy(map, std::make_shared<LooseMap>(LooseMap{{"a", 0}, {"z", 0}}));
    EXPECT_THAT(DictionaryConvert::getKeys(map), ElementsAre("b", "c"));
    EXPECT_EQ(DictionaryConvert::filterBy(nullptr, map), nullptr);
    EXPECT_EQ(DictionaryConvert::getValues(map).size(), 2u);
}

TEST(NumberText, GeneralFormSwitchesToExponentAtThePrecision) {
    using number_text::GeneralText;
    // Eight digits do not fit a precision of 7, so the exponent form is used; 9999999 has seven
    // and stays plain. On the small side 0.0001 is the last power of ten written plainly.
    EXPECT_EQ(GeneralText(12345678, 7), "1.234568E+07");
    EXPECT_EQ(GeneralText(10000000, 7), "1E+07");
    EXPECT_EQ(GeneralText(9999999, 7), "9999999");
    EXPECT_EQ(GeneralText(0.0001, 7), "0.0001");
    EXPECT_EQ(GeneralText(0.00001, 7), "1E-05");
    EXPECT_EQ(GeneralText(-2.5, 15), "-2.5");
    EXPECT_EQ(GeneralText(1e15, 15), "1E+15");
    EXPECT_EQ(GeneralText(123456789012345, 15), "123456789012345");
    EXPECT_EQ(GeneralText(-0.0, 7), "0");
}

// Whole numbers take a short way; it must write what the C library's %G writes, at every
// precision, on both sides of each digit count and of the precision.
TEST(NumberText, WholeNumbersReadAsTheLibraryWritesThem) {
    std::vector<double> values;
    // Each power of ten is tried with its neighbours, where the digit count changes. Above 2^53,
    // about 9.0e15, a neighbour may round to another value, which does no harm here.
    for (double power = 1; power <= 1e17; power *= 10) {
        for (const double near : {power - 1, power, power + 1, 2 * power, 9.5 * power}) {
            values.push_back(near);
            values.push_back(-near);
        }
    }
    std::mt19937_64 rng(18);
    for (int i = 0; i < 2000; ++i) {
        // The draw stays below 2e15, so the cast to double is exact. Dividing by 10^0 to 10^15
        // spreads the values over many digit counts.
        const auto whole = static_cast<double>(rng() % 2'000'000'000'000'000ULL) / std::pow(10.0, rng() % 16);
        values.push_back(std::trunc(whole));
        values.push_back(whole);  // mostly not whole: the long way, for comparison
    }
    for (const double value : values) {
        if (value == 0) continue;  // zero of either sign is "0" by design, where the library writes "-0"
        // 17 significant digits are enough to tell any two doubles apart, so higher precisions
        // would add little.
        for (int precision = 1; precision <= 17; ++precision) {
            char expected[64];
            std::snprintf(expected, sizeof expected, "%.*G", precision, value);
            ASSERT_EQ(number_text::GeneralText(value, precision), expected) << value << " at precision " << precision;
        }
    }
}

}  // namespace
}  // namespace flankfist
