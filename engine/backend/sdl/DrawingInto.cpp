/*
 * Saves a renderer's target, viewport and clip in the constructor and puts them back in the
 * destructor, unless the switch failed and nothing changed.
 */
#include "engine/backend/sdl/DrawingInto.h"

#include <SDL.h>

namespace engine {

DrawingInto::DrawingInto(SDL_Renderer* renderer, SDL_Texture* target)
    : _renderer(renderer),
      _previous(SDL_GetRenderTarget(renderer)),
      _clipped(SDL_RenderIsClipEnabled(renderer) == SDL_TRUE) {
    SDL_RenderGetViewport(renderer, &_viewport);
    SDL_RenderGetClipRect(renderer, &_clip);
    _switched = SDL_SetRenderTarget(renderer, target) == 0;
}

DrawingInto::~DrawingInto() {
    if (!_switched) return;
    // Target first: the viewport and clip set next apply to the current target.
    SDL_SetRenderTarget(_renderer, _previous);
    SDL_RenderSetViewport(_renderer, &_viewport);
    SDL_RenderSetClipRect(_renderer, _clipped ? &_clip : nullptr);
}

}  // namespace engine
