#pragma once

#include <limits>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class TextRenderer;
class Transform;
}  // namespace engine

namespace flankfist {

// How a figure is shown, beyond the template's own look.
struct HitTextLook {
    float lift = 0.0f;     // starts this much higher (clear of the health labels)
    float scale = 1.0f;    // grows to twice this, then shrinks away
    float outline = 0.0f;  // width of a dark rim round the letters, world units (0: none)
};

// One floating damage figure of the HitTextManager's pool: free (hidden) or showing for exactly one
// second (1 s of game time: it pops up, grows, rises 4 units and shrinks away). Under a ceiling
// the figure starts no higher than it and rises only as far as still fits (at least MIN_RISE,
// by starting lower), so it never climbs into what is drawn above the battle. Main thread only.
class HitText : public engine::Component {
public:
    engine::TextRenderer* txtHp = nullptr;  // authored on the template

    // Under `parent` (keeping world placement), at its origin, the label's sorting order offset by
    // the parent's local z; hidden.
    void SetParent(engine::Transform& parent);
    // Starts the show: `hp` in `col` at `pos` + (0, 2 + look.lift) in the layer's space, its whole
    // path at or below `ceiling` (layer space).
    void SetPos(engine::Vec3 pos, const std::string& hp, engine::Color col, const HitTextLook& look = {},
                float ceiling = std::numeric_limits<float>::infinity());
    bool IsUse() const { return _isUse; }

    static constexpr float RISE = 2.0f;
    static constexpr float MIN_RISE = 0.4f;
    static constexpr float HALF_SHOW_SECONDS = 0.5f;
    // The figure swells to this many times its starting size before it shrinks away.
    static constexpr float GROWTH = 2.0f;

private:
    bool _isUse = false;
};

}  // namespace flankfist
