/*
 * Hands out, for a picture and a way of copying it, the texture to copy with, making duplicates on
 * demand. For looks the way up in the picture's table and fills an empty slot from Twin, which
 * renders the picture into a new target texture. Forget undoes that for one picture and the
 * destructor for what is left, and the pixel count moves with the list of twins.
 */
#include "engine/backend/sdl/CopyTextures.h"

#include <SDL.h>

#include <algorithm>

#include "engine/backend/sdl/DrawingInto.h"

namespace engine {

// Three independent bits, so the answer stays below BLITTERS: a blended copy tinted red at alpha
// 128 gives 1 + 2 + 4 = 7, a plain unblended one 0.
int BlitterOf(SDL_BlendMode blend, const SDL_Color& colour) {
    return (blend == SDL_BLENDMODE_NONE ? 0 : 1) | (Tinted(colour) ? 2 : 0) | (colour.a != 255 ? 4 : 0);
}

CopyTextures::CopyTextures(SDL_Renderer* renderer, long long twinPixels) : _renderer(renderer), _budget(twinPixels) {}

CopyTextures::~CopyTextures() {
    for (SDL_Texture* twin : _twins) SDL_DestroyTexture(twin);
}

SDL_Texture* CopyTextures::For(SDL_Texture* picture, CopyKind kind, int blitter) {
    Uses& uses = _uses.try_emplace(picture, Uses{}).first->second;
    // Kinds are laid out in runs of eight: Scaled (1) with blitter 3 is slot 11. A reference, so
    // the assignment below fills the table itself.
    SDL_Texture*& mine = uses[static_cast<std::size_t>(kind) * BLITTERS + static_cast<std::size_t>(blitter)];
    if (mine == nullptr) {
        const bool firstWay = std::all_of(uses.begin(), uses.end(), [](SDL_Texture* t) { return t == nullptr; });
        SDL_Texture* twin = firstWay ? nullptr : Twin(picture);
        // When no twin can be had, the picture is stored in the slot too, so this way is not tried
        // again until Forget.
        mine = twin != nullptr ? twin : picture;
    }
    return mine;
}

void CopyTextures::Forget(SDL_Texture* picture) {
    const auto it = _uses.find(picture);
    if (it == _uses.end()) return;
    // Each way has a twin of its own, or the picture.
    for (SDL_Texture* twin : it->second) {
        // Slots holding the picture itself were never counted in _twinPixels, and the caller still
        // owns it.
        if (twin == nullptr || twin == picture) continue;
        int width = 0;
        int height = 0;
        SDL_QueryTexture(twin, nullptr, nullptr, &width, &height);
        _twinPixels -= static_cast<long long>(width) * height;
        _twins.erase(std::find(_twins.begin(), _twins.end(), twin));
        SDL_DestroyTexture(twin);
    }
    _uses.erase(it);
}

SDL_Texture* CopyTextures::Twin(SDL_Texture* picture) {
    Uint32 format = 0;
    int width = 0;
    int height = 0;
    if (SDL_QueryTexture(picture, &format, nullptr, &width, &height) != 0) return nullptr;
    const long long pixels = static_cast<long long>(width) * height;
    if (_twinPixels + pixels > _budget) return nullptr;
    SDL_Texture* twin = SDL_CreateTexture(_renderer, format, SDL_TEXTUREACCESS_TARGET, width, height);
    if (twin == nullptr) return nullptr;

    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_ScaleMode scale = SDL_ScaleModeNearest;
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetTextureBlendMode(picture, &blend);
    SDL_GetTextureScaleMode(picture, &scale);
    SDL_GetTextureColorMod(picture, &r, &g, &b);
    SDL_GetTextureAlphaMod(picture, &a);
    // Every texel as it is: no blending with what the new texture holds, no tint.
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(picture, 255, 255, 255);
    SDL_SetTextureAlphaMod(picture, 255);
    bool copied = false;
    {
        // The inner scope ends the redirection, putting the old target back before the twin can be
        // destroyed below.
        const DrawingInto into(_renderer, twin);
        copied = into.switched() && SDL_RenderCopy(_renderer, picture, nullptr, nullptr) == 0;
    }
    SDL_SetTextureBlendMode(picture, blend);
    SDL_SetTextureColorMod(picture, r, g, b);
    SDL_SetTextureAlphaMod(picture, a);
    if (!copied) {
        SDL_DestroyTexture(twin);
        return nullptr;
    }
    SDL_SetTextureBlendMode(twin, blend);
    SDL_SetTextureScaleMode(twin, scale);
    _twins.push_back(twin);
    _twinPixels += pixels;
    return twin;
}

}  // namespace engine
