/*
 * Tests the typed accessors for each saved progress value: their defaults, the exact key each one
 * uses, and above all gold, which is stored as text. Gold is checked in both directions, for
 * chosen values, for random doubles and under a foreign locale. Text that cannot be read as an
 * amount must give the default and one warning.
 */
#include "game/progress/GamePrefsHelper.h"

#include <bit>
#include <cstdint>
#include <locale>
#include <random>

#include "engine/prefs/Prefs.h"
#include "tests/game/progress/ProgressFixture.h"

namespace flankfist {
namespace {

using GamePrefsHelperTest = testing::ProgressFixture;

TEST_F(GamePrefsHelperTest, AFreshInstallReadsTheDefaults) {
    auto& helper = GamePrefsHelper::Instance();
    EXPECT_EQ(helper.GetGold(), 1000.0);
    EXPECT_EQ(helper.GetDiamond(), 0.0F);
    EXPECT_TRUE(helper.GetSound());
    EXPECT_TRUE(helper.GetShake());
    EXPECT_EQ(helper.GetUnlockLevelID(), 1);
    EXPECT_EQ(helper.GetCurEnterLevelID(), 1);
    EXPECT_EQ(helper.GetWeaponType(), 0);
    EXPECT_TRUE(problems.empty());
}

TEST_F(GamePrefsHelperTest, EachValueLivesUnderItsOwnKey) {
    auto& helper = GamePrefsHelper::Instance();
    helper.SetGold(12.5);
    helper.SetDiamond(3.5F);
    helper.SetSound(false);
    helper.SetShake(true);
    helper.SetUnlockLevelID(4);
    helper.SetCurEnterLevelID(2);
    helper.SetWeaponType(1);
    const auto& store = engine::prefs::Store();
    EXPECT_EQ(store.GetString("GameGold"), "12.5");
    EXPECT_EQ(store.GetFloat("GameDiamond"), 3.5F);
    // The fallback of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(store.GetInt("GameSound", -1), 0);
    EXPECT_EQ(store.GetInt("GameShake", -1), 1);
    EXPECT_EQ(store.GetInt("GameUnLockLevelID"), 4);
    // The key is pinned with this exact spelling; under another one, values already saved would
    // read as absent.
    EXPECT_EQ(store.GetInt("GametCurEnterLevelID"), 2);
    EXPECT_EQ(store.GetInt("WeaponType"), 1);
}

struct GoldCase {
    double gold;
    const char* text;

    // GoogleTest finds this friend by argument-dependent lookup and prints the text in place of
    // raw bytes when a case fails.
    friend void PrintTo(const GoldCase& c, std::ostream* os) { *os << c.text; }
};

class GoldTextTest : public testing::ProgressFixture, public ::testing::WithParamInterface<GoldCase> {};

TEST_P(GoldTextTest, IsWrittenAsPlainDecimalTextAndReadsBack) {
    auto& helper = GamePrefsHelper::Instance();
    helper.SetGold(GetParam().gold);
    EXPECT_EQ(engine::prefs::Store().GetString("GameGold"), GetParam().text);
    EXPECT_EQ(helper.GetGold(), GetParam().gold);
}

// Large values may take exponent form: 1e20 becomes "1e+20", while 123456789.25 keeps all its
// digits.
INSTANTIATE_TEST_SUITE_P(Values, GoldTextTest,
                         ::testing::Values(GoldCase{1234.5, "1234.5"}, GoldCase{1000, "1000"}, GoldCase{0, "0"},
                                           GoldCase{0.1, "0.1"}, GoldCase{-80, "-80"},
                                           GoldCase{1e20, "1e+20"}, GoldCase{123456789.25, "123456789.25"}));

TEST_F(GamePrefsHelperTest, AnyGoldReadsBackToTheSameDouble) {
    // The fixed seed repeats the same 500 amounts on every run, so a failure can be reproduced.
    std::mt19937_64 random(77);
    std::uniform_real_distribution<double> amount(0.0, 1e12);
    auto& helper = GamePrefsHelper::Instance();
    for (int i = 0; i < 500; ++i) {
        const double gold = amount(random);
        helper.SetGold(gold);
        // Comparing bits is stricter than ==, which would accept 0.0 for -0.0.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(helper.GetGold()), std::bit_cast<std::uint64_t>(gold)) << gold;
    }
}

// A global locale whose decimal point is a comma, as on many players' phones.
struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST_F(GamePrefsHelperTest, GoldTextDoesNotFollowTheLocale) {
    // The locale owns the facet and deletes it, so no delete is needed here.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    auto& helper = GamePrefsHelper::Instance();
    helper.SetGold(1234.5);
    const std::string stored = engine::prefs::Store().GetString("GameGold");
    const double back = helper.GetGold();
    // Both the write and the read ran under the comma locale. It is restored before the checks, so
    // it does not leak into other tests.
    std::locale::global(previous);
    EXPECT_EQ(stored, "1234.5");
    EXPECT_EQ(back, 1234.5);
}

class UnreadableGoldTest : public testing::ProgressFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(UnreadableGoldTest, FallsBackToTheDefaultWithAWarning) {
    engine::prefs::Store().SetString("GameGold", GetParam());
    EXPECT_EQ(GamePrefsHelper::Instance().GetGold(), 1000.0);
    ASSERT_EQ(problems.size(), 1U);
    EXPECT_NE(problems[0].find(std::string("\"") + GetParam() + "\""), std::string::npos) << problems[0];
    EXPECT_NE(problems[0].find("GameGold"), std::string::npos) << problems[0];
}

// Parsing must use up the whole text and give a finite number: "12abc" has a tail, "1234,5" stops
// at the comma, " 12" starts with a space, and 1e999 exceeds the range of a double.
INSTANTIATE_TEST_SUITE_P(Texts, UnreadableGoldTest,
                         ::testing::Values("", "abc", "12abc", "1234,5", " 12", "nan", "inf", "1e999"));

}  // namespace
}  // namespace flankfist
