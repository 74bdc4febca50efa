#pragma once

#include <string>
#include <vector>

#include "engine/backend/sdl/SdlDrawSettings.h"

struct _TTF_Font;

namespace engine {

// The one font, opened once and set to each pixel size as it is asked for (a font opened for every
// size a growing hit text passes through would hold its tables and glyph caches many times over):
// from the bytes `source` gives (read once, on the first Get), or from the file at `path` when
// there is no source or it fails (logged once). When the font cannot be opened the failure is
// logged once and Get answers nullptr from then on. Holds an SDL_ttf initialisation for its
// lifetime. Main thread only.
class FontCache {
public:
    FontCache(FontSource source, std::string path);
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // The font at `pixelSize`, until the next Get: use it at once. Nullptr when it cannot be had.
    _TTF_Font* Get(int pixelSize);

private:
    _TTF_Font* Open(int pixelSize);

    FontSource _source;
    std::string _path;
    std::vector<unsigned char> _bytes;  // the font from the source; empty: from the path
    bool _ready = false;
    bool _failed = false;
    _TTF_Font* _font = nullptr;
    int _size = 0;  // of _font
    bool _resizeFailureLogged = false;
};

}  // namespace engine
