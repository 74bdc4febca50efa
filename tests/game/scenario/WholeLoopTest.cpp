// The whole loop through the real screens, driven by the script shortcuts a headless run uses:
// loading scene, main screen, a chapter tapped, the battle, the result screen, and back.
#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/script/Script.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerInjection.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGeometry.h"
#include "game/progress/PlayerUpgradeManager.h"
#include "app/drivers/ScriptShortcuts.h"
#include "game/ui/BackgroundView.h"
#include "game/ui/BattleView.h"
#include "game/ui/ContinueView.h"
#include "game/ui/MainView.h"
#include "game/ui/ResultView.h"
#include "game/ui/TipView.h"
#include "game/ui/main/Level_item.h"
#include "game/ui/main/MainViewComponent.h"
#include "game/ui/main/PropertyItem.h"
#include "game/ui/battle/UIBackgroundItem.h"
#include "game/ui/main/SliderControl.h"
#include "game/ui/result/ContinueViewComponent.h"
#include "game/ui/result/ResultViewComponent.h"
#include "game/ui/result/TipViewComponent.h"
#include "tests/game/scenario/GameScenario.h"

namespace flankfist::scenario {
namespace {

// The shipped screens, hero and foes with the fixture campaign's tables (chapter 1: two short
// stages paying 150; chapter 3: one Brawler the hero cannot survive without fighting).
class WholeLoop : public GameScenario {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        _prefsPath = std::filesystem::path(::testing::TempDir()) / (std::string("wholeloop_") + info->name() + ".prefs");
        std::filesystem::remove(_prefsPath);
        engine::prefs::Open(_prefsPath);

        engine::trace::SetSink(_sink);
        AssetOptions sources;
        sources.tablesDir = "tests/game/scenario/fixtures/tables";
        sources.assetsDir = "assets";
        ASSERT_EQ(AddAssetSources(_engine.engine().assets(), sources), "");
        RegisterGameComponents(_engine.engine().components());
        RegisterGameScenes(_engine.world(), _engine.engine().assets(),
                           [this](const std::string& problem) { _loadProblem = problem; });
        _engine.world().LoadSceneImmediately(LOADING_SCENE);
    }

    static UIView& View(const char* name) { return *UIViewManager::Instance().GetView(name); }
    // Null until the game scene has registered the views, or while the screen is hidden.
    static engine::GameObject* ShownRoot(const char* name) {
        UIView* view = UIViewManager::Instance().GetView(name);
        return view != nullptr && view->IsShow() ? view->Root() : nullptr;
    }

    // Until the main screen is up with chapter 1's entry on it.
    void WaitForMainScreen() {
        ASSERT_TRUE(_engine.StepUntil(
            [&] {
                engine::GameObject* root = ShownRoot(MainView::NAME);
                return root != nullptr &&
                       root->FindComponentInChildren<Level_item>([](const Level_item& item) { return item.ChapterId == 1; });
            },
            600))
            << "no main screen; load problem: " << _loadProblem;
    }

    void WaitForResultScreen() {
        ASSERT_TRUE(_engine.StepUntil([&] { return ShownRoot(ResultView::NAME) != nullptr && FirstNotify("RESULT_VIEW_INIT"); },
                                      60));
    }

    const ResultViewComponent& Result() const {
        return *static_cast<ResultView&>(View(ResultView::NAME)).component();
    }
    static const MainViewComponent& MainScreen() { return *static_cast<MainView&>(View(MainView::NAME)).component; }
    static const Level_item& Entry(int chapter) {
        return *ShownRoot(MainView::NAME)->FindComponentInChildren<Level_item>(
            [chapter](const Level_item& item) { return item.ChapterId == chapter; });
    }
    static const PropertyItem& Row(Property property) {
        return *ShownRoot(MainView::NAME)->FindComponentInChildren<PropertyItem>(
            [property](const PropertyItem& item) { return item.CurProperty == property; });
    }

