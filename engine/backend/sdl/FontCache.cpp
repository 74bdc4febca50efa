#include "engine/backend/sdl/FontCache.h"

#include <SDL_ttf.h>

#include "engine/core/Log.h"

namespace engine {

FontCache::FontCache(std::string path) : _path(std::move(path)) {
    _ready = TTF_Init() == 0;
    if (!_ready) {
        log::Error(std::string("text drawing is off: SDL_ttf did not start: ") + TTF_GetError());
    }
}

FontCache::~FontCache() {
    for (auto& [size, font] : _fonts) {
        TTF_CloseFont(font);
    }
    if (_ready) {
        TTF_Quit();
    }
}

TTF_Font* FontCache::Get(int pixelSize) {
    if (!_ready || _failed || pixelSize <= 0) {
        return nullptr;
    }
    if (const auto it = _fonts.find(pixelSize); it != _fonts.end()) {
        return it->second;
    }
    TTF_Font* font = TTF_OpenFont(_path.c_str(), pixelSize);
    if (!font) {
        _failed = true;
        log::Error("text drawing is off: cannot open font \"" + _path + "\": " + TTF_GetError());
        return nullptr;
    }
    _fonts.emplace(pixelSize, font);
    return font;
}

}  // namespace engine
