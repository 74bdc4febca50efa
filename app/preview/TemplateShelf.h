#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Prefab.h"

namespace flankfist::preview {

// The shipped actor templates, read straight from the assets folder. The game's own component
// types (Player, EnemyCommon) are not registered here: the preview only draws, so their entries
// are skipped and everything the engine draws is kept.
class TemplateShelf {
public:
    explicit TemplateShelf(std::filesystem::path assetsRoot);

    // Asset keys of the hero templates, then the foe templates in number order (Enemy_2 before
    // Enemy_10).
    std::vector<std::string> ActorKeys() const;

    // The parsed template, or null with the reasons in `error`.
    std::unique_ptr<const engine::Prefab> Load(const std::string& key, std::string& error) const;

    // "Enemy_3" or "Player" as well as a full asset key.
    std::string KeyOf(const std::string& nameOrKey) const;

private:
    std::filesystem::path _root;
    engine::ComponentRegistry _registry;
};

}  // namespace flankfist::preview
