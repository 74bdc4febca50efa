#pragma once

#include <filesystem>
#include <string>

// Asset keys name files: "Assets.Project.GameJson.Chapter.json" is Project/GameJson/Chapter.json
// below the asset root. The leading "Assets" segment is dropped, the last segment is the
// extension, the one before it the file name, the rest are folders. Keys can come from data
// files, so every function here refuses a key that could name anything outside the root.
namespace engine::asset_key {

inline constexpr const char* PREFIX = "Assets.";

// The path of `key` relative to the asset root, or false with `error` saying what is wrong with
// the key: no "Assets." prefix, fewer than a name and an extension, an empty segment, or a
// segment holding a slash, backslash, colon or control character.
bool ToRelativePath(const std::string& key, std::filesystem::path& out, std::string& error);

// The inverse, for the bundler: the key of the file at `relative` (relative to the asset root).
// False when no key names that file, e.g. a folder or file name with extra dots, or a file with
// no extension.
bool FromRelativePath(const std::filesystem::path& relative, std::string& out, std::string& error);

}  // namespace engine::asset_key
