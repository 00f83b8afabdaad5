/*
 * Carries the hero through the air: a held jump rises, turns into a ball and then a fall, from
 * which he can cling to a wall or home in on a target. Each state picks its successor by name
 * through `stateMachine`, while the matching Start and End methods set up and undo what it needs.
 * The states hand on `contactPoint` for walls, `canHomming` for the one attack allowed, and
 * `isAttacking`, which the collision and damage code reads to tell a strike from a hurt.
 */
#include "kelvane/core/hero/player.h"

namespace kelvane {

namespace {

constexpr float kJumpRise = 0.14f;  ///< Seconds that a held jump rises.
constexpr float kBallRise = 0.15f;  ///< Seconds more that the ball may rise.
constexpr float kBallToFallSpeed = -10;
constexpr float kHomingTime = 3, kHomingTimeNoTarget = 0.2f;
constexpr float kHomingTrickTime = 0.25f;
constexpr float kWallCatchDistance = 0.4f;
constexpr float kWallSlideRate = 3;
constexpr float kWallJumpSpeed = 15;
constexpr float kWallReach = 0.5f;
constexpr float kRingLineAimBelow = 0.5f;

}  // namespace

namespace {

// A point within 0.00001 of the world origin counts as no contact, and so does a normal without
// length. The rest is a wall only within 5 degrees of upright: a normal at 88 degrees from up
// passes, one at 80 is a steep slope and fails.
bool isWall(const ContactRecord& contact) {
    if (glm::dot(contact.point, contact.point) < 1e-10f) return false;
    const float lengths = glm::length(contact.normal);
    if (lengths < 1e-15f) return false;
    const float angle = angleBetween(contact.normal, kUp);
    return angle > 85 && angle < 95;
}

}  // namespace

bool Player::jumpOnLanding() {
    // The landing itself would be seen only after the air move that the press chose, and it would end that move at
    // once: the press would be lost between the two.
    if (!pressed("Jump") || !IsGrounded()) return false;
    stateMachine.ChangeState(state("StateJump"));
    return true;
}

void Player::StateJumpStart() {
    UpdateTargets();
}

void Player::StateJump() {
    FindClosestTarget();
    AirMotion();
    if (released("Jump")) {
        stateMachine.ChangeState(state("StateFall"));
        return;
    }
    // Letting go earlier leads to the fall, so a tap jumps lower than a hold. Both exits return
    // before the upward speed is written again.
    if (gameTime() > stateMachine.lastStateTime() + kJumpRise) {
        stateMachine.ChangeState(state("StateBall"));
        return;
    }
    // Set afresh on each step, so `JumpPower` is a steady rising speed that replaces whatever
    // vertical speed `AirMotion` left.
    rigidbody->velocity.y = JumpPower;
    faceTravel();
    clampVelocity();
}

// Differs from the jump in that letting go leads back to running instead of falling, and in that
// it applies no `AirMotion`.
void Player::StateHurdle() {
    FindClosestTarget();
    if (released("Jump")) {
        stateMachine.ChangeState(state("StateMove"));
    } else if (gameTime() <= stateMachine.lastStateTime() + kJumpRise) {
        rigidbody->velocity.y = JumpPower;
    } else {
        stateMachine.ChangeState(state("StateBall"));
    }
}

void Player::StateHurdleEnd() {
    velocity = absoluteVelocity;
}

void Player::StateBallStart() {
    isAttacking = true;
    // `strike` tests for a boost first, so one left on would damage an enemy without the bounce of
    // the homing trick.
    isBoosting = false;
    UpdateTargets();
}

void Player::StateBallEnd() {
    isAttacking = false;
}

void Player::StateBall() {
    FindClosestTarget();
    AirMotion();
    if (jumpOnLanding()) return;
    if (pressed("Jump") && canHomming) stateMachine.ChangeState(state("StateHoming"));
    // Either letting go or the time limit ends the rise. After a full jump of 0.14 seconds the
    // ball adds at most about 0.15, so a held button lifts the hero for some 0.29 seconds.
    if (!held("Jump")) jumpReachedApex = true;
    if (gameTime() > stateMachine.lastStateTime() + kBallRise) jumpReachedApex = true;
    // Under water any downward speed opens the fall, while in air the ball lasts until he drops
    // faster than 10: at -4 he is still a ball in air but falls in water.
    if (rigidbody->velocity.y < (underwater ? 0 : kBallToFallSpeed)) stateMachine.ChangeState(state("StateFall"));
    if (IsGrounded()) stateMachine.ChangeState(state("StateIdle"));
    if (!jumpReachedApex) rigidbody->velocity.y = JumpPower;
    faceTravel();
    AlignPlayerUpToDirection(GetGroundInformation().normal);
    clampVelocity();
}

void Player::StateFallStart() {
    isGrinding = false;
    isBoosting = false;
    isAttacking = false;
    // Forgets walls touched before the fall, so only a fresh contact can be caught.
    // `StateWallJumpEnd` turns by this normal and so has to run before it is emptied.
    contactPoint = {};
    UpdateTargets();
    AlignPlayerUpToDirection(kUp);
}

void Player::StateFall() {
    faceTravel();
    if (jumpOnLanding()) return;
    // Places the hero 0.4 from the wall, facing it, which keeps the wall within the 0.5 that
    // `StateWallJump` probes ahead; a larger distance would end the cling at once.
    const auto catchWall = [&] {
        object().setPosition(contactPoint.point + contactPoint.normal * kWallCatchDistance);
        object().setRotation(lookRotation(-contactPoint.normal));
        stateMachine.ChangeState(state("StateWallJump"));
    };
    // Coming from a wall jump, the next wall is caught without a press, so he can climb between
    // two walls. After other states it takes the button, and a wall then goes before a homing
    // attack.
    if (stateMachine.lastStateName() == "StateWallJump" && isWall(contactPoint)) catchWall();
    if (pressed("Jump")) {
        if (isWall(contactPoint)) {
            catchWall();
        } else if (canHomming) {
            stateMachine.ChangeState(state("StateHoming"));
        }
    }
    if (IsGrounded()) stateMachine.ChangeState(state("StateIdle"));
}

void Player::StateFallPhysics() {
    CatchLedge();
    AirMotion();
    FindClosestTarget();
}

void Player::StateWallJumpStart() {
    velocity = 0;
}

void Player::StateWallJump() {
    object().setRotation(lookRotation(-contactPoint.normal));
    if (IsGrounded()) stateMachine.ChangeState(state("StateIdle"));
    // `velocity` serves as vertical speed here, from the 0 set at the start towards gravity's y, 3
    // faster each second: a slide of 1.5 down after half a second.
    velocity = moveTowards(velocity, gravity3D().y, kWallSlideRate * deltaTime());
    rigidbody->velocity = kUp * velocity;
    if (pressed("Jump")) {
        // An upright wall gives 15 outwards and 15 up, about 21 along the diagonal.
        rigidbody->velocity = (contactPoint.normal + kUp) * kWallJumpSpeed;
        stateMachine.ChangeState(state("StateFall"));
    }
    if (!raycast({object().position(), forward()}, kWallReach)) stateMachine.ChangeState(state("StateFall"));
}

void Player::StateWallJumpEnd() {
    object().setRotation(lookRotation(contactPoint.normal));
}

void Player::StateHomingStart() {
    FindClosestTarget();
    // The target is chosen once and kept for the whole attack, and `canHomming` is spent until a
    // trick gives it back.
    hommingAttackTarget = closestTarget;
    isAttacking = true;
    canHomming = false;
}

void Player::StateHoming() {
    if (hommingAttackTarget && hommingAttackTarget->active()) {
        // Aimed anew on each step, so the flight follows a moving target. If the target goes
        // inactive on the way, the other branch carries the hero straight on.
        object().setRotation(lookRotation(hommingAttackTarget->position() - object().position()));
        rigidbody->velocity = forward() * hommingAttackVelocity;
        stateMachine.ChangeState(state("StateFall"), kHomingTime);
    } else {
        rigidbody->velocity = forward() * hommingAttackVelocityNoTarget;
        stateMachine.ChangeState(state("StateFall"), kHomingTimeNoTarget);
    }
}

void Player::StateHomingEnd() {
    // Only a flight that ends in a fall is slowed here. A hit leads to `StateHomingTrick`, whose
    // start scales the full speed itself.
    if (stateMachine.nextStateName() == "StateFall") rigidbody->velocity *= hommingAttackKeepVelocity;
    FindClosestTarget();
    isAttacking = false;
}

void Player::StateHomingTrickStart() {
    isAttacking = true;
    const Vec3 moving = rigidbody->velocity;
    // The upward part is replaced, not scaled, so the bounce has the same lift whether the hero
    // struck from above or from the side.
    rigidbody->velocity = {moving.x * hommingAttackHitKeepVelocity, hommingAttackHitUpVelocity,
                           moving.z * hommingAttackHitKeepVelocity};
}

void Player::StateHomingTrick() {
    stateMachine.ChangeState(state("StateFall"), kHomingTrickTime);
}

void Player::StateHomingTrickEnd() {
    isAttacking = false;
    canHomming = enableHommingAfterTrick;
}

void Player::StateRingLineDash() {
    if (!closestRingLineDashRing) {
        stateMachine.ChangeState(state("StateFall"));
        return;
    }
    const Vec3 toRing = normalized(closestRingLineDashRing->position() - object().position());
    // The aim is lowered after normalizing, so the speed depends on the direction: a ring level
    // with the hero gives about 1.12 times `ringLineDashVelocity`, one straight above gives half
    // of it.
    rigidbody->velocity = (toRing + Vec3(0, -kRingLineAimBelow, 0)) * ringLineDashVelocity;
    const Vec3 heading = normalized(rigidbody->velocity);
    if (glm::dot(heading, heading) > 0) object().setRotation(lookRotation(heading));
}

}  // namespace kelvane
