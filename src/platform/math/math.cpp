/*
 * Does the arithmetic for blending, easing, wrapping and rotations as free functions that keep no
 * state; smoothDamp hands its velocity back through a reference. Overloads share their work: the
 * lerps go through blend, the normalized pair through unitOrZero, and the scalar smoothDamp
 * through the vector one. Inputs that would lead to a division by zero, such as equal ends or zero
 * vectors, are mostly caught by a test before the division.
 */
#include "platform/math/math.h"

#include <algorithm>

namespace platform {
namespace {

constexpr float kTinyLength = 1e-5f;

template <class Value>
Value blend(Value from, Value to, float t) {
    // The end is returned as it is, because from + (to - from) can miss it by a rounding error.
    return t >= 1 ? to : from + (to - from) * clamp01(t);
}

template <class Vector>
Vector unitOrZero(Vector vector) {
    const float length = glm::length(vector);
    return length > kTinyLength ? vector / length : Vector(0);
}

float wrapDegrees(float radians) {
    const float degrees = glm::degrees(radians);
    // The angles come from arc tangents, so one turn is enough: -90 becomes 270. A negative angle
    // within 1e-4 of zero is taken as rounding noise and gives 0 instead of almost 360.
    return degrees < -1e-4f ? degrees + 360 : std::max(degrees, 0.0f);
}

}  // namespace

Bounds Bounds::transformed(const Mat4& matrix) const {
    const Vec3 full = size();
    // Each column of the matrix is where one axis of the box goes, and the absolute values add up
    // its widest spread. A cube of side 2 turned 45 degrees about z becomes 2 * 0.707 + 2 * 0.707
    // = 2.83 wide.
    return around(
        transformPoint(matrix, center()),
        glm::abs(Vec3(matrix[0])) * full.x + glm::abs(Vec3(matrix[1])) * full.y + glm::abs(Vec3(matrix[2])) * full.z);
}

int roundToInt(float value) {
    return static_cast<int>(std::lrint(value));
}

float lerp(float from, float to, float t) {
    return blend(from, to, t);
}

Vec2 lerp(Vec2 from, Vec2 to, float t) {
    return blend(from, to, t);
}

Vec3 lerp(Vec3 from, Vec3 to, float t) {
    return blend(from, to, t);
}

Color lerp(Color from, Color to, float t) {
    return {blend(from.r, to.r, t), blend(from.g, to.g, t), blend(from.b, to.b, t), blend(from.a, to.a, t)};
}

Quat lerp(Quat from, Quat to, float t) {
    // A quaternion and its negative are the same rotation, so flipping one when the dot product is
    // negative picks the shorter way. Blending shortens the result, hence the normalising.
    return glm::normalize(blend(from, glm::dot(from, to) < 0 ? -to : to, t));
}

float moveTowards(float from, float target, float maxStep) {
    return std::abs(target - from) <= maxStep ? target : from + (target >= from ? maxStep : -maxStep);
}

Vec3 moveTowards(Vec3 from, Vec3 target, float maxStep) {
    const float distance = glm::distance(from, target);
    // The test for 0 stands by itself because a negative maxStep fails the second test and would
    // reach the division.
    return distance == 0 || distance <= maxStep ? target : from + (target - from) / distance * maxStep;
}

float smoothDamp(float from, float target, float& velocity, float smoothTime, float maxSpeed, float step) {
    Vec3 carried(velocity, 0, 0);
    const Vec3 result = smoothDamp(Vec3(from, 0, 0), Vec3(target, 0, 0), carried, smoothTime, maxSpeed, step);
    velocity = carried.x;
    return result.x;
}

Vec3 smoothDamp(Vec3 from, Vec3 target, Vec3& velocity, float smoothTime, float maxSpeed, float step) {
    smoothTime = std::max(smoothTime, 1e-4f);
    const float stiffness = 2 / smoothTime;
    const float decay = std::exp(-stiffness * step);
    // Limits the speed by pulling towards a nearer point: from 0 to 100 with a maxSpeed of 10 and
    // a smoothTime of 0.5, the spring aims at 5.
    const Vec3 anchor = moveTowards(from, target, maxSpeed * smoothTime);
    const Vec3 stretch = from - anchor;
    const Vec3 drift = (velocity + stiffness * stretch) * step;
    const Vec3 result = anchor + (stretch + drift) * decay;
    velocity = (velocity - stiffness * drift) * decay;
    // The product turns positive once the result lies beyond the real target. The step then ends
    // on the target, and the velocity is cleared so that the next one does not carry on past it.
    if (glm::dot(target - from, result - target) <= 0) return result;
    velocity = Vec3(0);
    return target;
}

float repeat(float t, float length) {
    if (length == 0) return 0;
    // Rounding down makes negative values wrap upwards: -1 with a length of 3 gives -1 + 3 = 2.
    const float wrapped = clamp(t - std::floor(t / length) * length, 0, length);
    // Rounding can land a value just below a whole period on the period itself.
    return std::isfinite(wrapped) && wrapped != length ? wrapped : 0;
}

float pingPong(float t, float length) {
    // With a length of 3, a t of 4 gives 3 - |4 - 3| = 2, on the way back.
    return length - std::abs(repeat(t, length * 2) - length);
}

float inverseLerp(float from, float to, float value) {
    return from == to ? 0 : clamp01((value - from) / (to - from));
}

bool nearlyEqual(Vec3 a, Vec3 b) {
    return glm::dot(a - b, a - b) < 1e-10f;
}

Vec2 normalized(Vec2 vector) {
    return unitOrZero(vector);
}

Vec3 normalized(Vec3 vector) {
    return unitOrZero(vector);
}

float angleBetween(Vec3 a, Vec3 b) {
    const float lengths = glm::length(a) * glm::length(b);
    // Rounding can push the cosine just past 1, where acos gives NaN, so it is clamped first.
    return lengths < 1e-15f ? 0 : glm::degrees(std::acos(clamp(glm::dot(a, b) / lengths, -1, 1)));
}

Quat fromEuler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    // The rightmost factor acts first, which gives the order z, x, y. toEuler relies on this
    // order.
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 toEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // An arc tangent keeps its precision where an arc sine of nearly 1 would lose it.
    const float horizontal = std::hypot(axes[2].x, axes[2].z);
    const float pitch = std::atan2(-axes[2].y, horizontal);
    const bool pointsStraightUpOrDown = horizontal < 1e-4f;
    // Looking straight up or down, yaw and roll turn about the same line and cannot be told apart,
    // so the whole turn goes into yaw and roll is 0.
    if (pointsStraightUpOrDown) return {wrapDegrees(pitch), wrapDegrees(std::atan2(-axes[0].z, axes[0].x)), 0};
    return {wrapDegrees(pitch), wrapDegrees(std::atan2(axes[2].x, axes[2].z)),
            wrapDegrees(std::atan2(axes[0].y, axes[1].y))};
}

