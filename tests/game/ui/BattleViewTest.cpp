/*
 * Checks what the battle screen writes and does in answer to notifications: the kill counter, the
 * stage title, the chapter line, the title flash and the two strike buttons. A test changes the
 * stage or the global level id, sends a notification, and reads the text straight off the
 * component. Texts are expected to change within the send itself, so those tests run no frame;
 * only taps and the flash need the engine stepped. The stage must be in the level manager before
 * the screen is shown or initialised, because the counter's total is read from it.
 */
#include "game/ui/BattleView.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/PointerInjection.h"
#include "engine/ui/Text.h"
#include "game/config/ChapterStageConfig.h"
#include "game/config/GameJson.h"
#include "game/data/StageData.h"
#include "game/flow/Mediators.h"
#include "game/ui/battle/BattleViewComponent.h"
#include "game/ui/battle/BattleViewMediator.h"
#include "tests/game/ui/BattleScreensFixture.h"

namespace flankfist::testing {
namespace {

// The shipped battle screen shown for a stage of 12 foes. Its mediator is swapped for one whose
// strikes are written down instead of reaching a hero.
class BattleViewTest : public BattleScreensFixture {
protected:
    void SetUp() override {
        BattleScreensFixture::SetUp();
        SetStageTotal(12);
        UIViewManager::Instance().ShowView<BattleView>(Mediators::BATTLE_VIEW_INIT);
        // The screen arrives some frames after ShowView, so up to 30 are allowed. If it never
        // does, the assertion ends SetUp and gtest skips the test body, which is why the helpers
        // below use screen() without a null check.
        ASSERT_TRUE(_engine.StepUntil([] { return screen() != nullptr; }, 30)) << Problems();
        // The screen has already registered its own mediator under this name. It goes first, then
        // the replacement is registered, and INIT is sent again so that the new one fills in the
        // texts. The callback writes into this fixture, so it must not be called once the test is
        // over.
        ApplicationFacade::Instance().RemoveMediator(BattleViewMediator::NAME);
        ApplicationFacade::Instance().RegisterMediator(
            std::make_unique<BattleViewMediator>(screen(), [this](int dir) { strikes.push_back(dir); }));
        Send(Mediators::BATTLE_VIEW_INIT);
        _engine.Step();
    }

    // The wave list is emptied and the total written by hand, so the counter shows exactly the
    // number passed in.
    static void SetStageTotal(int total) {
        ChapterStruct noWaves;
        noWaves.Wave.clear();
        auto stage = std::make_shared<StageData>(std::make_shared<ChapterStageConfig>(0, noWaves, 1.0f, 1.0f, 1.0f));
        stage->totalEnemyCount = total;
        LevelManager::Instance().stageData = stage;
    }
    // Null while the view is missing, is of another type or has no component yet, which lets SetUp
    // poll it every frame.
    static BattleViewComponent* screen() {
        auto* view = dynamic_cast<BattleView*>(UIViewManager::Instance().GetView(BattleView::NAME));
        return view != nullptr ? view->component() : nullptr;
    }
    static std::string counter() { return screen()->txt_enemycount->text(); }
    static std::string title() { return screen()->txt_level->text(); }
    static float tipsAlpha() { return screen()->txt_tips->color().a; }
    // The tap is only queued; the Step that follows delivers it. Each call therefore runs a frame
    // of its own, and two taps on the same button count as two strikes.
    void Tap(const engine::Button* button) {
        const engine::GameObject& target = button->gameObject();
        _engine.QueueInput([&target](engine::InputState& input) { EXPECT_TRUE(engine::InjectTapOn(input, target)); });
        _engine.Step();
    }

