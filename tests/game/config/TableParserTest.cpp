/*
 * Parses small JSON texts straight into row vectors and checks both results of ParseRows: the rows
 * and the ParseReport. The row type alone selects the table, its keys and the name used in
 * messages. Two kinds of problem are kept apart: errors make Ok() false and leave the caller's
 * vector untouched, while absent lists are only noted in the report and the rows still load.
 */
#include "game/config/TableParser.h"

#include "game/config/TableRows.h"
#include "tests/support/CaseNames.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace flankfist {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

TEST(TableParser, ReadsEveryFieldTypeByExactKey) {
    std::vector<FoeSkeletonStruct> skeletons;
    ASSERT_TRUE(ParseRows(R"([{"ID": 7, "skeletonType": "blade", "slots": ["weapon", "head"], "attachment": ["a", "b"]}])",
                          skeletons).Ok());
    ASSERT_EQ(skeletons.size(), 1u);
    EXPECT_EQ(skeletons[0].ID, 7);
    EXPECT_EQ(skeletons[0].skeletonType, "blade");
    EXPECT_THAT(skeletons[0].slots, ElementsAre("weapon", "head"));

    std::vector<ChapterStruct> chapters;
    ASSERT_TRUE(ParseRows(R"([{"ID": 1, "ChapterLevel": 2, "healthRate": 1.25, "attackRate": 2, "Wave": [3, -4]}])", chapters).Ok());
    EXPECT_EQ(chapters[0].ChapterLevel, 2);
    EXPECT_DOUBLE_EQ(chapters[0].healthRate, 1.25);
    EXPECT_DOUBLE_EQ(chapters[0].attackRate, 2.0);  // a number field takes an integer
    EXPECT_THAT(chapters[0].Wave, ElementsAre(3, -4));
}

TEST(TableParser, OmittedAndUnknownKeysLeaveDefaults) {
    std::vector<ChapterStruct> chapters;
    // Wave is present though empty, so it does not count as absent, and the unknown Comment key is
    // passed over without an error.
    const ParseReport report = ParseRows(R"([{"ID": 1, "ChapterLevel": 1, "Wave": [], "Comment": "designer note"}])", chapters);
    ASSERT_TRUE(report.Ok());
    EXPECT_EQ(chapters[0].ChapterDec, "");  // a chapter row without "ChapterDec" loads
    EXPECT_EQ(chapters[0].BgID, 0);
    EXPECT_DOUBLE_EQ(chapters[0].defenseRate, 0.0);
    EXPECT_TRUE(report.absentLists.empty());
}

TEST(TableParser, KeysAreCaseSensitive) {
    std::vector<HeroStruct> heroes;
    // The two vampire keys differ only in the case of their first letter and fill two separate
    // fields, so a lookup that ignored case would mix up 5 and 7.
    ASSERT_TRUE(ParseRows(R"([{"ID": 1, "Size": [1, 2], "VampireHealth": 5, "vampireHealth": 7}])", heroes).Ok());
    EXPECT_DOUBLE_EQ(heroes[0].VampireHealth, 5);
    EXPECT_DOUBLE_EQ(heroes[0].vampireHealth, 7);

    std::vector<HeroStruct> lower;
    ASSERT_TRUE(ParseRows(R"([{"id": 9, "attack": 3, "Size": []}])", lower).Ok());
    EXPECT_EQ(lower[0].ID, 0);
    EXPECT_DOUBLE_EQ(lower[0].Attack, 0);
}

// Row numbers start at 1; row 0 with an empty field name stands for a problem of the whole file. A
// row that is not an object has its number but no field.
struct FormatCase {
    const char* name;
    const char* json;
    int row;
    const char* field;
    const char* message;

    friend void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }
};

class TableParserFormat : public ::testing::TestWithParam<FormatCase> {};

