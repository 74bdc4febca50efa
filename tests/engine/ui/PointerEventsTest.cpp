/*
 * Drives the UI event system frame by frame with made-up pointer input and checks which components
 * hear what, and in which order. A test places boxes on the world's canvas, hands ui.Frame a
 * callback that feeds the InputState, then compares click counters, button state or a shared log
 * of strings. The small recorder components append to that log through the handler interfaces they
 * implement, so the choice of recorder decides which events an object can take. Positions are
 * mostly canvas units with y up, which UiTestWorld::Screen turns into screen pixels.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/PointerInjection.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestWorld.h"

namespace engine {
namespace {

using uitest::UiTestWorld;

// Writes down every pointer event it hears, as "<name>:<event>".
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IInitializePotentialDragHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
    // Recorders in a test share one log through this reference, so the order of events between
    // different objects can be compared too.
    Recorder(std::vector<std::string>& log, std::string name) : _log(log), _name(std::move(name)) {}
    void OnPointerDown(PointerEventData&) override { _log.push_back(_name + ":down"); }
    void OnPointerUp(PointerEventData&) override { _log.push_back(_name + ":up"); }
    void OnPointerClick(PointerEventData&) override { _log.push_back(_name + ":click"); }
    void OnInitializePotentialDrag(PointerEventData&) override { _log.push_back(_name + ":init"); }
    // The x is cut to a whole number, which keeps the expected strings exact.
    void OnBeginDrag(PointerEventData& d) override {
        _log.push_back(_name + ":begin@" + std::to_string(static_cast<int>(d.position.x)));
    }
    void OnDrag(PointerEventData& d) override {
        _log.push_back(_name + ":drag@" + std::to_string(static_cast<int>(d.position.x)));
    }
    void OnEndDrag(PointerEventData&) override { _log.push_back(_name + ":end"); }

private:
    std::vector<std::string>& _log;
    std::string _name;
};

// Writes down presses and releases only.
class PressRecorder : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    // There is no drag interface here, so a drag that starts on this object goes to an ancestor
    // that has one; the list test relies on that.
    PressRecorder(std::vector<std::string>& log, std::string name) : _log(log), _name(std::move(name)) {}
    void OnPointerDown(PointerEventData&) override { _log.push_back(_name + ":down"); }
    void OnPointerUp(PointerEventData&) override { _log.push_back(_name + ":up"); }

private:
    std::vector<std::string>& _log;
    std::string _name;
};

// Writes down the pointer coming over and leaving, as "<name>:enter@x" and "<name>:exit@x" with the
// pointer's canvas x.
class HoverRecorder : public Component, public IPointerEnterHandler, public IPointerExitHandler {
public:
    HoverRecorder(std::vector<std::string>& log, std::string name) : _log(log), _name(std::move(name)) {}
    void OnPointerEnter(PointerEventData& d) override {
        _log.push_back(_name + ":enter@" + std::to_string(static_cast<int>(d.position.x)));
    }
    void OnPointerExit(PointerEventData& d) override {
        _log.push_back(_name + ":exit@" + std::to_string(static_cast<int>(d.position.x)));
    }

private:
    std::vector<std::string>& _log;
    std::string _name;
};

// Hears clicks only.
class ClickOnly : public Component, public IPointerClickHandler {
public:
    // The counter belongs to the test body and has to stay alive as long as clicks can arrive.
    explicit ClickOnly(int& clicks) : _clicks(clicks) {}
    void OnPointerClick(PointerEventData&) override { ++_clicks; }

private:
    int& _clicks;
};

// Shared ground for the pointer tests. gtest builds a new fixture object for each TEST_F, so every
// test starts with an empty log and a fresh world.
class PointerEventsTest : public ::testing::Test {
protected:
    // The Image is what the pointer's raycast finds on the box. A null parent puts the object
    // under the world's canvas, and x and y give its lower-left corner.
    GameObject& Target(const std::string& name, GameObject* parent, float x, float y, float w, float h) {
        GameObject& o = ui.Box(name, parent, x, y, w, h).gameObject();
        o.AddComponent<Image>();
        return o;
    }
    Button& MakeButton(const std::string& name, float x, float y) {
        // The size is fixed, so a button made at (100, 100) covers x 100..300 and y 100..200, and
        // the point (150, 150) used below lies on it.
        GameObject& o = Target(name, nullptr, x, y, 200, 100);
        // The Image is already on the object when the Button is added; the tint test needs
        // targetGraphic() to find a graphic.
        return o.AddComponent<Button>();
    }

    // Declared first: recorders write to it until the world is gone (the event system lets go of
    // what is pressed and what the pointer is over when the world takes it down).
    std::vector<std::string> log;
    UiTestWorld ui;
};

// Runs press and release through three pairings: both on the button, only one of them on it, and
// both on it but frames apart at different points.
TEST_F(PointerEventsTest, AClickIsAPressAndAReleaseOnTheSameTarget) {
    Button& button = MakeButton("Start", 100, 100);
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });

    // Press and release arrive within a single frame here and must still make a click.
    ui.Frame([](InputState& in) { InjectTap(in, UiTestWorld::Screen(150, 150)); });
    EXPECT_EQ(clicks, 1);

    // Pressed on it, released elsewhere: no click. Pressed elsewhere, released on it: none either.
    ui.Frame([](InputState& in) { in.PointerPress(UiTestWorld::Screen(150, 150)); });
    // The point (600, 600) is outside the button, so this release ends the press without a click.
    ui.Frame([](InputState& in) { in.PointerRelease(UiTestWorld::Screen(600, 600)); });
    ui.Frame([](InputState& in) { in.PointerPress(UiTestWorld::Screen(600, 600)); });
    ui.Frame([](InputState& in) { in.PointerRelease(UiTestWorld::Screen(150, 150)); });
    EXPECT_EQ(clicks, 1);

    // Held over several frames, released on it: a click.
    ui.Frame([](InputState& in) { in.PointerPress(UiTestWorld::Screen(110, 110)); });
    ui.Frame();
    // The release is 180 units right of the press and 80 above it, yet still inside the button.
    // Nothing here handles drags, so the movement does not take the press away.
    ui.Frame([](InputState& in) { in.PointerRelease(UiTestWorld::Screen(290, 190)); });
    EXPECT_EQ(clicks, 2);
}

// Checks the button's own flag first, then the flag of a group above it, then a group that shuts
// out the one above.
TEST_F(PointerEventsTest, AButtonThatIsNotInteractableIgnoresClicks) {
    Button& button = MakeButton("Locked", 100, 100);
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    button.SetInteractable(false);
    // The helper still reports success, which shows that the tap was put on the button and that
    // the button itself ignored it.
    ui.Frame([&](InputState& in) { EXPECT_TRUE(InjectTapOn(in, button.gameObject())); });
    EXPECT_EQ(clicks, 0);

    // A canvas group above that is not interactable does the same; one that ignores its parents
    // lifts it.
    button.SetInteractable(true);
    GameObject& parent = ui.Box("Group", nullptr, 0, 0, 1080, 1920).gameObject();
    button.gameObject().SetParent(&parent);
    parent.AddComponent<CanvasGroup>().SetInteractable(false);
    ui.Frame([&](InputState& in) { InjectTapOn(in, button.gameObject()); });
    EXPECT_EQ(clicks, 0);
    // IsInteractable() answers for the button and the groups above it together, not just for the
    // flag set on the button.
    EXPECT_FALSE(button.IsInteractable());
    // The parent group is still not interactable at this point; the new group on the button cuts
    // off its influence, and the count goes up by one.
    button.gameObject().AddComponent<CanvasGroup>().SetIgnoreParentGroups(true);
    ui.Frame([&](InputState& in) { InjectTapOn(in, button.gameObject()); });
    EXPECT_EQ(clicks, 1);
}

// Both buttons have the same rectangle, so only their order decides. Above is made later and is
// therefore on top.
TEST_F(PointerEventsTest, TheTopmostTargetTakesTheTapAndCaptionsBubbleUpToTheirButton) {
    Button& below = MakeButton("Below", 100, 100);
    Button& above = MakeButton("Above", 100, 100);
    int belowClicks = 0;
    int aboveClicks = 0;
    below.onClick.AddListener([&] { ++belowClicks; });
    above.onClick.AddListener([&] { ++aboveClicks; });
    // A caption that is itself a raycast target, on the upper button: the click bubbles up to it.
    GameObject& caption = ui.Box("Caption", &above.gameObject(), 0, 0, 200, 100).gameObject();
    // A Text is no raycast target by default, so without this call the tap would go straight to
    // the button's Image and test no bubbling.
    caption.AddComponent<Text>().SetRaycastTarget(true);

    ui.Frame([](InputState& in) { InjectTap(in, UiTestWorld::Screen(150, 150)); });
    EXPECT_EQ(aboveClicks, 1);
    EXPECT_EQ(belowClicks, 0);

    // Hiding the upper button takes its caption out of the way as well, and the same point now
    // reaches the button beneath.
    above.gameObject().SetActive(false);
    ui.Frame([](InputState& in) { InjectTap(in, UiTestWorld::Screen(150, 150)); });
    EXPECT_EQ(belowClicks, 1);
}

// The first tap is heard by listeners 1, 2 and 3. Listener 2 then is gone by its own doing and
// listener 1 is removed by handle, so the second tap adds just another 3.
TEST_F(PointerEventsTest, ClickListenersAreAddedAndRemovedByHandle) {
    Button& button = MakeButton("Start", 100, 100);
    std::vector<int> heard;
    const int first = button.onClick.AddListener([&] { heard.push_back(1); });
    // Declared ahead of the call because the listener captures it by reference; by the time a tap
    // runs the listener, it holds the real handle.
    int second = 0;
    second = button.onClick.AddListener([&] {
        heard.push_back(2);
        button.onClick.RemoveListener(second);  // a listener may remove itself
    });
    // This listener comes after the one that removes itself, so it also shows that a removal
    // during the call does not make the button skip the next listener.
    button.onClick.AddListener([&] { heard.push_back(3); });
    ui.Frame([&](InputState& in) { InjectTapOn(in, button.gameObject()); });
    button.onClick.RemoveListener(first);
    button.onClick.RemoveListener(12345);  // unknown handles are ignored
    ui.Frame([&](InputState& in) { InjectTapOn(in, button.gameObject()); });
    EXPECT_EQ(heard, (std::vector<int>{1, 2, 3, 3}));
}

// Compares the graphic's tint with the button's own colour set, so the test does not depend on
// particular colours.
TEST_F(PointerEventsTest, ButtonTintsItsGraphicWhilePressedAndWhenDisabled) {
    Button& button = MakeButton("Start", 100, 100);
    Graphic* graphic = button.targetGraphic();
    ASSERT_NE(graphic, nullptr);
    ui.Frame();
    EXPECT_EQ(graphic->tint(), button.colors().normal);
    // The press is left open at the end of this frame, so the pressed state can be looked at
    // before the release.
    ui.Frame([](InputState& in) { in.PointerPress(UiTestWorld::Screen(150, 150)); });
    EXPECT_TRUE(button.isPressed());
    EXPECT_EQ(graphic->tint(), button.colors().pressed);
    ui.Frame([](InputState& in) { in.PointerRelease(UiTestWorld::Screen(150, 150)); });
    EXPECT_EQ(graphic->tint(), button.colors().normal);
    // No frame runs between this call and the check: the tint has to change within the call
    // itself.
    button.SetInteractable(false);
    EXPECT_EQ(graphic->tint(), button.colors().disabled);

    // A canvas group above tints it at once, when it changes and when it is turned off or on.
    button.SetInteractable(true);
    GameObject& parent = ui.Box("Group", nullptr, 0, 0, 1080, 1920).gameObject();
    button.gameObject().SetParent(&parent);
    auto& group = parent.AddComponent<CanvasGroup>();
    EXPECT_EQ(graphic->tint(), button.colors().normal);
    group.SetInteractable(false);
    EXPECT_EQ(graphic->tint(), button.colors().disabled);
    // A disabled group no longer counts, even though its interactable flag is still false.
    group.SetEnabled(false);
    EXPECT_EQ(graphic->tint(), button.colors().normal);
    group.SetEnabled(true);
    EXPECT_EQ(graphic->tint(), button.colors().disabled);
    auto& own = button.gameObject().AddComponent<CanvasGroup>();
    // The parent group still blocks here, so the normal tint comes from the button's own group
    // ignoring it.
    own.SetIgnoreParentGroups(true);
    EXPECT_EQ(graphic->tint(), button.colors().normal);
    // A further frame must not bring the disabled tint back.
    ui.Frame();
    EXPECT_EQ(graphic->tint(), button.colors().normal);
}

// The press is at x 100 and the threshold is 10. The move to 105 is 5 away and stays silent; the
// one to 130 is 30 away and begins the drag, and that same move also gives the first drag event.
TEST_F(PointerEventsTest, DragEventsComeInOrderAfterTheThreshold) {
    GameObject& handle = Target("Handle", nullptr, 0, 0, 1080, 400);
    handle.AddComponent<Recorder>(log, "h");
    ui.events.SetDragThreshold(10);
    // These are raw screen coordinates with y counted from the top, so 1720 is 200 above the
    // bottom edge, in the middle of the 400 high handle.
    const float y = 1920 - 200;
    ui.Frame([&](InputState& in) { in.PointerPress({100, y}); });
    ui.Frame([&](InputState& in) { in.PointerMove({105, y}); });  // under the threshold
    // Two moves in one frame while the pointer is held are delivered one by one, as drag@130 and
    // drag@160.
    ui.Frame([&](InputState& in) {
        in.PointerMove({130, y});
        in.PointerMove({160, y});
    });
    // The release comes at a new position, so a last drag@200 is heard before up, click and end.
    ui.Frame([&](InputState& in) { in.PointerRelease({200, y}); });
    // An object dragged by itself keeps its press, so the release over it still clicks.
    EXPECT_EQ(log, (std::vector<std::string>{"h:down", "h:init", "h:begin@130", "h:drag@130", "h:drag@160",
                                             "h:drag@200", "h:up", "h:click", "h:end"}));
}

// The row takes the press but handles no drags, so the drag goes to the list around it. Once the
// drag begins, the row is released early and its click is lost, unlike an object that is dragged
// by itself.
TEST_F(PointerEventsTest, DraggingAListTakesThePressAwayFromTheRowItStartedOn) {
    GameObject& list = Target("List", nullptr, 0, 0, 1080, 1000);
    list.AddComponent<Recorder>(log, "list");
    Button& row = MakeButton("Row", 100, 100);
    row.gameObject().SetParent(&list);
    row.gameObject().AddComponent<PressRecorder>(log, "row");
    int clicks = 0;
    row.onClick.AddListener([&] { ++clicks; });

    // The drag goes straight up from y 150 to 450, which is why the recorded x is 150 throughout.
    ui.Frame([](InputState& in) { InjectDrag(in, UiTestWorld::Screen(150, 150), UiTestWorld::Screen(150, 450), 3); });
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(row.isPressed());
    // The row's up comes right after the list's begin and before the first drag. The list hears no
    // down, because the row nearer to the pointer took it.
    EXPECT_EQ(log, (std::vector<std::string>{"row:down", "list:init", "list:begin@150", "row:up", "list:drag@150",
                                             "list:drag@150", "list:drag@150", "list:end"}));
}

// Covers a target that goes away while it is pressed, once by being destroyed and once by being
// hidden.
TEST_F(PointerEventsTest, TargetsDestroyedOrHiddenMeanwhileHearNothingMore) {
    GameObject& target = Target("Target", nullptr, 0, 0, 500, 500);
    target.AddComponent<Recorder>(log, "t");
    ui.Frame([](InputState& in) { in.PointerPress(UiTestWorld::Screen(100, 100)); });
    GameObject::Destroy(target);
    ui.Frame();  // freed at the end of this frame
    // The point (300, 100) is still inside the old 500 by 500 box, and the move is 200 units long,
    // so a living target would have heard a drag and an up here.
    ui.Frame([](InputState& in) {
        in.PointerMove(UiTestWorld::Screen(300, 100));
        in.PointerRelease(UiTestWorld::Screen(300, 100));
    });
    EXPECT_EQ(log, (std::vector<std::string>{"t:down", "t:init"}));

    log.clear();
    GameObject& other = Target("Other", nullptr, 0, 0, 500, 500);
    other.AddComponent<Recorder>(log, "o");
    ui.Frame([](InputState& in) { in.PointerPress(UiTestWorld::Screen(100, 100)); });
    // Hiding happens between two frames while the press is open; the release over the same spot
    // must not reach the hidden object.
    other.SetActive(false);
    ui.Frame([](InputState& in) { in.PointerRelease(UiTestWorld::Screen(100, 100)); });
    EXPECT_EQ(log, (std::vector<std::string>{"o:down", "o:init"}));
}

// The target has no press handler. The press has to be credited to the click handler all the same,
// or the release would have nothing to match and no click would follow.
TEST_F(PointerEventsTest, AnObjectThatHandlesOnlyClicksTakesThePressItself) {
    int clicks = 0;
    GameObject& target = Target("Target", nullptr, 0, 0, 500, 500);
    target.AddComponent<ClickOnly>(clicks);
    ui.Frame([](InputState& in) { InjectTap(in, UiTestWorld::Screen(100, 100)); });
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerEventsTest, OnlyTheFirstEnabledEventSystemDelivers) {
    Button& button = MakeButton("Start", 100, 100);
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    // This system is created later and is enabled as well, so both could deliver. A count of 1
    // after the tap shows that the second one kept quiet.
    auto& second = GameObject::Create("Second").AddComponent<EventSystem>();
    EXPECT_EQ(EventSystem::current(), &ui.events);
    ui.Frame([&](InputState& in) { InjectTapOn(in, button.gameObject()); });
    EXPECT_EQ(clicks, 1);
    // Turning off the first system hands the role of current() to the second, which then delivers
    // the next tap by itself.
    ui.events.SetEnabled(false);
    EXPECT_EQ(EventSystem::current(), &second);
    ui.Frame([&](InputState& in) { InjectTapOn(in, button.gameObject()); });
    EXPECT_EQ(clicks, 2);
}

// Two boxes side by side, 0-200 and 300-500 along x, 0-200 up: the pointer at (x, 100).
class HoverTest : public PointerEventsTest {
protected:
    // The base class is built first, so log and ui are ready for use in this constructor.
    HoverTest() {
        Target("Left", nullptr, 0, 0, 200, 200).AddComponent<HoverRecorder>(log, "L");
        Target("Right", nullptr, 300, 0, 200, 200).AddComponent<HoverRecorder>(log, "R");
    }
    // A height of 100 is halfway up both boxes, so x alone decides what the pointer is over.
    static Vec2 At(float x) { return UiTestWorld::Screen(x, 100); }
};

// While the pointer is held, the moves of one frame are followed one at a time, so the exit is
// logged at 250 in the gap and not at 350.
TEST_F(HoverTest, EnterAndExitFollowThePointerOntoAndOffTheTopmostTarget) {
    ui.Frame([](InputState& in) { in.PointerPress(At(100)); });
    ui.Frame([](InputState& in) {
        in.PointerMove(At(150));  // still over the left box: nothing
        in.PointerMove(At(250));  // the gap
        in.PointerMove(At(350));
    });
    ui.Frame([](InputState& in) { in.PointerRelease(At(350)); });
    EXPECT_EQ(log, (std::vector<std::string>{"L:enter@100", "L:exit@250", "R:enter@350"}))
        << "a release leaves the pointer where it is";
    log.clear();
    // The tap itself carries the pointer from 350 to 120, so the right box is left before the left
    // one is entered.
    ui.Frame([](InputState& in) { InjectTap(in, At(120)); });
    EXPECT_EQ(log, (std::vector<std::string>{"R:exit@120", "L:enter@120"}));
}

TEST_F(HoverTest, APointerMovedWithNothingHeldIsFollowedToo) {
    ui.Frame();
    EXPECT_TRUE(log.empty()) << "a pointer never reported is over nothing";
    ui.Frame([](InputState& in) { in.PointerMove(At(50)); });
    // A frame without movement must not report the same enter again.
    ui.Frame();
    ui.Frame([](InputState& in) {
        in.PointerMove(At(320));  // only the last position of the frame counts
        in.PointerMove(At(400));
    });
    // The earlier frame went from 50 to 400 in one step: the left box was left at 400 and nothing
    // was logged for 320. This move then ends in the gap.
    ui.Frame([](InputState& in) { in.PointerMove(At(250)); });
    EXPECT_EQ(log, (std::vector<std::string>{"L:enter@50", "L:exit@400", "R:enter@400", "R:exit@250"}));
}

// Parents are entered before their children and left after them. Going from A at x 50 to B at x
// 150 leaves the panel alone, since it is a parent of both.
TEST_F(HoverTest, OnlyWhatIsTopmostAndItsParentsAreUnderThePointer) {
    // A panel with two children over the left box: the panel is under the pointer over either
    // child, and the box beneath it is covered.
    GameObject& panel = Target("Panel", nullptr, 0, 0, 200, 200);
    panel.AddComponent<HoverRecorder>(log, "P");
    Target("A", &panel, 0, 0, 100, 200).AddComponent<HoverRecorder>(log, "A");
    Target("B", &panel, 100, 0, 100, 200).AddComponent<HoverRecorder>(log, "B");
    ui.Frame([](InputState& in) { in.PointerMove(At(50)); });
    ui.Frame([](InputState& in) { in.PointerMove(At(150)); });
    ui.Frame([](InputState& in) { in.PointerMove(At(350)); });
    EXPECT_EQ(log, (std::vector<std::string>{"P:enter@50", "A:enter@50", "A:exit@150", "B:enter@150", "B:exit@350",
                                             "P:exit@350", "R:enter@350"}));
}

TEST_F(HoverTest, TargetsGoneOrHiddenHearNoExitAndDisablingTheSystemLetsGo) {
    // The path shows where Target puts an object with a null parent: right under the canvas.
    GameObject& left = *GameObject::Find("Canvas/Left");
    ui.Frame([](InputState& in) { in.PointerMove(At(50)); });
    // Hidden while the pointer is over it, so the move to 350 logs the right box's enter with no
    // exit for the left one before it.
    left.SetActive(false);
    ui.Frame([](InputState& in) { in.PointerMove(At(350)); });
    left.SetActive(true);
    ui.Frame([](InputState& in) { in.PointerMove(At(50)); });
    // Disabling the system reports the exit at once, without a frame, and at the last known
    // position, 50.
    ui.events.SetEnabled(false);
    EXPECT_EQ(log, (std::vector<std::string>{"L:enter@50", "R:enter@350", "R:exit@50", "L:enter@50", "L:exit@50"}));
    // A tap delivered from code moves the pointer by itself; the input's own pointer has not moved.
    log.clear();
    ui.events.SetEnabled(true);
    // These calls go around the InputState, whose pointer stays at 50. The frame that follows sees
    // no movement there, so it does not pull the pointer back from the right box.
    ui.events.Process({PointerEvent::Phase::Down, At(350)});
    ui.events.Process({PointerEvent::Phase::Up, At(350)});
    ui.Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"R:enter@350"}));
}

TEST_F(PointerEventsTest, InputStateKeepsTheFramesPointerHappeningsInOrder) {
    // Works on the input state alone and runs no frame, so BeginFrame has to be called by hand.
    InputState& in = ui.world.input();
    in.BeginFrame();
    in.PointerMove({5, 5});  // not held: only the position
    in.PointerRelease({6, 6});  // not held: ignored
    in.PointerPress({10, 20});
    in.PointerPress({11, 21});  // already held: ignored
    in.PointerRelease({30, 40});
    // Of the five calls above, just the accepted press and the accepted release are kept as
    // events.
    ASSERT_EQ(in.pointerEvents().size(), 2u);
    EXPECT_EQ(in.pointerEvents()[0].phase, PointerEvent::Phase::Down);
    EXPECT_EQ(in.pointerEvents()[1].position, (Vec2{30, 40}));
    // A press and a release in one frame set both flags, although the pointer is no longer held at
    // the end of it.
    EXPECT_TRUE(in.IsPointerDown());
    EXPECT_TRUE(in.IsPointerUp());
    EXPECT_FALSE(in.IsPointerHeld());
    EXPECT_EQ(in.pointerPosition(), (Vec2{30, 40}));
    in.BeginFrame();
    EXPECT_FALSE(in.IsPointerDown());
    EXPECT_TRUE(in.pointerEvents().empty());
    // A size with a zero side would leave nothing to scale by; the former size stays in force.
    in.SetScreenSize({0, 100});  // refused
    EXPECT_EQ(in.screenSize(), (Vec2{1080, 1920}));
}

}  // namespace
}  // namespace engine
