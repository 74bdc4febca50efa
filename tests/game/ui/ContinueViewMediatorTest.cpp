/*
 * Tests how the continue screen's mediator turns a countdown, background taps and the revive
 * button into notifications and a closed screen. SetUp wires a view by hand and gives the mediator
 * a hide callback; Open starts the countdown as the game would, by sending CONTINUE_VIEW_INIT.
 * From there a test either steps the engine or invokes a button's onClick directly, then compares
 * the names in _sent and the number of hides. Letting the time run out leads to GAME_RESULT,
 * reviving to GAME_CONTINUE.
 */
#include "game/ui/result/ContinueViewMediator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/mvc/Facade.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/result/ContinueViewComponent.h"
#include "game/ui/result/CountDownComponent.h"
#include "tests/support/HeadlessEngine.h"

namespace flankfist {
namespace {

// A continue screen built in code; hiding it deactivates its root as the view would. Its mediator
// lives on a facade of its own whose sent notifications are recorded.
class ContinueViewMediatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameObject& root = engine::GameObject::Create("ui_continueview");
        _root = &root;
        _view = &root.AddComponent<ContinueViewComponent>();
        // The countdown sits on the root, so deactivating the root in the hide callback also stops
        // the counting.
        _view->_countDownTime = &root.AddComponent<CountDownComponent>();
        engine::GameObject& time = engine::GameObject::Create("txt_time");
        time.SetParent(&root);
        _view->txt_time = &time.AddComponent<engine::Text>();
        engine::GameObject& bg = engine::GameObject::Create("btn_bgBtn");
        bg.SetParent(&root);
        _view->btn_bgBtn = &bg.AddComponent<engine::Button>();
        engine::GameObject& revive = engine::GameObject::Create("btn_revive");
        revive.SetParent(&root);
        _view->btn_revive = &revive.AddComponent<engine::Button>();

        _facade.SetSendObserver([this](const engine::mvc::Notification& n) { _sent.push_back(n.name()); });
        _facade.RegisterMediator(std::make_unique<ContinueViewMediator>(_view, [this] {
            ++_hidden;
            _root->SetActive(false);
        }));
    }

    // The observer records the opening notification as well, so the list is cleared afterwards and
    // holds just what the mediator sends later.
    void Open() {
        _facade.SendNotification("CONTINUE_VIEW_INIT");
        _sent.clear();
    }

    // Declared before the facade, so the facade and its mediator are destroyed while the engine
    // still exists.
    testsupport::HeadlessEngine _engine;
    engine::mvc::Facade _facade;
    engine::GameObject* _root = nullptr;
    ContinueViewComponent* _view = nullptr;
    int _hidden = 0;
    std::vector<std::string> _sent;
};

TEST_F(ContinueViewMediatorTest, CountsDownFromTenAndEndsOnTheResult) {
    Open();
    std::vector<std::string> shown{_view->txt_time->text()};
    // A tick restarts its second from 0, so at 60 frames a second each lasts a frame longer.
    const bool ended = _engine.StepUntil(
        [&] {
            if (shown.back() != _view->txt_time->text()) {
                shown.push_back(_view->txt_time->text());
            }
            return !_sent.empty();
        },
        11 * 60);
    // Ten ticks of 61 frames make 610, inside the limit of 660; an eleventh tick would fall
    // outside it.
    ASSERT_TRUE(ended);
    // There is no "0": the tick that reaches zero sends GAME_RESULT and leaves the text at "1".
    EXPECT_EQ(shown, (std::vector<std::string>{"10", "9", "8", "7", "6", "5", "4", "3", "2", "1"}));
    EXPECT_EQ(_sent, (std::vector<std::string>{"GAME_RESULT"}));
    EXPECT_EQ(_hidden, 1);
    EXPECT_GE(engine::Time::time(), 10.0);
    _engine.StepSeconds(3.0);  // hidden: the countdown has stopped
    EXPECT_EQ(_sent.size(), 1u);
}

TEST_F(ContinueViewMediatorTest, ThreeBackgroundTapsInTheFirstSecondMakeTheNextTickSix) {
    Open();
    for (int i = 0; i < 3; ++i) {
        _view->btn_bgBtn->onClick.Invoke();
    }
    // The taps take three seconds off at once, but the text waits for the tick: 10 - 3 = 7, and
    // the tick makes it 6. The step is slightly over a second because a tick needs that extra
    // frame.
    EXPECT_EQ(_view->txt_time->text(), "10");
    _engine.StepSeconds(1.01);
    EXPECT_EQ(_view->txt_time->text(), "6");
}

TEST_F(ContinueViewMediatorTest, ReviveContinuesTheBattleAndClosesTheScreen) {
    Open();
    _engine.StepSeconds(2.0);
    _view->btn_revive->onClick.Invoke();
    EXPECT_EQ(_sent, (std::vector<std::string>{"GAME_CONTINUE"}));
    EXPECT_EQ(_hidden, 1);
}

TEST_F(ContinueViewMediatorTest, ShowingAgainStartsAFreshCountdown) {
    Open();
    ASSERT_TRUE(_engine.StepUntil([&] { return _hidden == 1; }, 11 * 60));
    // The first run left the root inactive, and an inactive countdown does not advance, so it is
    // woken before Open.
    _root->SetActive(true);
    Open();
    _engine.StepSeconds(1.01);
    EXPECT_TRUE(_sent.empty());
    EXPECT_EQ(_view->txt_time->text(), "9");
}

TEST_F(ContinueViewMediatorTest, AnAdThatWasNotShownChangesNothing) {
    Open();
    // The facade returns the base type; the cast is valid because SetUp registered a
    // ContinueViewMediator under this name.
    auto* mediator = _facade.RetrieveMediator(ContinueViewMediator::NAME);
    static_cast<ContinueViewMediator*>(mediator)->AdsCallBack(false);
    EXPECT_TRUE(_sent.empty());
    EXPECT_EQ(_hidden, 0);
}

}  // namespace
}  // namespace flankfist
