/*
 * Shares one drag between an inner scroll area and the one enclosing it. Awake finds both, and
 * OnBeginDrag records the starting point. OnDrag settles on a direction, held in isLR or isUp, and
 * disables the area that should not move; OnEndDrag enables both again and clears the flags for
 * the next drag. The outer area is handed each event before this component acts on it.
 */
#include "game/ui/widgets/NestedScrollRect.h"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "game/base/MrgLog.h"
#include "game/ui/main/SliderControl.h"

namespace flankfist {

void NestedScrollRect::Awake() {
    thisScrollRect = gameObject().GetComponent<engine::ScrollRect>();
    if (anotherScrollRect == nullptr) {
        // The second scroll area from this object upwards: the nearest one enclosing this one.
        int found = 0;
        // The count carries on from object to object: if this object holds one scroll area, that
        // is the first, and the next one met on the way up is the second. An area already set
        // beforehand skips the search.
        for (engine::GameObject* object = &gameObject(); object != nullptr && anotherScrollRect == nullptr;
             object = object->parent()) {
            std::vector<engine::ScrollRect*> areas;
            object->GetComponents<engine::ScrollRect>(areas);
            for (engine::ScrollRect* area : areas) {
                if (++found == 2) {
                    anotherScrollRect = area;
                    break;
                }
            }
        }
    }
    if (anotherScrollRect == nullptr) {
        MrgLog::LogError("NestedScrollRect: no enclosing scroll area above ", gameObject().Path());
    }
}

void NestedScrollRect::EnableAreas(bool thisEnabled, bool anotherEnabled) {
    if (thisScrollRect != nullptr) {
        thisScrollRect->SetEnabled(thisEnabled);
    }
    if (anotherScrollRect != nullptr) {
        anotherScrollRect->SetEnabled(anotherEnabled);
    }
}

void NestedScrollRect::OnBeginDrag(engine::PointerEventData& data) {
    if (anotherScrollRect != nullptr) {
        anotherScrollRect->OnBeginDrag(data);
    }
    _firstPos = data.position;
}

void NestedScrollRect::OnDrag(engine::PointerEventData& data) {
    if (anotherScrollRect != nullptr) {
        anotherScrollRect->OnDrag(data);
    }
    // With LRDistance at 5, a shift of 5 pixels decides nothing and 6 decides sideways. Once isUp
    // is set this branch is closed until the drag ends.
    if (std::fabs(data.position.x - _firstPos.x) > LRDistance && !isUp) {
        isLR = true;
        EnableAreas(!thisIsUpAndDown, thisIsUpAndDown);
    }
    // Tested second, so a move that meets both conditions counts as sideways: a first move from
    // (0, 0) to (8, 3) sets isLR, which closes this branch.
    if (data.position.y != _firstPos.y && !isLR) {
        isUp = true;
        EnableAreas(thisIsUpAndDown, !thisIsUpAndDown);
    }
}

void NestedScrollRect::OnEndDrag(engine::PointerEventData& data) {
    if (anotherScrollRect != nullptr) {
        anotherScrollRect->OnEndDrag(data);
    }
    EnableAreas(true, true);
    // Has to come before the flags are cleared, since scrCtrl is told only about drags that were
    // decided sideways.
    if (isLR && scrCtrl != nullptr) {
        scrCtrl->OnPointerUp();
    }
    isUp = false;
    isLR = false;
}

}  // namespace flankfist
