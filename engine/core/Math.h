#pragma once

// Small value types shared by every engine module. Plain aggregates, no SDL types.

namespace engine {

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;
    friend bool operator==(const Vec2&, const Vec2&) = default;
};

struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    friend bool operator==(const Vec3&, const Vec3&) = default;
};

struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;
    friend bool operator==(const Color&, const Color&) = default;
};

// 2D affine transform, row-major: | a c tx |
//                                  | b d ty |
struct Affine2 {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

    static Affine2 Compose(Vec2 translation, float rotationDegrees, Vec2 scale);
    Affine2 operator*(const Affine2& rhs) const;
    Vec2 Apply(Vec2 p) const;
    Affine2 Inverse() const;
};

}  // namespace engine
