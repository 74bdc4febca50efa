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
    // A dark rim round the letters, `width` world units before the object's scale (0: none).
    float outlineWidth() const { return _outlineWidth; }
    void SetOutline(Color color, float width) {
        _outlineColor = color;
        _outlineWidth = width;
    }
    TextAlign alignment() const { return _alignment; }
    void SetAlignment(TextAlign alignment) { _alignment = alignment; }
    // How many times its present size the text may yet grow to while its scale is animated (1:
    // its size holds); see TextRun::growth.
    float growth() const { return _growth; }
    void SetGrowth(float growth) { _growth = growth; }

    // Nothing is added for an empty text. An outline is the text eight times round the letters'
    // place in the outline colour (faded with the text), drawn first.
    void AppendTo(DrawList& list) const override;
    // The line and its eight outline copies.
    DrawRoom MostAdded() const override { return {9, 0}; }

private:
    std::string _text;
    float _size = 0.5f;
    Color _color{};
    TextAlign _alignment = TextAlign::Center;
    Color _outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
    float _outlineWidth = 0.0f;
    float _growth = 1.0f;
};

}  // namespace engine
