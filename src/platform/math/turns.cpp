/*
 * Measures angles in degrees between directions or rotations, and blends or steps from one to the
 * other. The vector functions split a direction from its length, turn the one about an axis and
 * change the other separately, while the quaternion functions share one unclamped blend. Vectors
 * too short or too close together to give an axis are handled before any turn is made.
 */
#include <algorithm>

#include "platform/math/math.h"

// Angles, turns and blends of directions.
namespace platform {
namespace {

constexpr float kTinyLength = 1e-5f;

/// A unit vector at right angles to the unit vector `direction`.
Vec3 anyPerpendicular(Vec3 direction) {
    // The cross product of parallel vectors is zero and cannot be normalized, so a direction
    // mostly along x is crossed with another axis.
    return glm::normalize(glm::cross(direction, std::abs(direction.x) < 0.9f ? kRight : kUp));
}

/// Unit vector `from` turned by `degrees` towards unit vector `to`, which lies `between` degrees away.
Vec3 turnTowards(Vec3 from, Vec3 to, float between, float degrees) {
    // Opposite vectors also have a cross product near zero, and any perpendicular axis serves for
    // a half turn. Callers have already dealt with angles below 0.001.
    const Vec3 axis = between > 179.99f ? anyPerpendicular(from) : glm::normalize(glm::cross(from, to));
    return glm::angleAxis(glm::radians(degrees), axis) * from;
}

Quat slerpUnclamped(Quat from, Quat to, float t) {
    float cosine = glm::dot(from, to);
    // A quaternion and its negative are the same rotation, so flipping one takes the shorter way
    // round.
    if (cosine < 0) {
        to = -to;
        cosine = -cosine;
    }
    // Close rotations blend linearly, where the sine below would lose its precision.
    if (cosine > 0.9995f) return glm::normalize(from + (to - from) * t);
    const float angle = std::acos(cosine);
    const Quat blended = (from * std::sin((1 - t) * angle) + to * std::sin(t * angle)) / std::sin(angle);
    return glm::normalize(blended);
}

}  // namespace

float deltaAngle(float from, float to) {
    // From 350 to 10, the difference of -340 wraps to 20; from 10 to 350 it wraps to 340, which
    // becomes -20.
    const float turn = repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float signedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    const float angle = angleBetween(from, to);
    return glm::dot(axis, glm::cross(from, to)) < 0 ? -angle : angle;
}

Vec3 projectOnPlane(Vec3 vector, Vec3 normal) {
    const float squared = glm::dot(normal, normal);
    return squared < 1e-12f ? vector : vector - normal * (glm::dot(vector, normal) / squared);
}

Vec3 reflect(Vec3 direction, Vec3 normal) {
    // The normal must have unit length: (1, -1, 0) against (0, 1, 0) gives (1, 1, 0).
    return direction - 2 * glm::dot(normal, direction) * normal;
}

Vec3 rotateTowards(Vec3 from, Vec3 target, float maxDegrees, float maxLength) {
    const float fromLength = glm::length(from);
    const float targetLength = glm::length(target);
    if (fromLength <= kTinyLength || targetLength <= kTinyLength) return moveTowards(from, target, maxLength);
    const Vec3 fromDirection = from / fromLength;
    const Vec3 targetDirection = target / targetLength;
    const float between = angleBetween(fromDirection, targetDirection);
    const float length = moveTowards(fromLength, targetLength, maxLength);
    // Returning the target itself, not a product of its parts, lets repeated steps arrive at it
    // exactly.
    if (between <= maxDegrees || between < 1e-3f) return length == targetLength ? target : targetDirection * length;
    return turnTowards(fromDirection, targetDirection, between, maxDegrees) * length;
}

Quat rotateTowards(Quat from, Quat target, float maxDegrees) {
    const float between = angleBetween(from, target);
    if (between <= maxDegrees || between == 0) return target;
    // With 90 degrees between and 30 allowed, the blend goes a third of the way.
    return slerpUnclamped(from, target, maxDegrees / between);
}

Quat slerp(Quat from, Quat to, float t) {
    return t >= 1 ? to : t <= 0 ? from : slerpUnclamped(from, to, t);
}

Vec3 slerp(Vec3 from, Vec3 to, float t) {
    t = clamp01(t);
    const float fromLength = glm::length(from);
    const float toLength = glm::length(to);
    if (t >= 1) return to;
    if (fromLength <= kTinyLength || toLength <= kTinyLength) return lerp(from, to, t);
    const Vec3 fromDirection = from / fromLength;
    const Vec3 toDirection = to / toLength;
    const float between = angleBetween(fromDirection, toDirection);
    if (between < 1e-3f) return lerp(from, to, t);
    return turnTowards(fromDirection, toDirection, between, between * t) * (fromLength + (toLength - fromLength) * t);
}

float angleBetween(Quat a, Quat b) {
    // Near 0 an arc tangent keeps the precision that an arc cosine would lose.
    const Quat turn = glm::conjugate(a) * b;
    // Dropping the sign of w keeps the result within 0 to 180 degrees.
    return glm::degrees(2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Quat angleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = normalized(axis);
    return unit == Vec3(0) ? kNoRotation : glm::angleAxis(glm::radians(degrees), unit);
}

}  // namespace platform
