/*
 * Checks the timing and queueing of short tip messages, driven by TIP_VIEW_SHOW notifications and
 * a stepped engine clock. The fixture wires a view by hand, registers the mediator with a private
 * facade and reads back the panel, its alpha, its text and the mediator's list of tips. The tip on
 * screen stays in that list until its two seconds are over, so the list's size counts it along
 * with those waiting. The table-driven part replays timed messages and compares what the strip
 * showed, when it finally went away and how long the list grew.
 */
#include "game/ui/result/TipViewMediator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/mvc/Facade.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/ui/result/TipViewComponent.h"
#include "tests/support/CaseNames.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/LogCapture.h"

namespace flankfist {
namespace {

// A tip screen built in code, panel hidden as the view leaves it after loading.
class TipViewMediatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameObject& root = engine::GameObject::Create("ui_tipview");
        _view = &root.AddComponent<TipViewComponent>();
        engine::GameObject& panel = engine::GameObject::Create("Tip");
        panel.SetParent(&root);
        _view->rectTranTip = &panel;
        _view->canvasGroupTip = &panel.AddComponent<engine::CanvasGroup>();
        engine::GameObject& text = engine::GameObject::Create("txtTip");
        text.SetParent(&panel);
        _view->txtTip = &text.AddComponent<engine::Text>();
        panel.SetActive(false);

        auto mediator = std::make_unique<TipViewMediator>(_view);
        // Registering moves the mediator into the facade, so the plain pointer for reading tips()
        // is taken first.
        _mediator = mediator.get();
        _facade.RegisterMediator(std::move(mediator));
    }

    void Send(const std::string& message) { _facade.SendNotification("TIP_VIEW_SHOW", message); }
    bool PanelShown() const { return _view->rectTranTip->activeSelf(); }
    float Alpha() const { return _view->canvasGroupTip->alpha(); }
    const std::string& Shown() const { return _view->txtTip->text(); }

    // Members are destroyed in reverse order, so the facade goes before the engine, and the log
    // capture is there from before the engine starts until after it ends.
    testsupport::LogCapture _log;
    testsupport::HeadlessEngine _engine;
    engine::mvc::Facade _facade;
    TipViewComponent* _view = nullptr;
    TipViewMediator* _mediator = nullptr;
};

TEST_F(TipViewMediatorTest, AMessageFadesInHoldsAndFadesOutInTwoSeconds) {
    Send("No Enough Gold");
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(Shown(), "No Enough Gold");
    // The panel and text change within the notification itself; the fade starts from 0 and needs
    // the clock to move.
    EXPECT_EQ(Alpha(), 0.0f);
    _engine.StepSeconds(0.25);
    EXPECT_GT(Alpha(), 0.0f);
    EXPECT_LT(Alpha(), 1.0f);
    _engine.StepSeconds(0.5);
    EXPECT_EQ(Alpha(), 1.0f);
    _engine.StepSeconds(0.9);  // 1.65 s: fading out
    EXPECT_TRUE(PanelShown());
    EXPECT_LT(Alpha(), 1.0f);
    _engine.StepSeconds(0.4);  // 2.05 s
    EXPECT_FALSE(PanelShown());
    EXPECT_TRUE(_mediator->tips().empty());
}

TEST_F(TipViewMediatorTest, MessagesArrivingTogetherAreShownOneAfterTheOther) {
    Send("No Enough Gold");
    Send("Max Level");
    Send("Not unlock");
    _engine.StepSeconds(1.0);
    EXPECT_EQ(Shown(), "No Enough Gold");
    // The tip on screen is still in the list, so one showing and two waiting make 3.
    EXPECT_EQ(_mediator->tips().size(), 3u);
    _engine.StepSeconds(1.5);  // 2.5 s
    EXPECT_EQ(Shown(), "Max Level");
    EXPECT_EQ(_mediator->tips().size(), 2u);
    _engine.StepSeconds(2.0);  // 4.5 s
    EXPECT_EQ(Shown(), "Not unlock");
    _engine.StepSeconds(1.6);  // 6.1 s: all three have had their 2 s
    EXPECT_FALSE(PanelShown());
    EXPECT_TRUE(_mediator->tips().empty());
    _engine.StepSeconds(3.0);  // nothing is left running that could pop an empty list
    EXPECT_FALSE(PanelShown());
}

struct Sent {
    double at;  // seconds
    const char* message;
};
struct CoalesceCase {
    const char* name;
    std::vector<Sent> sent;
    std::vector<std::string> seen;  // what the strip shows, in order; "" is the strip hidden
    // For A, B, C and a second A at 0.3 s, three tips take 3 * 2 = 6 s and restarting A adds at
    // most 0.3 s, which fits the bound of 6.4.
    double hiddenBy;                // seconds: everything has been shown and the strip is gone
    // Counts the tip on screen as well, so a lone tip gives 1.
    std::size_t mostWaiting;        // the longest the list ever grew

