/*
 * Eases a hero-local move towards the stick in each frame, at rates taken from curves over the
 * hero's speed, and hands it to the motor in each fixed step. A lock works after the stick has
 * been read, so its zero replaces the fresh move in the same frame; when it ends, the motor gets
 * back the deceleration noted at the start.
 */
#include "physics_hero/input/player_move_input.h"

#include "physics_hero/actions/action_manager.h"
#include "physics_hero/camera/camera_control.h"
#include "physics_hero/camera/follow_camera.h"
#include "physics_hero/motor/player_motor.h"

namespace roller {

void PlayerMoveInput::describe(Type<PlayerMoveInput>& type) {
    // Before the motor in each step, so that the motor reads the move of the frame before.
    type.order(-1);
    type.field("InputLerpingRateOverSpeed", &PlayerMoveInput::InputLerpingRateOverSpeed);
    type.field("QelvorTurning", &PlayerMoveInput::QelvorTurning);
    type.field("QelvorInputLerpingRateOverSpeed", &PlayerMoveInput::QelvorInputLerpingRateOverSpeed);
    type.field("QelvorIntensity", &PlayerMoveInput::QelvorIntensity);
    type.field("screenStick", &PlayerMoveInput::screenStick);
}

void PlayerMoveInput::onStart() {
    Player = object().get<PlayerMotor>();
    Actions = object().get<ActionManager>();
    prevDecel = Player->MoveDecell;
    // Taken at the start rather than at creation, so that a camera placed after the hero in the scene counts.
    if (const Ref<Camera> main = Camera::tryMain()) cam = main->object();
}

void PlayerMoveInput::LockInputForAWhile(float frames, bool lockCam) {
    // A call during a lock starts the count anew. The deceleration isn't saved here, where it
    // could be the lock's own 1.
    LockedTime = frames;
    LockedCounter = 0;
    LockInput = true;
    LockCam = lockCam;
}

void PlayerMoveInput::onUpdate() {
    const float point = speedPoint(glm::length(Player->p_rigidbody->velocity), Player->MaxSpeed);
    InputLerpSpeed = InputLerpingRateOverSpeed.evaluate(point);
    QelvorLerpingSpeed = QelvorInputLerpingRateOverSpeed.evaluate(point);
    if (cam) readStick();
    if (LockInput) lockStep();
}

void PlayerMoveInput::readStick() {
    const float h = screenStick->horizontal();
    const float v = screenStick->vertical();
    const float rate = QelvorTurning ? QelvorLerpingSpeed : InputLerpSpeed;

    const Quat camRotation = cam->rotation();
    // The first rotation tilts the camera's up onto the ground normal, so that the stick pushes
    // along the slope; the hero's inverse rotation then makes the result local.
    const Vec3 onGround = fromToRotation(camRotation * kUp, Player->GroundNormal) * (camRotation * Vec3(h, 0, v));
    const Vec3 local = glm::inverse(Player->object().rotation()) * onGround;
    const Vec3 target(local.x, 0, local.z);
    Player->RawInput = target;

    const bool centred = h == 0 && v == 0;
    // A rate of 6 over a frame of 0.02 s closes 12% of the gap; the clamp keeps a long frame from
    // overshooting.
    const float blend = clamp01(deltaTime() * (centred ? QelvorLerpingSpeed * QelvorIntensity : rate));
    move = lerp(move, target, blend);
    if (std::abs(move.x) < kDeadZone && std::abs(move.z) < kDeadZone) move = Vec3(0);
}

void PlayerMoveInput::lockStep() {
    LockedCounter += 1;
    move = Vec3(0);
    Player->MoveDecell = 1;
    Player->b_normalSpeed = 0;
    if (LockCam) {
        if (BraskCamera* camera = CameraControl::of(object())) camera->FollowDirection(3, 14, -10, 0);
    }
    // Another action pins the count at its limit, so the first regular frame after it ends the
    // lock. Without one, a LockedTime of 20 ends in the 21st frame.
    if (Actions->Action != kRegular) {
        LockedCounter = LockedTime;
    } else if (LockedCounter > LockedTime) {
        Player->MoveDecell = prevDecel;
        LockInput = false;
    }
}

void PlayerMoveInput::onFixedUpdate() {
    Player->MoveInput = move;
}

}  // namespace roller
