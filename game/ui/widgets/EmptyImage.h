#pragma once

#include "engine/ui/Graphic.h"

namespace flankfist {

// A graphic that draws nothing but still takes the pointer: an invisible touch area.
class EmptyImage : public engine::Graphic {
public:
    void PopulateGeometry(engine::UiDrawContext& /*context*/) const override {}
};

}  // namespace flankfist
