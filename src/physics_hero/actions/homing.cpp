/*
 * Flies the hero at a target, or dashes it along the stick, by overwriting the body's velocity in
 * the physics step. InitialEvents fixes the target and both speeds once, and onFixedUpdate steers
 * and counts steps until the limit hands the hero back to the regular action. Being disabled
 * leaves the trails in the world, which empties the container for the next flight.
 */
#include "physics_hero/actions/homing.h"

#include "physics_hero/motor/player_motor.h"
#include "physics_hero/targets/target_finder.h"

namespace roller {

void Action02_Homing::describe(Type<Action02_Homing>& type) {
    type.field("CharacterAnimator", &Action02_Homing::CharacterAnimator);
    type.field("isAdditive", &Action02_Homing::isAdditive);
    type.field("HomingAttackSpeed", &Action02_Homing::HomingAttackSpeed);
    type.field("AirDashSpeed", &Action02_Homing::AirDashSpeed);
    type.field("HomingTimerLimit", &Action02_Homing::HomingTimerLimit);
    type.field("HomingTrailContainer", &Action02_Homing::HomingTrailContainer);
    type.field("HomingTrail", &Action02_Homing::HomingTrail);
    type.field("JumpDashParticle", &Action02_Homing::JumpDashParticle);
    type.field("skinRotationSpeed", &Action02_Homing::skinRotationSpeed);
}

void Action02_Homing::onCreate() {
    Player = object().get<PlayerMotor>();
    Action = object().get<ActionManager>();
}

void Action02_Homing::InitialEvents() {
    // The trail and the particle share one container, so anything still in it holds back both.
    if (HomingTrailContainer && HomingTrailContainer->children().empty()) {
        const Vec3 at = HomingTrailContainer->position();
        for (const Ref<Object>& effect : {HomingTrail, JumpDashParticle}) {
            if (effect) copyObject(*effect, at).setParent(HomingTrailContainer);
        }
    }
    const Ref<HomingAttackControl> finder = object().tryGet<HomingAttackControl>();
    // Without a target in the finder, Target keeps its earlier value; the air dash does not read
    // it.
    if (finder && finder->HasTarget) Target = HomingAttackControl::TargetObject;
    Timer = 0;
    HomingAvailable = false;
    const Vec3 velocity = Player->p_rigidbody->velocity;
    if (isAdditive) {
        // Only horizontal speed counts, so a fast fall does not speed up the flight. Running at 50
        // with base speeds of 60 for the attack and 40 for the dash gives 60 and 50.
        const float running = std::hypot(velocity.x, velocity.z);
        Speed = std::max(running, HomingAttackSpeed);
        Aspeed = std::max(AirDashSpeed, running);
    } else {
        Speed = HomingAttackSpeed;
        Aspeed = AirDashSpeed;
    }
}

void Action02_Homing::ResetHomingVariables() {
    Timer = 0;
    if (!HomingTrailContainer) return;
    leaveTrailsBehind(*this, *HomingTrailContainer);
}

void Action02_Homing::onFixedUpdate() {
    Body3D& body = *Player->p_rigidbody;
    Timer += 1;
    if (IsAirDash) {
        // The stick is turned by the hero's rotation and not normalised here, so its length scales
        // the dash: half a tilt gives half of Aspeed.
        const Vec3 stick = Player->RawInput != Vec3(0) ? Player->RawInput : Player->PreviousRawInput;
        body.velocity = object().rotation() * stick * Aspeed;
        // Puts the timer past the limit, so the test at the end of this same step finishes the
        // dash.
        Timer = HomingTimerLimit + 10;
    } else {
        // A target destroyed or switched off in flight ends the attack where it is.
        if (!Target || !Target->active()) {
            Action->ChangeAction(kRegular);
            return;
        }
        // Worked out anew in each step, so the flight follows a target that moves.
        direction = Target->position() - object().position();
        body.velocity = normalized(direction) * Speed;
        // Without the snap, a fast hero could overshoot and swing back and forth around the
        // target. Arriving does not end the action here; the timer runs on.
        if (glm::length(direction) < kSnapDistance) object().setPosition(Target->position());
    }
    // With a limit of 20 the attack steers for 21 steps, as the timer is raised first and 20 is
    // not yet over the limit.
    if (Timer > HomingTimerLimit) Action->ChangeAction(kRegular);
}

void Action02_Homing::onUpdate() {
    const HeroModel hero{CharacterAnimator, {}, {}};
    const Vec3 velocity = Player->p_rigidbody->velocity;
    hero.setInt("Action", 1);
    hero.set("YSpeed", velocity.y);
    hero.set("GroundSpeed", glm::length(velocity));
    hero.setBool("Grounded", Player->Grounded);
    // The vertical part is left out so that the model does not pitch when it dives at a target.
    hero.turnTowards(lookRotation({velocity.x, 0, velocity.z}, Player->object().rotation() * kUp),
                     deltaTime() * skinRotationSpeed);
}

}  // namespace roller
