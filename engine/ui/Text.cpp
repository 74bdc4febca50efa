/*
 * Splits a string into coloured lines and hands them to the draw context from top to bottom.
 * PopulateGeometry takes the lines from Lines, which keeps the last result together with the text,
 * colour and rich flag it was made from.
 */
#include "engine/ui/Text.h"

#include "engine/ui/UiDrawContext.h"

namespace engine {
namespace {

constexpr float LINE_HEIGHT = 1.2f;

}  // namespace

Text::Text() { SetRaycastTarget(false); }

std::string Text::plainText() const { return _richText ? StripRichText(_text) : _text; }

const std::vector<RichTextLine>& Text::Lines() const {
    const Color c = color();
    // The colour is part of the key because it is passed into the parsed lines. _linesRead tells a
    // first call from a cached empty text.
    const bool same = _linesRead && _linesRich == _richText && _linesText == _text && _linesColor.r == c.r &&
                      _linesColor.g == c.g && _linesColor.b == c.b && _linesColor.a == c.a;
    if (same) {
        return _lines;
    }
    _linesRead = true;
    _linesRich = _richText;
    _linesText = _text;
    _linesColor = c;
    if (_richText) {
        ParseRichText(_text, c, _lines);
    } else {
        SplitLines(_text, c, _lines);
    }
    return _lines;
}

void Text::PopulateGeometry(UiDrawContext& context) const {
    if (_text.empty() || !(_fontSize > 0.0f)) {
        return;
    }
    const std::vector<RichTextLine>& lines = Lines();
    const Rect& box = context.rect();
    const Vec2 align = AlignmentFactors(_alignment);
    // Font size 20 at spacing 1 gives lines of 24. Two of them in a box from 0 to 100 have their
    // middles at 88 and 64 when align.y is 1, and at 36 and 12 when it is 0.
    const float lineHeight = _fontSize * LINE_HEIGHT * _lineSpacing;
    const float blockHeight = lineHeight * static_cast<float>(lines.size());
    // The middle of the first line.
    float y = box.y + box.height - (box.height - blockHeight) * (1.0f - align.y) - lineHeight * 0.5f;
    const float x = box.x + box.width * align.x;
    const TextAlign horizontal = align.x == 0.0f ? TextAlign::Left : align.x == 1.0f ? TextAlign::Right
                                                                                      : TextAlign::Center;
    for (const RichTextLine& line : lines) {
        if (!line.empty()) {
            context.AddTextLine({x, y}, _fontSize, horizontal, line);
        }
        // Blank lines are not drawn but still take up their height.
        y -= lineHeight;
    }
}

}  // namespace engine
