#include "engine/render/TextRenderer.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

void TextRenderer::AppendTo(DrawList& list) const {
    if (_text.empty()) {
        return;
    }
    const Affine2 world = transform().worldMatrix();
    const float verticalScale = std::hypot(world.c, world.d);

    const Vec2 at = world.Apply({0.0f, 0.0f});
    const auto add = [&](Vec2 position, Color color) {
        DrawItem item;
        item.kind = DrawItem::Kind::Text;
        item.sortingOrder = sortingOrder();
        item.source = gameObject().Path();
        item.text = TextRun{_text, position, _size * verticalScale, color, _alignment};
        list.Add(std::move(item));
    };
    if (_outlineWidth > 0.0f) {
        const float rim = _outlineWidth * verticalScale;
        const Color color{_outlineColor.r, _outlineColor.g, _outlineColor.b, _outlineColor.a * _color.a};
        for (int i = 0; i < 8; ++i) {
            const float angle = static_cast<float>(i) * 0.785398163f;
            add({at.x + rim * std::cos(angle), at.y + rim * std::sin(angle)}, color);
        }
    }
    add(at, _color);
}

}  // namespace engine
