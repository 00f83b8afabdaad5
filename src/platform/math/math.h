#pragma once

#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// Single-precision maths in a left-handed space: x right, y up, z forward. Angles are degrees. Nothing here gives NaN.
namespace platform {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// Red, green, blue and alpha from 0 to 1, not premultiplied.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color fromBytes(int red, int green, int blue, int alpha = 255) {
        return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
    }

    bool operator==(const Color&) const = default;
    Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};

/// Half-open: the left and bottom edges are inside.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    bool operator==(const Rect&) const = default;
    bool contains(Vec2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
};

/// An axis-aligned box.
struct Bounds {
    Vec3 min{0}, max{0};

    static Bounds around(Vec3 center, Vec3 size) { return {center - size / 2.0f, center + size / 2.0f}; }

    Vec3 center() const { return (min + max) / 2.0f; }
    Vec3 size() const { return max - min; }
    Vec3 extents() const { return size() / 2.0f; }

    /// The smallest box that holds this one after `matrix`.
    Bounds transformed(const Mat4& matrix) const;
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction = kForward;  ///< Of length 1.
};

/// With `low` above `high`, a value below `low` gives `low` and any other gives `high`.
constexpr float clamp(float value, float low, float high) {
    return value < low ? low : value > high ? high : value;
}

constexpr float clamp01(float value) {
    return clamp(value, 0, 1);
}

/// Halves go to the even neighbour.
int roundToInt(float value);

/// `t` is clamped to [0, 1], and 1 gives exactly `to`. Rotations blend by normalised lerp, the short way round.
float lerp(float from, float to, float t);
Vec2 lerp(Vec2 from, Vec2 to, float t);
Vec3 lerp(Vec3 from, Vec3 to, float t);
Color lerp(Color from, Color to, float t);
Quat lerp(Quat from, Quat to, float t);

/// Moves by at most `maxStep` and lands exactly on the target.
float moveTowards(float from, float target, float maxStep);
Vec3 moveTowards(Vec3 from, Vec3 target, float maxStep);

/// One step of a critically damped spring that never passes its target. `velocity` carries over between steps.
float smoothDamp(float from, float target, float& velocity, float smoothTime, float maxSpeed, float step);
Vec3 smoothDamp(Vec3 from, Vec3 target, Vec3& velocity, float smoothTime, float maxSpeed, float step);

/// Wraps `t` into [0, `length`); 0 for a length of 0.
float repeat(float t, float length);

/// Runs from 0 up to `length` and back as `t` grows, a triangle wave of period 2 * `length`.
float pingPong(float t, float length);

/// Where `value` lies from `from` (0) to `to` (1), clamped; 0 when the two are equal.
float inverseLerp(float from, float to, float value);

/// The shortest turn from one angle to the other, in (-180, 180].
float deltaAngle(float from, float to);

/// Whether the squared distance is below 1e-10.
bool nearlyEqual(Vec3 a, Vec3 b);

/// Zero for a vector of length 1e-5 or less.
Vec2 normalized(Vec2 vector);
Vec3 normalized(Vec3 vector);

/// Unsigned, from 0 to 180; 0 when either vector is zero.
float angleBetween(Vec3 a, Vec3 b);

/// From -180 to 180, positive when the turn from `from` to `to` is clockwise seen from the tip of `axis`.
float signedAngle(Vec3 from, Vec3 to, Vec3 axis);

/// `vector` without its part along `normal`; unchanged for a zero normal.
Vec3 projectOnPlane(Vec3 vector, Vec3 normal);

/// Mirrors `direction` in the plane of the unit vector `normal`.
Vec3 reflect(Vec3 direction, Vec3 normal);

/// Turns the direction by at most `maxDegrees` towards the other one, and moves the length by at most `maxLength`;
/// lands exactly on the target. With a zero vector at either end it moves in a straight line.
Vec3 rotateTowards(Vec3 from, Vec3 target, float maxDegrees, float maxLength);
Quat rotateTowards(Quat from, Quat target, float maxDegrees);

/// Along the great circle, the short way, at a steady rate; `t` is clamped to [0, 1]. Vectors blend their lengths
/// linearly.
Quat slerp(Quat from, Quat to, float t);
Vec3 slerp(Vec3 from, Vec3 to, float t);

/// Degrees, from 0 to 180.
float angleBetween(Quat a, Quat b);

/// A turn by `degrees` about `axis`, clockwise seen from its tip (about +y, +z turns to +x); none about a zero axis.
Quat angleAxis(float degrees, Vec3 axis);

/// Turns about z, then x, then y.
Quat fromEuler(Vec3 degrees);

/// The inverse of `fromEuler`, each angle in [0, 360).
Vec3 toEuler(Quat rotation);

/// Turns +z to `forward` with +y as near `up` as it can be; no rotation for a zero vector. A forward along `up`
/// still gives a rotation that turns +z there.
Quat lookRotation(Vec3 forward, Vec3 up = kUp);

/// The shortest turn from one direction to the other; no rotation when either is a zero vector.
Quat fromToRotation(Vec3 from, Vec3 to);

Mat4 composeMatrix(Vec3 position, Quat rotation, Vec3 scale);

inline Vec3 transformPoint(const Mat4& matrix, Vec3 point) {
    return Vec3(matrix * glm::vec4(point, 1));
}

}  // namespace platform
