#pragma once

#include <string>
#include <vector>

#include "engine/render/DrawList.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"

namespace engine {

// A picture shown through a window of texture space, `uvRect` (x, y from the picture's
// bottom-left corner, 1 being the picture's width or height). The picture repeats outside 0..1,
// so moving the window's x scrolls a repeating backdrop endlessly; a width of 2 shows it twice
// side by side. The repeats are drawn as separate tiles; a window more than 64 pictures across or
// high shows the picture once, stretched. Without a picture it draws the colour alone.
class RawImage : public Graphic {
public:
    const std::string& picture() const { return _picture; }
    void SetPicture(std::string key) { _picture = std::move(key); }
    Rect uvRect() const { return _uvRect; }
    void SetUvRect(Rect uv) { _uvRect = uv; }

    void PopulateGeometry(UiDrawContext& context) const override;

    // One repeat of the picture along an axis: the part of the rectangle it covers (fractions from
    // the low end) and the texture coordinates within that one picture at both ends.
    struct Tile {
        float from;
        float to;
        float uvFrom;
        float uvTo;
    };

private:
    std::string _picture;
    Rect _uvRect{0.0f, 0.0f, 1.0f, 1.0f};
    // Kept from frame to frame, so a scrolling backdrop allocates nothing.
    mutable std::vector<Tile> _across;
    mutable std::vector<Tile> _down;
    mutable std::vector<DrawVertex> _vertices;
};

}  // namespace engine
