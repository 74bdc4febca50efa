/*
 * Turns authored JSON into a lookup from sprite name to picture key and pixel size. Parse is all
 * or nothing: the first bad sprite sets `error` and discards the atlas built so far. The finished
 * atlas is shared as const, so its holders can only read it.
 */
#include "game/feedback/SpriteAtlas.h"

#include <nlohmann/json.hpp>

namespace flankfist {

std::shared_ptr<const SpriteAtlas> SpriteAtlas::Parse(const nlohmann::json& value, std::string& error) {
    if (!value.is_object() || !value.contains("sprites") || !value["sprites"].is_object()) {
        error = "expected an atlas {\"sprites\": {name: {\"picture\": ..., \"size\": [w, h]}}}";
        return nullptr;
    }
    auto atlas = std::make_shared<SpriteAtlas>();
    for (const auto& [name, sprite] : value["sprites"].items()) {
        // Names the faulty entry in the message: a bad size on sprite "7" is reported as
        // "sprites.7.size: ...".
        const std::string where = "sprites." + name;
        if (!sprite.is_object() || !sprite.contains("picture") || !sprite["picture"].is_string()) {
            error = where + ".picture: expected a picture key";
            return nullptr;
        }
        const nlohmann::json* size = sprite.contains("size") ? &sprite["size"] : nullptr;
        // The order matters: array and length are checked before indexing, and the type before
        // get. Zero is allowed, so [0, 12] passes and [-1, 12] fails.
        if (size == nullptr || !size->is_array() || size->size() != 2 || !(*size)[0].is_number() ||
            !(*size)[1].is_number() || (*size)[0].get<double>() < 0 || (*size)[1].get<double>() < 0) {
            error = where + ".size: expected [width, height] in pixels, not negative";
            return nullptr;
        }
        atlas->_sprites.emplace(name, AtlasSprite{sprite["picture"].get<std::string>(),
                                                  {(*size)[0].get<float>(), (*size)[1].get<float>()}});
    }
    return atlas;
}

// An unknown name gives null. The pointer leads into the atlas itself, so the caller must keep the
// atlas alive while using it.
const AtlasSprite* SpriteAtlas::GetSprite(std::string_view name) const {
    const auto found = _sprites.find(name);
    return found == _sprites.end() ? nullptr : &found->second;
}

}  // namespace flankfist
