#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace engine {

class UiDrawContext;

// Something a canvas draws in its object's rectangle: a picture, a text. Only graphics are hit by
// the pointer (those with raycastTarget), so a panel that should swallow taps needs one, even an
// invisible one.
class Graphic : public Component {
public:
    Color color() const { return _color; }
    void SetColor(Color color) { _color = color; }
    // Multiplies the colour; buttons and sliders set it for their pressed and disabled looks.
    Color tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }
    bool raycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }
    // The grey material: the graphic is drawn desaturated (a locked entry, a greyed-out button).
    bool grey() const { return _grey; }
    void SetGrey(bool grey) { _grey = grey; }

    // Adds the graphic's geometry, in its own space, through `context`. Called while the frame's
    // draw list is built; must not change the scene. A graphic that draws nothing (an invisible
    // touch area) adds nothing and is still hit by the pointer.
    virtual void PopulateGeometry(UiDrawContext& context) const = 0;
    // Whether a point of the object's own space hits the graphic; `rect` is the object's laid-out
    // rectangle. The whole rectangle by default.
    virtual bool IsRaycastHit(Vec2 localPoint, const Rect& rect) const { return rect.Contains(localPoint); }

protected:
    Graphic() = default;

private:
    Color _color{};
    Color _tint{};
    bool _raycastTarget = true;
    bool _grey = false;
};

}  // namespace engine
