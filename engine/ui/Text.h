#pragma once

#include <string>
#include <vector>

#include "engine/ui/Alignment.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

namespace engine {

// Text in its object's rectangle. Lines break at '\n' only (there is no word wrap); the block of
// lines is placed by `alignment`, each line `fontSize` × 1.2 × `lineSpacing` below the one
// before. With richText the colour tags are read (see RichText.h); without it they show as
// written. Text is drawn upright: it follows its object's scale but not its rotation, and under
// a mask a line is drawn whole or not at all. A text is no raycast target unless made one: taps
// go through a caption to whatever is under it (or, through bubbling, to its button).
class Text : public Graphic {
public:
    Text();

    const std::string& text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    // The em in canvas units; values of 0 or less draw nothing.
    float fontSize() const { return _fontSize; }
    void SetFontSize(float size) { _fontSize = size; }
    Alignment alignment() const { return _alignment; }
    void SetAlignment(Alignment alignment) { _alignment = alignment; }
    bool richText() const { return _richText; }
    void SetRichText(bool rich) { _richText = rich; }
    float lineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float spacing) { _lineSpacing = spacing; }

    // The text as shown, without its colour tags.
    std::string plainText() const;

    void PopulateGeometry(UiDrawContext& context) const override;

private:
    // The lines of `_text` in `color()`, read again only when one of them (or richText) changed,
    // so a text that stays the same is not parsed, nor allocated for, every frame.
    const std::vector<RichTextLine>& Lines() const;

    std::string _text;
    float _fontSize = 40.0f;
    Alignment _alignment = Alignment::MiddleCenter;
    bool _richText = true;
    float _lineSpacing = 1.0f;
    mutable std::vector<RichTextLine> _lines;
    mutable std::string _linesText;
    mutable Color _linesColor{};
    mutable bool _linesRich = false;
    mutable bool _linesRead = false;
};

}  // namespace engine
