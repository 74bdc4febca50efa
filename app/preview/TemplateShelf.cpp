/*
 * Finds actor templates on disk and parses them into prefabs. ActorKeys lists the hero and foe
 * folders and turns file names into asset keys, and KeyOf builds the same kind of key from a short
 * name. Load takes such a key, reads its bytes under the assets root and parses them with the
 * registry that the constructor filled. ActorKeys and Load go back to the disk on each call.
 */
#include "app/preview/TemplateShelf.h"

#include <algorithm>
#include <cstdlib>

#include "engine/assets/DirectorySource.h"
#include "engine/runtime/EngineComponents.h"

namespace flankfist::preview {
namespace {

constexpr const char* HERO_FOLDER = "Project/Prefabs/Actor/Hero";
constexpr const char* FOE_FOLDER = "Project/Prefabs/Actor/Enemy";
// Each prefix spells its folder's path with dots, after "Assets."; a folder and its prefix must
// change together.
constexpr const char* HERO_PREFIX = "Assets.Project.Prefabs.Actor.Hero.";
constexpr const char* FOE_PREFIX = "Assets.Project.Prefabs.Actor.Enemy.";

// Names of the .prefab files in a folder, without the extension, numbers compared as numbers.
std::vector<std::string> PrefabNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code code;
    // With an error code passed in, a folder that cannot be opened gives an empty list instead of
    // an exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, code)) {
        if (entry.path().extension() == ".prefab") {
            names.push_back(entry.path().stem().string());
        }
    }
    // The trailing number of a name ("Enemy_10" -> 10), -1 without one; long runs of digits
    // saturate rather than fail.
    const auto number = [](const std::string& name) {
        const std::size_t digits = name.find_last_not_of("0123456789");
        const std::string tail = digits == std::string::npos ? name : name.substr(digits + 1);
        return tail.empty() ? -1L : std::strtol(tail.c_str(), nullptr, 10);
    };
    // Directory order is unspecified, hence the sort. Names without a number come first, and equal
    // numbers fall back to the text, so "Enemy_02" precedes "Enemy_2".
    std::sort(names.begin(), names.end(), [&](const std::string& a, const std::string& b) {
        const long na = number(a), nb = number(b);
        return na != nb ? na < nb : a < b;
    });
    return names;
}

}  // namespace

TemplateShelf::TemplateShelf(std::filesystem::path assetsRoot) : _root(std::move(assetsRoot)) {
    engine::RegisterEngineComponents(_registry);
}

std::vector<std::string> TemplateShelf::ActorKeys() const {
    std::vector<std::string> keys;
    // The bare-fisted hero first: it is the one the game plays.
    std::vector<std::string> heroes = PrefabNames(_root / HERO_FOLDER);
    // The stable form keeps the remaining heroes in their sorted order.
    std::stable_partition(heroes.begin(), heroes.end(), [](const std::string& n) { return n == "Player"; });
    for (const std::string& name : heroes) {
        keys.push_back(HERO_PREFIX + name + ".prefab");
    }
    for (const std::string& name : PrefabNames(_root / FOE_FOLDER)) {
        keys.push_back(FOE_PREFIX + name + ".prefab");
    }
    return keys;
}

std::string TemplateShelf::KeyOf(const std::string& nameOrKey) const {
    if (nameOrKey.rfind("Assets.", 0) == 0) {
        return nameOrKey;
    }
    // Any short name that does not start with "Enemy_" is taken for a hero. Whether the template
    // exists is not checked here; a wrong name shows up when Load reads it.
    const std::string prefix = nameOrKey.rfind("Enemy_", 0) == 0 ? FOE_PREFIX : HERO_PREFIX;
    return prefix + nameOrKey + ".prefab";
}

std::unique_ptr<const engine::Prefab> TemplateShelf::Load(const std::string& key, std::string& error) const {
    engine::DirectorySource source(_root);
    std::string bytes;
    if (!source.Open(error) || !source.Read(key, bytes, error)) {
        return nullptr;
    }
    std::vector<std::string> errors;
    auto prefab = engine::Prefab::Parse(bytes, key, _registry, errors, {.skipUnknownComponentTypes = true});
    // Messages are copied whether or not a prefab came back, so callers must judge success by the
    // pointer and not by the text.
    for (const std::string& line : errors) {
        error += (error.empty() ? "" : "\n") + line;
    }
    return prefab;
}

}  // namespace flankfist::preview
