#include "engine/backend/sdl/PictureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <vector>

#include "engine/core/Log.h"

namespace engine {

PictureCache::PictureCache(SDL_Renderer* renderer, PictureSource source)
    : _renderer(renderer), _source(std::move(source)) {}

PictureCache::~PictureCache() {
    for (auto& [key, texture] : _textures) {
        if (texture) {
            SDL_DestroyTexture(texture);
        }
    }
}

SDL_Texture* PictureCache::Get(const std::string& key) {
    if (const auto it = _textures.find(key); it != _textures.end()) {
        return it->second;
    }
    SDL_Texture* texture = Load(key);
    _textures.emplace(key, texture);
    return texture;
}

SDL_Texture* PictureCache::Load(const std::string& key) {
    if (!_source) {
        log::Warning("picture \"" + key + "\" drawn as a flat colour: no picture source is set");
        return nullptr;
    }
    std::vector<unsigned char> bytes;
    std::string error;
    if (!_source(key, bytes, error)) {
        log::Error("picture \"" + key + "\" drawn as a flat colour: " + error);
        return nullptr;
    }
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(SDL_MAX_SINT32)) {
        log::Error("picture \"" + key + "\" drawn as a flat colour: it is empty or too large");
        return nullptr;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Texture* texture = stream ? IMG_LoadTexture_RW(_renderer, stream, 1) : nullptr;
    if (!texture) {
        log::Error("picture \"" + key + "\" drawn as a flat colour: cannot decode it: " + IMG_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

}  // namespace engine
