/*
 * Pins down the small helpers in GameUtils: numbers shortened to text with a unit suffix and read
 * back, index wrapping, side signs, whole-second time and the reset of a local transform. The
 * number tests are tables of value and exact text, mostly placed around the points where the
 * suffix or the number of decimals changes. The helpers are called statically and the tests do not
 * depend on one another.
 */
#include "game/config/GameUtils.h"

#include "tests/engine/assets/AssetTestSupport.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

namespace flankfist {
namespace {

// A number and the exact text expected for it, shared by the one-decimal and the three-decimal
// tests.
struct UnitCase {
    double value;
    const char* text;
};

TEST(GameUtils, FloatToUnitFloorsAndCutsOneDecimal) {
    // Values are cut, not rounded: 999999 is 999.999K and shows 999.9K, where rounding would give
    // 1000K. A decimal of zero is left out, so 1000 reads 1K.
    const UnitCase cases[] = {
        {0, "0"},         {0.9, "0"},           {12.7, "12"},        {999, "999"},       {1000, "1K"},
        {1234, "1.2K"},   {1500, "1.5K"},       {1999, "1.9K"},      {45600, "45.6K"},   {100000, "100K"},
        {999999, "999.9K"}, {1000000, "1M"},    {9999999, "9.9M"},   {10000000, "10M"},  {12345678, "12.3M"},
        {1e9, "1B"},      {2.5e12, "2.5T"},     {1e27, "1S"},
    };
    for (const UnitCase& c : cases) EXPECT_EQ(GameUtils::FloatToUnit(static_cast<float>(c.value)), c.text) << c.value;
}

TEST(GameUtils, FloatToUnitOfSmallAndHugeValues) {
    // Below one unit there is no suffix: tiny remainders of health read 0.
    EXPECT_EQ(GameUtils::FloatToUnit(1e-5f), "0");
    // The sign counts as a digit when the exponent is worked out.
    EXPECT_EQ(GameUtils::FloatToUnit(-1234.0f), "-1.3K");
    // Past the largest suffix the mantissa grows instead of the text failing.
    EXPECT_EQ(GameUtils::FloatToUnit(1e30f), "1000S");
}

TEST(GameUtils, DoubleToUnit3CutsTwoOrThreeDecimals) {
    // The quotient decides the decimals: below 100 it keeps three, as in 99.999K, and from 100 up
    // two, as in 123.45K. An exact quotient shows none.
    const UnitCase cases[] = {
        {12, "12"},          {1000, "1K"},        {1234, "1.234K"},     {123456, "123.45K"},
        {99999, "99.999K"},  {1234567, "1.234M"}, {987654321, "987.65M"},
        // Below the first suffix the value is floored first, so no decimals show.
        {12.5, "12"},
        // 10^15 in single precision is slightly below 10^15, so the quotient has a fraction.
        {1e15, "1.000P"},    {1.5e15, "1.500P"},
    };
    for (const UnitCase& c : cases) EXPECT_EQ(GameUtils::DoubleToUnit3(c.value), c.text) << c.value;
}

TEST(GameUtils, FloatToUnit3IsTheSingleSameRule) {
    EXPECT_EQ(GameUtils::FloatToUnit3(1234.0f), "1.234K");
    EXPECT_EQ(GameUtils::FloatToUnit3(123456.0f), "123.45K");
    EXPECT_EQ(GameUtils::FloatToUnit3(12345678.0f), "12.345M");
}

TEST(GameUtils, UnitToFloatReadsSuffixes) {
    // Kept alive for the whole test to hold back what the unreadable texts below may log.
    const engine::test::ErrorLog quiet;
    EXPECT_FLOAT_EQ(GameUtils::UnitToFloat("1.5K"), 1500.0f);
    EXPECT_FLOAT_EQ(GameUtils::UnitToFloat("2M"), 2e6f);
    EXPECT_FLOAT_EQ(GameUtils::UnitToFloat("42"), 42.0f);
    EXPECT_FLOAT_EQ(GameUtils::UnitToFloat("-3T"), -3e12f);
    EXPECT_FLOAT_EQ(GameUtils::UnitToFloat("abc"), 0.0f);
    EXPECT_FLOAT_EQ(GameUtils::UnitToFloat(""), 0.0f);
    // A suffix with no number before it reads as 0, like text that is no number at all.
    EXPECT_FLOAT_EQ(GameUtils::UnitToFloat("K"), 0.0f);
}

TEST(GameUtils, RepeatIndexWrapsLikeAMathematicalRemainder) {
    EXPECT_EQ(GameUtils::RepeatIndex(7, 3), 1);
    // C++ gives -1 % 3 as -1, which is no valid index; the wrapped result is 2, the last of three.
    EXPECT_EQ(GameUtils::RepeatIndex(-1, 3), 2);
    EXPECT_EQ(GameUtils::RepeatIndex(-3, 3), 0);
    EXPECT_EQ(GameUtils::RepeatIndex(2, 3), 2);
    // A count of zero or less gives 0 instead of a division by zero.
    EXPECT_EQ(GameUtils::RepeatIndex(0, 0), 0);
    EXPECT_EQ(GameUtils::RepeatIndex(5, -2), 0);
}

// Index 0 is side 1 and index 1 is side -1, for the int and the float overload alike.
TEST(GameUtils, GetDirMapsIndexToSide) {
    EXPECT_EQ(GameUtils::GetDir(0), 1);
    EXPECT_EQ(GameUtils::GetDir(1), -1);
    EXPECT_FLOAT_EQ(GameUtils::GetDir(0.0f), 1.0f);
    EXPECT_FLOAT_EQ(GameUtils::GetDir(1.0f), -1.0f);
}

TEST(GameUtils, CurrentTimeCountsWholeSecondsSinceTheEpoch) {
    using namespace std::chrono;
    const system_clock::time_point t0 = system_clock::time_point(seconds(1700000000));
    EXPECT_EQ(GameUtils::SecondsSinceEpoch(t0), 1700000000.0);
    // 999 ms are dropped, not rounded up to the next second.
    EXPECT_EQ(GameUtils::SecondsSinceEpoch(t0 + milliseconds(999)), 1700000000.0);
    EXPECT_EQ(GameUtils::SecondsSinceEpoch(t0 + seconds(1)), 1700000001.0);

    const double now = GameUtils::GetCurrentTime();
    const double expected = static_cast<double>(duration_cast<seconds>(system_clock::now().time_since_epoch()).count());
    // The clock is read twice and may pass a second boundary in between, so a difference of 1 is
    // allowed.
    EXPECT_LE(std::fabs(now - expected), 1.0);
    EXPECT_EQ(now, std::floor(now));
}

TEST(GameUtils, InitTranLocalResetsTheLocalTransform) {
    engine::World world;
    engine::GameObject& object = engine::GameObject::Create("probe");
    // Position, scale and rotation are all moved off their reset values first, so one left
    // untouched would show up below.
    object.transform().SetLocalPosition({1, 2, 3});
    object.transform().SetLocalScale({-1, 2, 1});
    object.transform().SetLocalRotation(45);
    GameUtils::InitTranLocal(object.transform());
    EXPECT_EQ(object.transform().localPosition(), (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(object.transform().localScale(), (engine::Vec3{1, 1, 1}));
    EXPECT_EQ(object.transform().localRotation(), 0.0f);
}

}  // namespace
}  // namespace flankfist
