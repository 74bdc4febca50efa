/*
 * Turns picture keys into textures, loading each on first request and keeping the result, failures
 * included. Get and GetGrey differ only in their map and in the flag passed to Load, which fetches
 * the bytes, decodes them to RGBA32, greys them if asked and uploads them. The grey copy is
 * decoded from the source again, not derived from the cached texture.
 */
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
        // Stepped by pitch, not by width times 4, as rows may be padded.
        auto* row = static_cast<Uint8*>(surface.pixels) + y * surface.pitch;
        for (int x = 0; x < surface.w; ++x) {
            Uint8* p = row + x * 4;  // RGBA32: bytes r, g, b, a
            // The weights add up to 1000, so greys and white keep their value, and the 500 rounds
            // to nearest. Pure red gives (76245 + 500) / 1000 = 76.
            const auto luma = static_cast<Uint8>((299 * p[0] + 587 * p[1] + 114 * p[2] + 500) / 1000);
            p[0] = p[1] = p[2] = luma;
        }
    }
}

bool EveryPixelOpaque(const SDL_Surface& surface) {
    for (int y = 0; y < surface.h; ++y) {
        const auto* row = static_cast<const Uint8*>(surface.pixels) + y * surface.pitch;
        for (int x = 0; x < surface.w; ++x) {
            if (row[x * 4 + 3] != 255) return false;  // RGBA32: alpha is the fourth byte
        }
    }
    return true;
}

void Warn(const std::string& key, const std::string& why) {
    log::PlatformError("picture \"" + key + "\" drawn as a flat colour: " + why);
}

}  // namespace

// The renderer must still exist here: destroying it first would free these textures, and they
// would be destroyed twice.
PictureCache::~PictureCache() {
    for (auto* map : {&_pictures, &_greyPictures}) {
        for (auto& [key, picture] : *map) {
            if (picture.texture) {
                SDL_DestroyTexture(picture.texture);
            }
        }
    }
}

const CachedPicture& PictureCache::Get(const std::string& key) {
    if (const auto it = _pictures.find(key); it != _pictures.end()) {
        return it->second;
    }
    // An empty picture from a failed Load is stored as well, which keeps it from being loaded and
    // logged again. References into a std::map survive later insertions, so earlier answers stay
    // valid.
    return _pictures.emplace(key, Load(key, false)).first->second;
}

const CachedPicture& PictureCache::GetGrey(const std::string& key) {
    if (const auto it = _greyPictures.find(key); it != _greyPictures.end()) {
        return it->second;
    }
    return _greyPictures.emplace(key, Load(key, true)).first->second;
}

CachedPicture PictureCache::Load(const std::string& key, bool grey) {
    if (!_source) {
        log::PlatformWarning("picture \"" + key + "\" drawn as a flat colour: no picture source is set");
        return {};
    }
    std::vector<unsigned char> bytes;
    std::string error;
    if (!_source(key, bytes, error)) {
        Warn(key, error);
        return {};
    }
    // The stream below takes its size as an int, so a larger count would not survive the cast.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(SDL_MAX_SINT32)) {
        Warn(key, "it is empty or too large");
        return {};
    }
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 has SDL_image close the stream, whether or not decoding works.
    SDL_Surface* decoded = stream ? IMG_Load_RW(stream, 1) : nullptr;
    SDL_Surface* rgba = decoded ? SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    SDL_FreeSurface(decoded);
    if (!rgba) {
        Warn(key, std::string("cannot decode it: ") + IMG_GetError());
        return {};
    }
    if (grey) Desaturate(*rgba);
    // Opacity is read from the pixels now, since the surface is freed next.
    CachedPicture picture{SDL_CreateTextureFromSurface(_renderer, rgba), rgba->w, rgba->h, EveryPixelOpaque(*rgba)};
    SDL_FreeSurface(rgba);
    if (!picture.texture) {
        Warn(key, std::string("cannot make a texture of it: ") + SDL_GetError());
        return {};
    }
    SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
    return picture;
}

}  // namespace engine
