/*
 * Adds a line of text as text items placed in world space, with eight copies in a ring beneath it
 * when an outline is set. All share one sorting order, so the line itself has to be added last.
 */
#include "engine/render/TextRenderer.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

void TextRenderer::AppendTo(DrawList& list) const {
    if (_text.empty()) {
        return;
    }
    const Affine2 world = transform().worldMatrix();
    // A length ignores rotation and mirroring: (0, -2) still gives 2.
    const float verticalScale = std::hypot(world.c, world.d);

    const Vec2 at = world.Apply({0.0f, 0.0f});
    const auto add = [&](Vec2 position, Color color) {
        DrawItem& item = list.Add(DrawItem::Kind::Text, sortingOrder());
        gameObject().WritePath(item.source);
        item.text.text = _text;
        item.text.position = position;
        item.text.size = _size * verticalScale;
        item.text.color = color;
        item.text.align = _alignment;
        item.text.growth = _growth;
    };
    if (_outlineWidth > 0.0f) {
        const float rim = _outlineWidth * verticalScale;
        // Multiplying the alphas makes the rim fade with the text: an opaque outline on text at
        // 0.5 is drawn at 0.5.
        const Color color{_outlineColor.r, _outlineColor.g, _outlineColor.b, _outlineColor.a * _color.a};
        for (int i = 0; i < 8; ++i) {
            const float angle = static_cast<float>(i) * 0.785398163f;
            add({at.x + rim * std::cos(angle), at.y + rim * std::sin(angle)}, color);
        }
    }
    add(at, _color);
}

}  // namespace engine
