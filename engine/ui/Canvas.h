#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Surface.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasTree.h"
#include "engine/ui/UiDrawContext.h"

namespace engine {

enum class CanvasScaleMode {
    // One canvas unit is `scaleFactor` screen pixels.
    ConstantPixelSize,
    // The canvas is scaled so that the reference resolution fits the screen: by its width
    // (match 0), its height (match 1), or a blend of the two in between.
    ScaleWithScreenSize
};

inline constexpr float DEFAULT_REFERENCE_WIDTH = static_cast<float>(SURFACE_WIDTH);
inline constexpr float DEFAULT_REFERENCE_HEIGHT = static_cast<float>(SURFACE_HEIGHT);

// The root of a tree of UI objects laid out over the screen. A root canvas (one with no canvas
// above it) covers the whole screen; its own RectTransform and Transform values are ignored, and
// its size in canvas units is the screen size divided by the scale factor. Its graphics draw into
// the frame's draw list at the canvas's sorting order, among the world's sprites, so that UI
// layers interleave with them by order; within one order they draw in scene order, parents
// before children.
//
// A canvas under another one is a layer: it lays out like any UI object and, with overrideSorting,
// gives its subtree its own sorting order (otherwise the order of the canvas above). Disabling a
// canvas component hides its subtree.
class Canvas final : public Renderer {
public:
    CanvasScaleMode scaleMode() const { return _scaleMode; }
    void SetScaleMode(CanvasScaleMode mode) { _scaleMode = mode; }
    Vec2 referenceResolution() const { return _reference; }
    // Sides of 0 or less are refused with a logged error.
    void SetReferenceResolution(Vec2 resolution);
    float matchWidthOrHeight() const { return _match; }
    // Clamped to 0..1.
    void SetMatchWidthOrHeight(float match);
    float scaleFactor() const { return _scaleFactor; }
    // For ConstantPixelSize; values of 0 or less are refused with a logged error.
    void SetScaleFactor(float factor);

    bool overrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool override) { _overrideSorting = override; }

    // Whether no canvas is above this one. (A disabled root canvas hides its whole tree, nested
    // canvases included.)
    bool isRootCanvas() const;
    // The root canvas this one belongs to (itself for a root).
    const Canvas& rootCanvas() const;
    // The order its own graphics draw at.
    int effectiveSortingOrder() const;

    // Root canvases: screen pixels per canvas unit for the current screen size, and the canvas's
    // size in canvas units.
    float ScreenScale() const;
    Vec2 size() const;
    // Canvas units ((0, 0) bottom-left, y up) to screen pixels ((0, 0) top-left, y down) and back.
    Vec2 CanvasToScreen(Vec2 canvasPoint) const;
    Vec2 ScreenToCanvas(Vec2 screenPoint) const;

    // A root canvas adds the items of every graphic of its tree; a nested canvas adds nothing
    // itself (its root draws it).
    void AppendTo(DrawList& list) const override;
    // The most its tree has drawn in one frame so far: what a tree may draw depends on texts and
    // layouts that change at any time, so a tree that draws more than ever before grows the list
    // in that frame, and the list keeps the room from then on.
    DrawRoom MostAdded() const override { return _mostAdded; }

private:
    CanvasScaleMode _scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    Vec2 _reference{DEFAULT_REFERENCE_WIDTH, DEFAULT_REFERENCE_HEIGHT};
    float _match = 0.0f;
    float _scaleFactor = 1.0f;
    bool _overrideSorting = false;
    // Kept from frame to frame, so drawing an unchanged tree allocates nothing.
    mutable std::vector<UiNode> _nodes;
    mutable std::vector<std::vector<Rect>> _childRects;
    mutable std::vector<Graphic*> _graphics;
    mutable UiDrawContext _context;
    mutable DrawRoom _mostAdded;
};

}  // namespace engine
