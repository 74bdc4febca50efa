/*
 * Checks that the shipped tables give no findings, and that copies of them with one change each
 * give the finding that change must cause. A BreakCase holds the change and the expected finding;
 * BrokenCopy writes the copy to a temporary folder, the change runs on it, and only then is the
 * folder checked. The cases take two paths: a check that reads the folder from scratch, and a
 * TableSet read from the shipped folder that rereads just the tables that differ. Both must report
 * the same findings in the same order, down to the wording.
 */
#include "game/config/TableChecker.h"

#include "engine/assets/FileBytes.h"
#include "tests/game/config/ConfigTestSupport.h"
#include "tests/support/CaseNames.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <sstream>

namespace flankfist {
namespace {

using ::testing::HasSubstr;
using nlohmann::json;

// The broken cases rest on this one: a finding can be put down to the break only because the
// untouched tables give none.
TEST(TableChecker, ShippedTablesPass) {
    std::ostringstream out;
    EXPECT_EQ(CheckTables(test::ShippedTablesDir(), out, 1), 0) << out.str();
    EXPECT_EQ(out.str(), "");
}

TEST(TableChecker, TheHeroPlayedMustHaveARow) {
    // The last argument is the ID of the hero the game plays, and no shipped hero has ID 99.
    // Exactly one finding means that the rest of the tables is not blamed for it.
    const std::vector<TableIssue> findings = CheckTableFolder(test::ShippedTablesDir(), 99);
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].table, "Hero");
    EXPECT_THAT(findings[0].Describe(), HasSubstr("the game plays hero 99 (row 99)"));
}

// A copy of the shipped tables that a case may break before checking it.
class BrokenCopy {
public:
    // Copies the text of each table as it is, so a table that a case leaves alone still equals the
    // shipped one; the test that rereads only changed tables compares the texts and relies on
    // this.
    BrokenCopy() {
        for (const std::string_view name : TABLE_NAMES) {
            const std::string file = std::string(name) + ".json";
            _folder.Write(file, engine::test::ReadAll(test::ShippedTablesDir() / file));
        }
    }

    // Parses the table, lets the change work on the whole array and writes it back. Row order
    // survives, which matters because findings count rows, while key order and spacing may come
    // out differently. json::parse throws on malformed text, so a case that needs broken syntax
    // uses Write() instead.
    void Edit(const std::string& table, const std::function<void(json&)>& change) {
        json rows = json::parse(engine::test::ReadAll(Path(table)));
        change(rows);
        Write(table, rows.dump(2));
    }
    void Write(const std::string& table, const std::string& text) { _folder.Write(table + ".json", text); }
    void Remove(const std::string& table) { std::filesystem::remove(Path(table)); }
    const std::filesystem::path& Dir() const { return _folder.Path(); }

private:
    std::filesystem::path Path(const std::string& table) const { return _folder.Path() / (table + ".json"); }

    engine::test::TempFolder _folder;
};

// Returns a reference into rows, so assigning to a field of the result edits the table; it goes
// stale once rows are added or removed. An unknown ID marks the test as failed but doesn't stop
// it, and the first row is returned since a reference must refer to something.
json& RowWithId(json& rows, int id) {
    for (json& row : rows) {
        if (row["ID"] == id) return row;
    }
    ADD_FAILURE() << "no row with ID " << id;
    return rows[0];
}

void EraseId(json& rows, int id) {
    for (auto it = rows.begin(); it != rows.end(); ++it) {
        if ((*it)["ID"] == id) {
            // Erasing invalidates the loop's iterator, so the function returns at once; with a
            // repeated ID only the first row goes.
            rows.erase(it);
            return;
        }
    }
    ADD_FAILURE() << "no row with ID " << id;
}

// One way to break the tables. The name becomes part of the test's name, so it must be unique and
// made of letters and digits.
struct BreakCase {
    const char* name;
    std::function<void(BrokenCopy&)> breakIt;
    // The finding expected first: "Table.json row N (ID n), field \"f\"" and part of the message.
    const char* where;
    const char* message;

    // GoogleTest finds this overload by argument-dependent lookup and prints the case's name;
    // without it a failure would show the struct's raw bytes.
    friend void PrintTo(const BreakCase& c, std::ostream* os) { *os << c.name; }
};

