/*
 * Builds, chains, applies and inverts the 2D transforms that Transform uses to carry points
 * between local and world space.
 */
#include "engine/core/Math.h"

#include <cmath>
#include <numbers>

namespace engine {

// Scale acts first, then rotation, then translation: with scale (2, 1), 90 degrees and translation
// (5, 0), the point (1, 0) goes to (2, 0), (0, 2) and finally (5, 2).
Affine2 Affine2::Compose(Vec2 translation, float rotationDegrees, Vec2 scale) {
    const float rad = rotationDegrees * std::numbers::pi_v<float> / 180.0f;
    const float cs = std::cos(rad);
    const float sn = std::sin(rad);
    Affine2 m;
    m.a = cs * scale.x;
    m.b = sn * scale.x;
    m.c = -sn * scale.y;
    m.d = cs * scale.y;
    m.tx = translation.x;
    m.ty = translation.y;
    return m;
}

Affine2 Affine2::operator*(const Affine2& r) const {
    Affine2 m;
    m.a = a * r.a + c * r.b;
    m.b = b * r.a + d * r.b;
    m.c = a * r.c + c * r.d;
    m.d = b * r.c + d * r.d;
    m.tx = a * r.tx + c * r.ty + tx;
    m.ty = b * r.tx + d * r.ty + ty;
    return m;
}

Vec2 Affine2::Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

Affine2 Affine2::Inverse() const {
    const float det = a * d - b * c;
    // A zero scale on either axis cannot be undone; the all-zero result sends every point to the
    // origin instead of dividing by zero.
    if (det == 0.0f) {
        return {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
    }
    const float inv = 1.0f / det;
    Affine2 m;
    m.a = d * inv;
    m.b = -b * inv;
    m.c = -c * inv;
    m.d = a * inv;
    m.tx = -(m.a * tx + m.c * ty);
    m.ty = -(m.b * tx + m.d * ty);
    return m;
}

}  // namespace engine
