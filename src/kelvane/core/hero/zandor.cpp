#include "kelvane/core/hero/zandor.h"

#include "kelvane/core/camera/camera_target.h"
#include "kelvane/core/camera/main_camera.h"
#include "kelvane/core/game_manager.h"
#include "kelvane/core/hero/super_zandor.h"
#include "level/missions/mission_manager.h"

namespace kelvane {

namespace {

constexpr float kStompSpeed = 40;
constexpr int kUnitsPerDistance = 4;
constexpr float kChangeTime = 1.8f;

}  // namespace

void Zandor::describe(Type<Zandor>& type) {
    Player::describe(type);
    type.field("superZandor", &Zandor::superZandor);
    type.field("airboostVelocity", &Zandor::airboostVelocity);
    type.field("airboostTime", &Zandor::airboostTime);
    type.field("airboostKeepVelocity", &Zandor::airboostKeepVelocity);
    type.operation("StateStomp", &Zandor::StateStomp);
    type.operation("StateStompStart", &Zandor::StateStompStart);
    type.operation("StateAirboost", &Zandor::StateAirboost);
    type.operation("StateAirboostStart", &Zandor::StateAirboostStart);
    type.operation("StateAirboostEnd", &Zandor::StateAirboostEnd);
    type.operation("StateChangeToSuperZandor", &Zandor::StateChangeToSuperZandor);
}

void Zandor::onCreate() {
    Player::onCreate();
    level::Hero::current = this;
}

void Zandor::onStart() {
    Player::onStart();
    stateMachine.Initialize(*this, state("StateIdle"));
    startPosX = camera().position().x;
}

void Zandor::onUpdate() {
    if (measureDistance) {
        distance = static_cast<float>(static_cast<int>(camera().position().x - startPosX) / kUnitsPerDistance);
        MissionManager::DistanceEvent(distance);
    }
    heroFrame();
    if (IsGrounded()) canStomp = canAirboost = true;
    stateMachine.OnUpdate();
}

void Zandor::onFixedUpdate() {
    heroPhysicsStep();
    stateMachine.OnFixedUpdate();
}

void Zandor::stopOnWin() {
    ignoreDamage = true;
    stateMachine.Pause();
    rigidbody->velocity = Vec3(0);
    // Replaying a level that is won starts it from its start, as the next level does.
    if (GameManager::instance) GameManager::instance->startNewRun();
}

void Zandor::StateFall() {
    Player::StateFall();
    airMoves();
}

void Zandor::StateJump() {
    Player::StateJump();
    airMoves();
}

void Zandor::StateBall() {
    Player::StateBall();
    airMoves();
}

void Zandor::airMoves() {
    if (canStomp && controls().pressed("CtrlButton")) stateMachine.ChangeState(state("StateStomp"));
    if (canAirboost && controls().pressed("StrikeButton")) stateMachine.ChangeState(state("StateAirboost"));
}

void Zandor::StateStomp() {
    // Something that is not ground, or a ledge's edge that the forward-shifted test misses, can stop the descent;
    // that ends the stomp too. A free fall adds to the push of the last frame, and a frame without a step keeps it.
    const bool blocked = stompPushed_ && rigidbody->velocity.y > -kStompSpeed / 2;
    rigidbody->velocity = -kUp * kStompSpeed;
    stompPushed_ = true;
    if (IsGrounded() || blocked) stateMachine.ChangeState(state("StateTransition"));
}

void Zandor::StateStompStart() {
    stompPushed_ = false;
}

void Zandor::StateAirboostStart() {
    rigidbody->useGravity = false;
    rigidbody->velocity = forward() * airboostVelocity;
}

void Zandor::StateAirboost() {
    if (gameTime() > stateMachine.lastStateTime() + airboostTime) stateMachine.ChangeState(state("StateFall"));
}

void Zandor::StateAirboostEnd() {
    rigidbody->velocity *= airboostKeepVelocity;
    rigidbody->useGravity = true;
    canAirboost = false;
}

}  // namespace kelvane

namespace kelvane {

void Zandor::StateChangeToSuperZandor() {
    if (!superZandor || gameTime() <= stateMachine.lastStateTime() + kChangeTime) return;
    Object& golden = superZandor->object();
    golden.setPosition(object().position());
    golden.setRotation(object().rotation());
    golden.setActive(true);
    instance = superZandor;
    // The camera follows the golden form from here on, and its boost shakes the same look-at point.
    if (CameraTarget::instance) CameraTarget::instance->player = superZandor;
    if (MainCamera::instance) MainCamera::instance->player = superZandor;
    if (!superZandor->cameraTarget) superZandor->cameraTarget = cameraTarget;
    object().setActive(false);
}

}  // namespace kelvane
