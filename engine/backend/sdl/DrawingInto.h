#pragma once

#include <SDL_rect.h>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// Points a renderer at a target texture for as long as it lives, then back at what it drew into
// before, with that target's viewport and clip rectangle restored (a switch of target resets
// both: a window's letterbox would be lost). Draw into the texture only while `switched()`.
class DrawingInto {
public:
    DrawingInto(SDL_Renderer* renderer, SDL_Texture* target);
    ~DrawingInto();
    DrawingInto(const DrawingInto&) = delete;
    DrawingInto& operator=(const DrawingInto&) = delete;

    bool switched() const { return _switched; }

private:
    SDL_Renderer* _renderer;
    SDL_Texture* _previous;
    SDL_Rect _viewport{};
    SDL_Rect _clip{};
    bool _clipped;
    bool _switched;
};

}  // namespace engine
