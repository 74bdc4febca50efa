/*
 * Passes a click on to the listeners of `onClick` while the button is interactable, and drops it
 * otherwise.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& /*data*/) {
    if (IsInteractable()) {
        onClick.Invoke();
    }
}

}  // namespace engine
