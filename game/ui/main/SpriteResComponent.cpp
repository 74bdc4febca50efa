/*
 * Looks up picture keys by short name, through an index that Init builds from `sprites`, or by
 * position, straight from the list.
 */
#include "game/ui/main/SpriteResComponent.h"

#include "game/base/MrgLog.h"

namespace flankfist {

void SpriteResComponent::Init() {
    // An empty list leaves the index absent, so a later call can still build it; once built, it
    // does not follow changes to `sprites`.
    if (_dic.has_value() || sprites.empty()) {
        return;
    }
    _dic.emplace();
    for (const std::string& key : sprites) {
        if (!key.empty()) {
            // emplace keeps the first key when two share a name.
            _dic->emplace(SpriteName(key), key);
        }
    }
}

std::string SpriteResComponent::GetSprite(const std::string& name) const {
    if (_dic.has_value()) {
        if (auto found = _dic->find(name); found != _dic->end()) {
            return found->second;
        }
    }
    MrgLog::LogError("Sprite key is null:", name);
    return {};
}

std::string SpriteResComponent::SpriteAt(int index) const {
    if (index < 0 || index >= static_cast<int>(sprites.size())) {
        return {};
    }
    return sprites[static_cast<std::size_t>(index)];
}

std::string SpriteResComponent::SpriteName(const std::string& key) {
    std::string name = key;
    if (const auto dot = name.rfind('.'); dot != std::string::npos) {
        name.erase(dot);
    }
    // The extension is already gone, so the last dot left is the one before the file name; a key
    // without dots comes back whole.
    if (const auto dot = name.rfind('.'); dot != std::string::npos) {
        name.erase(0, dot + 1);
    }
    return name;
}

}  // namespace flankfist
