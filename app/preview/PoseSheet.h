#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace flankfist::preview {

class TemplateShelf;

// When in an animation a figure is caught.
struct PoseTime {
    enum class Kind { Seconds, Fraction, Trigger };
    Kind kind = Kind::Trigger;  // Trigger: the moment the blow lands ("event.atk.trigger")
    float value = 0.0f;
};

// One figure of a picture: a template in one animation at one moment.
struct PoseCell {
    std::string key;  // template asset key
    // Animation name; "attack" is the template's attack (the first with "event.atk.trigger").
    std::string animation;
    PoseTime at;
};

struct SheetLayout {
    int columns = 4;
    float cellWidth = 2.7f;  // world units
    float cellHeight = 3.9f;
    float pixelsPerUnit = 100.0f;  // the game's: 1080 pixels for the 10.8-unit stage
    engine::Color background{0.33f, 0.38f, 0.45f, 1.0f};
    bool captions = true;
};

// Poses every cell in a grid, left to right and top to bottom, each figure standing on its own
// ground line with a caption under it, and saves the picture as PNG. False with `error` set when
// a template does not load or the picture cannot be written; an animation a template lacks is
// drawn in its setup pose and captioned "missing".
bool SavePoseSheet(const TemplateShelf& shelf, const std::vector<PoseCell>& cells, const SheetLayout& layout,
                   const std::string& path, std::string& error);

// The animation names of a template's skeleton, in name order (for a sheet of one template).
std::vector<std::string> AnimationNames(const TemplateShelf& shelf, const std::string& key, std::string& error);

}  // namespace flankfist::preview
