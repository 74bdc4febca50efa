/*
 * Turns the frame's input actions into calls on whichever screen is up. Update answers pause
 * first, then focus movement, confirm or back, and page turns, looking up the shown views afresh
 * instead of caching them. The focus navigator gets the first chance at confirm and sideways
 * input, and the screen defaults apply when it does not take them.
 */
#include "game/ui/ScreenActions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/ui/BattlePause.h"
#include "game/ui/BattleView.h"
#include "game/ui/MainView.h"
#include "game/ui/ResultView.h"
#include "game/ui/UIViewManager.h"
#include "game/ui/main/MainViewComponent.h"
#include "game/ui/pause/PauseMenu.h"
#include "game/ui/result/ResultViewComponent.h"
#include "game/ui/settings/SettingsMenu.h"
#include "game/ui/settings/SettingsView.h"
#include "game/ui/settings/SettingsViewComponent.h"
#include "game/ui/widgets/CenterOnChildBase.h"

namespace flankfist {
namespace {

using engine::Input;
using engine::InputAction;

// Slider change for one press of left or right, signed by the direction.
constexpr float SLIDER_STEP = 0.1f;

// Also asks for a root, so callers can use Root() on the result without a check.
const UIView* ShownView(const char* name) {
    const UIView* view = UIViewManager::Instance().GetView(name);
    return view != nullptr && view->IsShow() && view->Root() != nullptr ? view : nullptr;
}

template <class View, class Part>
Part* ShownPart() {
    const UIView* view = ShownView(View::NAME);
    return view != nullptr ? view->Root()->template GetComponent<Part>() : nullptr;
}

// Invokes onClick directly, so the conditions for a press have to be tested here. Null is accepted
// because a screen may lack the button.
void Press(engine::Button* button) {
    if (button != nullptr && button->interactable() && button->enabled() && button->gameObject().activeInHierarchy()) {
        button->onClick.Invoke();
    }
}

// Left and right are the hero's while a battle is fought with nothing over it.
bool StrikesOwnLeftAndRight() {
    return ShownView(BattleView::NAME) != nullptr && !PauseMenu::IsOpen() && !SettingsMenu::IsOpen();
}

// Does nothing while settings are open, so the pages beneath them stay put.
void TurnPage(int direction) {
    const UIView* main = ShownView(MainView::NAME);
    if (main == nullptr || SettingsMenu::IsOpen()) return;
    auto* pages = main->Root()->FindComponentInChildren<CenterOnChildBase>([](const CenterOnChildBase&) { return true; });
    if (pages == nullptr) return;
    if (direction < 0) {
        pages->ToLeft();
    } else {
        pages->ToRight();
    }
}

// Whether any action went down this frame or the pad went away: every action is answered here,
// so on a frame with neither there is nothing to do (the battle's frames, mostly).
bool AnythingToAnswer() {
    const engine::InputState& input = engine::World::Current().input();
    return input.padLost() || input.IsAnyDown();
}

}  // namespace

void ScreenActions::Update() {
    if (!AnythingToAnswer()) return;
    // Pause comes first, so the steps below see the menus as the request left them.
    if (Input::GetActionDown(InputAction::Pause)) RequestPause(PauseRequest::Pressed);
    if (Input::GetPadLost()) RequestPause(PauseRequest::PadLost);
    Navigate();
    ConfirmOrBack(Input::GetActionDown(InputAction::Confirm), Input::GetActionDown(InputAction::Back));
    if (Input::GetActionDown(InputAction::PagePrevious)) TurnPage(-1);
    if (Input::GetActionDown(InputAction::PageNext)) TurnPage(1);
}

void ScreenActions::Navigate() {
    if (Input::GetActionDown(InputAction::Up)) _focus.Move(-1);
    if (Input::GetActionDown(InputAction::Down)) _focus.Move(1);
    // Left and right pressed in the same frame cancel out to 0. Right alone gives 1, and so a
    // nudge of +0.1.
    const int sideways = (Input::GetActionDown(InputAction::Right) ? 1 : 0) - (Input::GetActionDown(InputAction::Left) ? 1 : 0);
    if (sideways == 0 || StrikesOwnLeftAndRight()) return;
    // Nudge reports whether it took the input; if not, the same press moves the focus.
    if (!_focus.Nudge(SLIDER_STEP * static_cast<float>(sideways))) _focus.Move(sideways);
}

void ScreenActions::ConfirmOrBack(bool confirm, bool back) {
    // A confirm taken by the focused element ends here, even if back went down in the same frame.
    if (confirm && _focus.Press()) return;
    if (!confirm && !back) return;
    // Settings and the pause overlay return even when they do nothing, so an unfocused confirm
    // cannot press a button on a screen beneath them.
    if (auto* settings = ShownPart<SettingsView, SettingsViewComponent>()) {
        if (back) settings->Back();
        return;
    }
    if (PauseMenu::IsOpen()) {
        if (back && !PauseMenu::IsCounting()) PauseMenu::BeginResume();
        return;
    }
    // On the result screen confirm and back press the same button; on the main screen back does
    // nothing.
    if (auto* result = ShownPart<ResultView, ResultViewComponent>()) {
        Press(result->btn_remain);
    } else if (auto* main = ShownPart<MainView, MainViewComponent>(); main != nullptr && confirm) {
        Press(main->btnStart);
    }
}

}  // namespace flankfist
