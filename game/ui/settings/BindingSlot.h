#pragma once

#include <string>

#include "engine/core/Component.h"

namespace flankfist {

// Marks a button of the controls screen as one slot of a binding, set in the asset: `action`
// (left, right, pause, confirm, back), `device` (key or pad) and `slot` (0 or 1). The controls
// screen finds its slots by these and shows each one's key in the Text under it.
class BindingSlot : public engine::Component {
public:
    std::string action;
    std::string device;
    int slot = 0;
};

}  // namespace flankfist
