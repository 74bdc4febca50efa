#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace engine {

// The rectangle of a UI object, relative to its parent's rectangle. Anchors are fractions of the
// parent's rectangle ((0, 0) its bottom-left corner, (1, 1) its top-right); the pivot is a fraction
// of this rectangle and is the point that `anchoredPosition` places, and about which the object's
// rotation and scale apply. With the two anchors together the rectangle has a fixed size
// (`sizeDelta`); with them apart it stretches with the parent, `sizeDelta` then being how much
// larger than the anchored area it is. The offsets say the same with the corners: `offsetMin` is
// the bottom-left corner's distance from the lower anchor, `offsetMax` the top-right corner's from
// the upper one. Units are canvas units (pixels of the canvas's reference resolution), y upwards.
//
// The object's Transform still counts under a canvas: its local position is added to the laid-out
// position (a tween that shakes or slides a panel moves it from where the layout put it), and its
// rotation and scale apply about the pivot. An object under a canvas without a RectTransform fills
// its parent. A layout group on the parent places its active children itself.
//
// The rectangle is worked out on demand, from the root canvas down, so it is always up to date.
class RectTransform final : public Component {
public:
    Vec2 anchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vec2 anchor) { _anchorMin = anchor; }
    Vec2 anchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vec2 anchor) { _anchorMax = anchor; }
    void SetAnchors(Vec2 min, Vec2 max) {
        _anchorMin = min;
        _anchorMax = max;
    }
    // Changing the pivot keeps whichever was set last, the position and size or the offsets: a
    // rectangle given by its offsets stays where it is, one given by its position turns on it.
    Vec2 pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot) { _pivot = pivot; }

    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    Vec2 sizeDelta() const;
    void SetSizeDelta(Vec2 size);
    Vec2 offsetMin() const;
    void SetOffsetMin(Vec2 offset);
    Vec2 offsetMax() const;
    void SetOffsetMax(Vec2 offset);
    // Fills the parent: anchors (0, 0) and (1, 1), both offsets zero.
    void Stretch();

    // The laid-out rectangle in the object's own space, its pivot at (0, 0). Outside any canvas it
    // is the size delta about the pivot.
    Rect rect() const;
    // The rectangle's bounds in its root canvas's units, (0, 0) the canvas's bottom-left corner;
    // false (and `out` untouched) when the object is under no canvas.
    bool CanvasBounds(Rect& out) const;
    // The rectangle's centre in screen pixels, (0, 0) top-left, y downwards: where a tap on it
    // lands. False when the object is under no canvas.
    bool ScreenCenter(Vec2& out) const;

private:
    Vec2 _anchorMin{0.5f, 0.5f};
    Vec2 _anchorMax{0.5f, 0.5f};
    Vec2 _pivot{0.5f, 0.5f};
    // Either the anchored position and size delta, or the two offsets, whichever was set last.
    bool _byOffsets = false;
    Vec2 _first{};  // anchoredPosition or offsetMin
    Vec2 _second{100.0f, 100.0f};  // sizeDelta or offsetMax
};

}  // namespace engine
