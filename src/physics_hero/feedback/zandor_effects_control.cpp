/*
 * Turns motion into dust, speed lines, a landing sound and a model's facing. The effects and the
 * landing sound read the motor's Grounded flag, and the effects also read its body's velocity;
 * PlayerSkin works from the body on its own object. Dust for a charge dash is the one effect that
 * waits for a call from outside.
 */
#include "physics_hero/feedback/zandor_effects_control.h"

#include "physics_hero/motor/player_motor.h"

namespace roller {

void ZandorEffectsControl::describe(Type<ZandorEffectsControl>& type) {
    type.field("RunningDust", &ZandorEffectsControl::RunningDust);
    type.field("SpeedLines", &ZandorEffectsControl::SpeedLines);
    type.field("ChargeDashDust", &ZandorEffectsControl::ChargeDashDust);
    type.field("RunningDustThreshold", &ZandorEffectsControl::RunningDustThreshold);
    type.field("SpeedLinesThreshold", &ZandorEffectsControl::SpeedLinesThreshold);
}

void ZandorEffectsControl::onCreate() {
    Player = object().get<PlayerMotor>();
}

void ZandorEffectsControl::onFixedUpdate() {
    // Squared to match the thresholds and save a root: a threshold of 400 stands for a speed of
    // 20.
    const auto squaredSpeed = [this] {
        const Vec3 velocity = Player->p_rigidbody->velocity;
        return glm::dot(velocity, velocity);
    };
    const bool grounded = Player->Grounded;
    if (squaredSpeed() > RunningDustThreshold && grounded && RunningDust) RunningDust->emit(randomInt(0, kMostDust));
    if (!SpeedLines) return;
    // The isPlaying test keeps the lines from being started again in every fast step. A speed
    // exactly at the threshold changes nothing on the ground, while leaving the ground stops the
    // lines at any speed.
    if (squaredSpeed() > SpeedLinesThreshold && grounded && !SpeedLines->isPlaying()) return SpeedLines->play();
    if ((squaredSpeed() < SpeedLinesThreshold && SpeedLines->isPlaying()) || !grounded) SpeedLines->stop();
}

void ZandorEffectsControl::DoChargeDashDust(int amount, float speed) {
    if (!ChargeDashDust) return;
    // Set before emit so that this burst uses it.
    ChargeDashDust->speed = {speed, speed};
    ChargeDashDust->emit(amount);
}

void LandingSound::describe(Type<LandingSound>& type) {
    type.field("Player", &LandingSound::Player);
}

void LandingSound::onStart() {
    source = object().tryGet<AudioSource>();
}

void LandingSound::onUpdate() {
    if (!Player) return;
    if (!Player->Grounded) {
        played = false;
    } else if (!std::exchange(played, true) && source) {
        source->play();
    }
}

void PlayerSkin::describe(Type<PlayerSkin>& type) {
    type.field("CharacterAnimator", &PlayerSkin::CharacterAnimator);
    type.field("Player", &PlayerSkin::Player);
    type.field("skinRotationSpeed", &PlayerSkin::skinRotationSpeed);
}

void PlayerSkin::onUpdate() {
    const Ref<Body3D> body = object().tryGet<Body3D>();
    if (!CharacterAnimator || !body) return;
    CharacterAnimator->setInt("Action", 0);
    CharacterAnimator->setFloat("GroundSpeed", glm::length(body->velocity));
    // A still body has no direction to face, so the model keeps its last one.
    if (glm::dot(body->velocity, body->velocity) < 1e-10f) return;
    Object& model = CharacterAnimator->object();
    const Quat look = lookRotation(body->velocity, object().rotation() * kUp);
    // Blending two unit quaternions linearly shortens the result, so it is normalized before use.
    model.setRotation(glm::normalize(lerp(model.rotation(), look, deltaTime() * skinRotationSpeed)));
}

}  // namespace roller
