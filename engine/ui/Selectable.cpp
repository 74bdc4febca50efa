/*
 * Keeps a widget's pressed and interactable state and shows it as a tint on a graphic. Pointer
 * events and setters change the state, then ApplyTint picks the colour, asking IsInteractable,
 * which also takes the enclosing canvas groups into account.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Selectable::SetInteractable(bool interactable) {
    _interactable = interactable;
    if (!interactable) {
        // Dropping the press keeps the widget from showing as pressed when it is made interactable
        // again.
        _pressed = false;
    }
    ApplyTint();
}

bool Selectable::IsInteractable() const {
    if (!_interactable || !isActiveAndEnabled()) {
        return false;
    }
    // Starts at the widget's own object and goes up; one blocking group is enough. A group that
    // ignores its parents still has its own say before the walk ends.
    for (const GameObject* o = &gameObject(); o; o = o->parent()) {
        const CanvasGroup* group = o->GetComponent<CanvasGroup>();
        if (group && group->enabled()) {
            if (!group->interactable()) {
                return false;
            }
            if (group->ignoreParentGroups()) {
                break;
            }
        }
    }
    return true;
}

Graphic* Selectable::targetGraphic() const {
    if (Graphic* set = _target.get()) {
        return set;
    }
    return gameObject().GetComponent<Graphic>();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    _target = graphic;
    ApplyTint();
}

void Selectable::OnPointerDown(PointerEventData& /*data*/) {
    if (IsInteractable()) {
        _pressed = true;
        ApplyTint();
    }
}

void Selectable::OnPointerUp(PointerEventData& /*data*/) {
    // Cleared without asking IsInteractable, so a widget blocked during a press does not stay
    // pressed.
    _pressed = false;
    ApplyTint();
}

void Selectable::OnEnable() { ApplyTint(); }

void Selectable::OnDisable() {
    // A disabled widget no longer governs its graphic: it shows in its normal colour.
    _pressed = false;
    if (Graphic* graphic = targetGraphic()) {
        graphic->SetTint(_colors.normal);
    }
}

void Selectable::ApplyTint() {
    Graphic* graphic = targetGraphic();
    if (!graphic || !isActiveAndEnabled()) {
        return;  // not live: OnEnable brings the tint up to date
    }
    graphic->SetTint(!IsInteractable() ? _colors.disabled : _pressed ? _colors.pressed : _colors.normal);
}

}  // namespace engine