    // GoogleTest finds this by argument lookup and prints the case's name when a check fails.
    friend void PrintTo(const CoalesceCase& c, std::ostream* os) { *os << c.name; }
};

class TipCoalescingTest : public TipViewMediatorTest, public ::testing::WithParamInterface<CoalesceCase> {};

// A repeat of the tip on screen prolongs it, and a repeat of a waiting tip is dropped; neither
// adds an entry. The last of four taps comes at 1.8 s and the strip must be gone by 3.4 s, less
// than a full 2 s later, because the fade in is already over.
TEST_P(TipCoalescingTest, ARepeatedTipRestartsOrIsDroppedWhileDifferentTipsStillQueue) {
    const CoalesceCase& c = GetParam();
    std::vector<std::string> seen;
    std::size_t next = 0;
    std::size_t most = 0;
    double hiddenAt = -1;
    const double frame = 1.0 / 60.0;
    // Twelve seconds outlast the longest case, which ends by 6.4 s. Messages that are due go out
    // before the state is read, so a tip sent at 0 is seen in the first round.
    for (double t = 0; t < 12.0; t += frame) {
        while (next < c.sent.size() && c.sent[next].at <= t) Send(c.sent[next++].message);
        most = std::max(most, _mediator->tips().size());
        const std::string now = PanelShown() ? Shown() : "";
        // Records changes only, and skips the hidden strip before the first tip, so a tip shown
        // for many frames gives one entry.
        if (seen.empty() ? !now.empty() : seen.back() != now) seen.push_back(now);
        // Counts only once the last message is out, so the gap between two spaced tips is not
        // taken for the end. The next line clears the time if the strip comes back.
        if (now.empty() && next == c.sent.size() && hiddenAt < 0) hiddenAt = t;
        if (!now.empty()) hiddenAt = -1;
        _engine.StepSeconds(frame);
    }
    EXPECT_EQ(seen, c.seen);
    // Still -1 if the strip never went away, which fails here.
    EXPECT_GT(hiddenAt, 0.0);
    EXPECT_LE(hiddenAt, c.hiddenBy);
    EXPECT_EQ(most, c.mostWaiting);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TipCoalescingTest,
    ::testing::Values(
        // Tapped four times in two seconds: one strip, up until a full showing after the last tap.
        CoalesceCase{"RepeatsWhileShowingKeepOneStripUp",
                     {{0, "No Enough Gold"}, {0.6, "No Enough Gold"}, {1.2, "No Enough Gold"}, {1.8, "No Enough Gold"}},
                     {"No Enough Gold", ""}, 3.4, 1},
        // A repeat caught while fading out fades back up and holds again.
        CoalesceCase{"ARepeatWhileFadingOutHoldsAgain", {{0, "No Enough Gold"}, {1.7, "No Enough Gold"}},
                     {"No Enough Gold", ""}, 3.6, 1},
        CoalesceCase{"ARepeatOfAWaitingTipIsDropped", {{0, "A"}, {0.1, "B"}, {0.2, "B"}, {0.3, "B"}},
                     {"A", "B", ""}, 4.1, 2},
        CoalesceCase{"DifferentTipsStillQueueInOrder", {{0, "A"}, {0.1, "B"}, {0.2, "C"}, {0.3, "A"}},
                     {"A", "B", "C", ""}, 6.4, 3},
        CoalesceCase{"TheSameTipAfterItEndedShowsAgain", {{0, "A"}, {3.0, "A"}}, {"A", "", "A", ""}, 5.1, 1}),
    testsupport::NamedBy(&CoalesceCase::name));

TEST_F(TipViewMediatorTest, TwoMessagesThreeSecondsApartEachGetTwoSecondsWithTheStripHiddenBetween) {
    Send("first");
    _engine.StepSeconds(2.05);
    EXPECT_FALSE(PanelShown());
    _engine.StepSeconds(0.95);  // 3 s
    Send("second");
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(Shown(), "second");
    // The second tip's time runs from its own arrival at 3 s: it is still up at 4.9 s and gone at
    // 5.05 s.
    _engine.StepSeconds(1.9);
    EXPECT_TRUE(PanelShown());
    _engine.StepSeconds(0.15);
    EXPECT_FALSE(PanelShown());
}

TEST_F(TipViewMediatorTest, EmptyOrMissingBodiesChangeNothingAndAWrongBodyIsReported) {
    Send("");
    _facade.SendNotification("TIP_VIEW_SHOW");
    EXPECT_FALSE(PanelShown());
    EXPECT_TRUE(_mediator->tips().empty());
    // A body of another type, here an int, must leave the panel hidden and log an error.
    _facade.SendNotification("TIP_VIEW_SHOW", 3);
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(_log.Texts(engine::log::Level::Error).empty());
}

}  // namespace
}  // namespace flankfist
