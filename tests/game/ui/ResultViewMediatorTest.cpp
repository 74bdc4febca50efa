/*
 * Checks how the result screen's mediator fills its texts, pays gold and answers its two buttons.
 * Each test sets a record and sends the showing notification; the mediator fetches the record
 * through a callback, writes to a view assembled by hand and adds the reward to the global gold.
 * Button presses are judged by the hide counter and by the notifications an observer records,
 * together with the selected chapter and stage at the moment of each send.
 */
#include "game/ui/result/ResultViewMediator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/mvc/Facade.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/GameJson.h"
#include "game/progress/GameGlobalData.h"
#include "game/ui/result/GoldCountUp.h"
#include "game/ui/result/ResultViewComponent.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/LogCapture.h"

namespace flankfist {
namespace {

// The component belongs to its game object, so the returned pointer is borrowed and must not be
// deleted.
engine::Text* AddText(engine::GameObject& parent, const char* name) {
    engine::GameObject& object = engine::GameObject::Create(name);
    object.SetParent(&parent);
    return &object.AddComponent<engine::Text>();
}

engine::Button* AddButton(engine::GameObject& parent, const char* name) {
    engine::GameObject& object = engine::GameObject::Create(name);
    object.SetParent(&parent);
    return &object.AddComponent<engine::Button>();
}

// A result screen built in code, its mediator on a facade of its own (no game commands run) with
// every notification it sends recorded. Chapters: 1 has five stages and pays 200, 2 has three
// and pays 100, 3 has one and pays 1500.
class ResultViewMediatorTest : public ::testing::Test {
protected:
    // The tables and the gold are globals that outlive a test, so they are copied first and put
    // back in TearDown.
    void SetUp() override {
        _savedChapters = GameJson::ChapterJson;
        _savedRewards = GameJson::LvRewardJson;
        _savedGold = GameGlobalData::gold;
        GameJson::ChapterJson.clear();
        GameJson::LvRewardJson.clear();
        AddChapter(1, 5, 200);
        AddChapter(2, 3, 100);
        AddChapter(3, 1, 1500);
        // A known starting amount lets tests check totals: a reward of 200 must end at 1200.
        GameGlobalData::gold = 1000;

        engine::GameObject& root = engine::GameObject::Create("ui_resultview");
        _view = &root.AddComponent<ResultViewComponent>();
        _view->txt_title = AddText(root, "txt_title");
        _view->txt_level = AddText(root, "txt_level");
        _view->txt_total = AddText(root, "txt_total");
        _view->txt_goldCount = AddText(root, "txt_goldCount");
        _view->btn_restart = AddButton(root, "btn_restart");
        _view->btn_remain = AddButton(root, "btn_remain");
        engine::GameObject& band = engine::GameObject::Create("VerdictBand");
        band.SetParent(&root);
        _view->img_verdict = &band.AddComponent<engine::Image>();

        // The three lists grow together, so one index describes one send. The globals are copied
        // during the send because later steps may change them.
        _facade.SetSendObserver([this](const engine::mvc::Notification& n) {
            _sent.push_back(n.name());
            _selectedAtSend.push_back(GameGlobalData::CurSelectChapter);
            _stageAtSend.push_back(GameGlobalData::CurEnterLevelID);
        });
        // Both callbacks run when the mediator calls them, so it sees the record as it stands
        // then, not as it was at registration.
        auto mediator = std::make_unique<ResultViewMediator>(
            _view, [this] { return _record; }, [this] { ++_hidden; });
        _mediator = mediator.get();
        _facade.RegisterMediator(std::move(mediator));
    }
    void TearDown() override {
        GameJson::ChapterJson = _savedChapters;
        GameJson::LvRewardJson = _savedRewards;
        GameGlobalData::gold = _savedGold;
    }

