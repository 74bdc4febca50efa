#pragma once

#include "engine/render/Renderer.h"

namespace engine {

// Draws the current pose of the SkeletonAnimation on the same object: one item per slot that
// shows an attachment, in the skeleton's draw order, all at this renderer's sorting order.
// Draws nothing while the object has no SkeletonAnimation or it has no skeleton data.
class SkeletonRenderer : public Renderer {
public:
    void AppendTo(DrawList& list) const override;
};

}  // namespace engine
