#pragma once

#include "engine/ui/PointerEventData.h"

// What a component implements to hear the pointer. The event system finds the handler by
// starting at the topmost raycast target under the pointer and walking up its parents to the
// first object with a live component implementing the interface; every live component of that
// object implementing it hears the event. Main thread, during the event system's update.
namespace engine {

// Unlike the others, enter and exit do not stop at the first handler: an object counts as under
// the pointer while the topmost raycast target is it or one of its descendants. Each object that
// comes under the pointer hears OnPointerEnter once, each that stops being under it OnPointerExit
// once; moving between two children of a panel therefore tells the panel nothing.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& data) = 0;
};

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& data) = 0;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};

// Heard by the object that took the press, when the pointer is released (wherever it is) or
// when a drag of another object takes the press over.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};

// A press and a release on the same handler, with no drag of another object in between.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};

// Heard by the drag handler at the press, before any movement.
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};

// The object found for this interface at the press is the one that is dragged.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};

// The mouse wheel turned over the object (data.wheelSteps), whether the pointer is held or not.
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& data) = 0;
};

}  // namespace engine
