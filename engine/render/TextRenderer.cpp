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

    DrawItem item;
    item.kind = DrawItem::Kind::Text;
    item.sortingOrder = sortingOrder();
    item.source = gameObject().Path();
    item.text = TextRun{_text, world.Apply({0.0f, 0.0f}), _size * verticalScale, _color, _alignment};
    list.Add(std::move(item));
}

}  // namespace engine
