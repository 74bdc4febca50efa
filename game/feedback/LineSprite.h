#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class SpriteRenderer;
}

namespace flankfist {

// Stretches the sprite of its object between two world points, every frame after all updates:
// centred between them, turned along them, as long as they are apart (100 sprite pixels per world
// unit). Without a picture it only moves to the midpoint. Main thread only.
class LineSprite : public engine::Component {
public:
    static constexpr float PIXELS_PER_UNIT = 100.0f;

    std::array<engine::Vec3, 2> Positions{};

    // Replaces end point `index` (0 or 1); any other index is ignored.
    void SetPosition(int index, engine::Vec3 pos);
    engine::SpriteRenderer* Renderer() const { return _spriteRenderer; }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    engine::SpriteRenderer* _spriteRenderer = nullptr;
};

}  // namespace flankfist