TEST_P(TableParserFormat, RefusesTheTableAndNamesRowAndField) {
    const FormatCase& c = GetParam();
    // The vector starts with one marked row, so a refused parse that cleared or partly filled it
    // would show up at the end.
    std::vector<FoeBasicStruct> rows{FoeBasicStruct{}};
    rows[0].ID = 99;
    const ParseReport report = ParseRows(c.json, rows);
    ASSERT_FALSE(report.Ok());
    const TableIssue& first = report.errors.front();
    EXPECT_EQ(first.table, "FoeBasic");
    EXPECT_EQ(first.row, c.row);
    EXPECT_EQ(first.field, c.field);
    EXPECT_THAT(first.message, HasSubstr(c.message));
    // Nothing of a refused table replaces what was there.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].ID, 99);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TableParserFormat,
    ::testing::Values(
        FormatCase{"IntegerWithFraction", R"([{"ID": 1, "size": [1, 2]}, {"ID": 2, "defense": 1.5}])", 2, "defense",
                   "expected an integer, found 1.5"},
        FormatCase{"IntegerWrittenAsFloat", R"([{"ID": 1, "defense": 2.0}])", 1, "defense", "expected an integer"},
        FormatCase{"IntegerOutOfRange", R"([{"ID": 1, "defense": 3000000000}])", 1, "defense", "out of range"},
        FormatCase{"IntegerAsText", R"([{"ID": 1, "category": "2"}])", 1, "category", "expected an integer, found \"2\""},
        FormatCase{"IntegerAsFlag", R"([{"ID": 1, "unhitback": true}])", 1, "unhitback", "expected an integer, found true"},
        FormatCase{"IntegerNull", R"([{"ID": 1, "target": null}])", 1, "target", "found null"},
        FormatCase{"NumberAsText", R"([{"ID": 1, "health": "100"}])", 1, "health", "expected a number"},
        FormatCase{"TextAsNumber", R"([{"ID": 1, "foeclass": 3}])", 1, "foeclass", "expected a text, found 3"},
        FormatCase{"ListAsNumber", R"([{"ID": 1, "size": 120}])", 1, "size", "expected an integer list, found 120"},
        FormatCase{"ListElementWrongType", R"([{"ID": 1, "size": [120, 2.5]}])", 1, "size", "element 2: expected an integer"},
        FormatCase{"RowNotObject", R"([{"ID": 1}, 5])", 2, "", "a row must be an object"},
        FormatCase{"TopLevelNotArray", R"({"ID": 1})", 0, "", "top level must be an array"},
        FormatCase{"NotJson", R"([{"ID": 1,}])", 0, "", "not valid JSON"},
        FormatCase{"EmptyFile", "", 0, "", "not valid JSON"}),
    testsupport::NamedBy(&FormatCase::name));

TEST(TableParser, ReportsEveryProblemWithTheRowId) {
    std::vector<FoeBasicStruct> rows;
    // Parsing goes on after an error: the first row gives two, for defense and foeclass, and the
    // second row one for health, where a list stands in place of a number.
    const ParseReport report = ParseRows(R"([{"ID": 4, "defense": 0.5, "foeclass": 1}, {"ID": 5, "health": []}])", rows);
    ASSERT_EQ(report.errors.size(), 3u);
    EXPECT_EQ(report.errors[0].Describe(), "FoeBasic.json row 1 (ID 4), field \"defense\": expected an integer, found 0.5");
    EXPECT_EQ(report.errors[1].field, "foeclass");
    EXPECT_EQ(report.errors[2].row, 2);
    EXPECT_EQ(report.errors[2].id, 5);
}

TEST(TableParser, AbsentListsLoadEmptyAndAreReported) {
    std::vector<GroupStruct> groups;
    // A list key that is missing and one set to null are treated alike. Row 1 lacks interval and
    // row 2 has a null EnemyID, and the report lists them in row order.
    const ParseReport report = ParseRows(R"([{"ID": 3, "EnemyID": [1]}, {"ID": 4, "EnemyID": null, "interval": [2]}])", groups);
    ASSERT_TRUE(report.Ok());
    EXPECT_TRUE(groups[1].EnemyID.empty());
    ASSERT_EQ(report.absentLists.size(), 2u);
    EXPECT_EQ(report.absentLists[0].row, 1);
    EXPECT_EQ(report.absentLists[0].field, "interval");
    EXPECT_EQ(report.absentLists[1].row, 2);
    EXPECT_EQ(report.absentLists[1].field, "EnemyID");
}

TEST(TableParser, NullTextReadsAsAbsent) {
    std::vector<LanguageStruct> texts;
    // Text differs from integers here: the IntegerNull case above refuses null.
    ASSERT_TRUE(ParseRows(R"([{"ID": 1, "En": null, "Cn": "x"}])", texts).Ok());
    EXPECT_EQ(texts[0].En, "");
    EXPECT_EQ(texts[0].Cn, "x");
}

TEST(TableParser, JsonSyntaxErrorNamesThePlace) {
    std::vector<WaveStruct> waves;
    // The comma after 1 is missing on the second line of the text, which is where the message must
    // point.
    const ParseReport report = ParseRows("[\n  {\"ID\": 1 \"GroupID\": [1]}\n]", waves);
    ASSERT_FALSE(report.Ok());
    EXPECT_THAT(report.errors[0].Describe(), HasSubstr("Wave.json: not valid JSON"));
    EXPECT_THAT(report.errors[0].message, HasSubstr("line 2"));
}

TEST(TableParser, UpgradeTablesShareTheirRowFormat) {
    std::vector<UpgradeAckStruct> rows;
    ASSERT_TRUE(ParseRows(R"([{"ID": 1, "UnlockLv": 1, "BaseValue": 10, "CostCoin": 100}])", rows).Ok());
    EXPECT_EQ(rows[0].BaseValue, 10);
    EXPECT_EQ(rows[0].CostCoin, 100);
    // The row format is shared with the other upgrade tables, yet the error must name UpgradeAck,
    // which follows from the vector's row type.
    const ParseReport report = ParseRows(R"([{"ID": 1, "CostCoin": 99.5}])", rows);
    ASSERT_FALSE(report.Ok());
    EXPECT_EQ(report.errors[0].table, "UpgradeAck");
}

}  // namespace
}  // namespace flankfist
