/*
 * Converts between canvas units and screen pixels, settles which sorting order a canvas draws at,
 * and draws a whole UI tree into the frame's list. Everything about size goes through ScreenScale,
 * which is worked out from the current screen size at each call, so a resized screen needs no
 * notice. Drawing starts at the root canvas: it collects the laid-out nodes of its tree, then has
 * each live graphic add its geometry through one shared draw context.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasTree.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/UiDrawContext.h"

namespace engine {
namespace {

// Without a current world there is no input to ask, so the surface's own size stands in.
Vec2 CurrentScreenSize() {
    return World::HasCurrent() ? World::Current().input().screenSize()
                               : Vec2{static_cast<float>(SURFACE_WIDTH), static_cast<float>(SURFACE_HEIGHT)};
}

}  // namespace

void Canvas::SetReferenceResolution(Vec2 resolution) {
    // Written as a negated test so that NaN is refused too. ScreenScale divides by both sides and
    // takes a logarithm, which needs ratios above 0.
    if (!(resolution.x > 0.0f && resolution.y > 0.0f)) {
        log::Error("Canvas on \"" + gameObject().Path() + "\": the reference resolution needs two sides above 0");
        return;
    }
    _reference = resolution;
}

void Canvas::SetMatchWidthOrHeight(float match) { _match = std::clamp(match, 0.0f, 1.0f); }

void Canvas::SetScaleFactor(float factor) {
    if (!(factor > 0.0f)) {
        log::Error("Canvas on \"" + gameObject().Path() + "\": the scale factor must be greater than 0");
        return;
    }
    _scaleFactor = factor;
}

bool Canvas::isRootCanvas() const { return &rootCanvas() == this; }

const Canvas& Canvas::rootCanvas() const {
    const Canvas* root = ui_layout::FindRootCanvas(gameObject());
    return root ? *root : *this;
}

int Canvas::effectiveSortingOrder() const {
    // Starts at this canvas's own object and climbs to the first canvas that overrides sorting or
    // is the root. A nested canvas without the override thus takes the order of the layer it lies
    // in.
    for (const GameObject* o = &gameObject(); o; o = o->parent()) {
        const Canvas* canvas = o->GetComponent<Canvas>();
        if (canvas && (canvas->_overrideSorting || canvas->isRootCanvas())) {
            return canvas->sortingOrder();
        }
    }
    return sortingOrder();
}

float Canvas::ScreenScale() const {
    if (_scaleMode == CanvasScaleMode::ConstantPixelSize) {
        return _scaleFactor;
    }
    // Blending the two ratios in log space keeps a match of 0.5 fair to both sides: a screen twice
    // as wide and half as high as the reference scales by 1.
    const Vec2 screen = CurrentScreenSize();
    const float byWidth = std::log2(screen.x / _reference.x);
    const float byHeight = std::log2(screen.y / _reference.y);
    // For a reference of 1000 x 500 and a screen of 2000 x 500 the logs are 1 and 0; a match of
    // 0.5 gives 2^0.5, about 1.41.
    return std::exp2(byWidth + (byHeight - byWidth) * _match);
}

Vec2 Canvas::size() const {
    const Vec2 screen = CurrentScreenSize();
    const float scale = ScreenScale();
    return {screen.x / scale, screen.y / scale};
}

Vec2 Canvas::CanvasToScreen(Vec2 p) const {
    const float scale = ScreenScale();
    // The y axis flips between the two spaces. On a screen 600 high at scale 2, canvas y 100
    // becomes 600 - 200 = 400, and ScreenToCanvas turns it back: (600 - 400) / 2 = 100.
    return {p.x * scale, CurrentScreenSize().y - p.y * scale};
}

Vec2 Canvas::ScreenToCanvas(Vec2 p) const {
    const float scale = ScreenScale();
    return {p.x / scale, (CurrentScreenSize().y - p.y) / scale};
}

void Canvas::AppendTo(DrawList& list) const {
    if (!isRootCanvas()) {
        return;
    }
    // The list may already hold items of others, so its sizes are noted first and only the growth
    // counts as this tree's.
    const DrawRoom before{list.size(), list.vertexCount()};
    CollectCanvasTree(*this, _nodes, _childRects);
    const Camera* camera = Camera::Main();
    _context.Start(list, CanvasToWorld{ScreenScale(), CurrentScreenSize(), camera ? camera->view() : CameraView{}});
    for (const UiNode& node : _nodes) {
        // Skips this node alone: a child whose group ignores its parent groups can still be
        // visible.
        if (node.alpha <= 0.0f) {
            continue;
        }
        _graphics.clear();
        node.object->GetComponents(_graphics);
        for (const Graphic* graphic : _graphics) {
            if (graphic->isActiveAndEnabled()) {
                _context.Begin(node, *graphic);
                graphic->PopulateGeometry(_context);
            }
        }
    }
    // The maxima only grow, so a frame that draws less does not lower what MostAdded reports.
    _mostAdded.items = std::max(_mostAdded.items, list.size() - before.items);
    _mostAdded.vertices = std::max(_mostAdded.vertices, list.vertexCount() - before.vertices);
    for (std::size_t i = before.items; i < list.size(); ++i) {  // in the order added: the list is not sorted yet
        _mostAdded.mostInOneItem = std::max(_mostAdded.mostInOneItem, list.items()[i].vertices().size());
    }
}

}  // namespace engine
