#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/ComponentRef.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class Graphic;

// The colours a selectable tints its target graphic with in each state.
struct SelectableColors {
    Color normal{1.0f, 1.0f, 1.0f, 1.0f};
    Color pressed{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

// The common part of buttons, sliders and scrollbars: whether it reacts, whether it is held down,
// and the tint that shows it on its target graphic (the graphic on its own object unless set).
// It reacts only while interactable, active and enabled, and no canvas group above it (up to one
// that ignores its parents) has interactable off. The tint is brought up to date when the state
// changes: its own (interactable, pressed, target, enabled) or a canvas group's above it (the
// group tells the selectables under it, see CanvasGroup). Nothing is done per frame.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    bool IsInteractable() const;
    bool isPressed() const { return _pressed; }

    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);
    SelectableColors colors() const { return _colors; }
    void SetColors(SelectableColors colors) { _colors = colors; }
    void SetNormalColor(Color color) { _colors.normal = color; }
    void SetPressedColor(Color color) { _colors.pressed = color; }
    void SetDisabledColor(Color color) { _colors.disabled = color; }

    // Its place in its screen's keyboard and gamepad focus order (FocusNavigator): 1, 2, … from
    // the first; 0 (the default) leaves it out.
    int focusOrder() const { return _focusOrder; }
    void SetFocusOrder(int order) { _focusOrder = order < 0 ? 0 : order; }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;

    // Shows the current state on the target graphic (when live); what a canvas group above calls
    // when it changes.
    void ApplyTint();

protected:
    Selectable() = default;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _interactable = true;
    bool _pressed = false;
    ComponentRef<Graphic> _target;
    SelectableColors _colors;
    int _focusOrder = 0;
};

}  // namespace engine
