/*
 * Movement helpers that turn the hero and shape his speed, working directly on the object's
 * rotation and the rigidbody's velocity. Turns scaled by `deltaTime()` build up over the frames in
 * which a state calls them, while the align and face helpers set the new rotation in one call. The
 * ground hit comes in as an argument, so the caller decides which surface counts.
 */
#include "kelvane/core/hero/player.h"

namespace kelvane {

namespace {

/// -1, 0 or 1: whether the camera looks along the hero, across it or against it.
int cameraAlong(const Object& hero, const Object& camera) {
    return roundToInt(glm::dot(normalized(hero.rotation() * kForward), normalized(camera.rotation() * kForward)));
}

}  // namespace

void Player::FreeMovement() {
    if (glm::length(leftStickDirection) <= 0.01f || isBraking) return;
    // The turn rate falls as he speeds up: `rotationForceMax` at a standstill, the mean of both
    // limits at half of `lowToHighVelocity`, and `rotationForceMin` from there on, held by the
    // clamp.
    const float rate =
        rotationForceMax + (rotationForceMin - rotationForceMax) * clamp01(absoluteVelocity / lowToHighVelocity);
    object().setRotation(lerp(object().rotation(), lookRotation(leftStickDirection, kUp), rate * deltaTime()));
}

// A full push turns him 40 degrees a second. The camera's sign reverses the turn when it faces
// him, and its 0 leaves the stick without effect when it looks across him.
void Player::ForwardView() {
    const float degrees = deltaTime() * stick().x * 40 * static_cast<float>(cameraAlong(object(), camera()));
    object().setRotation(object().rotation() * angleAxis(degrees, kUp));
}

void Player::Drift() {
    object().setRotation(object().rotation() * angleAxis(driftStartDirection * -100 * deltaTime(), kUp));
}

// The shortest turn from his up to `upwards` is applied in world space, so he tilts with the slope
// and keeps his heading as far as the tilt allows.
void Player::AlignPlayerUpToDirection(Vec3 upwards) {
    object().setRotation(fromToRotation(up(), upwards) * object().rotation());
}

void Player::AlignPlayerForwardToDirection(Vec3 forwards) {
    if (glm::dot(direction, direction) > 0.01f) object().setRotation(lookRotation(forwards, up()));
}

void Player::AirAlign() {
    object().setRotation(lookRotation({rigidbody->velocity.x, 0, rigidbody->velocity.z}));
}

void Player::AirMotion() {
    const Vec3 moving = rigidbody->velocity;
    if (glm::length(leftStickDirection) > deadZone) {
        rigidbody->addForce(airMotion.accelerationForce * leftStickDirection, ForceMode::Acceleration);
    } else if (glm::length(Vec3(moving.x, 0, moving.z)) > 0.01f) {
        // The braking push is proportional to the horizontal speed, so it fades as he slows. Its y
        // is 0, which leaves the fall alone.
        rigidbody->addForce(airMotion.decelerationForce * Vec3(-moving.x, 0, -moving.z), ForceMode::Acceleration);
    }
}

Vec3 Player::ClampVelocity(Vec3 velocity, float maxHorizontal, float maxDown, float maxUp) {
    const float length = glm::length(velocity);
    if (length > maxHorizontal) {
        velocity.x *= maxHorizontal / length;
        velocity.z *= maxHorizontal / length;
    }
    // `maxDown` is a positive size: with 30, a fall of -45 becomes -30.
    velocity.y = clamp(velocity.y, -maxDown, maxUp);
    return velocity;
}

bool Player::RigidbodyStepClimb() {
    // The ray starts 0.2 above his position and 0.3 ahead and reaches down 0.1, so it finds only
    // surfaces 0.1 to 0.2 higher than he stands. Level ground lies out of its reach.
    const Vec3 from = object().position() + 0.2f * up() + 0.3f * forward();
    const std::optional<Hit3D> step = raycast({from, -up()}, 0.1f);
    if (step) object().setPosition(step->point);
    return step.has_value();
}

void Player::faceTravel() {
    if (sideViewPath) {
        object().setRotation(lookRotation({tangent.x, 0, tangent.z}));
        return;
    }
    const Vec3 travel = normalized(rigidbody->velocity);
    const Vec3 flat{travel.x, 0, travel.z};
    // `travel` has unit length, so 0.1 is a share and not a speed: moving within about 6 degrees
    // of straight up or down, he keeps his old heading.
    if (glm::length(flat) > 0.1f) object().setRotation(lookRotation(flat, kUp));
}

void Player::turnOntoGround(const Hit3D& ground) {
    object().setRotation(fromToRotation(up(), ground.normal) * object().rotation());
}

void Player::clampVelocity() {
    rigidbody->velocity = ClampVelocity(rigidbody->velocity, maxVelocity, maxDownVelocity, maxUpVelocity);
}

Vec3 Player::groundForward(const Hit3D& ground) const {
    // The cross product lies in the ground's plane: right (1, 0, 0) and normal (0, 1, 0) give (0,
    // 0, 1), and on a slope the result climbs or drops with it.
    return normalized(glm::cross(right(), ground.normal));
}

}  // namespace kelvane