    // Whether `names` holds `expected` in this order (others may come between).
    static bool InOrder(const std::vector<std::string>& names, const std::vector<std::string>& expected) {
        auto at = names.begin();
        for (const std::string& name : expected) {
            at = std::find(at, names.end(), name);
            if (at == names.end()) {
                return false;
            }
            ++at;
        }
        return true;
    }

};

TEST_F(WholeLoop, MainScreenChapterBattleResultAndBackToTheMainScreen) {
    WaitForMainScreen();
    // A fresh install: chapter 1 open with nothing cleared, the rest locked, 1000 gold and the
    // prices of the first upgrade levels.
    EXPECT_EQ(Entry(1).txtPassLevel->text(), "0/2");
    EXPECT_TRUE(Entry(1).btnStart->IsInteractable());
    EXPECT_FALSE(Entry(1).txtClean->gameObject().activeSelf());
    EXPECT_FALSE(Entry(2).btnStart->IsInteractable());
    EXPECT_TRUE(Entry(2).lockMark->activeSelf());
    EXPECT_EQ(GameGlobalData::gold, 1000.0);
    EXPECT_EQ(MainScreen().txt_gold->text(), "1K");
    EXPECT_EQ(Row(Property::Atk).txtCost->text(), "33");
    EXPECT_EQ(Row(Property::Hp).txtCost->text(), "30");
    const double goldBefore = GameGlobalData::gold;
    // The screen opens on the upgrades page: the command turns to the chapters itself.
    ASSERT_EQ(Run("select-chapter", {"1"}), "");
    ASSERT_TRUE(_engine.StepUntil([&] { return FirstNotify("GAME_START").has_value(); }, 300))
        << ::testing::PrintToString(NotifyNamesFrom(0)) << ::testing::PrintToString(_log.Texts(engine::log::Level::Error));
    EXPECT_TRUE(_engine.StepUntil([&] { return View(BattleView::NAME).IsShow(); }, 10));
    EXPECT_FALSE(View(MainView::NAME).IsShow());

    ASSERT_TRUE(FightUntil([&] { return FirstNotify("GAME_RESULT").has_value(); }, 90.0, 0.1));
    ASSERT_TRUE(FirstNotify("GAME_SUCCESS").has_value()) << "the hero lost chapter 1";
    WaitForResultScreen();
    // Filled a frame after "GAME_SUCCESS" moved the stage index to 1: still names the last stage.
    EXPECT_EQ(Result().txt_title->text(), "Level2");
    EXPECT_EQ(Result().txt_total->text(), "<color=yellow>COMPLETED!</color>");
    _engine.StepSeconds(1.0);  // the reward counts up
    EXPECT_EQ(Result().txt_goldCount->text(), "150");
    EXPECT_EQ(GameGlobalData::gold - goldBefore, 150);
    EXPECT_FALSE(View(BattleView::NAME).IsShow());

    const std::size_t beforeMain = LineCount();
    ASSERT_EQ(Run("result-main"), "");
    _engine.Step(5);
    EXPECT_FALSE(View(ResultView::NAME).IsShow());
    EXPECT_TRUE(View(MainView::NAME).IsShow());
    const std::vector<std::string> back = NotifyNamesFrom(beforeMain);
    EXPECT_TRUE(InOrder(back, {"GAME_MAIN_FROM_BATTLE", "MAIN_VIEW_INIT"})) << ::testing::PrintToString(back);
    EXPECT_EQ(GameGlobalData::gold - goldBefore, 150) << "the reward is paid once";
    // Chapter 1 cleared: every stage counted, the cleared mark, and chapter 2 open.
    EXPECT_EQ(Entry(1).txtPassLevel->text(), "2/2");
    EXPECT_TRUE(Entry(1).txtClean->gameObject().activeSelf());
    EXPECT_TRUE(Entry(2).btnStart->IsInteractable());
    EXPECT_FALSE(Entry(2).lockMark->activeSelf());
    EXPECT_EQ(Entry(2).txtPassLevel->text(), "0/2");

    EXPECT_TRUE(InOrder(NotifyNamesFrom(0),
                        {"GAME_MAIN", "MAIN_VIEW_INIT", "GAME_LOAD", "LOAD_SCENE", "BG_VIEW_INIT", "LOAD_SCENE_FINISH",
                         "LOAD_PLAYER_FINISH", "LOAD_ALL_FINISH", "GAME_START", "BATTLE_VIEW_INIT", "GAME_SUCCESS",
                         "GAME_RESULT", "RESULT_VIEW_INIT", "GAME_MAIN_FROM_BATTLE", "MAIN_VIEW_INIT"}))
        << ::testing::PrintToString(NotifyNamesFrom(0));
    EXPECT_TRUE(_loadProblem.empty()) << _loadProblem;
}

TEST_F(WholeLoop, RestartAfterADefeatFightsTheSameChapterFromItsFirstStage) {
    WaitForMainScreen();
    GameGlobalData::UnLockLevelID = 3;  // the start button fights chapter 3
    ASSERT_EQ(Run("start"), "");
    ASSERT_TRUE(_engine.StepUntil([&] { return FirstNotify("GAME_START").has_value(); }, 300));
    ASSERT_TRUE(_engine.StepUntil([&] { return FirstNotify("GAME_FAIL").has_value(); }, 60 * 60));
    WaitForResultScreen();
    EXPECT_EQ(Result().txt_title->text(), "Level0");
    EXPECT_EQ(Result().txt_total->text(), "<color=blue>FAILED</color>");
    EXPECT_EQ(Result().txt_goldCount->text(), "0");

    const std::size_t beforeRestart = LineCount();
    ASSERT_EQ(Run("result-restart"), "");
    ASSERT_TRUE(_engine.StepUntil([&] { return Notifies("GAME_START").size() == 2; }, 300))
        << ::testing::PrintToString(NotifyNamesFrom(beforeRestart));
    EXPECT_EQ(GameGlobalData::CurSelectChapter, 3);
    EXPECT_EQ(GameGlobalData::CurEnterLevelID, 0);
    EXPECT_FALSE(View(ResultView::NAME).IsShow());
    EXPECT_TRUE(View(BattleView::NAME).IsShow());
    EXPECT_FALSE(GameGlobalData::isPause);
    EXPECT_TRUE(InOrder(NotifyNamesFrom(beforeRestart), {"GAME_MAIN", "GAME_LOAD", "BG_VIEW_INIT", "GAME_START"}));

    // The same backdrop serves again: its loading zoom must still give way to the battle's.
    _engine.StepSeconds(1.0f);
    const auto& background = dynamic_cast<BackgroundView&>(View(BackgroundView::NAME));
    ASSERT_NE(background.item(), nullptr);
    EXPECT_FLOAT_EQ(background.item()->transform().localScale().x, 1.0f);
}

TEST_F(WholeLoop, BackFromALostBattleTheHeroIsAtFullHealthOnTheMainScreen) {
    WaitForMainScreen();
    GameGlobalData::UnLockLevelID = 3;
    ASSERT_EQ(Run("start"), "");
    ASSERT_TRUE(_engine.StepUntil([&] { return FirstNotify("GAME_FAIL").has_value(); }, 60 * 60));
    WaitForResultScreen();
    const Player* hero = PlayerManager::Instance().CurPlayer();
    ASSERT_NE(hero, nullptr);
    ASSERT_EQ(hero->heroData->health(), 0.0);

    ASSERT_EQ(Run("result-main"), "");
    _engine.Step(2);
    ASSERT_EQ(PlayerManager::Instance().CurPlayer(), hero);
    EXPECT_FALSE(hero->IsDead());
    EXPECT_EQ(hero->heroData->health(), 300.0);  // the fixture hero row, no upgrades bought
    EXPECT_EQ(hero->HpTxt->text(), "300");
    EXPECT_FALSE(hero->HpParent->activeSelf()) << "the menu pose hides the bar";
    EXPECT_EQ(MainScreen().txt_hpNum->text(), "300");
}

TEST_F(WholeLoop, TheContinueScreenCountsDownAndRevivesThroughItsShortcuts) {
    WaitForMainScreen();
    GameGlobalData::UnLockLevelID = 3;
    ASSERT_EQ(Run("start"), "");
    ASSERT_TRUE(_engine.StepUntil([&] { return FirstNotify("GAME_FAIL").has_value(); }, 60 * 60));
    WaitForResultScreen();
    // Nothing in the game offers the revive; shown here as a flow that wanted it would.
    UIViewManager::Instance().HideView<ResultView>();
    UIViewManager::Instance().ShowView<ContinueView>("CONTINUE_VIEW_INIT");
    ASSERT_TRUE(_engine.StepUntil([&] { return ShownRoot(ContinueView::NAME) != nullptr; }, 10));
    const ContinueViewComponent& screen = *static_cast<ContinueView&>(View(ContinueView::NAME)).component();
    EXPECT_EQ(screen.txt_time->text(), "10");
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(Run("continue-bg"), "");
    }
    ASSERT_TRUE(_engine.StepUntil([&] { return screen.txt_time->text() != "10"; }, 90));
    EXPECT_EQ(screen.txt_time->text(), "6");

