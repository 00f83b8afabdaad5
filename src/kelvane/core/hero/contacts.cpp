/*
 * Turns what the hero touches into damage, pushing, rope rides, diving and pickups. Solid contacts
 * also keep `contactPoint` up to date, which the air states read to find a wall. Pushing and rope
 * riding ask `requestState` first and switch colliders off only when it agrees, so a refused
 * change leaves the collisions working.
 */
#include "kelvane/core/game_manager.h"
#include "kelvane/core/hero/player.h"
#include "level/manager/level_manager.h"
#include "level/missions/mission_manager.h"
#include "level/sound/sound_bank.h"

namespace kelvane {

namespace {

constexpr float kDiamondEnergy = 10;
constexpr int kDiamondPoints = 50;
constexpr float kSinkSpeed = 40;  ///< Slower than this over water, the hero sinks in.

bool named(const Object& object, std::string_view part) {
    return object.name().find(part) != std::string::npos;
}

}  // namespace

void Player::onCollisionEnter3D(const Collision3D& collision) {
    Object& other = collision.object();
    if (collision.collider.material().named("Ice")) currentPhysicsMotion = iceMotion;
    if (other.tag() == "Pushable") pushAgainst(other);
    // Ice and pushing are handled above even for a hurt hero, but he neither strikes nor updates
    // the direction to an enemy.
    if (stateMachine.currentStateName() == "StateHurt") return;
    const Vec3 toOther = other.position() - object().position();
    playerToEnemyDirection = normalized(Vec3(toOther.x, 0, toOther.z));
    if (other.tag() == "Enemy" || other.tag() == "Boss") strike(other);
}

void Player::onCollisionStay3D(const Collision3D& collision) {
    Object& other = collision.object();
    // A fast hero runs on the surface as on ground. Turning it into a trigger lets him through,
    // and braking does so at any speed unless he is moving down.
    if (other.tag() == "WaterSurface" &&
        (glm::length(horizontalVelocity) < kSinkSpeed || (isBraking && verticalVelocity >= 0))) {
        collision.collider.setTrigger(true);
    }
    // Without contact points the earlier record stays, and of several the first stands for the
    // whole touch.
    if (collision.contacts.empty()) return;
    const ContactPoint3D& first = collision.contacts.front();
    contactPoint = {first.point, first.normal, collision.collider, first.separation};
}

void Player::onCollisionExit3D(const Collision3D& collision) {
    // A wall that the hero brushed past is no wall to jump from later; the one it clings to stays.
    if (contactPoint.otherCollider.get() != &collision.collider) return;
    if (stateMachine.currentStateName() == "StateWallJump") return;
    contactPoint = {};
}

void Player::onTriggerEnter3D(Collider3D& other) {
    Object& entered = other.object();
    if (entered.tag() == "Rope") grabRope(entered);
    if (named(entered, "Diamond_collect")) collectDiamond(entered);
}

void Player::onTriggerStay3D(Collider3D& other) {
    Object& inside = other.object();
    // The hero counts as under water once a point 1 above his position is below the top: with the
    // surface at 10, from below 9. Leaving the volume is what clears it here.
    if (inside.tag() == "Underwater" && object().position().y + 1 < other.bounds().max.y) underwater = true;
}

void Player::onTriggerExit3D(Collider3D& other) {
    Object& left = other.object();
    // Once he is clear of the rope he let go, `grabRope` may take it again.
    if (left.tag() == "Rope" && ropeLetGo_.get() == &left) ropeLetGo_ = {};
    if (left.tag() == "Underwater") {
        underwater = false;
        if (GameManager::instance) GameManager::instance->object().trySend("UnderwaterReset");
    }
}

// A boost damages and runs on, an attack damages and bounces off, and a hero doing neither leaves
// the enemy unharmed.
void Player::strike(Object& struck) {
    Ref<IDamageable> target = struck.tryGet<IDamageable>();
    if (!target) return;
    if (isBoosting) {
        target->TakeDamage(object());
    } else if (isAttacking) {
        // The enemy's position is taken at the hero's own height, so he turns without tipping up
        // or down.
        object().setRotation(
            lookRotation(Vec3(struck.position().x, object().position().y, struck.position().z) - object().position()));
        // Read by `StateHomingTrickEnd`, which then allows another homing attack, so hits can be
        // chained.
        enableHommingAfterTrick = true;
        requestState("StateHomingTrick");
        target->TakeDamage(object());
    }
}

void Player::pushAgainst(Object& block) {
    const Vec3 from = playerCenter ? playerCenter->position() : object().position();
    const std::optional<Hit3D> face = raycast({from, forward()}, kUnlimited, LayerMask::all());
    if (!face) return;  // The block lies beside the hero, not ahead of it.
    pushableCenter = face->point;
    pushableNormal = face->normal;
    pushable = block;
    object().setRotation(lookRotation(-pushableNormal));
    // Stands the hero one unit from the block's position on the side he faces: a block at x = 10
    // with a face normal of -1 along x puts him at x = 9.
    object().setPosition(block.position() + pushableNormal);
    if (!requestState("StatePushing")) return;
    // The pushed block goes wherever the push puts it, so its collider stands aside until the push ends: his body
    // would be held by it, or struck as it turns to his facing, and stop dead.
    if (const Ref<Collider3D> solid = block.tryGet<Collider3D>()) solid->setEnabled(false);
}

void Player::grabRope(Object& ropeObject) {
    // A rope just let go may still overlap him, and without this test it would catch him again at
    // once.
    if (ropeLetGo_.get() == &ropeObject) return;
    if (!requestState("StateRope")) return;
    rope = ropeObject;
    rigidbody->setKinematic(true);
    collider->setEnabled(false);
}

void Player::collectDiamond(Object& diamond) {
    playSound(PlaySounds::Play_CollectDiamond);
    diamond.setActive(false);
    ringEnergy += kDiamondEnergy;
    Manage::addPoints(kDiamondPoints);
    if (named(diamond, "Red")) {
        Manage::count(MissionKind::RedDiamonds);
    } else if (named(diamond, "Blue")) {
        Manage::count(MissionKind::BlueDiamonds);
    } else if (named(diamond, "Green")) {
        Manage::count(MissionKind::GreenDiamonds);
    } else {
        MissionManager::DiamondEvent(Manage::redDiamonds + Manage::blueDiamonds + Manage::greenDiamonds);
    }
}

}  // namespace kelvane
