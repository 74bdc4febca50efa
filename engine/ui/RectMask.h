#pragma once

#include "engine/core/Component.h"

namespace engine {

// Clips everything under its object to its object's rectangle: graphics are cut at the edge,
// lines of text whose middle lies outside are left out, and the pointer hits nothing outside it.
// The viewport of a scroll area carries one. The clip is the rectangle's axis-aligned bounds on
// the canvas (a rotated mask clips to its bounding box); masks inside masks clip to the common
// part. A disabled mask clips nothing.
class RectMask : public Component {};

}  // namespace engine
