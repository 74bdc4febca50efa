#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"

namespace flankfist {

// One sprite of an atlas: the picture it shows and its rectangle in pixels.
struct AtlasSprite {
    std::string picture;
    engine::Vec2 sizePx{};
};

// Named sprites, read-only once parsed. Written as
//   {"sprites": {"tovrel_0": {"picture": "Assets.Project.Atlas.tovrel_0.png", "size": [38, 64]}, ...}}
class SpriteAtlas {
public:
    // Null with `error` naming the field when the JSON is not an atlas.
    static std::shared_ptr<const SpriteAtlas> Parse(const nlohmann::json& value, std::string& error);

    // Null when there is no sprite of that name.
    const AtlasSprite* GetSprite(std::string_view name) const;
    std::size_t size() const { return _sprites.size(); }

private:
    std::map<std::string, AtlasSprite, std::less<>> _sprites;
};

}  // namespace flankfist
