/*
 * Pushes the hero upwards step by step while jump is held, and opens the actions that can follow
 * in the air. InitialEvents records the take-off normal and the slope bonus, onFixedUpdate spends
 * them and detects the landing, and onUpdate animates and reads the buttons. Counter ties these
 * together: it bounds the push, holds off the landing and delays the air actions.
 */
#include "physics_hero/actions/jump.h"

#include "physics_hero/actions/action_manager.h"
#include "physics_hero/actions/bounce.h"
#include "physics_hero/actions/homing.h"
#include "physics_hero/actions/landing_dash.h"
#include "physics_hero/feedback/zandor_sounds_control.h"
#include "physics_hero/motor/player_motor.h"
#include "physics_hero/targets/target_finder.h"

namespace roller {

void Action01_Jump::describe(Type<Action01_Jump>& type) {
    type.field("CharacterAnimator", &Action01_Jump::CharacterAnimator);
    type.field("PlayerSkin", &Action01_Jump::PlayerSkin);
    type.field("ChargeDashBall", &Action01_Jump::ChargeDashBall);
    type.field("skinRotationSpeed", &Action01_Jump::skinRotationSpeed);
    type.field("JumpDuration", &Action01_Jump::JumpDuration);
    type.field("SlopedJumpDuration", &Action01_Jump::SlopedJumpDuration);
    type.field("JumpSpeed", &Action01_Jump::JumpSpeed);
    type.field("JumpSlopeConversion", &Action01_Jump::JumpSlopeConversion);
    type.field("StopYSpeedOnRelease", &Action01_Jump::StopYSpeedOnRelease);
}

void Action01_Jump::onCreate() {
    Player = object().get<PlayerMotor>();
    Actions = object().get<ActionManager>();
}

void Action01_Jump::InitialEvents() {
    heroSound(object(), &ZandorSoundsControl::JumpSound);
    Counter = 0;
    jumpSlopeSpeed = 0;
    // Off a rail there is no ground under the hero, and it takes off along its own up.
    InitialNormal = Player->GroundNormal != Vec3(0) ? Player->GroundNormal : object().rotation() * kUp;
    object().setPosition(object().position() + InitialNormal * kTakeOffLift);
    // Running uphill adds to the jump: rising at 8 with a conversion of 0.05 adds 0.4 in each step
    // of the push. Flat ground, a descent, or a surface whose normal does not point upwards adds
    // nothing.
    const float rising = Player->p_rigidbody->velocity.y;
    if (rising > 0 && Player->GroundNormal.y > 0) jumpSlopeSpeed = rising * JumpSlopeConversion;
}

void Action01_Jump::onFixedUpdate() {
    PlayerMotor& motor = *Player;
    const bool held = jumpHeld();
    Counter += deltaTime();
    // Letting go uses up the rest of the push for good, so pressing again in the air cannot resume
    // it. With a duration of 0.3, a release at 0.1 moves the counter straight to 0.3.
    if (!held) Counter = std::max(Counter, JumpDuration);

    if (Counter < JumpDuration) {
        motor.isRolling = false;
        // These are amounts per step, not scaled by its length, so a different physics rate would
        // change the height of the jump.
        motor.AddVelocity(Counter < SlopedJumpDuration ? InitialNormal * JumpSpeed : Vec3(0, JumpSpeed, 0));
        motor.AddVelocity({0, jumpSlopeSpeed, 0});
    }
    Body3D& body = *motor.p_rigidbody;
    // Not tied to the counter, so it brakes any rise while jump is up. A rise of 5 with 2 taken
    // off each step goes to 3, 1 and -1, gravity aside, and then the braking stops.
    if (body.velocity.y > 0 && !held) body.velocity.y -= StopYSpeedOnRelease;

    // The hero may still count as grounded just after take-off; without the wait the jump would
    // end on the ground it left.
    if (motor.Grounded && Counter > SlopedJumpDuration) {
        Actions->ChangeAction(kRegular);
        // Landing from a jump breaks the row of bounces, so the next one starts at the first
        // speed.
        if (auto* bounce = Actions->actionAs<Action06_Bounce>(kBounce)) bounce->BounceCount = 0;
        if (ChargeDashBall) ChargeDashBall->setEnabled(false);
    }
}

void Action01_Jump::onUpdate() {
    const HeroModel hero = model();
    const Vec3 velocity = Player->p_rigidbody->velocity;
    hero.showBall(true);
    if (Actions->Action == kJump) hero.setInt("Action", 1);
    hero.set("YSpeed", velocity.y);
    hero.set("GroundSpeed", glm::length(velocity));
    hero.setBool("Grounded", Player->Grounded);
    hero.setBool("isRolling", false);
    hero.turnTowards(lookRotation({velocity.x, 0, velocity.z}, Player->object().rotation() * kUp),
                     deltaTime() * skinRotationSpeed);

    // Each frame of a jump makes the homing attack and the bounce available again.
    if (auto* homing = Actions->actionAs<Action02_Homing>(kHoming)) homing->HomingAvailable = true;
    auto* bounce = Actions->actionAs<Action06_Bounce>(kBounce);
    if (bounce) bounce->BounceAvailable = true;
    // The jump does not ask whether the hero may dash while falling.
    if (Counter > kAirActionDelay && jumpPressed()) startHomingOrAirDash(*Actions, true);
    // ChangeAction does not stop this callback, so the checks from here on still run after a
    // homing attack or dash has started above.
    if ((controls().pressed(Control::X) || controls().pressed(Control::CtrlButton)) && bounce &&
        bounce->BounceAvailable) {
        Actions->ChangeAction(kBounce);
        bounce->InitialEvents();
    }
    startLineDashOnY(*Actions);

    // One press cannot start both this and the homing move: with a landing dash present the air
    // dash is ruled out, and the homing attack needs a target where this needs none.
    if (auto* landingDash = Actions->actionAs<Action08_LandingDash>(kLandingDash)) {
        landingDash->LandingDashAvailable = true;
        const Ref<HomingAttackControl> finder = object().tryGet<HomingAttackControl>();
        if (Counter > kAirActionDelay && jumpPressed() && landingDash->LandingDashAvailable &&
            !(finder && finder->HasTarget)) {
            Actions->ChangeAction(kLandingDash);
            landingDash->InitialEvents();
        }
    }
}

}  // namespace roller
