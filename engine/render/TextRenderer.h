#pragma once

#include <string>

#include "engine/render/Renderer.h"

namespace engine {

// One line of text at the object's position. The object's scale changes the text's size (by
// its vertical scale); its rotation and mirroring do not turn the text.
class TextRenderer : public Renderer {
public:
    const std::string& text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    // Font size (the em) in world units before the object's scale.
    float size() const { return _size; }
    void SetSize(float size) { _size = size; }
    Color color() const { return _color; }
    void SetColor(Color color) { _color = color; }
    TextAlign alignment() const { return _alignment; }
    void SetAlignment(TextAlign alignment) { _alignment = alignment; }

    // Nothing is added for an empty text.
    void AppendTo(DrawList& list) const override;

private:
    std::string _text;
    float _size = 0.5f;
    Color _color{};
    TextAlign _alignment = TextAlign::Center;
};

}  // namespace engine
