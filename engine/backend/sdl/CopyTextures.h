#pragma once

#include <SDL_blendmode.h>
#include <SDL_pixels.h>

#include <array>
#include <cstddef>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// How a picture is copied on a software renderer: at its own size, scaled, or scaled into a
// scratch texture first (a scaled copy that runs past the target's edge, which the renderer would
// otherwise scale into a surface it makes and frees for every copy).
enum class CopyKind { AtSize, Scaled, ScaledIntoScratch };

// Ways of copying that a software renderer blits with blitters of their own: with the blend
// mode, and with or without modulated colour and alpha. What BlitterOf answers.
inline constexpr int BLITTERS = 8;
int BlitterOf(SDL_BlendMode blend, const SDL_Color& colour);
// Whether copying with `colour` modulates the texels' colour (its alpha aside).
inline bool Tinted(const SDL_Color& colour) { return colour.r != 255 || colour.g != 255 || colour.b != 255; }

// The texture a picture is copied with on a software renderer. That renderer remakes a texture's
// blitter, and allocates, each time the texture is copied another way than the time before:
// scaled after at its own size (a backdrop piece whose edges round one pixel off its size now
// and then), tinted after untinted, faded after opaque. A picture copied more than one way is
// given twins holding the same pixels, one texture for each way, so that none of them switches;
// a picture copied one way only keeps its one texture. Twins are made on first need and kept
// until the picture is forgotten or the cache goes, up to a budget of pixels; past it a picture's
// own texture serves (the same picture, with the allocations). Main thread only; the renderer must
// outlive the cache, and a picture must be forgotten before it is destroyed (another texture made
// later may have its address).
class CopyTextures {
public:
    // The pixels all twins together may hold, unless told otherwise.
    static constexpr long long TWIN_PIXELS = 8LL * 1024 * 1024;

    explicit CopyTextures(SDL_Renderer* renderer, long long twinPixels = TWIN_PIXELS);
    ~CopyTextures();
    CopyTextures(const CopyTextures&) = delete;
    CopyTextures& operator=(const CopyTextures&) = delete;

    // The texture to copy `picture` with, in the way of `kind` and `blitter` (BlitterOf; for
    // ScaledIntoScratch, the scratch's way of being copied over, as each scratch is a target of
    // its own): `picture` itself for the first way it is copied, a twin for each other way.
    SDL_Texture* For(SDL_Texture* picture, CopyKind kind, int blitter);
    // Destroys `picture`'s twins and returns their pixels to the budget; the picture itself is the
    // caller's, to destroy next.
    void Forget(SDL_Texture* picture);
    // Twins made so far (for tests).
    std::size_t twins() const { return _twins.size(); }

private:
    using Uses = std::array<SDL_Texture*, 3 * BLITTERS>;  // by kind, then blitter

    // A copy of `picture`'s pixels and scale mode; null when it cannot be made or would pass the
    // budget.
    SDL_Texture* Twin(SDL_Texture* picture);

    SDL_Renderer* _renderer;
    std::unordered_map<SDL_Texture*, Uses> _uses;
    std::vector<SDL_Texture*> _twins;  // of every picture
    long long _budget;  // pixels
    long long _twinPixels = 0;
};

}  // namespace engine
