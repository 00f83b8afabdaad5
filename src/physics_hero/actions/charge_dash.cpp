/*
 * Builds up a charge in the physics step and turns it into speed when the buttons are let go.
 * onUpdate meanwhile turns the model, whose forward Release reads as the launch direction, so
 * aiming and charging run side by side. When the manager disables the action, onActionDisabled
 * zeroes the charge and brings the body's meshes back.
 */
#include "physics_hero/actions/charge_dash.h"

#include "physics_hero/actions/regular.h"
#include "physics_hero/camera/camera_control.h"
#include "physics_hero/camera/follow_camera.h"
#include "physics_hero/feedback/zandor_effects_control.h"
#include "physics_hero/feedback/zandor_sounds_control.h"
#include "physics_hero/motor/player_motor.h"

namespace roller {

void Action03_ChargeDash::describe(Type<Action03_ChargeDash>& type) {
    type.field("CharacterAnimator", &Action03_ChargeDash::CharacterAnimator);
    type.field("BallAnimator", &Action03_ChargeDash::BallAnimator);
    type.field("PlayerSkin", &Action03_ChargeDash::PlayerSkin);
    type.field("ChargeDashBall", &Action03_ChargeDash::ChargeDashBall);
    type.field("PlayerSkinTransform", &Action03_ChargeDash::PlayerSkinTransform);
    type.field("ChargeDashChargingSpeed", &Action03_ChargeDash::ChargeDashChargingSpeed);
    type.field("MinimunCharge", &Action03_ChargeDash::MinimunCharge);
    type.field("MaximunCharge", &Action03_ChargeDash::MaximunCharge);
    type.field("ChargeDashStillForce", &Action03_ChargeDash::ChargeDashStillForce);
    type.field("BallAnimationSpeedMultiplier", &Action03_ChargeDash::BallAnimationSpeedMultiplier);
    type.field("ReleaseShakeAmmount", &Action03_ChargeDash::ReleaseShakeAmmount);
    type.field("ChargeDashChargedEffectAmm", &Action03_ChargeDash::ChargeDashChargedEffectAmm);
}

void Action03_ChargeDash::onCreate() {
    Player = object().get<PlayerMotor>();
    Actions = object().get<ActionManager>();
}

void Action03_ChargeDash::onFixedUpdate() {
    // Counted in physics steps: at 0.3 a step, a minimum of 10 is reached on step 34 (10.2), as
    // step 33 gives only 9.9.
    charge += ChargeDashChargingSpeed;
    if (const Ref<ZandorEffectsControl> effects = object().tryGet<ZandorEffectsControl>()) {
        effects->DoChargeDashDust(1, charge * ChargeDashChargedEffectAmm);
    }
    if (BraskCamera* camera = CameraControl::of(object())) camera->FollowDirection(3, 14, 0, 0);
    Body3D& body = *Player->p_rigidbody;
    // Must come before the release test. Release sets the launch velocity within this same step,
    // and braking after it would divide that by the still force.
    body.velocity = divideSafely(body.velocity, ChargeDashStillForce);
    // Either button alone keeps the charge going; both must be up to release it.
    if (!controls().held(Control::B) && !controls().held(Control::StrikeButton)) Release();
    // Capped after the test, so that a release may use a little more than the cap.
    charge = std::min(charge, MaximunCharge);
    // Losing the ground with a button still held drops the charge without a launch.
    if (!Player->Grounded) Actions->ChangeAction(kRegular);
}

void Action03_ChargeDash::InitialEvents() {
    heroSound(object(), &ZandorSoundsControl::ChargeDashSound);
    charge = 0;
}

void Action03_ChargeDash::Release() {
    // The charge counts as a percentage: an amount of 2 at charge 50 gives a shake of 1. A charge
    // too weak to launch shakes the camera as well.
    BraskCamera::Shakeforce = ReleaseShakeAmmount * charge / 100;
    if (charge >= MinimunCharge) {
        Player->isRolling = true;
        heroSound(object(), &ZandorSoundsControl::ChargeDashReleaseSound);
        Player->p_rigidbody->velocity = PlayerSkinTransform->rotation() * kForward * charge;
    } else {
        heroSound(object(), &ZandorSoundsControl::stopMoveSound);
    }
    // Has to stay last: disabling this action resets the charge, which the lines above still read.
    Actions->ChangeAction(kRegular);
}

void Action03_ChargeDash::ResetChargeDashVariables() {
    model().showBall(false);
    charge = 0;
}

void Action03_ChargeDash::onUpdate() {
    const HeroModel hero = model();
    const Vec3 velocity = Player->p_rigidbody->velocity;
    // The animator is told that the hero stands still on the ground, whatever is left of the
    // body's speed.
    hero.setInt("Action", 0);
    hero.set("YSpeed", velocity.y);
    hero.set("GroundSpeed", 0);
    hero.setBool("Grounded", true);
    hero.set("NormalSpeed", 0);
    if (BallAnimator) {
        BallAnimator->setFloat("SpinCharge", charge);
        BallAnimator->speed = BallAnimationSpeedMultiplier * charge;
    }
    const Vec3 stick = Player->RawInput;
    // The test is on the squared length, so a stick tilted less than about 0.95 aims where the
    // camera looks, flattened onto the ground. A stick at (0.6, 0, 0.6) gives 0.72 and follows the
    // camera; (1, 0, 0) gives 1 and follows the velocity, as does a hero without a camera.
    if (glm::dot(stick, stick) < 0.9f && Player->MainCamera) {
        CharRot = lookRotation(projectOnPlane(Player->MainCamera->rotation() * kForward, Player->GroundNormal));
    } else {
        CharRot = lookRotation(velocity);
    }
    // The turning rate is borrowed from the regular action, so changing it there changes the
    // aiming here too.
    const float rate = object().get<Action00_Regular>().skinRotationSpeed;
    PlayerSkinTransform->setRotation(
        glm::normalize(lerp(PlayerSkinTransform->rotation(), CharRot, deltaTime() * rate)));
    hero.showBall(true);
}

}  // namespace roller
