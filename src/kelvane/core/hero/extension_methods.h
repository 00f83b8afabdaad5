#pragma once

#include <vector>

#include "kelvane/core/common.h"

namespace kelvane {

/// How a surface stands, from the angle between an object's up axis and world up.
enum class GroundState { onGround, onSlope, onWall, onCeiling };

/// Searches, ground snapping and velocity shaping that the hero and the stage objects share.
struct ExtensionMethods {
    /// The correction that the latest `StickToGround` took off the position.
    static inline Vec3 pointOnGround{0};

    /// The nearest candidate, by object positions, strictly between the two distances; of two equally near, the
    /// earlier. Unless `ignoreCollisions`, one behind a collider of `layers` is passed over. With a cone, the
    /// direction to a candidate must lie within half of `angle` degrees of `forward` (and of `cameraForward`).
    static Ref<Object> Closest(Vec3 from, const std::vector<Ref<Object>>& candidates, float minDistance,
                               float maxDistance, bool ignoreCollisions);
    static Ref<Object> Closest(Vec3 from, const std::vector<Ref<Object>>& candidates, float minDistance,
                               float maxDistance, bool ignoreCollisions, Vec3 forward, float angle);
    static Ref<Object> Closest(Vec3 from, const std::vector<Ref<Object>>& candidates, float minDistance,
                               float maxDistance, bool ignoreCollisions, Vec3 forward, float angle, Vec3 cameraForward,
                               float cameraAngle, LayerMask layers);

    /// Whether `b` lies less than half of `angle` degrees from `a`.
    static bool TestAngle(Vec3 a, Vec3 b, float angle);
    static bool TestDistance(float current, float best, float minDistance, float maxDistance) {
        return current > minDistance && current < best && current < maxDistance;
    }

    /// Pulls the object down along the hit's normal by its height above the hit point, `damping` times a second.
    /// A miss (a zero point) does nothing.
    static void StickToGround(Object& object, Vec3 hitPoint, Vec3 hitNormal, float damping);

    /// Unit length; zero when the two are 0.00001 or less apart.
    static Vec3 DirectionTo(const Object& object, Vec3 position);

    /// Exactly 45 and 135 degrees count as ground.
    static GroundState GetGroundState(const Object& object);

    static Vec3 HorizontalVelocity(const Body3D& body) { return {body.velocity.x, 0, body.velocity.z}; }
    static Vec3 VerticalVelocity(const Body3D& body) { return {0, body.velocity.y, 0}; }

    /// Moves the speed towards `maxVelocity` by at most `acceleration` a second, along `direction` (the body's
    /// forward by default). With `useGravity` only the horizontal speed is shaped and the vertical one is kept.
    static void Accelerate(Body3D& body, float acceleration, float maxVelocity, bool useGravity = false);
    static void Accelerate(Body3D& body, float acceleration, float maxVelocity, bool useGravity, Vec3 direction);
    static void Decelerate(Body3D& body, float deceleration, bool useGravity = false) {
        Accelerate(body, deceleration, 0, useGravity);
    }
};

/// Kinematic formulas that stage objects use to turn a distance at a speed into a duration.
struct PhysicsExtension {
    static float Time(float distance, float velocity) { return distance / velocity; }
    static float Distance(float velocity, float time) { return velocity * time; }
    static float Velocity(float distance, float time) { return distance / time; }
};

}  // namespace kelvane
