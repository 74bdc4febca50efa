#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

// One line of a rich text: its coloured stretches, in order (none for an empty line).
using RichTextLine = std::vector<TextSpan>;

// Splits a text into lines (at '\n') and colour runs. "<color=NAME>" or "<color=#RRGGBB>" /
// "<color=#RRGGBBAA>" starts a run in that colour, "</color>" ends the innermost one, so tags
// nest. Text outside any tag is in `base`. A tag's alpha is multiplied by base's, so fading the
// text fades its tagged runs too. Sensible readings of faulty markup:
//   - a tag left open colours the rest of the text;
//   - a "</color>" with nothing open is dropped;
//   - a tag with an unknown colour name or a malformed value is not a tag: it shows as written.
// Adjacent runs of one colour are merged; empty runs are left out.
std::vector<RichTextLine> ParseRichText(std::string_view text, Color base);
// The same into `lines`, reusing the storage of the lines and spans it holds.
void ParseRichText(std::string_view text, Color base, std::vector<RichTextLine>& lines);
// A text without markup into `lines` (split at '\n', one span a line in `colour`), reusing their
// storage.
void SplitLines(std::string_view text, Color colour, std::vector<RichTextLine>& lines);
// The text without its colour tags (what ParseRichText would show), lines kept.
std::string StripRichText(std::string_view text);
// A colour name of the rich-text tags ("yellow", "red", ...) or "#RRGGBB" / "#RRGGBBAA".
bool ParseTagColor(std::string_view value, Color& out);

}  // namespace engine
