#pragma once

#include <optional>

#include "engine/render/Renderer.h"

namespace engine {

// A bright silhouette drawn round the figure, with the figure drawn again over it, both at
// `sortingOrder` (usually above the figure's own order, so the highlighted figure comes to the
// front). Slots fainter than half opacity (shadows) get no silhouette.
struct SkeletonHighlight {
    Color outline{1.0f, 1.0f, 1.0f, 1.0f};
    float width = 0.06f;  // world units
    int sortingOrder = 0;
};

// Draws the current pose of the SkeletonAnimation on the same object: one item per slot that
// shows an attachment, in the skeleton's draw order, all at this renderer's sorting order.
// Draws nothing while the object has no SkeletonAnimation or it has no skeleton data.
class SkeletonRenderer : public Renderer {
public:
    // Shifts the drawing only (world units); the object stays where it is.
    Vec2 drawOffset() const { return _drawOffset; }
    void SetDrawOffset(Vec2 offset) { _drawOffset = offset; }
    // Draws the figure this many times its size about the object's own point (its feet), before
    // the offset; drawing only, like the offset.
    float drawScale() const { return _drawScale; }
    void SetDrawScale(float scale) { _drawScale = scale; }
    const std::optional<SkeletonHighlight>& highlight() const { return _highlight; }
    void SetHighlight(std::optional<SkeletonHighlight> highlight) { _highlight = highlight; }

    void AppendTo(DrawList& list) const override;
    // Every slot's largest attachment, ten times: the pose, its eight outline copies and the pose
    // again, as a highlight draws it.
    DrawRoom MostAdded() const override;

private:
    // The pose once, each vertex moved by `shift`, coloured `color` when given, at `order`.
    void AppendPose(DrawList& list, Vec2 shift, const std::optional<Color>& color, int order) const;

    Vec2 _drawOffset{};
    float _drawScale = 1.0f;
    std::optional<SkeletonHighlight> _highlight;
};

}  // namespace engine
