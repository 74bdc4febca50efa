/*
 * Turns text with colour tags into lines of coloured spans, or into plain text. Walk scans the
 * markup once, keeps a stack of open colours and hands each visible piece to a callback; Builder
 * splits those pieces at newlines into spans, reusing the storage of the caller's lines.
 * StripRichText uses the same walk, so it removes exactly the tags that parsing consumes.
 */
#include "engine/ui/RichText.h"

#include <array>
#include <utility>

namespace engine {
namespace {

constexpr std::string_view OPEN = "<color=";
constexpr std::string_view CLOSE = "</color>";

Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; }

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool ParseHex(std::string_view hex, Color& out) {
    if (hex.size() != 6 && hex.size() != 8) {
        return false;
    }
    // Six digits leave alpha at 1; eight set it from the last pair, so "80" gives 8 * 16 + 0 =
    // 128, about 0.5.
    std::array<float, 4> channels{0.0f, 0.0f, 0.0f, 1.0f};
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int hi = HexDigit(hex[i]);
        const int lo = HexDigit(hex[i + 1]);
        if (hi < 0 || lo < 0) {
            return false;
        }
        channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

// Fills `lines` in place: the lines and spans already there are written over, keeping their
// storage, so a text parsed again into the same lines (a fading label) allocates nothing.
class Builder {
public:
    // Opening a line at once keeps `_used - 1` valid and makes empty text yield one empty line.
    explicit Builder(std::vector<RichTextLine>& lines) : _lines(lines) { NewLine(); }
    // Drops spans and lines left from earlier contents, so `lines` is correct only after the
    // Builder is destroyed.
    ~Builder() {
        _lines[_used - 1].resize(_spans);
        _lines.resize(_used);
    }
    Builder(const Builder&) = delete;
    Builder& operator=(const Builder&) = delete;

    void Add(std::string_view text, Color colour) {
        for (char c : text) {
            if (c == '\n') {
                NewLine();
                continue;
            }
            RichTextLine& line = _lines[_used - 1];
            // Neighbouring pieces of equal colour join into one span. `_spans` is tested first
            // because `line` may still hold old spans that do not count.
            if (_spans == 0 || !(line[_spans - 1].color == colour)) {
                if (_spans == line.size()) line.emplace_back();
                line[_spans].text.clear();
                line[_spans].color = colour;
                ++_spans;
            }
            line[_spans - 1].text.push_back(c);
        }
    }

private:
    void NewLine() {
        // Trims the finished line here, since the destructor trims only the last one.
        if (_used > 0) _lines[_used - 1].resize(_spans);
        if (_used == _lines.size()) _lines.emplace_back();
        ++_used;
        _spans = 0;
    }

    std::vector<RichTextLine>& _lines;
    std::size_t _used = 0;   // lines written
    std::size_t _spans = 0;  // spans written on the last of them
};

// Walks the markup, calling `emit(text, colour)` for each piece of visible text.
template <class Emit>
void Walk(std::string_view text, Color base, Emit emit) {
    // The colours of the tags open; kept from one walk to the next (texts are parsed on the main
    // thread, but a walk on another has its own).
    thread_local std::vector<Color> open;
    // The stack outlives the call, and an earlier text may have left tags unclosed. As it is
    // shared within a thread, `emit` must not start another walk.
    open.clear();
    std::size_t i = 0;
    std::size_t plainFrom = 0;
    auto current = [&] { return open.empty() ? base : open.back(); };
    // Emits pending text in the colour now on top, so it has to run before a push or pop.
    auto flush = [&](std::size_t upTo) {
        if (upTo > plainFrom) {
            emit(text.substr(plainFrom, upTo - plainFrom), current());
        }
    };
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        const std::string_view rest = text.substr(i);
        if (rest.starts_with(CLOSE)) {
            flush(i);
            // A closing tag with nothing open is still swallowed, without effect.
            if (!open.empty()) {
                open.pop_back();
            }
            i += CLOSE.size();
            plainFrom = i;
            continue;
        }
        if (rest.starts_with(OPEN)) {
            const std::size_t end = rest.find('>');
            Color colour;
            // A tag with no '>' or an unknown colour falls through and stays visible as text.
            if (end != std::string_view::npos &&
                ParseTagColor(rest.substr(OPEN.size(), end - OPEN.size()), colour)) {
                flush(i);
                // The base alpha fades tagged text along with the rest: base 0.5 and tag 1 give
                // 0.5. Nested tags take it once each, not the outer tag's alpha.
                colour.a *= base.a;
                open.push_back(colour);
                i += end + 1;
                plainFrom = i;
                continue;
            }
        }
        ++i;  // not a tag of ours: shown as written
    }
    // Emits what follows the last tag; an unclosed tag colours the text to its end.
    flush(text.size());
}

}  // namespace

bool ParseTagColor(std::string_view value, Color& out) {
    // Quotes are optional but must pair up; the size test stops a lone quote from counting as
    // both.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
        value = value.substr(1, value.size() - 2);
    }
    if (!value.empty() && value.front() == '#') {
        return ParseHex(value.substr(1), out);
    }
    static const std::array<std::pair<std::string_view, Color>, 24> NAMES{{
        {"aqua", Rgb(0, 255, 255)},     {"black", Rgb(0, 0, 0)},         {"blue", Rgb(0, 0, 255)},
        {"brown", Rgb(165, 42, 42)},    {"cyan", Rgb(0, 255, 255)},      {"darkblue", Rgb(0, 0, 160)},
        {"fuchsia", Rgb(255, 0, 255)},  {"green", Rgb(0, 128, 0)},       {"grey", Rgb(128, 128, 128)},
        {"gray", Rgb(128, 128, 128)},   {"lightblue", Rgb(173, 216, 230)}, {"lime", Rgb(0, 255, 0)},
        {"magenta", Rgb(255, 0, 255)},  {"maroon", Rgb(128, 0, 0)},      {"navy", Rgb(0, 0, 128)},
        {"olive", Rgb(128, 128, 0)},    {"orange", Rgb(255, 165, 0)},    {"purple", Rgb(128, 0, 128)},
        {"red", Rgb(255, 0, 0)},        {"silver", Rgb(192, 192, 192)},  {"teal", Rgb(0, 128, 128)},
        {"white", Rgb(255, 255, 255)},  {"yellow", Rgb(255, 255, 0)},    {"pink", Rgb(255, 192, 203)},
    }};
    // The comparison is exact, so "Red" is not found, and `out` is left as it was.
    for (const auto& [name, colour] : NAMES) {
        if (name == value) {
            out = colour;
            return true;
        }
    }
    return false;
}

std::vector<RichTextLine> ParseRichText(std::string_view text, Color base) {
    std::vector<RichTextLine> lines;
    ParseRichText(text, base, lines);
    return lines;
}

// `text` must not view strings held in `lines`, as those are overwritten during the walk.
void ParseRichText(std::string_view text, Color base, std::vector<RichTextLine>& lines) {
    Builder builder(lines);
    Walk(text, base, [&](std::string_view piece, Color colour) { builder.Add(piece, colour); });
}

void SplitLines(std::string_view text, Color colour, std::vector<RichTextLine>& lines) {
    // The temporary Builder is destroyed at the end of this statement, which trims `lines` before
    // returning.
    Builder(lines).Add(text, colour);
}

std::string StripRichText(std::string_view text) {
    std::string plain;
    // The colour is irrelevant here; newlines pass through unchanged.
    Walk(text, Color{}, [&](std::string_view piece, Color) { plain += piece; });
    return plain;
}

}  // namespace engine