Quat lookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = normalized(forward);
    if (z == Vec3(0)) return kNoRotation;
    Vec3 x = normalized(glm::cross(up, z));
    // Here `up` is zero or lies along z, so another axis takes its place; kForward serves unless z
    // is itself close to it.
    if (x == Vec3(0)) x = normalized(glm::cross(z, std::abs(z.z) < 0.9f ? kForward : kRight));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat fromToRotation(Vec3 from, Vec3 to) {
    const Vec3 a = normalized(from);
    const Vec3 b = normalized(to);
    if (a == Vec3(0) || b == Vec3(0)) return kNoRotation;
    const float cosine = glm::dot(a, b);
    if (cosine < -1 + 1e-6f) {
        // Opposite directions: half a turn about any axis at right angles to them.
        return glm::angleAxis(glm::pi<float>(), normalized(glm::cross(a, std::abs(a.x) < 0.9f ? kRight : kUp)));
    }
    const Vec3 axis = glm::cross(a, b);
    // Normalising this gives the half angle without trigonometry: for a right angle, 1 over the
    // length of (1, 1) is 0.707, the cosine of 45 degrees. For opposite directions all four parts
    // shrink towards zero, which is why they are handled above.
    return glm::normalize(Quat(1 + cosine, axis.x, axis.y, axis.z));
}

Mat4 composeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // The columns scale first, then rotate, then move.
    return {glm::vec4(axes[0] * scale.x, 0), glm::vec4(axes[1] * scale.y, 0), glm::vec4(axes[2] * scale.z, 0),
            glm::vec4(position, 1)};
}

}  // namespace platform
