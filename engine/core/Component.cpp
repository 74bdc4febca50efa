/*
 * Forwards a component's switches to its owner's world, and only on a real change, so repeated
 * calls do nothing. A change needs an attached component, as _owner is null before that.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) {
        return;
    }
    _enabled = enabled;
    if (enabled) {
        _owner->_world.Activate(*this);
    } else {
        _owner->_world.Deactivate(*this);
    }
}

bool Component::isActiveAndEnabled() const { return IsLive(); }

void Component::LeaveUpdatePass() {
    if (!IsResting()) _owner->_world.LeaveUpdates(*this);
}

void Component::RejoinUpdatePass() {
    if (IsResting()) _owner->_world.RejoinUpdates(*this);
}

}  // namespace engine
