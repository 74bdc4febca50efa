#include "game/ui/ScreenActions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "game/ui/BattlePause.h"
#include "game/ui/MainView.h"
#include "game/ui/ResultView.h"
#include "game/ui/UIViewManager.h"
#include "game/ui/main/MainViewComponent.h"
#include "game/ui/result/ResultViewComponent.h"

namespace flankfist {
namespace {

template <class View, class Part>
const Part* ShownPart() {
    const UIView* view = UIViewManager::Instance().GetView(View::NAME);
    if (view == nullptr || !view->IsShow() || view->Root() == nullptr) return nullptr;
    return view->Root()->template GetComponent<Part>();
}

void Press(engine::Button* button) {
    if (button != nullptr && button->interactable() && button->enabled() && button->gameObject().activeInHierarchy()) {
        button->onClick.Invoke();
    }
}

}  // namespace

void ScreenActions::Update() {
    using engine::Input;
    using engine::InputAction;
    if (Input::GetActionDown(InputAction::Pause)) RequestPause(PauseRequest::Pressed);
    if (Input::GetPadLost()) RequestPause(PauseRequest::PadLost);

    const bool confirm = Input::GetActionDown(InputAction::Confirm);
    const bool back = Input::GetActionDown(InputAction::Back);
    if (!confirm && !back) return;
    if (const auto* result = ShownPart<ResultView, ResultViewComponent>()) {
        Press(result->btn_remain);
    } else if (const auto* main = ShownPart<MainView, MainViewComponent>(); main != nullptr && confirm) {
        Press(main->btnStart);
    }
}

}  // namespace flankfist
