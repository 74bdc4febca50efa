#include "engine/ui/Text.h"

#include "engine/ui/RichText.h"
#include "engine/ui/UiDrawContext.h"

namespace engine {
namespace {

constexpr float LINE_HEIGHT = 1.2f;

}  // namespace

Text::Text() { SetRaycastTarget(false); }

std::string Text::plainText() const { return _richText ? StripRichText(_text) : _text; }

void Text::PopulateGeometry(UiDrawContext& context) const {
    if (_text.empty() || !(_fontSize > 0.0f)) {
        return;
    }
    std::vector<RichTextLine> lines;
    if (_richText) {
        lines = ParseRichText(_text, color());
    } else {
        lines.emplace_back();
        for (char c : _text) {
            if (c == '\n') {
                lines.emplace_back();
            } else {
                if (lines.back().empty()) {
                    lines.back().push_back({std::string(), color()});
                }
                lines.back().back().text.push_back(c);
            }
        }
    }
    const Rect& box = context.rect();
    const Vec2 align = AlignmentFactors(_alignment);
    const float lineHeight = _fontSize * LINE_HEIGHT * _lineSpacing;
    const float blockHeight = lineHeight * static_cast<float>(lines.size());
    // The middle of the first line.
    float y = box.y + box.height - (box.height - blockHeight) * (1.0f - align.y) - lineHeight * 0.5f;
    const float x = box.x + box.width * align.x;
    const TextAlign horizontal = align.x == 0.0f ? TextAlign::Left : align.x == 1.0f ? TextAlign::Right
                                                                                      : TextAlign::Center;
    for (RichTextLine& line : lines) {
        if (!line.empty()) {
            context.AddTextLine({x, y}, _fontSize, horizontal, std::move(line));
        }
        y -= lineHeight;
    }
}

}  // namespace engine
