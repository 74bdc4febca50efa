#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// Where tools and tests find the font when nothing hands it over; the game ships its own copy.
inline constexpr const char* DEFAULT_FONT_PATH = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Fetches the encoded bytes (PNG and the like) of the picture with asset key `key`. Returns
// false with a message when there is no such picture. Called on the main thread, at most once
// per key and drawer (twice when the picture is also drawn grey).
using PictureSource = std::function<bool(const std::string& key, std::vector<unsigned char>& bytes, std::string& error)>;

// Fetches the bytes of the font file (TrueType); false with a message when it cannot.
using FontSource = std::function<bool(std::vector<unsigned char>& bytes, std::string& error)>;

struct SdlDrawSettings {
    // The font comes from `font` (the game's own asset) when given and it answers; otherwise, with a
    // logged line saying why, from the file at `fontPath`.
    FontSource font;
    std::string fontPath = DEFAULT_FONT_PATH;
    // Without a source, items with a picture are drawn in their flat colour.
    PictureSource pictures;
};

}  // namespace engine
