/*
 * Converts a preferences map to a line-based text and back, without touching the disk. The text is
 * a header with a format version, one tab-separated line of type, key and value per entry, and an
 * end line with the entry count. Escaping keeps raw tabs and newlines out of keys and strings,
 * which is why the parser can split on them first and unescape afterwards. Parsing is all or
 * nothing: the first fault sets the error and no partial map is returned.
 */
#include "engine/prefs/PrefsFile.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <vector>

namespace engine::prefs {
namespace {

constexpr char HEX_DIGITS[] = "0123456789abcdef";

// Bytes from 0x80 up are not escaped, so UTF-8 text stays readable in the file. The cast keeps
// them from comparing as negative where char is signed.
bool NeedsEscape(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return c == '\\' || byte < 0x20 || byte == 0x7f;
}

void AppendEscaped(std::string& out, std::string_view raw) {
    while (!raw.empty()) {
        // Plain runs are copied whole: a long text value costs one copy, not one append per byte.
        std::size_t plain = 0;
        while (plain < raw.size() && !NeedsEscape(raw[plain])) ++plain;
        out.append(raw.substr(0, plain));
        raw.remove_prefix(plain);
        if (raw.empty()) return;
        const char c = raw.front();
        raw.remove_prefix(1);
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            // Other control bytes become two hex digits, high half first: 0x1b gives 1 and 11,
            // written as "\x1b".
            default: {
                const auto byte = static_cast<unsigned char>(c);
                out += "\\x";
                out += HEX_DIGITS[byte >> 4];
                out += HEX_DIGITS[byte & 0x0f];
            }
        }
    }
}

// Takes capitals too, although the writer emits only lowercase. The -1 marks a character that is
// no hex digit.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reverses AppendEscaped and refuses an escape it does not know. On failure `out` holds the part
// decoded so far, so callers must not use it.
bool Unescape(std::string_view escaped, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < escaped.size(); ++i) {
        const char c = escaped[i];
        if (c != '\\') {
            out += c;
            continue;
        }
        // A backslash as the last character has nothing to escape.
        if (++i >= escaped.size()) return false;
        switch (escaped[i]) {
            case '\\': out += '\\'; break;
            case 't': out += '\t'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 'x': {
                // Here i stands on the x and both digits must lie inside the text. For "\x4" the
                // size is 3 and i is 1, so i + 2 is 3 and the escape is refused.
                if (i + 2 >= escaped.size()) return false;
                const int high = HexValue(escaped[i + 1]);
                const int low = HexValue(escaped[i + 2]);
                if (high < 0 || low < 0) return false;
                out += static_cast<char>((high << 4) | low);
                i += 2;
                break;
            }
            default: return false;
        }
    }
    return true;
}

// Returns one field more than there are tabs, so the result is never empty and its first field can
// be read unchecked. An empty string value survives as an empty last field: "s", tab, "name", tab
// gives three fields. The views point into the caller's text.
std::vector<std::string_view> SplitTabs(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = line.find('\t', start);
        if (tab == std::string_view::npos) {
            fields.push_back(line.substr(start));
            return fields;
        }
        fields.push_back(line.substr(start, tab - start));
        start = tab + 1;
    }
}

// Accepts the text only if the number uses it up: "12x" stops at the x and fails. Overflow fails
// through ec, and from_chars takes no leading space or plus sign.
template <typename Int>
bool ParseWhole(std::string_view text, Int& value, int base = 10) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value, base);
    return ec == std::errc() && ptr == end;
}

std::string LineError(std::size_t lineNumber, std::string_view what) {
    return "line " + std::to_string(lineNumber) + ": " + std::string(what);
}

}  // namespace

std::string SerializePrefs(const PrefsMap& values) {
    std::string out;
    out += FILE_MAGIC;
    out += '\t';
    out += std::to_string(FILE_VERSION);
    out += '\n';
    for (const auto& [key, value] : values) {
        if (const int* i = std::get_if<int>(&value)) {
            out += "i\t";
            AppendEscaped(out, key);
            out += '\t';
            out += std::to_string(*i);
        } else if (const float* f = std::get_if<float>(&value)) {
            out += "f\t";
            AppendEscaped(out, key);
            out += '\t';
            // The bits are written instead of a decimal number, so each float comes back exactly,
            // negative zero included. Going from the top four bits down, 1.0f becomes "3f800000".
            const auto bits = std::bit_cast<std::uint32_t>(*f);
            for (int shift = 28; shift >= 0; shift -= 4) out += HEX_DIGITS[(bits >> shift) & 0x0f];
        } else {
            out += "s\t";
            AppendEscaped(out, key);
            out += '\t';
            AppendEscaped(out, std::get<std::string>(value));
        }
        out += '\n';
    }
    // The count lets the parser notice missing lines even when the cut falls exactly between two
    // of them. An empty map still gets its end line, with 0.
    out += "end\t";
    out += std::to_string(values.size());
    out += '\n';
    return out;
}