    ASSERT_EQ(Run("continue-revive"), "");
    EXPECT_TRUE(FirstNotify("GAME_CONTINUE").has_value());
    EXPECT_EQ(ShownRoot(ContinueView::NAME), nullptr);
    EXPECT_FALSE(GameGlobalData::isPause);
    EXPECT_EQ(Notifies("GAME_RESULT").size(), 1u);
}

TEST_F(WholeLoop, BuyingWithTooLittleGoldShowsWhyAndChangesNothing) {
    WaitForMainScreen();
    GameGlobalData::gold = 20;
    const std::string price = Row(Property::Atk).txtCost->text();
    ASSERT_EQ(Run("buy", {"atk"}), "");

    const TipViewComponent& tip = *ShownRoot(TipView::NAME)->GetComponent<TipViewComponent>();
    EXPECT_TRUE(tip.rectTranTip->activeInHierarchy());
    EXPECT_EQ(tip.txtTip->text(), "No Enough Gold");
    EXPECT_EQ(GameGlobalData::gold, 20.0);
    EXPECT_EQ(PlayerUpgradeManager::Instance().upgradeAckTimes, 0);
    EXPECT_EQ(Row(Property::Atk).txtCost->text(), price);
    EXPECT_EQ(MainScreen().txt_gold->text(), "20");
    _engine.StepSeconds(2.1);
    EXPECT_FALSE(tip.rectTranTip->activeInHierarchy()) << "the message goes after its two seconds";
}

