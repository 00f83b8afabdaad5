/*
 * Keeps a running hero on uneven ground by bending its velocity along the surface and, where
 * needed, moving it there directly. A ray along the motion looks for rising ground; if it finds
 * nothing, a second ray looks down from the place ahead for ground falling away. Both use the
 * ground `hit` and `SpeedMagnitude` found earlier, so they must be current enough when
 * `HandleGroundControl` calls in.
 */
#include "physics_hero/motor/player_motor.h"

namespace roller {
namespace {

constexpr float kStickingMinTimeOnGround = 0.1f;  ///< Seconds.
constexpr float kStickingMinSpeed = 1;
constexpr float kCastBelowSurface = 0.12f;
constexpr float kAheadGroundDot = 0.15f;  ///< Ground ahead steeper than this against ours is an obstacle.
constexpr float kDropRayLength = 2.5f;
constexpr float kDropDistance = 1.5f;  ///< Ground further down than this, ahead, pulls the hero onto it.
constexpr float kDropBlend = 5;
constexpr float kStickingPush = 2;

}  // namespace

Vec3 PlayerMotor::Align(Vec3 vector, Vec3 normal) {
    // For a unit normal the double cross product removes the part along it: (3, 4, 0) on level
    // ground leaves (3, 0, 0), stretched to (5, 0, 0). The length test avoids normalizing a zero
    // vector.
    const Vec3 inPlane = glm::cross(normal, glm::cross(vector, normal));
    if (glm::length(inPlane) < 0.00001f) return Vec3(0);
    return glm::normalize(inPlane) * glm::length(vector);
}

Vec3 PlayerMotor::NewStickToGround(Vec3 velocity) {
    if (!Grounded || TimeOnGround <= kStickingMinTimeOnGround || SpeedMagnitude <= kStickingMinSpeed) {
        return velocity;
    }
    const float step = deltaTime();
    const Vec3 groundNormal = hit.normal;
    // Taken from the body, which still has the velocity from before this control call, while
    // `velocity` is the new one being bent.
    const Vec3 motion = normalized(body().velocity);
    const float along = glm::dot(motion, groundNormal);
    const Vec3 origin = object().position() - groundNormal * kCastBelowSurface;

    const std::optional<Hit3D> ahead =
        motion == Vec3(0)
            ? std::nullopt
            : raycast({origin, motion}, SpeedMagnitude * StickCastAhead * step, Playermask, Triggers::Ignore);
    if (ahead) {
        hitSticking = *ahead;
        if (EnableDebug) logDebug("AvoidingGroundCollision");
        if (glm::dot(hitSticking.normal, groundNormal) > kAheadGroundDot) {
            velocity = lerp(velocity, Align(velocity, hitSticking.normal), clamp01(StickingLerps.x));
            object().setPosition(hitSticking.point + hitSticking.normal * negativeGHoverHeight);
        }
    } else if (std::abs(along) < StickingNormalLimit) {
        // Motion within about 24 degrees of the surface comes here; a steeper departure, such as a
        // jump, is not pulled back. At a blend of 1.5, (10, 2, 0) on level ground gets a y of -1.
        float blend = StickingLerps.y;
        const Vec3 dropOrigin = origin + body().velocity * StickCastAhead * step;
        if (const std::optional<Hit3D> below =
                raycast({dropOrigin, -groundNormal}, kDropRayLength, Playermask, Triggers::Ignore)) {
            hitSticking = *below;
            if (hitSticking.distance > kDropDistance) {
                if (EnableDebug) logDebug("PlacedDown {} ForceDown", hitSticking.distance);
                blend = kDropBlend;
                object().setPosition(hitSticking.point + groundNormal * negativeGHoverHeight);
            }
        }
        // Unclamped: a factor above 1 overshoots the surface on purpose.
        velocity = velocity + (Align(velocity, groundNormal) - velocity) * blend;
    }
    return velocity - groundNormal * kStickingPush;
}

}  // namespace roller
