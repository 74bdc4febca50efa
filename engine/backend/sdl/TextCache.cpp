#include "engine/backend/sdl/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <functional>

#include "engine/backend/sdl/FontCache.h"

namespace engine {

std::size_t TextCache::Hash::operator()(const KeyView& k) const {
    return std::hash<std::string_view>()(k.text) * 31u + static_cast<std::size_t>(k.pixels);
}

TextCache::TextCache(SDL_Renderer* renderer, FontCache& fonts) : _renderer(renderer), _fonts(fonts) {}

TextCache::~TextCache() {
    for (auto& [key, line] : _lines) {
        if (line.texture.texture) SDL_DestroyTexture(line.texture.texture);
    }
}

const TextTexture* TextCache::Get(std::string_view text, int pixels, std::string& error) {
    if (const auto it = _lines.find(KeyView{text, pixels}); it != _lines.end()) {
        it->second.lastDrawn = _frame;
        return &it->second.texture;
    }
    TTF_Font* font = _fonts.Get(pixels);
    if (!font) return nullptr;
    const std::string words(text);
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, words.c_str(), SDL_Color{255, 255, 255, 255});
    SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(_renderer, surface) : nullptr;
    if (!texture) {
        error = SDL_GetError();
        SDL_FreeSurface(surface);
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    const TextTexture made{texture, surface->w, surface->h};
    SDL_FreeSurface(surface);
    return &_lines.emplace(Key{words, pixels}, Line{made, _frame}).first->second.texture;
}

void TextCache::EndFrame() {
    for (auto it = _lines.begin(); it != _lines.end();) {
        if (_frame - it->second.lastDrawn >= KEEP_FRAMES) {
            SDL_DestroyTexture(it->second.texture.texture);
            it = _lines.erase(it);
        } else {
            ++it;
        }
    }
    ++_frame;
}

}  // namespace engine
