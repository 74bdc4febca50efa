#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

// A picture stretched over its object's rectangle, multiplied by the colour; a flat rectangle of
// the colour when no picture is set. Sliced (a border above 0), the picture's corners keep their
// size at any rectangle's: the outer `sliceUv` of the picture on each side is drawn `sliceBorder`
// canvas units deep (less when the rectangle is smaller than two borders), the edges stretch along
// and the middle both ways.
class Image : public Graphic {
public:
    // Asset key of the picture; empty draws the colour alone.
    const std::string& picture() const { return _picture; }
    void SetPicture(std::string key) { _picture = std::move(key); }
    float sliceBorder() const { return _sliceBorder; }
    void SetSliceBorder(float border) { _sliceBorder = border; }
    float sliceUv() const { return _sliceUv; }
    void SetSliceUv(float share) { _sliceUv = share; }

    void PopulateGeometry(UiDrawContext& context) const override;

private:
    std::string _picture;
    float _sliceBorder = 0.0f;
    float _sliceUv = 0.0f;
};

}  // namespace engine
