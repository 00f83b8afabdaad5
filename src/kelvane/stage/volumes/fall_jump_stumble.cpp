/*
 * Three volumes that take over the hero by putting a state of their own on its state machine: a
 * deadly fall, a launch and a stumble. On contact each trigger method stores the hero in `player`
 * and only then changes the state, because the state methods reach the hero through that field.
 * The launch times its own end, while the stumble goes straight back to the hero's normal state
 * with a delay.
 */
#include "kelvane/core/game_manager.h"
#include "kelvane/stage/volumes/hero_contact.h"
#include "kelvane/stage/volumes/trigger_volumes.h"

namespace kelvane {

void FallDeadCollision::describe(Type<FallDeadCollision>& type) {
    OriskelObject::describe(type);
    type.field("Collision_Height", &FallDeadCollision::Collision_Height);
    type.field("Collision_Width", &FallDeadCollision::Collision_Width);
    type.field("drown", &FallDeadCollision::drown);
    // The trigger method asks for this state by the string "StateFallDead", so the registered
    // names and that string have to change together.
    type.operation("StateFallDeadStart", &FallDeadCollision::StateFallDeadStart);
    type.operation("StateFallDead", &FallDeadCollision::StateFallDead);
    type.operation("StateFallDeadEnd", &FallDeadCollision::StateFallDeadEnd);
}

// The fixed depth of 0.1 makes the volume a thin sheet. An object without a box collider is still
// scaled, but gets no box here.
void FallDeadCollision::onEdit() {
    if (Ref<BoxCollider> box = object().tryGet<BoxCollider>()) box->setTrigger(true);
    object().setLocalScale(Vec3(Collision_Width, Collision_Height, 0.1f));
}

void FallDeadCollision::onTriggerEnter3D(Collider3D& other) {
    const Ref<Player> hero = heroOf(other);
    if (!hero || !canTakeOver(*hero)) return;
    player = hero;
    hero->stateMachine.ChangeState(StateMachine::State(*this, "StateFallDead"), object());
}

void FallDeadCollision::StateFallDeadStart() {
    player->drown = drown;
}

void FallDeadCollision::StateFallDead() {
    // Applied once per call and not scaled by frame time: a speed of 20 is 18 after one call and
    // 16.2 after two.
    if (drown) player->rigidbody->velocity *= kWaterDamping;
    // Asked for in every frame until the loading scene takes over; a stage run without the manager stays.
    if (gameTime() > player->stateMachine.lastStateTime() + kReloadDelay && GameManager::instance)
        GameManager::instance->LoadSceneWithLoading(std::string(kReloadedScene));
}

void JumpCollision::describe(Type<JumpCollision>& type) {
    OriskelObject::describe(type);
    type.field("Collision_Height", &JumpCollision::Collision_Height);
    type.field("Collision_Width", &JumpCollision::Collision_Width);
    type.field("ImpulseSpeedOnBoost", &JumpCollision::ImpulseSpeedOnBoost);
    type.field("ImpulseSpeedOnNormal", &JumpCollision::ImpulseSpeedOnNormal);
    type.field("IsStartVelocityConstant", &JumpCollision::IsStartVelocityConstant);
    type.field("OutOfControl", &JumpCollision::OutOfControl);
    type.field("Pitch", &JumpCollision::Pitch);
    type.field("SpeedMin", &JumpCollision::SpeedMin);
    type.field("TerrainIgnoreTime", &JumpCollision::TerrainIgnoreTime);
    type.field("m_ClassicSpinThreshold", &JumpCollision::m_ClassicSpinThreshold);
    type.field("m_IsGroundOnly", &JumpCollision::m_IsGroundOnly);
    type.field("trajectoryLength", &JumpCollision::trajectoryLength);
    type.operation("StateJumpCollisionStart", &JumpCollision::StateJumpCollisionStart);
    type.operation("StateJumpCollision", &JumpCollision::StateJumpCollision);
    type.operation("StateJumpCollisionEnd", &JumpCollision::StateJumpCollisionEnd);
}

void JumpCollision::onEdit() {
    if (!object().tryGet<BoxCollider>()) object().add<BoxCollider>().setTrigger(true);
    object().setLocalScale(Vec3(Collision_Width, Collision_Height, 1));
}

void JumpCollision::onTriggerEnter3D(Collider3D& other) {
    const Ref<Player> hero = heroOf(other);
    if (!hero || !canTakeOver(*hero)) return;
    player = hero;
    hero->stateMachine.ChangeState(StateMachine::State(*this, "StateJumpCollision"), object());
}

void JumpCollision::StateJumpCollisionStart() {
    const float speed = player->isBoosting ? ImpulseSpeedOnBoost : ImpulseSpeedOnNormal;
    // Replaces the velocity instead of adding to it, so the launch speed does not depend on how
    // fast the hero arrived. Both speeds default to 50, so boosting changes nothing until the
    // stage sets them apart.
    player->rigidbody->velocity = object().rotation() * kForward * speed;
}

void JumpCollision::StateJumpCollision() {
    const Vec3 heading = normalized(player->rigidbody->velocity);
    // Dropping y keeps the hero upright as it turns to its flight. Nearly vertical flight gives no
    // usable heading: a velocity of (3, 40, 0) has a horizontal share of about 0.075, below 0.1,
    // so the last facing stays.
    if (glm::length(Vec2(heading.x, heading.z)) > 0.1f)
        player->object().setRotation(lookRotation(Vec3(heading.x, 0, heading.z), kUp));
    if (gameTime() > player->stateMachine.lastStateTime() + OutOfControl)
        player->stateMachine.ChangeState(player->state("StateTransition"), object());
}

void StumbleCollision::describe(Type<StumbleCollision>& type) {
    KelvaneObject::describe(type);
    type.field("outOfControl", &StumbleCollision::outOfControl);
    type.field("stumbleUpVelocity", &StumbleCollision::stumbleUpVelocity);
    type.field("keepVelocityRate", &StumbleCollision::keepVelocityRate);
    type.operation("StateStumbleStart", &StumbleCollision::StateStumbleStart);
    type.operation("StateStumble", &StumbleCollision::StateStumble);
    type.operation("StateStumbleEnd", &StumbleCollision::StateStumbleEnd);
}

void StumbleCollision::onTriggerEnter3D(Collider3D& other) {
    const Ref<Player> hero = heroOf(other);
    if (!active || !hero) return;
    player = hero;
    // Only a hero in StateMove3D trips. That already rules out a dead one, which is why
    // canTakeOver is not asked here.
    if (hero->stateMachine.currentStateName() == "StateMove3D")
        hero->stateMachine.ChangeState(StateMachine::State(*this, "StateStumble"), object());
}

void StumbleCollision::StateStumbleStart() {
    OnStateStart.raise();
    const Vec3 velocity = player->rigidbody->velocity;
    // With the default rates (20, -2, 10) becomes (6, 13, 3). The vertical part is replaced, not
    // scaled, so an earlier fall does not weaken the hop.
    player->rigidbody->velocity = Vec3(velocity.x * keepVelocityRate, stumbleUpVelocity, velocity.z * keepVelocityRate);
    player->isBoosting = false;
    player->canHomming = false;
}

void StumbleCollision::StateStumble() {
    // Leaves on its first call. The time without controls goes along as the last argument, where
    // JumpCollision instead stays in its state and compares times.
    player->stateMachine.ChangeState(player->state("StateMove3D"), object(), outOfControl);
}

void StumbleCollision::StateStumbleEnd() {
    OnStateEnd.raise();
}

}  // namespace kelvane
