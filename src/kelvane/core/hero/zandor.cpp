/*
 * Runs the hero's frame and physics step during a stage and hands over to the golden form.
 * Creation registers him as the level's current hero, and the start puts his state machine in
 * `StateIdle` before the first update drives it. From then on the states do the work, with the air
 * moves checked after the base version of the fall, jump and ball.
 */
#include "kelvane/core/hero/zandor.h"

#include "kelvane/core/camera/camera_target.h"
#include "kelvane/core/camera/main_camera.h"
#include "kelvane/core/game_manager.h"
#include "kelvane/core/hero/super_zandor.h"
#include "level/missions/mission_manager.h"

namespace kelvane {

namespace {

constexpr int kUnitsPerDistance = 4;
constexpr float kChangeTime = 1.8f;

}  // namespace

void Zandor::describe(Type<Zandor>& type) {
    HeroForm::describe(type);
    type.field("superZandor", &Zandor::superZandor);
    type.operation("StateChangeToSuperZandor", &Zandor::StateChangeToSuperZandor);
    type.operation("ChangeToGoldenForm", &Zandor::ChangeToGoldenForm);
}

void Zandor::onCreate() {
    Player::onCreate();
    level::Hero::current = this;
}

void Zandor::onStart() {
    Player::onStart();
    stateMachine.Initialize(*this, state("StateIdle"));
    // The run is measured by the camera's x, so its start is taken from the camera too.
    startPosX = camera().position().x;
}

void Zandor::onUpdate() {
    if (measureDistance) {
        // The cast drops the fraction before the whole-number division: 11.9 units become 11, then
        // a distance of 2.
        distance = static_cast<float>(static_cast<int>(camera().position().x - startPosX) / kUnitsPerDistance);
        MissionManager::DistanceEvent(distance);
    }
    // The states run last, so `airMoves` reads `canStomp` and `canAirboost` as the two calls
    // before it left them.
    heroFrame();
    rearmAirMoves();
    stateMachine.OnUpdate();
}

void Zandor::onFixedUpdate() {
    heroPhysicsStep();
    stateMachine.OnFixedUpdate();
}

void Zandor::stopOnWin() {
    ignoreDamage = true;
    stateMachine.Pause();
    // With the machine paused no state steers the body, so its remaining speed is removed here.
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

}  // namespace kelvane

namespace kelvane {

void Zandor::StateChangeToSuperZandor() {
    // The state runs each frame and waits: entered at 10 s, it makes the change in the first frame
    // after 11.8 s. Without a golden form it never does.
    if (!superZandor || gameTime() <= stateMachine.lastStateTime() + kChangeTime) return;
    Object& golden = superZandor->object();
    golden.setPosition(object().position());
    golden.setRotation(object().rotation());
    // Place and heading are set before activation, so the golden form appears where he stands and
    // its `onEnable` starts the sound there.
    golden.setActive(true);
    instance = superZandor;
    // The camera follows the golden form from here on, and its boost shakes the same look-at point.
    if (CameraTarget::instance) CameraTarget::instance->player = superZandor;
    if (MainCamera::instance) MainCamera::instance->player = superZandor;
    // A look-at point that the golden form already has is kept.
    if (!superZandor->cameraTarget) superZandor->cameraTarget = cameraTarget;
    // He is switched off last, once the golden form has taken over everything it needs from him.
    object().setActive(false);
}

}  // namespace kelvane
