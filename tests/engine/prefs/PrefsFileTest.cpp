/*
 * Checks the text format of the preferences by turning maps into text and back, then by feeding
 * the parser broken files. A round trip must restore types and values exactly, down to the bits of
 * a float. The rejection tests cover cut copies and a table of malformed texts, where the parser
 * must give no map and an error naming the problem.
 */
#include "engine/prefs/PrefsFile.h"

#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cstdint>
#include <limits>

#include "tests/support/CaseNames.h"

namespace engine::prefs {
namespace {

// A parse failure is recorded here and an empty map returned, so the caller can go on. The empty
// store test relies on that record, since its expected result is an empty map too.
PrefsMap RoundTrip(const PrefsMap& values) {
    std::string error;
    auto parsed = ParsePrefs(SerializePrefs(values), error);
    EXPECT_TRUE(parsed.has_value()) << error;
    return parsed.value_or(PrefsMap{});
}

TEST(PrefsFile, IntsRoundTrip) {
    const PrefsMap values{{"min", INT_MIN}, {"max", INT_MAX}, {"zero", 0}, {"minus", -1}};
    EXPECT_EQ(RoundTrip(values), values);
}

TEST(PrefsFile, FloatsRoundTripBitForBit) {
    // A quiet NaN with extra low bits set; writing it as plain "nan" would lose them.
    const float quietNanWithPayload = std::bit_cast<float>(std::uint32_t{0x7fc01234});
    const float values[] = {0.1F,
                            -0.0F,
                            1234.5F,
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::max(),
                            -std::numeric_limits<float>::infinity(),
                            quietNanWithPayload};
    for (const float value : values) {
        const auto back = RoundTrip({{"f", value}});
        ASSERT_TRUE(std::holds_alternative<float>(back.at("f")));
        // Compared as bits because a NaN is unequal to itself, while -0.0 equals 0.0 and would
        // hide a lost sign.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(std::get<float>(back.at("f"))), std::bit_cast<std::uint32_t>(value));
    }
}

TEST(PrefsFile, AnyStringAndAnyKeyWithoutNulRoundTrips) {
    // The last two texts imitate the format's own end marker and header, so tabs and newlines
    // inside a value must not be taken for structure.
    const std::string texts[] = {
        "",
        "plain",
        "with \"double\" and 'single' quotes",
        "line one\nline two\r\nline three",
        "tab\there",
        "back\\slash and a trailing one \\",
        "looks escaped: \\n \\x41 \\t",
        std::string("nul\0byte", 8),
        "\x01\x1f\x7f control bytes",
        "金币 1000 — héros, 용사",
        "\xff\xfe not UTF-8 at all",
        "end\t0\n",
        "flankfist-prefs\t1\n",
    };
    for (const auto& text : texts) {
        // A key may not hold a NUL, so that one text is tried as a value alone.
        const std::string key = text.find('\0') == std::string::npos ? text : "nul-free key";
        const PrefsMap values{{key, text}, {"k", text}};
        EXPECT_EQ(RoundTrip(values), values) << "text: " << text;
    }
}

TEST(PrefsFile, EmptyStoreRoundTrips) { EXPECT_TRUE(RoundTrip({}).empty()); }

TEST(PrefsFile, EveryCutShortCopyIsRejected) {
    const std::string full = SerializePrefs({{"GameGold", std::string("1234.5")}, {"GameDiamond", 2.5F}, {"WeaponType", 1}});
    // The lengths run from 0 to one byte short of the whole, so even a copy missing just its final
    // newline must be refused.
    for (std::size_t length = 0; length < full.size(); ++length) {
        std::string error;
        EXPECT_FALSE(ParsePrefs(full.substr(0, length), error).has_value()) << "accepted a copy cut at " << length;
        EXPECT_FALSE(error.empty());
    }
}

struct BadFile {
    const char* name;
    std::string text;
    const char* errorMentions;

    // Prints the case's name in GoogleTest's output instead of the whole struct.
    friend void PrintTo(const BadFile& c, std::ostream* os) { *os << c.name; }
};

class PrefsFileRejects : public ::testing::TestWithParam<BadFile> {};

TEST_P(PrefsFileRejects, WithAMessageNamingTheProblem) {
    std::string error;
    EXPECT_FALSE(ParsePrefs(GetParam().text, error).has_value());
    EXPECT_NE(error.find(GetParam().errorMentions), std::string::npos) << "message: " << error;
}

INSTANTIATE_TEST_SUITE_P(
    BadFiles, PrefsFileRejects,
    ::testing::Values(BadFile{"Empty", "", "empty"},
                      BadFile{"OtherFile", "{\"GameGold\": 5}\n", "line 1"},
                      BadFile{"NewerVersion", "flankfist-prefs\t2\nend\t0\n", "newer"},
                      BadFile{"BadVersion", "flankfist-prefs\tx\nend\t0\n", "version"},
                      BadFile{"NoEndMarker", "flankfist-prefs\t1\ni\ta\t1\n", "end marker"},
                      BadFile{"CountMismatch", "flankfist-prefs\t1\ni\ta\t1\nend\t2\n", "line 3"},
                      BadFile{"TextAfterEnd", "flankfist-prefs\t1\nend\t0\ni\ta\t1\n", "after the end"},
                      BadFile{"DuplicateKey", "flankfist-prefs\t1\ni\ta\t1\ni\ta\t2\nend\t2\n", "twice"},
                      BadFile{"IntOutOfRange", "flankfist-prefs\t1\ni\ta\t2147483648\nend\t1\n", "bad int"},
                      BadFile{"IntWithFraction", "flankfist-prefs\t1\ni\ta\t1.5\nend\t1\n", "bad int"},
                      BadFile{"ShortFloatBits", "flankfist-prefs\t1\nf\ta\t3f80\nend\t1\n", "float bits"},
                      BadFile{"UnknownEscape", "flankfist-prefs\t1\ns\ta\tx\\q\nend\t1\n", "escape"},
                      BadFile{"CutEscape", "flankfist-prefs\t1\ns\ta\tx\\x4\nend\t1\n", "escape"},
                      BadFile{"UnknownType", "flankfist-prefs\t1\nd\ta\t1\nend\t1\n", "unknown value type"},
                      BadFile{"MissingField", "flankfist-prefs\t1\ni\ta\nend\t1\n", "line 2"},
                      // Regression: a key with a NUL byte was accepted.
                      BadFile{"NulInKey", "flankfist-prefs\t1\ni\ta\\x00b\t1\nend\t1\n", "NUL"},
                      BadFile{"WindowsLineEnds", "flankfist-prefs\t1\r\nend\t0\r\n", "line 1"}),
    testsupport::NamedBy(&BadFile::name));

}  // namespace
}  // namespace engine::prefs
