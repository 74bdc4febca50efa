/*
 * Keeps a single SDL_ttf font open and resizes it when another pixel size is asked for. Get opens
 * it through Open on the first valid request, from the source's bytes or else the path, and
 * afterwards only changes its size. A failed open is final, while a failed resize costs just that
 * request.
 */
#include "engine/backend/sdl/FontCache.h"

#include <SDL_ttf.h>

#include "engine/core/Log.h"

namespace engine {

FontCache::FontCache(FontSource source, std::string path) : _source(std::move(source)), _path(std::move(path)) {
    _ready = TTF_Init() == 0;
    if (!_ready) {
        log::PlatformError(std::string("text drawing is off: SDL_ttf did not start: ") + TTF_GetError());
    }
}

FontCache::~FontCache() {
    if (_font) {
        // Before TTF_Quit, and before _bytes goes, since the font may be reading from it.
        TTF_CloseFont(_font);
    }
    if (_ready) {
        TTF_Quit();
    }
}

TTF_Font* FontCache::Get(int pixelSize) {
    if (!_ready || _failed || pixelSize <= 0) {
        return nullptr;
    }
    if (_font && pixelSize == _size) {
        return _font;
    }
    if (_font) {
        if (TTF_SetFontSize(_font, pixelSize) != 0) {
            if (!_resizeFailureLogged) {
                _resizeFailureLogged = true;
                log::PlatformError("text at " + std::to_string(pixelSize) + " pixels is not drawn: " + TTF_GetError());
            }
            _size = 0;  // unknown now: set again on the next Get
            return nullptr;
        }
        _size = pixelSize;
        return _font;
    }
    _font = Open(pixelSize);
    if (!_font) {
        _failed = true;
        log::PlatformError("text drawing is off: cannot open font \"" + (_bytes.empty() ? _path : "the game's font") +
                   "\": " + TTF_GetError());
        return nullptr;
    }
    _size = pixelSize;
    return _font;
}

TTF_Font* FontCache::Open(int pixelSize) {
    if (_source) {
        std::string why;
        if (!_source(_bytes, why) || _bytes.empty()) {
            // A source that failed may have left some bytes behind; emptiness is what selects the
            // path below.
            _bytes.clear();
            log::PlatformWarning("text: the game's font is not to be had (" + why + "); using \"" + _path + "\"");
        }
        _source = nullptr;  // asked once
    }
    if (_bytes.empty()) return TTF_OpenFont(_path.c_str(), pixelSize);
    // The stream reads _bytes in place, so they must stay unchanged while the font is open. The 1
    // below has SDL_ttf close the stream itself.
    SDL_RWops* bytes = SDL_RWFromConstMem(_bytes.data(), static_cast<int>(_bytes.size()));
    return bytes != nullptr ? TTF_OpenFontRW(bytes, 1, pixelSize) : nullptr;
}

}  // namespace engine