    // One entry per strike in order: -1 for left, 1 for right.
    std::vector<int> strikes;
};

TEST_F(BattleViewTest, TheLeftAndRightButtonsStrikeLeftAndRight) {
    Tap(screen()->btnLeft);
    Tap(screen()->btnRight);
    Tap(screen()->btnRight);
    EXPECT_EQ(strikes, (std::vector<int>{-1, 1, 1}));
}

TEST_F(BattleViewTest, TheCounterShowsKillsOutOfTheStageTotal) {
    EXPECT_EQ(counter(), "0/12");
    struct Case {
        int killed;
        const char* shown;
    };
    for (const Case c : {Case{1, "1/12"}, Case{3, "3/12"}, Case{12, "12/12"}}) {
        Send(Mediators::BATTLE_VIEW_COUNT, c.killed);
        EXPECT_EQ(counter(), c.shown);
    }
}

// MAXCOUNT is kept but the text is not redrawn: after 2 kills and a new total of 20 it still reads
// "2/12", and the next count makes it "3/20".
TEST_F(BattleViewTest, ANewTotalAloneLeavesTheCounterUntilTheNextCount) {
    Send(Mediators::BATTLE_VIEW_COUNT, 2);
    Send(Mediators::BATTLE_VIEW_MAXCOUNT, 20);
    EXPECT_EQ(counter(), "2/12");
    Send(Mediators::BATTLE_VIEW_COUNT, 3);
    EXPECT_EQ(counter(), "3/20");
}

// The count sent replaces the old one and is not added to it, so 7 followed by 0 reads "0/12" and
// not "7/12".
TEST_F(BattleViewTest, AContinueResetsTheCounterToZeroWhateverWasKilled) {
    Send(Mediators::BATTLE_VIEW_COUNT, 7);
    Send(Mediators::BATTLE_VIEW_COUNT, 0);
    EXPECT_EQ(counter(), "0/12");
}

TEST_F(BattleViewTest, TheNextStageIsTitledWithItsNumberAndResetsTheCounter) {
    EXPECT_EQ(title(), "Level 1");
    Send(Mediators::BATTLE_VIEW_COUNT, 12);

    // Both the level id and the stage are replaced before INIT, which reads them: id 1 gives
    // "Level 2", and the new total of 9 gives "0/9" although 12 kills were shown before.
    GameGlobalData::CurEnterLevelID = 1;
    SetStageTotal(9);
    Send(Mediators::BATTLE_VIEW_INIT);
    EXPECT_EQ(title(), "Level 2");
    EXPECT_EQ(screen()->txt_tips->text(), "Level 2");
    EXPECT_EQ(counter(), "0/9");
}

TEST_F(BattleViewTest, UnderTheTitleStandTheChaptersNameAndTheStageOfItsStages) {
    GameJson::ChapterJson[0].ChapterDec = "Back Alleys";
    // Copied after the name is set, so both rows carry it, and copied out of the vector before the
    // insert moves its elements. Placed at index 1, the new row keeps chapter 1's two stages side
    // by side, ahead of chapter 2.
    ChapterStruct second = GameJson::ChapterJson[0];
    second.StageLevel = 2;
    GameJson::ChapterJson.insert(GameJson::ChapterJson.begin() + 1, second);
    LevelManager::Instance().Init();
    Send(Mediators::BATTLE_VIEW_INIT);
    EXPECT_EQ(screen()->txt_chapter->text(), "Back Alleys \u00b7 1/2");
    // Id 1 is now the second stage of chapter 1, hence "2/2"; the "2" is the number of rows that
    // chapter has.
    GameGlobalData::CurEnterLevelID = 1;
    Send(Mediators::BATTLE_VIEW_INIT);
    EXPECT_EQ(screen()->txt_chapter->text(), "Back Alleys \u00b7 2/2");
    EXPECT_EQ(title(), "Level 2") << "the title itself stays as it was";
}

TEST_F(BattleViewTest, TheTitleFlashesInForHalfASecondAndOutAgain) {
    Send(Mediators::BATTLE_VIEW_INIT);
    // No frame has run since INIT, so the flash is still at its start. It peaks at 0.5 seconds, is
    // partway out at 0.75 and gone by 1.05, the last 0.05 leaving room for frame rounding.
    EXPECT_FLOAT_EQ(tipsAlpha(), 0.0f);
    EXPECT_EQ(screen()->txt_tips->text(), "Level 1");
    _engine.StepSeconds(0.5);
    EXPECT_NEAR(tipsAlpha(), 1.0f, 0.05f);
    _engine.StepSeconds(0.25);
    EXPECT_GT(tipsAlpha(), 0.05f);
    EXPECT_LT(tipsAlpha(), 0.95f);
    _engine.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(tipsAlpha(), 0.0f);
}

// The first showing: the title flash starts in the frame the screen arrives, from the mediator the
// screen itself registers.
class BattleViewFirstShowTest : public BattleScreensFixture {};

TEST_F(BattleViewFirstShowTest, TheFlashOfTheFirstShowingEndsInvisible) {
    // The stage is in place before ShowView because the screen's own mediator reads the total as
    // it starts; no second INIT is sent here to correct it.
    auto stage = std::make_shared<StageData>(std::make_shared<ChapterStageConfig>(0, ChapterStruct{}, 1.0f, 1.0f, 1.0f));
    stage->totalEnemyCount = 5;
    LevelManager::Instance().stageData = stage;
    UIViewManager::Instance().ShowView<BattleView>(Mediators::BATTLE_VIEW_INIT);
    BattleViewComponent* screen = nullptr;
    // The lambda leaves the component in the outer variable, so it can be used once the loop ends.
    // The flash is timed from this frame: 0.5 seconds to the peak, then 0.6 to be sure it is out.
    ASSERT_TRUE(_engine.StepUntil(
        [&] {
            auto* view = dynamic_cast<BattleView*>(UIViewManager::Instance().GetView(BattleView::NAME));
            screen = view != nullptr ? view->component() : nullptr;
            return screen != nullptr;
        },
        30))
        << Problems();
    EXPECT_EQ(screen->txt_enemycount->text(), "0/5");
    _engine.StepSeconds(0.5);
    EXPECT_NEAR(screen->txt_tips->color().a, 1.0f, 0.05f);
    _engine.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(screen->txt_tips->color().a, 0.0f);
}

}  // namespace
}  // namespace flankfist::testing