std::optional<PrefsMap> ParsePrefs(std::string_view text, std::string& error) {
    if (text.empty()) {
        error = "the file is empty";
        return std::nullopt;
    }
    // The splitting loop relies on this: with a newline at the very end, each find succeeds and at
    // least one line results.
    if (text.back() != '\n') {
        error = "the file does not end with a complete line (cut short?)";
        return std::nullopt;
    }
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t newline = text.find('\n', start);
        lines.push_back(text.substr(start, newline - start));
        start = newline + 1;
    }

    const auto header = SplitTabs(lines.front());
    if (header.size() != 2 || header[0] != FILE_MAGIC) {
        error = LineError(1, "not a preferences file (expected the header \"" + std::string(FILE_MAGIC) + "\")");
        return std::nullopt;
    }
    int version = 0;
    if (!ParseWhole(header[1], version) || version < 1) {
        error = LineError(1, "bad format version \"" + std::string(header[1]) + "\"");
        return std::nullopt;
    }
    // A newer format is refused rather than guessed at, as its lines may mean something else.
    // Versions from 1 up to the current one are all read by the same rules below.
    if (version > FILE_VERSION) {
        error = LineError(1, "written by a newer game (format version " + std::to_string(version) + ", this build reads " +
                                 std::to_string(FILE_VERSION) + ")");
        return std::nullopt;
    }

    PrefsMap values;
    std::string key;
    for (std::size_t index = 1; index < lines.size(); ++index) {
        const std::size_t lineNumber = index + 1;
        const auto fields = SplitTabs(lines[index]);
        // Must come before the check for three fields, because the end line has two. A key named
        // "end" cannot be mistaken for it, since a key is in the second field.
        if (fields[0] == "end") {
            std::size_t count = 0;
            if (fields.size() != 2 || !ParseWhole(fields[1], count)) {
                error = LineError(lineNumber, "bad end marker");
                return std::nullopt;
            }
            // Duplicate keys are refused below, so the map's size equals the number of entry lines
            // read so far.
            if (count != values.size()) {
                error = LineError(lineNumber, "end marker counts " + std::to_string(count) + " entries, the file holds " +
                                                  std::to_string(values.size()));
                return std::nullopt;
            }
            if (index + 1 != lines.size()) {
                error = LineError(lineNumber + 1, "text after the end marker");
                return std::nullopt;
            }
            return values;
        }
        // The one-character type is what allows the switch below to look at a single char.
        if (fields.size() != 3 || fields[0].size() != 1) {
            error = LineError(lineNumber, "expected <type> <key> <value> separated by tabs");
            return std::nullopt;
        }
        if (!Unescape(fields[1], key)) {
            error = LineError(lineNumber, "bad escape in the key");
            return std::nullopt;
        }
        // The game names its keys in plain text; a NUL would cut the key short in any C string.
        if (key.find('\0') != std::string::npos) {
            error = LineError(lineNumber, "the key holds a NUL byte");
            return std::nullopt;
        }
        PrefsValue value;
        switch (fields[0][0]) {
            case 'i': {
                int i = 0;
                if (!ParseWhole(fields[2], i)) {
                    error = LineError(lineNumber, "key \"" + key + "\": bad int \"" + std::string(fields[2]) + "\"");
                    return std::nullopt;
                }
                value = i;
                break;
            }
            case 'f': {
                std::uint32_t bits = 0;
                // Exactly eight digits always fit 32 bits, so a shortened value such as "3f8" is
                // refused instead of being read as another float.
                if (fields[2].size() != 8 || !ParseWhole(fields[2], bits, 16)) {
                    error = LineError(lineNumber, "key \"" + key + "\": bad float bits \"" + std::string(fields[2]) + "\"");
                    return std::nullopt;
                }
                value = std::bit_cast<float>(bits);
                break;
            }
            case 's': {
                std::string s;
                if (!Unescape(fields[2], s)) {
                    error = LineError(lineNumber, "key \"" + key + "\": bad escape in the string");
                    return std::nullopt;
                }
                value = std::move(s);
                break;
            }
            default:
                error = LineError(lineNumber, "unknown value type \"" + std::string(fields[0]) + "\"");
                return std::nullopt;
        }
        // The key is copied because its buffer is reused for the next line and named in the error;
        // emplace leaves the first entry in place when the key exists.
        if (!values.emplace(key, std::move(value)).second) {
            error = LineError(lineNumber, "key \"" + key + "\" appears twice");
            return std::nullopt;
        }
    }
    // Reached when the lines after the header, if any, were valid entries but none was the end
    // line, as when the file was cut between two lines.
    error = "no end marker (the file is incomplete)";
    return std::nullopt;
}

}  // namespace engine::prefs
