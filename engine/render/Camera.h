#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class World;

// Half the visible height of the portrait stage: 10.8 world units across at 9:16 show
// 19.2 units from bottom to top.
inline constexpr float DEFAULT_ORTHOGRAPHIC_SIZE = 9.6f;

// What a camera shows, as the backends need it.
struct CameraView {
    Vec2 position{};  // world point at the centre of the picture
    float orthographicSize = DEFAULT_ORTHOGRAPHIC_SIZE;  // world units from the centre to the top edge
    Color background{0.0f, 0.0f, 0.0f, 1.0f};
};

// An orthographic camera looking down the view axis from its object's world position. The
// visible width follows from the target's aspect ratio.
class Camera final : public Component {
public:
    float orthographicSize() const { return _orthographicSize; }
    // Values of 0 or less are refused (the camera keeps its size).
    void SetOrthographicSize(float size);
    Color backgroundColor() const { return _background; }
    void SetBackgroundColor(Color color) { _background = color; }

    // A passing shift of the picture (a screen shake), world units. It moves what is shown, not
    // the camera: its object's position, which game code reads, stays where it is.
    Vec2 shakeOffset() const { return _shake; }
    void SetShakeOffset(Vec2 offset) { _shake = offset; }

    // The view as drawn: the object's position plus the shake offset.
    CameraView view() const;

    // The first active, enabled camera of the world in scene order; nullptr when there is none.
    static Camera* Main(const World& world);
    static Camera* Main();

private:
    float _orthographicSize = DEFAULT_ORTHOGRAPHIC_SIZE;
    Color _background{0.0f, 0.0f, 0.0f, 1.0f};
    Vec2 _shake{};
};

}  // namespace engine