// A finger on the upgrades page (the scroller at its middle) drags the pages to the right and lets
// go; the scroller snaps to the nearer whole page and names it. The drag starts over the attack
// row's buy button, which must not take it for a tap.
TEST_F(WholeLoop, AFingerDraggingThePagesSnapsToTheNearerOne) {
    WaitForMainScreen();
    SliderControl& pages = *MainScreen().sliderControl;
    struct Case {
        float pixels;  // a full page is 1080; 0.25 of the scroller's travel is 540
        float snapsTo;
        const char* title;
    };
    for (const Case c : {Case{400.0f, 0.5f, "CAPCITY"}, Case{700.0f, 0.0f, "SECTION"}}) {
        SCOPED_TRACE(c.pixels);
        ASSERT_EQ(pages.value(), 0.5f);
        engine::Vec2 from;
        ASSERT_TRUE(engine::ScreenCenter(Row(Property::Atk).btnLvUp->gameObject(), from));
        _engine.QueueInput([&](engine::InputState& input) { engine::InjectDrag(input, from, {from.x + c.pixels, from.y}, 8); });
        _engine.Step();
        EXPECT_TRUE(pages.isSnapping()) << "the release starts the snap";
        ASSERT_TRUE(_engine.StepUntil([&] { return !pages.isSnapping(); }, 120));
        EXPECT_EQ(pages.value(), c.snapsTo);
        EXPECT_EQ(MainScreen().txt_tabTitle->text(), c.title);
        EXPECT_EQ(GameGlobalData::gold, 1000.0) << "the drag bought nothing";
        // Back to the upgrades page for the next finger.
        pages.OnButtonClick(1);
        ASSERT_TRUE(_engine.StepUntil([&] { return !pages.isSnapping(); }, 120));
    }
}

TEST_F(WholeLoop, ShortcutsNameWhatTheyCouldNotFind) {
    WaitForMainScreen();
    EXPECT_EQ(Run("result-main"), "result-main: the result screen is not shown");
    EXPECT_EQ(Run("continue-revive"), "continue-revive: the continue screen is not shown");
    EXPECT_EQ(Run("select-chapter", {"99"}), "select-chapter: the main screen has no entry for chapter 99");
    EXPECT_EQ(Run("select-chapter", {"x"}), "select-chapter: expected a chapter number of 1 or more, got \"x\"");
    EXPECT_EQ(Run("buy", {"gold"}), "buy: expected atk or hp, got \"gold\"");
    EXPECT_EQ(Run("tap", {"MainCanvas/NoSuchThing"}), "tap: \"MainCanvas/NoSuchThing\" is not on screen");
    EXPECT_TRUE(FirstNotify("GAME_LOAD") == std::nullopt);
}

}  // namespace
}  // namespace flankfist::scenario
