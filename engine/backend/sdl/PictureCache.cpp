#include "engine/backend/sdl/PictureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <vector>

#include "engine/core/Log.h"

namespace engine {

PictureCache::PictureCache(SDL_Renderer* renderer, PictureSource source)
    : _renderer(renderer), _source(std::move(source)) {}

namespace {

// Replaces every pixel's colour by its brightness, keeping its alpha.
void Desaturate(SDL_Surface& surface) {
    for (int y = 0; y < surface.h; ++y) {
        auto* row = static_cast<Uint8*>(surface.pixels) + y * surface.pitch;
        for (int x = 0; x < surface.w; ++x) {
            Uint8* p = row + x * 4;  // RGBA32: bytes r, g, b, a
            const auto luma = static_cast<Uint8>((299 * p[0] + 587 * p[1] + 114 * p[2] + 500) / 1000);
            p[0] = p[1] = p[2] = luma;
        }
    }
}

SDL_Texture* GreyTexture(SDL_Renderer* renderer, SDL_RWops* stream) {
    SDL_Surface* decoded = IMG_Load_RW(stream, 1);
    if (!decoded) {
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    if (!rgba) {
        return nullptr;
    }
    Desaturate(*rgba);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, rgba);
    SDL_FreeSurface(rgba);
    return texture;
}

}  // namespace

PictureCache::~PictureCache() {
    for (auto* map : {&_textures, &_greyTextures}) {
        for (auto& [key, texture] : *map) {
            if (texture) {
                SDL_DestroyTexture(texture);
            }
        }
    }
}

SDL_Texture* PictureCache::Get(const std::string& key) {
    if (const auto it = _textures.find(key); it != _textures.end()) {
        return it->second;
    }
    SDL_Texture* texture = Load(key, false);
    _textures.emplace(key, texture);
    return texture;
}

SDL_Texture* PictureCache::GetGrey(const std::string& key) {
    if (const auto it = _greyTextures.find(key); it != _greyTextures.end()) {
        return it->second;
    }
    SDL_Texture* texture = Load(key, true);
    _greyTextures.emplace(key, texture);
    return texture;
}

SDL_Texture* PictureCache::Load(const std::string& key, bool grey) {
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
    SDL_Texture* texture = !stream ? nullptr
                           : grey  ? GreyTexture(_renderer, stream)
                                   : IMG_LoadTexture_RW(_renderer, stream, 1);
    if (!texture) {
        log::Error("picture \"" + key + "\" drawn as a flat colour: cannot decode it: " + IMG_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

}  // namespace engine
