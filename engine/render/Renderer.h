#pragma once

#include "engine/core/Component.h"
#include "engine/render/DrawList.h"

namespace engine {

// Anything that draws. Every active, enabled renderer of the world adds its items to the frame's
// draw list; higher sorting orders are drawn later (on top), equal orders in scene order.
class Renderer : public Component {
public:
    int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    // Appends this renderer's items, in world space, with its sorting order. Called while the
    // draw list is built, after the frame's updates; must not change the scene.
    virtual void AppendTo(DrawList& list) const = 0;
    // The most AppendTo may add in any frame, whatever the state the renderer is put in (a
    // highlight switched on, a particle burst at its fullest). The draw list reserves the sum for
    // all renderers in the world, so that only the frame a renderer arrives in may allocate.
    virtual DrawRoom MostAdded() const = 0;

protected:
    Renderer() = default;

private:
    int _sortingOrder = 0;
};

}  // namespace engine
