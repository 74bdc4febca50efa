/*
 * Tests the thin layer that puts bools and integer lists on top of the prefs store, which holds
 * them as plain ints. Tests write through one side and read through the other, so the stored
 * layout is pinned as well as the round trip.
 */
#include "game/progress/GamePrefs.h"

#include "engine/prefs/Prefs.h"
#include "tests/game/progress/ProgressFixture.h"

namespace flankfist {
namespace {

using GamePrefsTest = testing::ProgressFixture;

struct StoredBool {
    int stored;
    bool expected;

    // Lets GoogleTest name the failing case in words.
    friend void PrintTo(const StoredBool& c, std::ostream* os) {
        *os << "stored " << c.stored << " -> " << (c.expected ? "true" : "false");
    }
};

class GamePrefsBoolTest : public testing::ProgressFixture, public ::testing::WithParamInterface<StoredBool> {};

TEST_P(GamePrefsBoolTest, OnlyAStoredOneIsTrue) {
    engine::prefs::Store().SetInt("flag", GetParam().stored);
    GamePrefs prefs;
    // Asked with both defaults, so the stored value alone must decide: a stored 2 is false even
    // when the default is true.
    EXPECT_EQ(prefs.GetBool("flag", true), GetParam().expected);
    EXPECT_EQ(prefs.GetBool("flag", false), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Values, GamePrefsBoolTest,
                         ::testing::Values(StoredBool{1, true}, StoredBool{0, false}, StoredBool{2, false},
                                           StoredBool{-1, false}));

TEST_F(GamePrefsTest, AbsentBoolsReadAsTheirDefaultAndAreStoredAsInts) {
    GamePrefs prefs;
    EXPECT_TRUE(prefs.GetBool("absent", true));
    EXPECT_FALSE(prefs.GetBool("absent", false));
    prefs.SetBool("on", true);
    prefs.SetBool("off", false);
    EXPECT_EQ(engine::prefs::Store().GetInt("on", -1), 1);
    EXPECT_EQ(engine::prefs::Store().GetInt("off", -1), 0);
}

TEST_F(GamePrefsTest, AListIsOneKeyPerElementAndACount) {
    GamePrefs prefs;
    prefs.SetListInt("Pass", {4, 5, 6});
    const auto& store = engine::prefs::Store();
    EXPECT_EQ(store.GetInt("Pass0"), 4);
    EXPECT_EQ(store.GetInt("Pass1"), 5);
    EXPECT_EQ(store.GetInt("Pass2"), 6);
    EXPECT_EQ(store.GetInt("PassCount"), 3);
    // The default of 0 would give an empty list, so these elements can only come from the store.
    EXPECT_EQ(prefs.GetListInt("Pass", 0), (std::vector<int>{4, 5, 6}));
}

TEST_F(GamePrefsTest, AnAbsentListReadsAsDefaultCopiesOfTheDefault) {
    GamePrefs prefs;
    // The default serves as both length and element: the missing count reads as 3, then each of
    // the three missing elements reads as 3.
    EXPECT_EQ(prefs.GetListInt("absent", 3), (std::vector<int>{3, 3, 3}));
    EXPECT_TRUE(prefs.GetListInt("absent", 0).empty());
}

TEST_F(GamePrefsTest, AListWithANegativeCountIsEmpty) {
    // Only the count is stored; a negative one must not be used as a length.
    engine::prefs::Store().SetInt("ListCount", -4);
    EXPECT_TRUE(GamePrefs().GetListInt("List", 7).empty());
}

TEST_F(GamePrefsTest, NumbersAndTextsPassThroughUnchanged) {
    GamePrefs prefs;
    prefs.SetInt("i", -12);
    prefs.SetFloat("f", 0.1F);
    prefs.SetString("s", "a \"b\"\n");
    EXPECT_EQ(prefs.GetInt("i", 0), -12);
    EXPECT_EQ(prefs.GetFloat("f", 0), 0.1F);
    EXPECT_EQ(prefs.GetString("s", ""), "a \"b\"\n");
    EXPECT_EQ(prefs.GetString("absent", "dflt"), "dflt");
}

}  // namespace
}  // namespace flankfist
