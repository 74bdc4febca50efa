/*
 * Converts between dotted asset keys and relative file paths. Both directions rest on the same
 * parser: a key is split at its dots, every segment is checked, and only then is a path built. The
 * reverse direction joins the path's parts with dots and parses the result again, accepting it
 * only if the same path comes back.
 */
#include "engine/assets/AssetKey.h"

#include <string_view>
#include <vector>

namespace engine::asset_key {
namespace {

bool IsForbidden(char c) {
    // Where char is signed, bytes from 0x80 up are negative and would pass for control characters
    // without this cast.
    const auto byte = static_cast<unsigned char>(c);
    return c == '/' || c == '\\' || c == ':' || byte < 0x20 || byte == 0x7F;
}

// Keeps empty pieces, so "a..b" gives "a", "" and "b", and the result has at least one element
// even for empty text.
std::vector<std::string_view> Split(std::string_view text) {
    std::vector<std::string_view> segments;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = text.find('.', start);
        if (dot == std::string_view::npos) {
            segments.push_back(text.substr(start));
            return segments;
        }
        segments.push_back(text.substr(start, dot - start));
        start = dot + 1;
    }
}

}  // namespace

bool ToRelativePath(const std::string& key, std::filesystem::path& out, std::string& error) {
    const std::string_view prefix = PREFIX;
    if (!std::string_view(key).starts_with(prefix)) {
        error = "asset key \"" + key + "\" does not start with \"Assets.\"";
        return false;
    }
    const std::vector<std::string_view> segments = Split(std::string_view(key).substr(prefix.size()));
    if (segments.size() < 2) {
        error = "asset key \"" + key + "\" has no file name and extension";
        return false;
    }
    for (std::string_view segment : segments) {
        // Since segments hold no dots, a ".." in a key shows up as empty segments and is refused
        // here.
        if (segment.empty()) {
            error = "asset key \"" + key + "\" has an empty segment";
            return false;
        }
        for (char c : segment) {
            if (IsForbidden(c)) {
                error = "asset key \"" + key +
                        "\" has a slash, backslash, colon or control character in a segment";
                return false;
            }
        }
    }
    std::filesystem::path path;
    // All but the last two segments are folders: Project, GameJson, Chapter, json makes two
    // folders, then Chapter.json.
    for (std::size_t i = 0; i + 2 < segments.size(); ++i) {
        path /= std::string(segments[i]);
    }
    path /= std::string(segments[segments.size() - 2]) + "." + std::string(segments.back());
    out = std::move(path);
    return true;
}

bool FromRelativePath(const std::filesystem::path& relative, std::string& out, std::string& error) {
    std::string key = "Assets";
    for (const auto& part : relative) {
        key += '.';
        key += part.string();
    }
    // Only a key that maps back to the very same file names it; everything else (dots inside
    // names, no extension, "..", absolute paths) fails this round trip.
    std::filesystem::path back;
    std::string ignored;
    // For example a/b.c.json becomes "Assets.a.b.c.json", which parses to a/b/c.json and so does
    // not match.
    if (!ToRelativePath(key, back, ignored) || back != relative) {
        error = relative.generic_string() +
                ": no asset key can name this file (folder and file names need no dots besides"
                " the one before the extension, and no slashes, colons or control characters)";
        return false;
    }
    out = std::move(key);
    return true;
}

}  // namespace engine::asset_key