    // Adds one row for each stage, which gives the chapter its length, and a single reward row
    // whose ID is the chapter number.
    static void AddChapter(int chapter, int stages, int firstGold) {
        for (int stage = 1; stage <= stages; ++stage) {
            ChapterStruct row;
            row.ChapterLevel = chapter;
            row.StageLevel = stage;
            GameJson::ChapterJson.push_back(row);
        }
        LvRewardStruct reward;
        reward.ID = chapter;
        reward.FirstGold = firstGold;
        GameJson::LvRewardJson.push_back(reward);
    }

    // The record has to be stored before the send, because handling the notification reads it
    // through the callback.
    void Show(ResultRecord record) {
        _record = record;
        _facade.SendNotification("RESULT_VIEW_INIT", record.isPass);
    }

    // Reverse destruction takes down the facade, and the mediator it owns, before the engine that
    // holds the view's objects, and the log capture last.
    testsupport::LogCapture _log;
    testsupport::HeadlessEngine _engine;
    engine::mvc::Facade _facade;
    ResultViewComponent* _view = nullptr;
    ResultViewMediator* _mediator = nullptr;
    ResultRecord _record;
    int _hidden = 0;
    std::vector<std::string> _sent;
    std::vector<int> _selectedAtSend;
    std::vector<int> _stageAtSend;
    std::vector<ChapterStruct> _savedChapters;
    std::vector<LvRewardStruct> _savedRewards;
    double _savedGold = 0;
};

struct ResultCase {
    const char* what;
    ResultRecord record;
    const char* title;
    const char* verdict;
    const char* verdictColour;
    int gold;
    const char* goldText;
};

// A win pays the chapter's whole reward. The losses with two in the record pay one stage's share:
// 200 / 5 = 40, and 100 / 3 = 33.3, which is paid as 33 with the fraction dropped. A loss with 0
// in the record pays nothing.
TEST_F(ResultViewMediatorTest, TitlesVerdictsAndRewards) {
    const ResultCase cases[] = {
        {"completed five-stage chapter", {1, 5, true}, "Level5", "<color=yellow>COMPLETED!</color>",
         "<color=yellow></color>", 200, "200"},
        {"lost on the third stage of five", {1, 2, false}, "Level2", "<color=blue>FAILED</color>", "<color=blue></color>",
         40, "40"},
        {"lost on the third stage of three", {2, 2, false}, "Level2", "<color=blue>FAILED</color>",
         "<color=blue></color>", 33, "33"},
        {"lost on the first stage pays nothing", {1, 0, false}, "Level0", "<color=blue>FAILED</color>",
         "<color=blue></color>", 0, "0"},
        {"a large reward is written short", {3, 1, true}, "Level1", "<color=yellow>COMPLETED!</color>",
         "<color=yellow></color>", 1500, "1.5K"},
    };
    for (const ResultCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Gold piles up from case to case, so each reward is measured as a difference.
        const double before = GameGlobalData::gold;
        Show(c.record);
        EXPECT_EQ(_view->txt_title->text(), c.title);
        EXPECT_EQ(_view->txt_total->text(), c.verdict);
        EXPECT_EQ(_view->txt_level->text(), c.verdictColour);
        EXPECT_EQ(GameGlobalData::gold - before, c.gold);
        EXPECT_EQ(_view->txt_goldCount->text(), c.goldText);
        // Yellow reads on a dark band, blue on a light one.
        EXPECT_EQ(_view->img_verdict->color().r > 0.5f, !c.record.isPass);
    }
}

// With a count-up on the gold text the reward climbs from 0, reads less than the whole on the way
// and ends on exactly the text the reward gives; the gold itself is paid at once.
TEST_F(ResultViewMediatorTest, TheGoldCountsUpToTheRewardsOwnText) {
    // The count-up is optional: the fixture's view has none, and there the final text appears at
    // once.
    GoldCountUp& countUp = _view->txt_goldCount->gameObject().AddComponent<GoldCountUp>();
    const double before = GameGlobalData::gold;
    Show({3, 1, true});
    EXPECT_EQ(GameGlobalData::gold - before, 1500);
    // No step has run since the showing, so the text is still at its start although the gold is
    // already paid.
    EXPECT_EQ(_view->txt_goldCount->text(), "0");
    _engine.StepSeconds(countUp.seconds * 0.5);
    const std::string midway = _view->txt_goldCount->text();
    EXPECT_NE(midway, "0");
    EXPECT_NE(midway, "1.5K");
    EXPECT_TRUE(countUp.counting());
    // Half the time has passed already, so another full length goes well beyond the end, and the
    // text must stop on the reward and not run past it.
    _engine.StepSeconds(countUp.seconds);
    EXPECT_FALSE(countUp.counting());
    EXPECT_EQ(_view->txt_goldCount->text(), "1.5K");

    Show({1, 0, false});  // nothing paid: nothing to count
    // A zero reward shows its text without any step and leaves the counter idle, even right after
    // a finished count.
    EXPECT_EQ(_view->txt_goldCount->text(), "0");
    EXPECT_FALSE(countUp.counting());
}

TEST_F(ResultViewMediatorTest, FillsFromTheRecordTakenAtTheResultNotFromLaterValues) {
    // "GAME_SUCCESS" moves the stage index to 1 before a late first showing is filled.
    GameGlobalData::CurEnterLevelID = 1;
    GameGlobalData::CurSelectChapter = 2;
    Show({1, 5, true});
    EXPECT_EQ(_view->txt_title->text(), "Level5");
    // The record names chapter 1, which pays 200. Reading the selected chapter 2 instead would pay
    // 100 and end at 1100.
    EXPECT_EQ(GameGlobalData::gold, 1200);
}

TEST_F(ResultViewMediatorTest, MainMenuButtonHidesTheScreenThenGoesBack) {
    Show({1, 2, false});
    // Drops the showing notification, so the exact comparison below covers only what the button
    // sends.
    _sent.clear();
    _view->btn_remain->onClick.Invoke();
    EXPECT_EQ(_hidden, 1);
    EXPECT_EQ(_sent, (std::vector<std::string>{"GAME_MAIN_FROM_BATTLE"}));
}

TEST_F(ResultViewMediatorTest, RestartFightsTheSameChapterFromItsFirstStage) {
    GameGlobalData::CurSelectChapter = 2;
    GameGlobalData::CurEnterLevelID = 1;  // as "GAME_SUCCESS" leaves it
    Show({2, 3, true});
    _sent.clear();
    _selectedAtSend.clear();
    _stageAtSend.clear();
    _view->btn_restart->onClick.Invoke();
    EXPECT_EQ(_hidden, 1);
    ASSERT_EQ(_sent, (std::vector<std::string>{"GAME_MAIN", "GAME_LOAD"}));
    // Index 1 is the load. By then the chapter must still be 2 and the stage must already be back
    // at 0, since whoever handles the load can only see the values set before it was sent. All
    // three lists were cleared together to keep the indexes matched.
    EXPECT_EQ(_selectedAtSend[1], 2);
    EXPECT_EQ(_stageAtSend[1], 0);
}

TEST_F(ResultViewMediatorTest, AScreenWithoutPartsStillPaysAndNothingBreaks) {
    // A second facade keeps this mediator apart from the fixture's, so only one of them answers
    // and the reward is paid once.
    engine::mvc::Facade facade;
    facade.RegisterMediator(std::make_unique<ResultViewMediator>(nullptr, [] { return ResultRecord{1, 5, true}; },
                                                                 [] {}));
    // The missing view is reported by the time registration is done, before anything is shown.
    EXPECT_TRUE(_log.Has(engine::log::Level::Error, "no ResultViewComponent"));
    facade.SendNotification("RESULT_VIEW_INIT", true);
    // Payment does not depend on the view: 1000 + 200 = 1200 even with no texts to fill.
    EXPECT_EQ(GameGlobalData::gold, 1200);
}

}  // namespace
}  // namespace flankfist
