#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiGeometry.h"

namespace engine {

// Readable test failures.
inline void PrintTo(const Rect& r, std::ostream* os) {
    *os << "{x " << r.x << ", y " << r.y << ", w " << r.width << ", h " << r.height << "}";
}
inline void PrintTo(const Vec2& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }

}  // namespace engine

namespace engine::uitest {

// A world with a root canvas ("Canvas", 1080 x 1920 units on the default 1080 x 1920 screen, so
// one canvas unit is one pixel) and an event system, stepped by hand. Canvas point (x, y) is
// screen pixel (x, 1920 - y).
class UiTestWorld {
public:
    UiTestWorld()
        : canvasObject(GameObject::Create("Canvas")),
          canvas(canvasObject.AddComponent<Canvas>()),
          events(GameObject::Create("EventSystem").AddComponent<EventSystem>()) {}

    // A child with a RectTransform: anchors, pivot, anchored position and size.
    RectTransform& Place(const std::string& name, GameObject* parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot,
                        Vec2 position, Vec2 size) {
        GameObject& object = GameObject::Create(name, parent ? parent : &canvasObject);
        auto& rt = object.AddComponent<RectTransform>();
        rt.SetAnchors(anchorMin, anchorMax);
        rt.SetPivot(pivot);
        rt.SetAnchoredPosition(position);
        rt.SetSizeDelta(size);
        return rt;
    }
    // A fixed-size box whose bottom-left corner sits at (x, y) of its parent's bottom-left corner.
    RectTransform& Box(const std::string& name, GameObject* parent, float x, float y, float w, float h) {
        return Place(name, parent, {0, 0}, {0, 0}, {0, 0}, {x, y}, {w, h});
    }

    // One frame: `input` reports this frame's pointer, then updates and late updates run.
    void Frame(const std::function<void(InputState&)>& input = {}) {
        world.time().Advance(1.0f / 60.0f);
        world.input().BeginFrame();
        if (input) {
            input(world.input());
        }
        world.RunStartsAndUpdates();
        world.RunLateUpdates();
        world.EndFrame();
    }

    static Vec2 Screen(float canvasX, float canvasY) { return {canvasX, 1920.0f - canvasY}; }

    engine::Rect Bounds(const GameObject& object) const {
        engine::Rect r;
        EXPECT_TRUE(CanvasBounds(object, r)) << object.Path();
        return r;
    }

    World world;
    GameObject& canvasObject;
    Canvas& canvas;
    EventSystem& events;
};

}  // namespace engine::uitest
