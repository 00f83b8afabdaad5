#include "kelvane/core/hero/extension_methods.h"
#include "kelvane/core/hero/player.h"
#include "kelvane/core/hero/vector_extension.h"

namespace kelvane {

namespace {

constexpr float kRingLineReachMin = 1, kRingLineReach = 5;
constexpr float kWallProbeRadius = 0.2f;
/// Degrees from straight up of the steepest face that the hero stands and runs on; a steeper one is a wall. Were it
/// ground, at running speed he would follow a pit's rounded lip down its face.
constexpr float kSteepestGround = 45;
constexpr float kLedgeReach = 1;       ///< Above his feet: the highest edge that a falling hero is lifted onto.
constexpr float kLedgeLook = 0.3f;     ///< Beyond his capsule: how far ahead he feels for a face.
constexpr float kLedgeLeastSpeed = 1;  ///< Along the ground, toward the face.
constexpr float kLedgeInset = 0.5f;    ///< Beyond the face: where an edge's rounding has given way to its top.
constexpr float kLedgeBelow = 0.6f;    ///< Under his feet: the lowest edge that he is set onto, over a gap.

std::vector<Ref<Object>> tagged(std::string_view tag) {
    std::vector<Ref<Object>> found;
    for (Object* object : allObjects()) {
        if (object->active() && object->tag() == tag) found.emplace_back(object);
    }
    return found;
}

}  // namespace

void Player::UpdateTargets() {
    targets = tagged("Target");
}

Vec3 Player::groundTestOrigin(float offsetMin, float offsetMax) const {
    const float t = clamp01(glm::length(rigidbody->velocity) / currentPhysicsMotion.maxSpeed);
    return collider->bounds().center() + forward() * (offsetMin + (offsetMax - offsetMin) * t);
}

bool Player::IsGrounded() {
    const float halfHeight = collider->height() * object().scale().y / 2;
    const std::optional<Hit3D> ground =
        sphereCast({groundTestOrigin(isGroundedFrontOffsetMin, isGroundedFrontOffsetMax), normalized(-up())},
                   isGroundedRadius, halfHeight + isGroundedMaxDistance, groundSearchLayerMask, Triggers::Ignore);
    isGrounded = ground && angleBetween(ground->normal, kUp) <= kSteepestGround;
    return isGrounded;
}

Hit3D Player::GetGroundInformation() {
    return sphereCast(
               {groundTestOrigin(groundInformationFrontOffsetMin, groundInformationFrontOffsetMax), normalized(-up())},
               groundInformationRadius, groundInformationMaxDistance, groundSearchLayerMask, Triggers::Ignore)
        .value_or(Hit3D{});
}

void Player::PutOnGround() {
    if (!IsGrounded()) return;
    // The information cast reaches further than the test, so a test that hits finds a point; should it not, the
    // hero stays where it is rather than jumping to the world's origin.
    const Hit3D ground = GetGroundInformation();
    if (ground.collider) object().setPosition(ground.point);
}

bool Player::CatchLedge() {
    const Vec3 moving = rigidbody->velocity;
    const Vec3 flat{moving.x, 0, moving.z};
    if (moving.y > 0 || glm::length(flat) < kLedgeLeastSpeed) return false;
    const Vec3 ahead = normalized(flat);
    const Vec3 feet = object().position();
    // Only over a gap: on the ground below him he simply lands.
    if (raycast({feet + kUp * 0.05f, -kUp}, kLedgeBelow + 0.05f, groundSearchLayerMask, Triggers::Ignore)) return false;
    // As far as the coming step carries him beyond his capsule; this runs in the fixed step.
    const float reach = collider->radius() + kLedgeLook + glm::length(flat) * deltaTime();
    const Vec3 above = feet + kUp * kLedgeReach;
    if (raycast({above, ahead}, reach + kLedgeInset, groundSearchLayerMask, Triggers::Ignore)) return false;
    // Past the rounding of the edge to its flat top, which would throw him up and aside.
    for (const float along : {reach, reach + kLedgeInset}) {
        const std::optional<Hit3D> top =
            raycast({above + ahead * along, -kUp}, kLedgeReach + kLedgeBelow, groundSearchLayerMask, Triggers::Ignore);
        if (!top || angleBetween(top->normal, kUp) > kSteepestGround) continue;
        object().setPosition(top->point);
        rigidbody->velocity = flat;
        return true;
    }
    return false;
}

void Player::FindClosestTarget() {
    const Vec3 from = playerCenter ? playerCenter->position() : object().position();
    closestTarget = ExtensionMethods::Closest(from, targets, 1, targetFindRange, false, forward(), targetFindAngle,
                                              camera().rotation() * kForward, 360, targetFindLayerMask);
}

void Player::SearchWall() {
    const float reach = collider->radius();
    if (!sphereCast({object().position() + up(), forward()}, kWallProbeRadius, reach, wallSearchLayerMask,
                    Triggers::Ignore)) {
        return;
    }
    velocity = 0;
    if (isBoosting) object().send("StateBoostEnd");
}

void Player::CheckBoost() {
    if (ringEnergy > 0 && pressed("StrikeButton")) {
        object().send("StateBoostStart");
    } else if (released("StrikeButton")) {
        object().send("StateBoostEnd");
    }
}

void Player::UpdateInputAxis() {
    const Vec2 push = stick();
    absoluteLeftStick = std::min(std::abs(push.x) + std::abs(push.y), 1.0f);
    // Forward is always pushed: once moving the hero runs by itself, and the stick only steers.
    leftStickDirection = VectorExtension::InputDirection(camera(), object(), push.x, 1);
}

void Player::searchRingLine() {
    closestRingLineDashRing = ExtensionMethods::Closest(object().position(), tagged("RingLineDashRing"),
                                                        kRingLineReachMin, kRingLineReach, true, forward(), 180);
}

void Player::StateBoostStart() {
    isBoosting = true;
    isAttacking = true;
    if (cameraTarget) cameraTarget->trySend("Shake", 0.2f);
}

void Player::StateBoostEnd() {
    isBoosting = false;
    isAttacking = false;
}

}  // namespace kelvane
