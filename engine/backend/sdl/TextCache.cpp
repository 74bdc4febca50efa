/*
 * Renders lines of text into white textures and keeps them across frames, keyed by text, pixel
 * size and whether they are meant to grow. Get finds or renders a line and stamps it with the
 * current frame; EndFrame, called once after a frame's drawing, uses those stamps to drop lines by
 * age and then by idle area. Lines meant to grow are also listed in _grown as pointers into
 * _lines, so the two must change together, and the map must not move its elements.
 */
#include "engine/backend/sdl/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/backend/sdl/CopyTextures.h"
#include "engine/backend/sdl/FontCache.h"

namespace engine {
namespace {

// Animated lines are rendered at 8 px × 2^(k/4): a line is drawn at most a fifth smaller than
// its texture by this rounding, and figures of one text that swell to nearby sizes share one
// texture instead of each rendering its own.
constexpr float LADDER_BASE = 8.0f;
constexpr float LADDER_STEPS_PER_DOUBLING = 4.0f;

// A texel of `surface` whose alpha is 0, as {x, y}; {-1, -1} when every texel shows.
SDL_Point ClearTexel(SDL_Surface* surface) {
    if (SDL_LockSurface(surface) != 0) return {-1, -1};
    SDL_Point found{-1, -1};
    const int bytes = surface->format->BytesPerPixel;
    for (int y = 0; y < surface->h && found.x < 0; ++y) {
        // Rows are stepped by pitch, which may be larger than the width times the bytes of a
        // texel.
        const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < surface->w; ++x) {
            Uint32 texel = 0;
            SDL_memcpy(&texel, row + x * bytes, static_cast<std::size_t>(std::min(bytes, 4)));
            Uint8 r = 0, g = 0, b = 0, a = 0;
            SDL_GetRGBA(texel, surface->format, &r, &g, &b, &a);
            if (a == 0) {
                found = {x, y};
                break;
            }
        }
    }
    SDL_UnlockSurface(surface);
    return found;
}

}  // namespace

std::size_t TextCache::Hash::operator()(const KeyView& k) const {
    return (std::hash<std::string_view>()(k.text) * 31u + static_cast<std::size_t>(k.pixels)) * 2u + (k.grown ? 1u : 0u);
}

// The smallest rung not below `pixels`. The rungs run 8, 10, 12, 14, 16, 20, so 13 gives 14 and 17
// gives 20.
int TextCache::LadderSize(float pixels) {
    for (int step = 0;; ++step) {
        const float rung = LADDER_BASE * std::exp2(static_cast<float>(step) / LADDER_STEPS_PER_DOUBLING);
        // The small subtraction keeps a rung that floating point puts just above a whole number,
        // such as 16, from being rounded up to 17.
        const int size = static_cast<int>(std::ceil(rung - 1e-3f));
        if (static_cast<float>(size) >= pixels) return size;
    }
}

TextCache::TextCache(SDL_Renderer* renderer, FontCache& fonts, CopyTextures& copies, bool smooth, long long idlePixels)
    : _renderer(renderer), _fonts(fonts), _copies(copies), _smooth(smooth), _idleBudget(idlePixels) {}

TextCache::~TextCache() {
    for (auto& [key, line] : _lines) {
        _copies.Forget(line.texture.texture);
        SDL_DestroyTexture(line.texture.texture);
    }
}

const TextTexture* TextCache::Get(std::string_view text, int pixels, float growth, std::string& error) {
    Line* line = nullptr;
    if (growth > 1.0f) {
        line = ForGrowth(KeyView{text, pixels, true}, growth, error);
    } else if (const auto it = _lines.find(KeyView{text, pixels, false}); it != _lines.end()) {
        line = &it->second;
    } else if (Entry* made = Render(KeyView{text, pixels, false}, error)) {
        line = &made->second;
    }
    if (line == nullptr) return nullptr;
    // Stamped on a hit as well as after rendering: this is what keeps a line in use from ageing in
    // EndFrame.
    line->lastDrawn = _frame;
    return &line->texture;
}

