#pragma once

#include <SDL.h>

namespace engine {

// Two triangles that make an upright rectangle of one colour, showing an unrotated part of a
// picture (a sprite, a UI image, a backdrop): drawn as one copy or fill, which costs a software
// renderer far less than rasterising the triangles.
struct RectCopy {
    SDL_Rect destination{};  // pixels covered: those whose centres the rectangle holds
    SDL_FPoint uvMin{};  // the picture's part, in picture coordinates
    SDL_FPoint uvMax{};
    SDL_RendererFlip flip = SDL_FLIP_NONE;  // the picture mirrored within the rectangle
    SDL_Color colour{};
};

// Whether `vertices` (pixel space) are six in the order a quad is drawn (a, b, c, a, c, d), forming
// such a rectangle; fills `out` when they are.
bool AsRectCopy(const SDL_Vertex* vertices, int count, RectCopy& out);

// The part of a `width` x `height` picture between `rect`'s picture coordinates, in whole texels.
// Rounding moves the picture by less than half a pixel of the destination, or the answer is false
// (a small part of an atlas that the triangles must sample exactly); false too for coordinates
// outside the picture (a repeat).
bool SourceTexels(const RectCopy& rect, int width, int height, SDL_Rect& out);

}  // namespace engine
