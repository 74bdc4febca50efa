#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

// A picture stretched over its object's rectangle, multiplied by the colour; a flat rectangle of
// the colour when no picture is set.
class Image : public Graphic {
public:
    // Asset key of the picture; empty draws the colour alone.
    const std::string& picture() const { return _picture; }
    void SetPicture(std::string key) { _picture = std::move(key); }

    void PopulateGeometry(UiDrawContext& context) const override;

private:
    std::string _picture;
};

}  // namespace engine
