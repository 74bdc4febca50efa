/*
 * Changes the settings of a group and, where a change can affect whether the widgets under it
 * react, has them refresh their tint at once. Setting the same value again skips the walk through
 * the subtree.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"

namespace engine {

// Needs no refresh: CollectCanvasTree reads the alpha anew each time it runs.
void CanvasGroup::SetAlpha(float alpha) { _alpha = std::clamp(alpha, 0.0f, 1.0f); }

void CanvasGroup::SetInteractable(bool interactable) {
    if (_interactable != interactable) {
        _interactable = interactable;
        RetintSelectables();
    }
}

void CanvasGroup::SetIgnoreParentGroups(bool ignore) {
    if (_ignoreParentGroups != ignore) {
        _ignoreParentGroups = ignore;
        RetintSelectables();
    }
}

void CanvasGroup::RetintSelectables() const {
    // Only live ones: the others bring their tint up to date in their OnEnable.
    std::vector<Selectable*> below;
    gameObject().GetComponentsInChildren<Selectable>(below, false);
    for (Selectable* selectable : below) selectable->ApplyTint();
}

}  // namespace engine
