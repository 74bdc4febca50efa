#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

inline constexpr const char* DEFAULT_FONT_PATH = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Fetches the encoded bytes (PNG and the like) of the picture with asset key `key`. Returns
// false with a message when there is no such picture. Called on the main thread, at most once
// per key and drawer (twice when the picture is also drawn grey).
using PictureSource = std::function<bool(const std::string& key, std::vector<unsigned char>& bytes, std::string& error)>;

struct SdlDrawSettings {
    std::string fontPath = DEFAULT_FONT_PATH;
    // Without a source, items with a picture are drawn in their flat colour.
    PictureSource pictures;
};

}  // namespace engine
