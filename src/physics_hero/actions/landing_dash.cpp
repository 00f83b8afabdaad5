/*
 * Charges in the air while jump is held and launches the hero along the ground when it lands. The
 * physics step adds charge and tests for the release and the landing, the frame update keeps the
 * model facing the flight, and Release turns the charge into velocity along the model's forward.
 * LandingDashAvailable is shared with the jump, which sets it, while Release clears it.
 */
#include "physics_hero/actions/landing_dash.h"

#include "physics_hero/camera/follow_camera.h"
#include "physics_hero/feedback/zandor_sounds_control.h"
#include "physics_hero/motor/player_motor.h"

namespace roller {

void Action08_LandingDash::describe(Type<Action08_LandingDash>& type) {
    type.field("CharacterAnimator", &Action08_LandingDash::CharacterAnimator);
    type.field("DropEffect", &Action08_LandingDash::DropEffect);
    type.field("PlayerSkin", &Action08_LandingDash::PlayerSkin);
    type.field("PlayerSkinTransform", &Action08_LandingDash::PlayerSkinTransform);
    type.field("ChargeDashChargingSpeed", &Action08_LandingDash::ChargeDashChargingSpeed);
    type.field("MinimunCharge", &Action08_LandingDash::MinimunCharge);
    type.field("MaximunCharge", &Action08_LandingDash::MaximunCharge);
    type.field("ReleaseShakeAmmount", &Action08_LandingDash::ReleaseShakeAmmount);
}

void Action08_LandingDash::onCreate() {
    Player = object().get<PlayerMotor>();
    Actions = object().get<ActionManager>();
}

// Called from several places, some of which can follow each other in one step, so it does nothing
// once the effect has stopped.
void Action08_LandingDash::stopDropEffect() const {
    if (DropEffect && DropEffect->isPlaying()) DropEffect->stop();
}

// Turns only part of the way in one call, so the model needs several frames to reach the
// direction.
void Action08_LandingDash::turnSkin(Vec3 forward) const {
    const Quat target = lookRotation(forward, Player->object().rotation() * kUp);
    PlayerSkinTransform->setRotation(
        glm::normalize(lerp(PlayerSkinTransform->rotation(), target, deltaTime() * kTurnRate)));
}

void Action08_LandingDash::onFixedUpdate() {
    charge += ChargeDashChargingSpeed;
    // Started only when idle; playing it in every step would keep restarting it.
    if (DropEffect && !DropEffect->isPlaying()) DropEffect->play();
    if (!jumpHeld()) {
        stopDropEffect();
        Actions->ChangeAction(kRegular);  // The rest of the step still runs: a landing now still launches.
    }
    // Capped before Release, so unlike the charge dash a launch here cannot exceed the maximum.
    charge = std::min(charge, MaximunCharge);
    if (Player->Grounded) Release();
}

void Action08_LandingDash::InitialEvents() {
    heroSound(object(), &ZandorSoundsControl::ChargeDashSound);
    charge = 0;
}

void Action08_LandingDash::Release() {
    LandingDashAvailable = false;
    const Vec3 up = Player->object().rotation() * kUp;
    // Takes the fall out of the direction: for an upright hero, (6, -30, 0) becomes (6, 0, 0).
    Vec3 forward = projectOnPlane(Player->p_rigidbody->velocity, up);
    // A hero falling straight down has no usable direction left, and a rotation cannot be built
    // from a vector near zero, so the model's own facing is used.
    if (glm::length(forward) < 0.1f) forward = PlayerSkinTransform->rotation() * kForward;
    CharRot = lookRotation(forward, up);
    // Has to precede the launch, which reads the model's rotation. As the turn is partial, the
    // launch can lie between the old facing and the direction of travel.
    turnSkin(forward);
    BraskCamera::Shakeforce = ReleaseShakeAmmount * charge / 100;
    if (charge >= MinimunCharge) {
        Player->isRolling = true;
        heroSound(object(), &ZandorSoundsControl::ChargeDashReleaseSound);
        // Replaces the whole velocity, fall included: a charge of 50 launches at 50 however fast
        // the hero came down.
        Player->p_rigidbody->velocity = PlayerSkinTransform->rotation() * kForward * charge;
        stopDropEffect();
    } else {
        heroSound(object(), &ZandorSoundsControl::stopMoveSound);
    }
    Actions->ChangeAction(kRegular);
}

void Action08_LandingDash::ResetChargeDashVariables() {
    stopDropEffect();
    // Only the body's meshes are given, so this switches them back on and touches no ball.
    HeroModel{CharacterAnimator, PlayerSkin, {}}.showBall(false);
    charge = 0;
}

void Action08_LandingDash::onUpdate() {
    const HeroModel hero{CharacterAnimator, PlayerSkin, {}};
    hero.setInt("Action", 1);
    // A fixed value for the animator, unrelated to how fast the hero is really moving.
    hero.set("GroundSpeed", 100);
    if (Player->Grounded) {
        stopDropEffect();
    } else {
        const Vec3 velocity = Player->p_rigidbody->velocity;
        // Only the horizontal part is used, so the model stays level instead of tipping towards
        // the ground as it falls.
        turnSkin({velocity.x, 0, velocity.z});
    }
}

}  // namespace roller
