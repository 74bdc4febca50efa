#pragma once

#include <string>

#include "engine/render/Renderer.h"

namespace engine {

// A picture, or a flat coloured rectangle when no picture is set, of `size` world units before
// the object's scale, placed so that `pivot` sits on the object's position. A FrameAnimator on the
// same object that is playing replaces the picture with its current frame.
class SpriteRenderer : public Renderer {
public:
    // Asset key of the picture; empty draws a rectangle in `color`.
    const std::string& picture() const { return _picture; }
    void SetPicture(std::string key) { _picture = std::move(key); }
    Vec2 size() const { return _size; }
    void SetSize(Vec2 size) { _size = size; }
    // Multiplies the picture (or is the rectangle's colour); alpha fades it.
    Color color() const { return _color; }
    void SetColor(Color color) { _color = color; }
    // (0, 0) is the bottom-left corner, (1, 1) the top-right; a bar that fills from the left
    // uses (0, 0.5).
    Vec2 pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot) { _pivot = pivot; }

    // Clips the drawn quad to the world rectangle [min, max] (a masked scroll of sprites); the
    // part outside is not drawn. ClearClip draws it whole again.
    void SetClipRect(Vec2 min, Vec2 max);
    void ClearClip() { _clipped = false; }
    bool clipped() const { return _clipped; }
    Vec2 clipMin() const { return _clipMin; }
    Vec2 clipMax() const { return _clipMax; }

    void AppendTo(DrawList& list) const override;
    // One item; a clipped quad may become an octagon, six triangles.
    DrawRoom MostAdded() const override { return {1, MOST_CLIPPED_VERTICES, MOST_CLIPPED_VERTICES}; }
    static constexpr std::size_t MOST_CLIPPED_VERTICES = 18;

private:
    bool _clipped = false;
    Vec2 _clipMin{};
    Vec2 _clipMax{};
    std::string _picture;
    Vec2 _size{1.0f, 1.0f};
    Color _color{};
    Vec2 _pivot{0.5f, 0.5f};
};

}  // namespace engine
