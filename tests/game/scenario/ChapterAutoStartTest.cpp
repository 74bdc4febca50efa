// The player of a --chapter run: the taps it makes on the real screens, and the clear stop when the
// chapter cannot be played that way.
#include <gmock/gmock.h>

#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/ui/MainView.h"
#include "game/ui/ScreenActions.h"
#include "game/ui/main/Level_item.h"
#include "game/ui/main/MainViewComponent.h"
#include "tests/game/scenario/GameScenario.h"
#include "tests/support/CaseNames.h"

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

    friend void PrintTo(const CannotPlay& c, std::ostream* os) { *os << c.name; }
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

// The chapters page of the main screen with its seven entries laid out: 1666 units of list in a
// 1350-unit window, entries 210 high every 236 from 20 below the top.
class SevenChaptersOnThePage : public SevenChapters {
protected:
    void OpenThePage() {
        OpenChapters(7);
        ASSERT_TRUE(_engine.StepUntil(
            [] {
                const UIView* view = UIViewManager::Instance().GetView(MainView::NAME);
                return view != nullptr && view->IsShow() && MainScreen().levelParent != nullptr &&
                       MainScreen().levelParent->childCount() == 7;
            },
            600))
            << _loadProblem;
        ASSERT_EQ(Run("tap", {"MainCanvas/LayerUI_50/ui_mainview/btnPageSection"}), "");
        _engine.Step(60);
        ASSERT_EQ(MainScreen().txt_tabTitle->text(), "SECTION");
        list = MainScreen().levelParent->parent()->GetComponent<engine::ScrollRect>();
        ASSERT_NE(list, nullptr);
    }
    float ListY() const { return list->content()->anchoredPosition().y; }
    // The chapter of the entry with the keyboard's focus; 0 for anything else.
    static int FocusedChapter() {
        const auto* actions = engine::GameObject::Find("GameManager")->GetComponent<ScreenActions>();
        const engine::Selectable* focused = actions->focus().focused();
        const auto* entry = focused != nullptr ? focused->gameObject().GetComponent<Level_item>() : nullptr;
        return entry != nullptr ? entry->ChapterId : 0;
    }

    engine::ScrollRect* list = nullptr;
};

// A notch scrolls one entry (236 units), and the list stops at its ends.
TEST_F(SevenChaptersOnThePage, TheMouseWheelOverTheListScrollsItWithinItsEnds) {
    OpenThePage();
    engine::Vec2 centre;
    ASSERT_TRUE(list->gameObject().GetComponent<engine::RectTransform>()->ScreenCenter(centre));
    const std::string x = std::to_string(static_cast<int>(centre.x));
    const std::string y = std::to_string(static_cast<int>(centre.y));
    ASSERT_FLOAT_EQ(ListY(), 0);
    for (const auto& [notches, listY] : std::vector<std::pair<std::string, float>>{{"-1", 236}, {"-1", 316}, {"-3", 316}, {"1", 80}, {"5", 0}}) {
        ASSERT_EQ(Run("wheel", {x, y, notches}), "");
        EXPECT_FLOAT_EQ(ListY(), listY) << "after " << notches;
    }
    ASSERT_EQ(Run("wheel", {x, "100", "-2"}), "") << "over the top bar";
    EXPECT_FLOAT_EQ(ListY(), 0);
    EXPECT_FALSE(FirstNotify("GAME_LOAD").has_value()) << "a wheel presses no entry";
}

// Down walks from the start button through the entries in their order; the list scrolls just
// enough to show the focused one whole, back up as well, and Space starts the chapter focused.
TEST_F(SevenChaptersOnThePage, TheKeyboardFocusWalksTheEntriesAndTheListShowsEach) {
    OpenThePage();
    std::vector<std::pair<int, int>> seen;  // chapter focused, list position
    const auto press = [&](const char* key, int times) {
        for (int i = 0; i < times; ++i) {
            ASSERT_EQ(Run("key", {key}), "");
            seen.emplace_back(FocusedChapter(), static_cast<int>(ListY()));
        }
    };
    press("Down", 8);
    press("Up", 6);
    press("Down", 6);
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 60}, {7, 296},
                                                       {6, 296}, {5, 296}, {4, 296}, {3, 296}, {2, 256}, {1, 20},
                                                       {2, 20}, {3, 20}, {4, 20}, {5, 20}, {6, 60}, {7, 296}}));
    ASSERT_EQ(Run("key", {"Space"}), "");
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
    testsupport::NamedBy(&CannotPlay::name));

}  // namespace
}  // namespace flankfist::scenario
