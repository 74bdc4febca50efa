/*
 * Looks up a target texture by format and blitter in a short list, and replaces it with a larger
 * one when it is too small either way.
 */
#include "engine/backend/sdl/ScratchTargets.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

ScratchTargets::ScratchTargets(SDL_Renderer* renderer) : _renderer(renderer) {}

ScratchTargets::~ScratchTargets() {
    for (const Scratch& scratch : _scratches) {
        if (scratch.texture != nullptr) SDL_DestroyTexture(scratch.texture);
    }
}

SDL_Texture* ScratchTargets::Get(Uint32 format, int blitter, int width, int height) {
    auto it = std::find_if(_scratches.begin(), _scratches.end(),
                           [&](const Scratch& s) { return s.format == format && s.blitter == blitter; });
    if (it == _scratches.end()) {
        it = _scratches.insert(_scratches.end(), Scratch{format, blitter, 0, 0, nullptr});
    } else if (width <= it->width && height <= it->height) {
        return it->texture;  // null: it could not be made this large
    }
    // A pointer that Get returned earlier for this pair dies here, so it must not be kept across a
    // larger ask.
    if (it->texture != nullptr) SDL_DestroyTexture(it->texture);
    // Each side grows alone: 100 x 50, then 60 x 80, makes 100 x 80.
    it->width = std::max(width, it->width);
    it->height = std::max(height, it->height);
    it->texture = SDL_CreateTexture(_renderer, format, SDL_TEXTUREACCESS_TARGET, it->width, it->height);
    return it->texture;
}

}  // namespace engine
