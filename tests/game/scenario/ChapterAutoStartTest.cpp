// The player of a --chapter run: the taps it makes on the real screens, and the clear stop when the
// chapter cannot be played that way.
#include <gmock/gmock.h>

#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/ui/Text.h"
#include "game/ui/MainView.h"
#include "game/ui/main/MainViewComponent.h"
#include "tests/game/scenario/GameScenario.h"

namespace flankfist::scenario {
namespace {

using ::testing::HasSubstr;

using ChapterAutoStartOnScreens = GameScenario;

const MainViewComponent& MainScreen() {
    return *static_cast<MainView*>(UIViewManager::Instance().GetView(MainView::NAME))->component;
}

TEST_F(ChapterAutoStartOnScreens, TurnsToTheChaptersPageAndTapsTheEntry) {
    StartChapter(1);
    EXPECT_TRUE(_starter->hasStarted());
    EXPECT_EQ(_starter->problem(), "");

    const std::vector<Json> taps = Lines("input");
    ASSERT_EQ(taps.size(), 2u);
    EXPECT_EQ(taps[0]["cmd"], "tap");
    EXPECT_EQ(taps[0]["args"], Json::array({"MainCanvas/LayerUI_50/ui_mainview/btnPageSection"}));
    EXPECT_EQ(taps[1]["cmd"], "select-chapter");
    EXPECT_EQ(taps[1]["args"], Json::array({"1"}));
    // The page came to rest first (its title names it), then the entry's own press loaded the
    // chapter and hid the main screen in the frame of the tap.
    EXPECT_GT(taps[1]["f"].get<long long>(), taps[0]["f"].get<long long>());
    EXPECT_EQ(MainScreen().txt_tabTitle->text(), "SECTION");
    EXPECT_EQ((*FirstNotify("GAME_LOAD"))["f"], taps[1]["f"]);
    EXPECT_EQ(GameGlobalData::CurSelectChapter, 1);
    EXPECT_FALSE(UIViewManager::Instance().GetView(MainView::NAME)->IsShow());
}

struct CannotPlay {
    const char* name;
    int chapter;
    int openUpTo;
    int extraChapters;  // appended to the fixture's chapter table, one stage each
    const char* problem;
};

// The fixture campaign with `count` more chapters, one stage each, in a tables folder of the test's
// own (named after the test, so parallel runs of other tests never share it).
class MoreChapters : public GameScenario {
protected:
    void UseMoreChapters(int count) {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("autostart_") + info->test_suite_name() + "_" + info->name() + "_" +
                           std::to_string(::getpid());
        for (char& c : name) c = c == '/' ? '_' : c;
        _tablesDir = std::filesystem::path(::testing::TempDir()) / name;
        std::filesystem::remove_all(_tablesDir);
        std::filesystem::create_directories(_tablesDir);
        const std::filesystem::path fixture = "tests/game/scenario/fixtures/tables";
        for (const auto& table : std::filesystem::directory_iterator(fixture)) {
            std::filesystem::copy_file(table.path(), _tablesDir / table.path().filename());
        }
        AppendChapters(_tablesDir / "Chapter.json", count);
    }
    void TearDown() override {
        GameScenario::TearDown();
        if (_tablesDir.string().find("autostart_") != std::string::npos) std::filesystem::remove_all(_tablesDir);
    }

    static void AppendChapters(const std::filesystem::path& table, int count) {
        nlohmann::ordered_json rows = nlohmann::ordered_json::parse(std::ifstream(table));
        nlohmann::ordered_json row = rows.back();
        for (int i = 0; i < count; ++i) {
            row["ID"] = row["ID"].get<int>() + 1;
            row["ChapterLevel"] = row["ChapterLevel"].get<int>() + 1;
            rows.push_back(row);
        }
        std::ofstream(table) << rows.dump();
    }
};

// Seven chapters are taller than the page: the list scrolls the last one into view, and the tap on
// it starts it.
class SevenChapters : public MoreChapters {
protected:
    void SetUp() override {
        UseMoreChapters(2);
        GameScenario::SetUp();
    }
};

TEST_F(SevenChapters, TheLastEntryIsScrolledIntoViewAndStarted) {
    StartChapter(7);
    EXPECT_TRUE(_starter->hasStarted());
    EXPECT_EQ(_starter->problem(), "");
    EXPECT_EQ(GameGlobalData::CurSelectChapter, 7);
    const std::vector<Json> taps = Lines("input");
    ASSERT_EQ(taps.size(), 2u);
    EXPECT_EQ(taps[1]["args"], Json::array({"7"}));
}

// The script command does in one frame what the run's player does over several: from the upgrades
// page it turns to the chapters, scrolls the list to the last entry and taps it.
TEST_F(SevenChapters, TheScriptCommandTurnsToTheLastEntryAndStartsIt) {
    OpenChapters(7);
    ASSERT_TRUE(_engine.StepUntil(
        [] {
            const UIView* view = UIViewManager::Instance().GetView(MainView::NAME);
            return view != nullptr && view->IsShow() && MainScreen().txt_tabTitle != nullptr;
        },
        600))
        << _loadProblem;
    _engine.Step(10);
    EXPECT_NE(MainScreen().txt_tabTitle->text(), "SECTION") << "the screen opens on its upgrades page";
    ASSERT_EQ(Run("select-chapter", {"7"}), "");
    EXPECT_EQ(MainScreen().txt_tabTitle->text(), "SECTION");
    ASSERT_TRUE(_engine.StepUntil([&] { return FirstNotify("GAME_LOAD").has_value(); }, 5));
    EXPECT_EQ(GameGlobalData::CurSelectChapter, 7);
}

class ChapterAutoStartGivesUp : public MoreChapters, public ::testing::WithParamInterface<CannotPlay> {
protected:
    void SetUp() override {
        if (GetParam().extraChapters > 0) UseMoreChapters(GetParam().extraChapters);
        GameScenario::SetUp();
    }
};

TEST_P(ChapterAutoStartGivesUp, EndsTheRunNamingTheChapterWithoutLoadingIt) {
    const CannotPlay& row = GetParam();
    OpenChapters(row.openUpTo);
    int overCalls = 0;
    AddChapterAutoStart(row.chapter).onBattleOver = [&] { ++overCalls; };
    ASSERT_TRUE(_engine.StepUntil([&] { return _starter->isOver(); }, 600)) << _loadProblem;

    EXPECT_THAT(_starter->problem(), HasSubstr(row.problem));
    EXPECT_TRUE(_log.Has(engine::log::Level::Error, row.problem));
    EXPECT_EQ(overCalls, 1);
    EXPECT_FALSE(_starter->hasStarted());
    _engine.Step(30);
    EXPECT_FALSE(FirstNotify("GAME_LOAD").has_value());
    EXPECT_TRUE(UIViewManager::Instance().GetView(MainView::NAME)->IsShow());
    EXPECT_EQ(overCalls, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ChapterAutoStartGivesUp,
    ::testing::Values(CannotPlay{"Locked", 2, 1, 0, "chapter 2 is locked; the highest open chapter is 1"},
                      CannotPlay{"NotInTheGame", 9, 9, 0, "chapter 9 is not in this game, which has 5 chapters"},
                      CannotPlay{"NotInTheLongerGame", 9, 9, 2, "chapter 9 is not in this game, which has 7 chapters"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace flankfist::scenario
