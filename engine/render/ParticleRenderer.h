#pragma once

#include <string>

#include "engine/render/Renderer.h"

namespace engine {

// Draws the live particles of the ParticleSystem on the same object, each a square of the
// particle's size (world units before the object's scale) in its current colour times the
// renderer's `color` (its material colour). Draws nothing without a ParticleSystem.
class ParticleRenderer : public Renderer {
public:
    const std::string& picture() const { return _picture; }
    void SetPicture(std::string key) { _picture = std::move(key); }
    Color color() const { return _color; }
    void SetColor(Color color) { _color = color; }

    void AppendTo(DrawList& list) const override;
    // One item of two triangles for each particle the system may hold at once.
    DrawRoom MostAdded() const override;

private:
    std::string _picture;
    Color _color{};
};

}  // namespace engine