// Whether some line of `text` starts with `where` and goes on to mention `message`.
bool HasFinding(const std::string& text, const std::string& where, const std::string& message) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // rfind with position 0 can match only at the start of the line. The added colon closes
        // the place, so "Group.json" fits a finding about the whole file and not one that goes on
        // with "row 1 (ID 1)".
        if (line.rfind(where + ": ", 0) == 0 && line.find(message) != std::string::npos) return true;
    }
    return false;
}

class TableCheckerFinds : public ::testing::TestWithParam<BreakCase> {};

TEST_P(TableCheckerFinds, TheBrokenFieldByTableRowAndField) {
    const BreakCase& c = GetParam();
    BrokenCopy copy;
    c.breakIt(copy);
    std::ostringstream out;
    const int count = CheckTables(copy.Dir(), out, 1);
    // The count need only reach 1, because one break may upset several rules; HasFinding then
    // accepts the expected finding on any line.
    EXPECT_GE(count, 1);
    const std::string text = out.str();
    EXPECT_TRUE(HasFinding(text, c.where, c.message)) << text;
    // One line per finding.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), count);
}

// Turns findings into text so that two lists can be compared with ==, and a mismatch prints as
// readable lines. Order counts too.
std::vector<std::string> Described(const std::vector<TableIssue>& findings) {
    std::vector<std::string> lines;
    for (const TableIssue& finding : findings) lines.push_back(finding.Describe());
    return lines;
}

TableReader FromFolder(const std::filesystem::path& dir) {
    // Captures the path by value, because the reader may outlive the argument it was made from.
    // Its result tells whether the table could be read.
    return [dir](const std::string& name, std::string& text, std::string& error) {
        return engine::ReadFileBytes(dir / (name + ".json"), text, error);
    };
}

// A set read once and given the broken tables by Reread finds exactly what a fresh check of the
// broken folder finds, and the set it was copied from still checks clean.
TEST_P(TableCheckerFinds, TheSameWhenOnlyTheChangedTablesAreReadAgain) {
    BrokenCopy copy;
    GetParam().breakIt(copy);
    const TableSet shipped(FromFolder(test::ShippedTablesDir()));
    // Were the copy to share rows with the shipped set, the rereads below would break both, and
    // the last expectation would show it.
    TableSet edited = shipped;
    for (const std::string_view name : TABLE_NAMES) {
        std::string before;
        std::string after;
        std::string error;
        const bool had = FromFolder(test::ShippedTablesDir())(std::string(name), before, error);
        const bool has = FromFolder(copy.Dir())(std::string(name), after, error);
        // The two flags catch a file that exists in one folder only, as in the MissingFile case;
        // the texts catch an edit. Matching tables are not read again, so a finding that spans
        // tables, such as a stage naming an erased wave, has to come from the new Wave rows
        // checked against the Chapter rows read earlier.
        if (had != has || before != after) edited.Reread(name, FromFolder(copy.Dir()));
    }
    EXPECT_EQ(Described(edited.Check(1)), Described(CheckTableFolder(copy.Dir(), 1)));
    EXPECT_EQ(Described(shipped.Check(1)), std::vector<std::string>{});
}