TextCache::Line* TextCache::ForGrowth(const KeyView& key, float growth, std::string& error) {
    if (Line* grown = Grown(key)) return grown;
    // Above every size it may grow to, so that it is drawn scaled all through its show (the
    // largest too).
    const int size = LadderSize(std::floor(static_cast<float>(key.pixels) * growth) + 1.0f);
    // At 20 pixels growing 1.5 times, the largest size is 30, so 31 is asked for and the rung is
    // 32. The key holds that rung, not the 20. It cannot be in the map yet: Grown found nothing
    // above 20, and the rung is above it.
    Entry* entry = Render(KeyView{key.text, size, true}, error);
    if (entry == nullptr) return nullptr;
    _grown.push_back(entry);
    return &entry->second;
}

TextCache::Line* TextCache::Grown(const KeyView& key) {
    Line* best = nullptr;
    for (Entry* entry : _grown) {
        // The smallest texture of this text above the wanted size wins; one at exactly that size
        // is passed over, as it would not be scaled.
        if (entry->first.text == key.text && entry->first.pixels > key.pixels &&
            (best == nullptr || entry->first.pixels < best->texture.pixels)) {
            best = &entry->second;
        }
    }
    return best;
}

TextCache::Entry* TextCache::Render(const KeyView& key, std::string& error) {
    TTF_Font* font = _fonts.Get(key.pixels);
    if (!font) return nullptr;
    // A string_view need not end in a null, which SDL_ttf needs. The copy later moves into the
    // key, which so owns its text.
    std::string words(key.text);
    // White, so that colour modulation can tint one texture to any colour.
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, words.c_str(), SDL_Color{255, 255, 255, 255});
    SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(_renderer, surface) : nullptr;
    if (!texture) {
        error = SDL_GetError();
        SDL_FreeSurface(surface);
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    if (_smooth) SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    // Looked up now because the texels can be read from the surface, which is freed just below.
    const SDL_Point clear = ClearTexel(surface);
    const TextTexture made{texture, surface->w, surface->h, key.pixels, clear.x, clear.y};
    SDL_FreeSurface(surface);
    ++_rendered;
    return &*_lines.emplace(Key{std::move(words), key.pixels, key.grown}, Line{made, _frame}).first;
}

void TextCache::LetGo(Lines::iterator line) {
    // The pointer must leave _grown before the erase, or it would dangle. Filling the gap with the
    // last entry is fine, since Grown scans the whole list and order does not matter.
    const auto grown = std::find(_grown.begin(), _grown.end(), &*line);
    if (grown != _grown.end()) {
        *grown = _grown.back();
        _grown.pop_back();
    }
    _copies.Forget(line->second.texture.texture);
    SDL_DestroyTexture(line->second.texture.texture);
    _lines.erase(line);
}

void TextCache::EndFrame() {
    const auto pixelsOf = [](const Line& line) {
        return static_cast<long long>(line.texture.width) * line.texture.height;
    };
    long long idlePixels = 0;
    for (auto it = _lines.begin(); it != _lines.end();) {
        // Step on first: LetGo erases this element and ends its iterator.
        const auto line = it++;
        if (_frame - line->second.lastDrawn >= KEEP_LONGEST_FRAMES) {
            LetGo(line);
        } else if (Idle(line->second)) {
            idlePixels += pixelsOf(line->second);
        }
    }
    // Drops the idle line undrawn for longest until the rest fits. With a budget of 1000 and idle
    // areas of 600 (older) and 500, the 600 goes and 500 stays. A budget of zero or more ensures
    // that an idle line is left to find whenever the loop runs.
    while (idlePixels > _idleBudget) {
        auto longest = _lines.end();
        for (auto it = _lines.begin(); it != _lines.end(); ++it) {
            if (Idle(it->second) && (longest == _lines.end() || it->second.lastDrawn < longest->second.lastDrawn)) {
                longest = it;
            }
        }
        idlePixels -= pixelsOf(longest->second);
        LetGo(longest);
    }
    // Advanced last, so that a line drawn in the frame just ended has age 0 above.
    ++_frame;
}

}  // namespace engine
