#pragma once

#include <SDL_stdinc.h>

#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// Target textures the drawer draws through within one drawing call (what they hold is not kept
// from one call to the next): one per pixel format and way of copying it over (BlitterOf: a
// software renderer remakes a texture's blitter, and allocates, when it is copied another way
// than the time before). Made on first use, remade larger when more room is asked for, and
// reused otherwise (a smaller ask included), so that drawing through one allocates nothing.
// Main thread only; the renderer must outlive them.
class ScratchTargets {
public:
    explicit ScratchTargets(SDL_Renderer* renderer);
    ~ScratchTargets();
    ScratchTargets(const ScratchTargets&) = delete;
    ScratchTargets& operator=(const ScratchTargets&) = delete;

    // A scratch of `format` for copies over with `blitter`, at least `width` x `height`; null when
    // it cannot be made (not tried again unless more room is asked for).
    SDL_Texture* Get(Uint32 format, int blitter, int width, int height);

private:
    struct Scratch {
        Uint32 format;
        int blitter;
        int width;
        int height;
        SDL_Texture* texture;
    };

    SDL_Renderer* _renderer;
    std::vector<Scratch> _scratches;  // few: one per format and blitter asked for
};

}  // namespace engine