// Rows are counted from 1 in file order, while the number in parentheses is the row's own ID: wave
// 101 is row 1, and swapping t[2] with t[3] puts ID 3 in row 4. A broken reference is reported
// where it is made, not where the row is missing, so erasing wave 102 is blamed on the first
// Chapter row, and erasing foe 1 from FoeRage on the group that sends it. Signs are dropped in
// messages: -40 is reported as group 40.
INSTANTIATE_TEST_SUITE_P(
    Cases, TableCheckerFinds,
    ::testing::Values(
        BreakCase{"StageNamesMissingWave", [](BrokenCopy& c) { c.Edit("Wave", [](json& t) { EraseId(t, 102); }); },
                  "Chapter.json row 1 (ID 1), field \"Wave\"", "wave 102 is not in Wave.json"},
        BreakCase{"WaveNamesMissingGroup", [](BrokenCopy& c) { c.Edit("Wave", [](json& t) { RowWithId(t, 101)["GroupID"] = {1, -40}; }); },
                  "Wave.json row 1 (ID 101), field \"GroupID\"", "group 40 is not in Group.json"},
        BreakCase{"WaveEntryZero", [](BrokenCopy& c) { c.Edit("Wave", [](json& t) { RowWithId(t, 101)["GroupID"] = {0}; }); },
                  "Wave.json row 1 (ID 101), field \"GroupID\"", "entry 0 names no group"},
        BreakCase{"GroupNamesUnknownFoe", [](BrokenCopy& c) { c.Edit("Group", [](json& t) { RowWithId(t, 1)["EnemyID"] = {1, -77}; }); },
                  "Group.json row 1 (ID 1), field \"EnemyID\"", "foe 77 is not in FoeBasic.json"},
        BreakCase{"GroupFoeMissingInOneFoeTable", [](BrokenCopy& c) { c.Edit("FoeRage", [](json& t) { EraseId(t, 1); }); },
                  "Group.json row 1 (ID 1), field \"EnemyID\"", "foe 1 is not in FoeRage.json"},
        BreakCase{"ShortAttachmentList",
                  [](BrokenCopy& c) { c.Edit("FoeSkeleton", [](json& t) { RowWithId(t, 9)["attachment"] = {"greatsword"}; }); },
                  "FoeSkeleton.json row 9 (ID 9), field \"attachment\"", "has 1 entries for 2 slots"},
        BreakCase{"FoeSizeOneEntry", [](BrokenCopy& c) { c.Edit("FoeBasic", [](json& t) { RowWithId(t, 1)["size"] = {120}; }); },
                  "FoeBasic.json row 1 (ID 1), field \"size\"", "needs two entries"},
        BreakCase{"HeroSizeThreeEntries", [](BrokenCopy& c) { c.Edit("Hero", [](json& t) { t[0]["Size"] = {1, 2, 3}; }); },
                  "Hero.json row 1 (ID 1), field \"Size\"", "needs two entries"},
        BreakCase{"ListFieldAbsent", [](BrokenCopy& c) { c.Edit("FoeMove", [](json& t) { RowWithId(t, 2).erase("cooldown"); }); },
                  "FoeMove.json row 2 (ID 2), field \"cooldown\"", "list field absent"},
        BreakCase{"ChaptersOutOfOrder", [](BrokenCopy& c) { c.Edit("Chapter", [](json& t) { std::swap(t[2], t[3]); }); },
                  "Chapter.json row 4 (ID 3), field \"ChapterLevel\"", "rows must be ordered by chapter"},
        BreakCase{"ChapterGap", [](BrokenCopy& c) { c.Edit("Chapter", [](json& t) { for (json& r : t) if (r["ChapterLevel"] == 5) r["ChapterLevel"] = 6; }); },
                  "Chapter.json row 17 (ID 17), field \"ChapterLevel\"", "chapter 6 follows chapter 4"},
        BreakCase{"StageNumbering", [](BrokenCopy& c) { c.Edit("Chapter", [](json& t) { t[1]["StageLevel"] = 3; }); },
                  "Chapter.json row 2 (ID 2), field \"StageLevel\"", "expected 2, found 3"},
        BreakCase{"UpgradeIdsOutOfOrder", [](BrokenCopy& c) { c.Edit("UpgradeHP", [](json& t) { t[2]["ID"] = 5; }); },
                  "UpgradeHP.json row 3 (ID 5), field \"ID\"", "expected 3"},
        BreakCase{"UpgradeUnlockBeyondChapters", [](BrokenCopy& c) { c.Edit("UpgradeAck", [](json& t) { t[0]["UnlockLv"] = 9; }); },
                  "UpgradeAck.json row 1 (ID 1), field \"UnlockLv\"", "must name a chapter from 1 to 5"},
        BreakCase{"UpgradeTotalFalls", [](BrokenCopy& c) { c.Edit("UpgradeDef", [](json& t) { t[4]["BaseValue"] = 0; }); },
                  "UpgradeDef.json row 5 (ID 5), field \"BaseValue\"", "must not fall"},
        BreakCase{"IntegerWithFraction", [](BrokenCopy& c) { c.Edit("FoeBasic", [](json& t) { RowWithId(t, 2)["defense"] = 1.5; }); },
                  "FoeBasic.json row 2 (ID 2), field \"defense\"", "expected an integer, found 1.5"},
        BreakCase{"BossFlagNotAFlag", [](BrokenCopy& c) { c.Edit("FoeBasic", [](json& t) { RowWithId(t, 9)["boss"] = 2; }); },
                  "FoeBasic.json row 9 (ID 9), field \"boss\"", "is a flag: 1 marks a boss"},
        BreakCase{"BossWithoutName", [](BrokenCopy& c) { c.Edit("FoeBasic", [](json& t) { RowWithId(t, 9)["enemyName"] = ""; }); },
                  "FoeBasic.json row 9 (ID 9), field \"enemyName\"", "a boss's name is shown in its banner"},
        BreakCase{"NotJson", [](BrokenCopy& c) { c.Write("Group", "[{\"ID\": 1,]"); }, "Group.json", "not valid JSON"},
        BreakCase{"MissingFile", [](BrokenCopy& c) { c.Remove("LvReward"); }, "LvReward.json", "missing: cannot read"},
        BreakCase{"EmptyTable", [](BrokenCopy& c) { c.Write("Language", "[]"); }, "Language.json", "the table has no rows"},
        BreakCase{"OneWeaponRow", [](BrokenCopy& c) { c.Edit("WeaponMeleeConfig", [](json& t) { t = json::array({t[0]}); }); },
                  "WeaponMeleeConfig.json", "the game uses the second row"},
        BreakCase{"ComboWithoutHoldTime", [](BrokenCopy& c) { c.Edit("FoeAttack", [](json& t) { RowWithId(t, 4)["holdTime"] = json::array(); }); },
                  "FoeAttack.json row 4 (ID 4), field \"holdTime\"", "foe 4 chains attacks"},
        BreakCase{"NoRewardForAChapter", [](BrokenCopy& c) { c.Edit("LvReward", [](json& t) { EraseId(t, 5); }); },
                  "LvReward.json field \"ID\"", "chapter 5 has no reward row"},
        BreakCase{"BadRewardText", [](BrokenCopy& c) { c.Edit("LvReward", [](json& t) { t[0]["FirstWeapon"] = {"sword"}; }); },
                  "LvReward.json row 1 (ID 1), field \"FirstWeapon\"", "\"sword\" is not \"weaponId:count\""},
        BreakCase{"HeroAttackZero", [](BrokenCopy& c) { c.Edit("Hero", [](json& t) { t[0]["Attack"] = 0; }); },
                  "Hero.json row 1 (ID 1), field \"Attack\"", "must be positive"},
        BreakCase{"DuplicateWaveId", [](BrokenCopy& c) { c.Edit("Wave", [](json& t) { t[1]["ID"] = 101; }); },
                  "Wave.json row 2 (ID 101), field \"ID\"", "ID repeats row 1"},
        BreakCase{"FoeStopsShortOfItsRange", [](BrokenCopy& c) { c.Edit("FoeMove", [](json& t) { RowWithId(t, 1)["gap"] = 90; }); },
                  "FoeMove.json row 1 (ID 1), field \"range\"", "is below gap"},
        BreakCase{"BlowCannotReach", [](BrokenCopy& c) { c.Edit("FoeAttack", [](json& t) { RowWithId(t, 1)["range"] = 0.05; }); },
                  "FoeAttack.json row 1 (ID 1), field \"range\"", "the blow cannot reach"},
        BreakCase{"StageWithoutWaves", [](BrokenCopy& c) { c.Edit("Chapter", [](json& t) { t[0]["Wave"] = json::array(); }); },
                  "Chapter.json row 1 (ID 1), field \"Wave\"", "a stage needs at least one wave"},
        BreakCase{"StageHealthRateZero", [](BrokenCopy& c) { c.Edit("Chapter", [](json& t) { t[0]["healthRate"] = 0; }); },
                  "Chapter.json row 1 (ID 1), field \"healthRate\"", "must be positive"},
        // What would make a battle impossible or endless (the loader refuses the same).
        // Regression: a foe of speed 0 passed, and its chapter never ended.
        BreakCase{"FoeSpeedZero", [](BrokenCopy& c) { c.Edit("FoeMove", [](json& t) { RowWithId(t, 3)["speed"] = 0; }); },
                  "FoeMove.json row 3 (ID 3), field \"speed\"", "must be positive: a foe with speed 0 never reaches the hero"},
        BreakCase{"FoeSpeedNegative", [](BrokenCopy& c) { c.Edit("FoeMove", [](json& t) { RowWithId(t, 1)["speed"] = -5; }); },
                  "FoeMove.json row 1 (ID 1), field \"speed\"", "must be positive"},
        BreakCase{"FoeSpeedAbsurd", [](BrokenCopy& c) { c.Edit("FoeMove", [](json& t) { RowWithId(t, 1)["speed"] = 1e9; }); },
                  "FoeMove.json row 1 (ID 1), field \"speed\"", "must be at most 100000"},
        BreakCase{"EmptyHeroTable", [](BrokenCopy& c) { c.Write("Hero", "[]"); }, "Hero.json", "the table has no rows"},
        BreakCase{"EmptyFoeMoveTable", [](BrokenCopy& c) { c.Write("FoeMove", "[]"); }, "FoeMove.json", "the table has no rows"},
        BreakCase{"GroupWithoutFoes", [](BrokenCopy& c) { c.Edit("Group", [](json& t) { t[0]["EnemyID"] = json::array(); }); },
                  "Group.json row 1 (ID 1), field \"EnemyID\"", "a group needs at least one foe"},
        BreakCase{"GroupWaitBeyondAnyBattle", [](BrokenCopy& c) { c.Edit("Group", [](json& t) { t[0]["interval"] = {1, 1e300}; }); },
                  "Group.json row 1 (ID 1), field \"interval\"", "exceed the 600 s"},
        BreakCase{"WaveAttackTimeBeyondAnyBattle", [](BrokenCopy& c) { c.Edit("Wave", [](json& t) { t[0]["attackTime"] = 1e6; }); },
                  "Wave.json row 1 (ID 101), field \"attackTime\"", "exceed the 600 s"},
        BreakCase{"WaveAttackTimeNegative", [](BrokenCopy& c) { c.Edit("Wave", [](json& t) { t[0]["attackTime"] = -1; }); },
                  "Wave.json row 1 (ID 101), field \"attackTime\"", "must not be negative"},
        BreakCase{"CooldownBeyondAnyBattle", [](BrokenCopy& c) { c.Edit("FoeMove", [](json& t) { RowWithId(t, 2)["cooldown"] = {1, 5000}; }); },
                  "FoeMove.json row 2 (ID 2), field \"cooldown\"", "exceed the 600 s"},
        // Regression: a backdrop the game does not have passed, and the game then stopped with exit 2.
        BreakCase{"BackdropOutOfRange", [](BrokenCopy& c) { c.Edit("Chapter", [](json& t) { t[3]["BgID"] = 6; }); },
                  "Chapter.json row 4 (ID 4), field \"BgID\"", "the game has backdrops 1 to 5, not 6"},
        BreakCase{"MoreChaptersThanTheSaveHolds", [](BrokenCopy& c) { c.Edit("Chapter", [](json& t) { t.back()["ChapterLevel"] = 1000; }); },
                  "Chapter.json row 22 (ID 22), field \"ChapterLevel\"", "the saved progress holds chapters 1 to 999"},
        BreakCase{"MoreUpgradeLevelsThanTheSaveHolds",
                  [](BrokenCopy& c) {
                      c.Edit("UpgradeHP", [](json& t) {
                          // Copied by value: push_back may move the array's elements, and a
                          // reference to the last one would then dangle. The added rows repeat its
                          // other values, so unlock levels and totals don't fall, and the row
                          // limit is the rule that breaks.
                          const json last = t.back();
                          // Stops at 1000 rows, one past the 999 that are allowed.
                          while (t.size() < 1000) {
                              json row = last;
                              // size() is read before the push, so with 999 rows present the new
                              // one gets ID 1000 and is row 1000. IDs out of step would break the
                              // ordering rule as well.
                              row["ID"] = t.size() + 1;
                              t.push_back(row);
                          }
                      });
                  },
                  "UpgradeHP.json row 1000 (ID 1000), field \"ID\"", "the saved progress holds 999 upgrade levels"}),
    testsupport::NamedBy(&BreakCase::name));

TEST(TableChecker, ATableOutsideItsFormatIsNotCrossCheckedAgain) {
    BrokenCopy copy;
    // An object is valid JSON but not the array a table must be, so the file is refused as a whole
    // and there are no waves to look up.
    copy.Write("Wave", "{}");
    const std::vector<TableIssue> findings = CheckTableFolder(copy.Dir(), 1);
    // One finding for the file itself; the stages' wave references are not each reported.
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].table, "Wave");
}

}  // namespace
}  // namespace flankfist
