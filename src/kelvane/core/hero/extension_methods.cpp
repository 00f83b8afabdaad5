/*
 * Finds the nearest object in view, settles objects on the ground, sorts tilts into ground kinds
 * and ramps the speed of bodies. The shorter overloads only fill in defaults, such as full circles
 * for the cones, and pass on to the longest one, where the work is done.
 */
#include "kelvane/core/hero/extension_methods.h"

#include <cmath>
#include <limits>

namespace kelvane {

Ref<Object> ExtensionMethods::Closest(Vec3 from, const std::vector<Ref<Object>>& candidates, float minDistance,
                                      float maxDistance, bool ignoreCollisions) {
    return Closest(from, candidates, minDistance, maxDistance, ignoreCollisions, kForward, 360, kForward, 360,
                   pickableLayers());
}

Ref<Object> ExtensionMethods::Closest(Vec3 from, const std::vector<Ref<Object>>& candidates, float minDistance,
                                      float maxDistance, bool ignoreCollisions, Vec3 forward, float angle) {
    return Closest(from, candidates, minDistance, maxDistance, ignoreCollisions, forward, angle, forward, 360,
                   pickableLayers());
}

Ref<Object> ExtensionMethods::Closest(Vec3 from, const std::vector<Ref<Object>>& candidates, float minDistance,
                                      float maxDistance, bool ignoreCollisions, Vec3 forward, float angle,
                                      Vec3 cameraForward, float cameraAngle, LayerMask layers) {
    float best = std::numeric_limits<float>::infinity();
    Ref<Object> closest;
    for (const Ref<Object>& candidate : candidates) {
        if (!candidate || !candidate->active()) continue;
        const Vec3 toCandidate = candidate->position() - from;
        const float distance = glm::length(toCandidate);
        if (!TestDistance(distance, best, minDistance, maxDistance)) continue;
        if (!TestAngle(forward, toCandidate, angle) || !TestAngle(cameraForward, toCandidate, cameraAngle)) continue;
        // The ray is cast last, for candidates that would otherwise win. `best` changes only after
        // it, so a hidden object at 3 does not shut out a visible one at 5.
        if (!ignoreCollisions && linecast(from, candidate->position(), layers, Triggers::Ignore)) continue;
        closest = candidate;
        best = distance;
    }
    return closest;
}

bool ExtensionMethods::TestAngle(Vec3 a, Vec3 b, float angle) {
    a = normalized(a);
    b = normalized(b);
    // This is 1 for two real directions and 0 if either has no length, in which case the angle
    // counts as 0 and fits any cone wider than that. The clamp keeps rounding just past 1 from
    // making `acos` return NaN.
    const float lengths = glm::dot(a, a) * glm::dot(b, b);
    const float between =
        lengths < 1e-15f ? 0 : glm::degrees(std::acos(clamp(glm::dot(a, b) / std::sqrt(lengths), -1, 1)));
    return angle / 2 > between;
}

void ExtensionMethods::StickToGround(Object& object, Vec3 hitPoint, Vec3 hitNormal, float damping) {
    if (glm::dot(hitPoint, hitPoint) < 1e-10f) return;
    // Measured along the object's own up axis, so it works on walls and ceilings too. At 0.5 above
    // the ground, with a damping of 10 and a frame of 0.02 seconds, this frame takes off 0.1 and
    // the rest follows in ever smaller steps.
    const float height = glm::dot(object.position() - hitPoint, object.rotation() * kUp);
    pointOnGround = hitNormal * height;
    object.setPosition(object.position() - pointOnGround * damping * deltaTime());
}

Vec3 ExtensionMethods::DirectionTo(const Object& object, Vec3 position) {
    return normalized(position - object.position());
}

GroundState ExtensionMethods::GetGroundState(const Object& object) {
    // Compares only the up axes, so turning about the vertical changes nothing. A tilt of up to 10
    // degrees is still ground, 30 is a slope and 90 a wall.
    const float tilt = angleBetween(object.rotation() * kUp, kUp);
    if (tilt > 10 && tilt < 45) return GroundState::onSlope;
    if (tilt > 45 && tilt < 135) return GroundState::onWall;
    if (tilt > 135) return GroundState::onCeiling;
    return GroundState::onGround;
}

void ExtensionMethods::Accelerate(Body3D& body, float acceleration, float maxVelocity, bool useGravity) {
    Accelerate(body, acceleration, maxVelocity, useGravity, body.object().rotation() * kForward);
}

void ExtensionMethods::Accelerate(Body3D& body, float acceleration, float maxVelocity, bool useGravity,
                                  Vec3 direction) {
    // At a speed of 10, an acceleration of 5 and a frame of 0.02 seconds, the speed becomes 10.1.
    // A body above `maxVelocity` is slowed by the same step, which is how `Decelerate` works with
    // a maximum of 0.
    const float step = acceleration * deltaTime();
    if (useGravity) {
        // Only x and z of `direction` are used, so it must be level and of unit length for the
        // body to get the full speed.
        const float speed = moveTowards(glm::length(HorizontalVelocity(body)), maxVelocity, step);
        body.velocity = {direction.x * speed, body.velocity.y, direction.z * speed};
    } else {
        // The velocity swings to `direction` at once; only its length changes gradually, and any
        // falling speed is turned along with it.
        body.velocity = direction * moveTowards(glm::length(body.velocity), maxVelocity, step);
    }
}

}  // namespace kelvane
